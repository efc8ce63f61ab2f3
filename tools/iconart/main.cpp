// iconart - draws the Druvelle program icon and the two hand mouse pointers.
//
// Usage: iconart <assets-dir>
//
// Everything is drawn from QPainter paths, so the output is the same on
// every run. Writes:
//   <assets>/druvelle.png                                  32 x 32 window icon
//   <assets>/druvelle@2x.png                               the same at double resolution
//   <assets>/icons/hicolor/<N>x<N>/apps/druvelle.png       N = 16 24 48 64 128 256
//   <assets>/hand-color.png                                16-colour pointer
//   <assets>/hand-mono.png                                 black and white pointer
//   <assets>/hand-color@2x.png, hand-mono@2x.png           both at double resolution
//   <assets>/pointers.txt                                  hot spots of the pointers, in pixels
//   <assets>/druvelle.ico                                  16, 32, 48 and 256 for Windows
//
// Qt's own ICO writer keeps one image per file, so the .ico is put together
// here: a directory of entries, each a PNG image, as Windows Vista and later read.

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QPoint>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// ---------------------------------------------------------------- colours

const QColor kBrown(128, 64, 64);  // the program's warm dark red-brown
const QColor kCyan(192, 255, 255); // the program's light cyan
const QColor kGold(214, 168, 64);
const QColor kGoldLight(246, 214, 122);
const QColor kGoldDark(150, 104, 30);

// The 16 standard VGA colours (Windows order).
constexpr std::array<QRgb, 16> kVga = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr QRgb kVgaBlack = kVga[0];
constexpr QRgb kVgaSilver = kVga[7];
constexpr QRgb kVgaWhite = kVga[15];

// ---------------------------------------------------------------- geometry

// The emblem is drawn in unit coordinates (the inner disc has radius 1,
// y grows downwards). Paths are built at this scale so that the boolean
// path operations, which flatten curves, keep them smooth.
constexpr double K = 1000.0;

QPointF U(double x, double y)
{
    return QPointF(x * K, y * K);
}

QPointF cubicAt(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d, double t)
{
    const double u = 1.0 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// A cubic curve drawn as a filled band whose width goes from w0 to w1,
// with a round cap at the end and, if asked, at the start. Used for roots
// and branches. Points are in unit coordinates.
QPainterPath taperedCurve(QPointF a, QPointF b, QPointF c, QPointF d, double w0, double w1,
                          bool startCap = true)
{
    a *= K;
    b *= K;
    c *= K;
    d *= K;
    w0 *= K;
    w1 *= K;
    constexpr int kSteps = 64;
    std::vector<QPointF> left;
    std::vector<QPointF> right;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = double(i) / kSteps;
        const QPointF p = cubicAt(a, b, c, d, t);
        const QPointF q =
            cubicAt(a, b, c, d, std::min(1.0, t + 1e-3)) - cubicAt(a, b, c, d, std::max(0.0, t - 1e-3));
        const double len = std::hypot(q.x(), q.y());
        const QPointF n(-q.y() / len, q.x() / len);
        // Ease the width so the band stays full near its start.
        const double e = t * t * (3 - 2 * t);
        const double w = (w0 + (w1 - w0) * e) / 2.0;
        left.push_back(p + n * w);
        right.push_back(p - n * w);
    }
    QPainterPath path;
    path.moveTo(left.front());
    for (const QPointF& p : left)
        path.lineTo(p);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
    QPainterPath caps;
    if (startCap)
        caps.addEllipse(a, w0 / 2.0, w0 / 2.0);
    caps.addEllipse(d, w1 / 2.0, w1 / 2.0);
    return path.united(caps);
}

QPainterPath circle(double x, double y, double r)
{
    QPainterPath p;
    p.addEllipse(U(x, y), r * K, r * K);
    return p;
}

// ---------------------------------------------------------------- icon

// The emblem: a tree with spreading roots inside a gold ring, on the
// program's red-brown. `px` is the size of one pixel in unit coordinates
// so that thin parts never fall below about a pixel.
struct Tree {
    QPainterPath body;    // crown, trunk and roots, light cyan
    QPainterPath carving; // branches cut into the crown, red-brown
};

