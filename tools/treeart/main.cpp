// treeart: paints the thirteen tree pictures (assets/trees/*.jpg).
//
//   treeart <output-dir>                      write the thirteen pictures
//   treeart --contact <picture-dir> <png>     3x contact sheet of written pictures
//
// Each tree is written twice: <Name>.jpg at 125 x 129 for screens at 100 %,
// and <Name>@2x.jpg at 250 x 258 for screens that scale by more than that.
//
// Everything is drawn with QPainter paths (no text, no fonts) and every
// random choice comes from a fixed-seed generator, so the output is the same
// on every run. Each picture is painted 4x larger and scaled down smoothly;
// the Ogham letter is drawn afterwards at the output's resolution so it stays
// crisp.

#include "Basics.h"
#include "Ogham.h"
#include "Trees.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <array>
#include <cstdio>

using namespace treeart;

namespace {

struct Tree {
    const char* name;
    void (*paint)(QPainter&);
    Letter letter;
};

const std::array<Tree, 13> kTrees{{
    {"Birch", paintBirch, {Side::Right, 1}},      // Beith
    {"Rowan", paintRowan, {Side::Right, 2}},      // Luis
    {"Ash", paintAsh, {Side::Right, 5}},          // Nion
    {"Alder", paintAlder, {Side::Right, 3}},      // Fearn
    {"Willow", paintWillow, {Side::Right, 4}},    // Saille
    {"Hawthorn", paintHawthorn, {Side::Left, 1}}, // Uath
    {"Oak", paintOak, {Side::Left, 2}},           // Dair
    {"Holly", paintHolly, {Side::Left, 3}},       // Tinne
    {"Hazel", paintHazel, {Side::Left, 4}},       // Coll
    {"Vine", paintVine, {Side::Across, 1}},       // Muin
    {"Ivy", paintIvy, {Side::Across, 2}},         // Gort
    {"Reed", paintReed, {Side::Across, 3}},       // nGeadal
    {"Elder", paintElder, {Side::Across, 5}},     // Ruis
}};

// The scene painted SS times larger than the baseline picture.
QImage paintLarge(const Tree& t)
{
    QImage big(W * SS, H * SS, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(SS, SS);
        t.paint(p);
    }
    return big;
}

// The picture at `scale` output pixels per unit (1 or 2): both sizes come
// from the same large painting, so they show exactly the same scene.
QImage render(const Tree& t, const QImage& large, int scale)
{
    QImage img = large.scaled(W * scale, H * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_RGB32);
    drawOgham(img, t.letter, scale);
    return img;
}

bool write(const QImage& image, const QString& path)
{
    QImageWriter w(path, "jpg");
    w.setQuality(90); // baseline: neither progressive nor optimized
    if (!w.write(image)) {
        std::fprintf(stderr, "treeart: %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int writeAll(const QString& outDir)
{
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "treeart: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    for (const auto& t : kTrees) {
        const QString stem = QDir(outDir).filePath(QString::fromLatin1(t.name));
        const QImage large = paintLarge(t);
        if (!write(render(t, large, 1), stem + QStringLiteral(".jpg")) ||
            !write(render(t, large, 2), stem + QStringLiteral("@2x.jpg")))
            return 1;
    }
    return 0;
}

int contactSheet(const QString& inDir, const QString& outPng)
{
    constexpr int zoom = 3, cols = 5, gap = 8;
    constexpr int rows = (int(kTrees.size()) + cols - 1) / cols;
    QImage sheet(cols * (W * zoom + gap) + gap, rows * (H * zoom + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(48, 44, 40));
    QPainter p(&sheet);
    for (std::size_t i = 0; i < kTrees.size(); ++i) {
        const QString path =
            QDir(inDir).filePath(QString::fromLatin1(kTrees[i].name) + QStringLiteral(".jpg"));
        QImage img(path);
        if (img.isNull()) {
            std::fprintf(stderr, "treeart: cannot read %s\n", qPrintable(path));
            return 1;
        }
        const int c = int(i) % cols, row = int(i) / cols;
        p.drawImage(QPoint(gap + c * (W * zoom + gap), gap + row * (H * zoom + gap)),
                    img.scaled(W * zoom, H * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    p.end();
    if (!sheet.save(outPng, "png")) {
        std::fprintf(stderr, "treeart: cannot write %s\n", qPrintable(outPng));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() == 2 && !args[1].startsWith(QLatin1Char('-')))
        return writeAll(args[1]);
    if (args.size() == 4 && args[1] == QLatin1String("--contact"))
        return contactSheet(args[2], args[3]);
    std::fprintf(stderr, "usage: treeart <output-dir>\n       treeart --contact <picture-dir> <sheet.png>\n");
    return 2;
}