Tree makeTree(int size, double px)
{
    Tree t;
    const bool tiny = size <= 24;
    const bool small = size <= 32;

    // Crown: a broad cloud of round masses, wider than it is tall.
    QPainterPath crown = circle(0.0, -0.50, 0.34)
                             .united(circle(-0.34, -0.27, 0.29))
                             .united(circle(0.34, -0.27, 0.29))
                             .united(circle(0.0, -0.20, 0.30));
    if (!small) {
        crown = crown.united(circle(-0.20, -0.62, 0.22)).united(circle(0.20, -0.62, 0.22));
    }

    // Trunk, flaring at the base.
    const double tw = std::max(tiny ? 1.0 * px : 1.4 * px, 0.08);
    const double base = 0.50;
    QPainterPath trunk;
    trunk.moveTo(U(-tw, -0.20));
    trunk.lineTo(U(tw, -0.20));
    trunk.lineTo(U(tw, base - 0.22));
    trunk.cubicTo(U(tw, base - 0.10), U(tw * 1.6, base - 0.04), U(tw * 2.6, base));
    trunk.lineTo(U(-tw * 2.6, base));
    trunk.cubicTo(U(-tw * 1.6, base - 0.04), U(-tw, base - 0.10), U(-tw, base - 0.22));
    trunk.closeSubpath();

    // Roots fan out downwards and run into the ring.
    QPainterPath roots;
    const double rw = std::max(small ? 1.7 * px : 1.4 * px, 0.075);
    const double re = std::max(small ? 1.3 * px : 0.9 * px, 0.022);
    auto root = [&](double dir, double endAngle, double w0, double w1) {
        const double a = endAngle * std::numbers::pi / 180.0;
        const QPointF radial(dir * std::cos(a), std::sin(a));
        const QPointF end = radial * 1.06;
        const QPointF start(dir * tw * 0.9, base - 0.10);
        roots = roots.united(
            taperedCurve(start, start + QPointF(dir * 0.10, 0.10), end - radial * 0.30, end, w0, w1));
    };
    if (tiny) {
        root(-1, 52, rw, re);
        root(1, 52, rw, re);
    } else if (size < 64) {
        root(-1, 46, rw, re);
        root(1, 46, rw, re);
        root(-1, 78, rw * 0.85, re);
        root(1, 78, rw * 0.85, re);
    } else {
        root(-1, 40, rw, re);
        root(1, 40, rw, re);
        root(-1, 63, rw * 0.9, re);
        root(1, 63, rw * 0.9, re);
        root(-1, 85, rw * 0.8, re);
        root(1, 85, rw * 0.8, re);
    }
    t.body = crown.united(trunk).united(roots);

    // At the larger sizes the branches show through the foliage: the
    // trunk forks twice, drawn as thin lines cut into the crown.
    if (!small) {
        const double bw = std::max(1.3 * px, 0.05);
        const double be = std::max(0.8 * px, 0.014);
        QPainterPath b;
        auto branch = [&](QPointF from, QPointF c1, QPointF c2, QPointF to, double w0, bool startCap = true) {
            b = b.united(taperedCurve(from, c1, c2, to, w0, be, startCap));
        };
        // Trunk line, then two arms bowing out and rising, each with an
        // outer bough; a thin leader between them.
        const QPointF fork(0, -0.16);
        b.addRect(QRectF(U(-bw / 2, -0.02), U(bw / 2, fork.y())));
        for (double s : {-1.0, 1.0}) {
            branch(fork, QPointF(s * 0.02, -0.26), QPointF(s * 0.20, -0.32), QPointF(s * 0.26, -0.60), bw);
            branch(QPointF(s * 0.12, -0.32), QPointF(s * 0.24, -0.34), QPointF(s * 0.36, -0.34),
                   QPointF(s * 0.46, -0.42), bw * 0.85);
        }
        if (size >= 64)
            branch(fork, QPointF(0, -0.30), QPointF(0, -0.45), QPointF(0, -0.62), bw * 0.8);
        t.carving = b.intersected(crown);
    }
    return t;
}

QImage renderIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    const double s = size;
    const double c = s / 2.0;
    const double margin = size >= 48 ? s * 0.04 : 0.0;
    const double outer = c - margin;
    const double rim = size >= 48 ? s * 0.055 : (size >= 32 ? 2.0 : 1.25);
    const double inner = outer - rim;

    // Soft shadow under the disc at the large sizes.
    if (size >= 48) {
        QRadialGradient sh(QPointF(c, c + s * 0.015), outer + margin);
        sh.setColorAt(0.0, QColor(0, 0, 0, 90));
        sh.setColorAt(outer / (outer + margin), QColor(0, 0, 0, 70));
        sh.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(sh);
        p.drawEllipse(QPointF(c, c + s * 0.015), outer + margin, outer + margin);
    }

    // Gold ring.
    QLinearGradient gold(0, c - outer, 0, c + outer);
    gold.setColorAt(0.0, kGoldLight);
    gold.setColorAt(0.5, kGold);
    gold.setColorAt(1.0, kGoldDark);
    p.setBrush(gold);
    p.drawEllipse(QPointF(c, c), outer, outer);

    // Red-brown field, a little lighter towards the top.
    QRadialGradient field(QPointF(c, c - inner * 0.35), inner * 1.35);
    field.setColorAt(0.0, kBrown.lighter(135));
    field.setColorAt(0.55, kBrown);
    field.setColorAt(1.0, kBrown.darker(135));
    p.setBrush(field);
    p.drawEllipse(QPointF(c, c), inner, inner);

    // A fine inner gold line at the large sizes.
    if (size >= 64) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(kGoldLight.red(), kGoldLight.green(), kGoldLight.blue(), 170), s * 0.006));
        p.drawEllipse(QPointF(c, c), inner - s * 0.025, inner - s * 0.025);
        p.setPen(Qt::NoPen);
    }

    Tree tree = makeTree(size, 1.0 / inner);
    p.save();
    p.translate(c, c);
    p.scale(inner / K, inner / K);
    p.setClipPath(circle(0, 0, 1.0 + 0.5 / inner));
    QLinearGradient cyan(0, -K, 0, K);
    cyan.setColorAt(0.0, QColor(236, 255, 255));
    cyan.setColorAt(0.45, kCyan);
    cyan.setColorAt(1.0, QColor(150, 222, 226));
    p.setBrush(cyan);
    p.drawPath(tree.body);
    if (!tree.carving.isEmpty()) {
        p.setBrush(kBrown.darker(110));
        p.drawPath(tree.carving.intersected(tree.body));
    }
    p.restore();
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------- pointers

// The hand is laid out on the 32 x 32 pixel grid: the index finger points
// straight up, the other three fingers are curled, the thumb lies along the
// left of the palm. Each part is rasterised on its own (8 x 8 samples per
// pixel, a pixel belongs to a part when at least half of it is covered),
// then outlined and shaded pixel by pixel. The double-resolution pointer is
// the same layout on a 64 x 64 grid with outlines and shading two pixels
// wide, so both look alike at their own scale.
constexpr int kPtr = 32;
constexpr QPoint kHotSpot(8, 1);

enum Part : int { None = 0, Palm, Thumb, Pinky, Ring, Middle, Index, PartCount };

// Which part owns each pixel, row by row.
using Grid = std::vector<std::vector<int>>;

QPainterPath roundedRect(double x, double y, double w, double h, double r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

std::array<QPainterPath, PartCount> handParts()
{
    std::array<QPainterPath, PartCount> parts;
    parts[Index] = roundedRect(6, 1, 5, 14, 2.5);
    parts[Middle] = roundedRect(11, 8, 4.5, 8, 2.2);
    parts[Ring] = roundedRect(15, 9, 4.5, 8, 2.2);
    parts[Pinky] = roundedRect(19, 10.5, 4, 7, 2.0);
    QPainterPath thumb;
    thumb.moveTo(7.5, 14.5);
    thumb.cubicTo(5.5, 12.5, 2.8, 12.2, 1.8, 14);
    thumb.cubicTo(1.0, 15.8, 3.5, 18.5, 7.0, 21.5);
    thumb.lineTo(9.0, 19);
    thumb.closeSubpath();
    parts[Thumb] = thumb;
    QPainterPath palm;
    palm.moveTo(6, 12);
    palm.lineTo(23, 12);
    palm.lineTo(23, 17);
    palm.cubicTo(23, 20, 21.5, 22, 20, 23);
    palm.lineTo(20, 25);
    palm.lineTo(9, 25);
    palm.lineTo(9, 23);
    palm.cubicTo(7.5, 22, 6, 20, 6, 17);
    palm.closeSubpath();
    parts[Palm] = palm;
    return parts;
}

Grid rasterHand(int scale)
{
    constexpr int kSub = 8;
    const int side = kPtr * scale;
    Grid owner(side, std::vector<int>(side, None));
    const auto parts = handParts();
    // Later parts in the enum sit in front of earlier ones.
    for (int part = Palm; part < PartCount; ++part) {
        QImage mask(side * kSub, side * kSub, QImage::Format_Grayscale8);
        mask.fill(0);
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.scale(kSub * scale, kSub * scale);
        p.fillPath(parts[part], Qt::white);
        p.end();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                int n = 0;
                for (int sy = 0; sy < kSub; ++sy) {
                    const uchar* row = mask.constScanLine(y * kSub + sy);
                    for (int sx = 0; sx < kSub; ++sx)
                        n += row[x * kSub + sx] > 127;
                }
                if (n * 2 >= kSub * kSub)
                    owner[y][x] = part;
            }
        }
    }
    return owner;
}

// Pairs of parts that get a black crease where they meet.
bool creased(int a, int b)
{
    if (a == None || b == None || a == b)
        return false;
    // The thumb is creased against the palm; the fingers run into it.
    if (a == Palm || b == Palm)
        return a == Thumb || b == Thumb;
    return true;
}

// The pointer at `scale` pixels per grid pixel (1 or 2).
QImage renderHand(bool colour, int scale)
{
    const int side = kPtr * scale;
    const Grid owner = rasterHand(scale);
    auto at = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= side || y >= side) ? int(None) : owner[y][x];
    };

    enum Ink { Clear, Black, White, Light };
    std::vector<std::vector<Ink>> ink(side, std::vector<Ink>(side, Clear));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int me = at(x, y);
            if (me == None) {
                ink[y][x] = Clear;
                continue;
            }
            bool edge = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                for (int k = 1; k <= scale; ++k) {
                    const int other = at(x + d.x() * k, y + d.y() * k);
                    if (other == None)
                        edge = true;
                    // A crease is one grid pixel wide: only the part behind draws it.
                    if (creased(me, other) && other > me)
                        edge = true;
                }
            }
            ink[y][x] = edge ? Black : White;
        }
    }

    if (colour) {
        // Shading along the right and lower edges.
        auto copy = ink;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (copy[y][x] != White)
                    continue;
                for (int k = 1; k <= scale; ++k) {
                    const bool right = x + k < side && copy[y][x + k] == Black;
                    const bool below = y + k < side && copy[y + k][x] == Black;
                    if (right || below)
                        ink[y][x] = Light;
                }
            }
        }
    }

    QImage img(side, side, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            switch (ink[y][x]) {
            case Clear:
                break;
            case Black:
                img.setPixel(x, y, kVgaBlack);
                break;
            case White:
                img.setPixel(x, y, kVgaWhite);
                break;
            case Light:
                img.setPixel(x, y, kVgaSilver);
                break;
            }
        }
    }
    return img;
}

// ---------------------------------------------------------------- output

bool save(const QImage& img, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !img.save(path, "PNG")) {
        std::fprintf(stderr, "iconart: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    return true;
}

bool saveIco(const QList<QImage>& images, const QString& path)
{
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type icon, count
    quint32 offset = 6 + 16 * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        out << quint8(side >= 256 ? 0 : side) << quint8(side >= 256 ? 0 : side) // 0 stands for 256
            << quint8(0) << quint8(0) << quint16(1) << quint16(32) // colours, reserved, planes, bits
            << quint32(pngs[i].size()) << offset;
        offset += pngs[i].size();
    }
    for (const QByteArray& png : pngs)
        out.writeRawData(png.constData(), static_cast<int>(png.size()));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size()) {
        std::fprintf(stderr, "iconart: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%lld sizes)\n", qPrintable(path), static_cast<long long>(images.size()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconart <assets-dir>\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    bool ok = save(renderIcon(32), assets.filePath("druvelle.png"));
    for (int n : {16, 24, 48, 64, 128, 256})
        ok = save(renderIcon(n), assets.filePath(QString("icons/hicolor/%1x%1/apps/druvelle.png").arg(n))) &&
             ok;
    ok = saveIco({renderIcon(16), renderIcon(32), renderIcon(48), renderIcon(256)},
                 assets.filePath("druvelle.ico")) &&
         ok;

    ok = save(renderIcon(64), assets.filePath("druvelle@2x.png")) && ok;

    QFile spots(assets.filePath("pointers.txt"));
    if (!spots.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "iconart: cannot write %s\n", qPrintable(spots.fileName()));
        return 1;
    }
    QTextStream out(&spots);
    for (int scale : {1, 2}) {
        const QImage colourHand = renderHand(true, scale);
        const QImage monoHand = renderHand(false, scale);
        // The hot spot is the top pixel of the index finger outline.
        const QPoint spot = kHotSpot * scale;
        if (colourHand.pixel(spot) != kVgaBlack || qAlpha(colourHand.pixel(spot.x(), spot.y() - 1)) != 0) {
            std::fprintf(stderr, "iconart: hot spot (%d,%d) is not the finger tip\n", spot.x(), spot.y());
            return 1;
        }
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        for (const auto& [image, stem] :
             {std::pair{colourHand, "hand-color"}, std::pair{monoHand, "hand-mono"}}) {
            const QString name = QLatin1String(stem) + suffix + QStringLiteral(".png");
            ok = save(image, assets.filePath(name)) && ok;
            out << name << ' ' << spot.x() << ' ' << spot.y() << '\n';
        }
        std::printf("hot spot of both pointers at %dx: %d %d\n", scale, spot.x(), spot.y());
    }
    return ok ? 0 : 1;
}
