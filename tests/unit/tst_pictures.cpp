/*
 * Checks each of the thirteen tree pictures in the resources: a baseline JPEG with 8-bit precision
 * and three components, 125 by 129 pixels, that Qt can decode. It also checks that ImageList's
 * IMGTree list gives the file's name as the label and the same pixels at the picture's position.
 */
#include "ui/ImageList.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

struct JpegFrame {
    int marker = 0; // 0xC0 for baseline
    int precision = 0;
    int height = 0;
    int width = 0;
    int components = 0;
};

// The first start-of-frame segment of a JPEG stream.
JpegFrame firstFrame(const QByteArray& data)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    qsizetype i = 2; // after the start-of-image marker
    // Each segment is FF, a marker byte and a big-endian length that counts itself but not the
    // marker, hence i += 2 + length; the bound keeps byte(i + 9) inside data.
    while (i + 9 < data.size()) {
        // A segment that does not start with FF ends the search with an all-zero frame, which then
        // fails the baseline check.
        if (byte(i) != 0xFF)
            return {};
        const int marker = byte(i + 1);
        const int length = byte(i + 2) << 8 | byte(i + 3);
        // C0 to CF are start-of-frame markers except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding conditioning).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {marker, byte(i + 4), byte(i + 5) << 8 | byte(i + 6), byte(i + 7) << 8 | byte(i + 8),
                    byte(i + 9)};
        i += 2 + length;
    }
    return {};
}

// Position n in ImageList holds the file at index n - 1.
const QStringList kFiles{"Birch.jpg",    "Rowan.jpg", "Ash.jpg",   "Alder.jpg", "Willow.jpg",
                         "Hawthorn.jpg", "Oak.jpg",   "Holly.jpg", "Hazel.jpg", "Vine.jpg",
                         "Ivy.jpg",      "Reed.jpg",  "Elder.jpg"};

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
};

void TestPictures::picture_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("file");
    for (int position = 1; position <= 13; ++position)
        QTest::addRow("%s", qPrintable(kFiles[position - 1])) << position << kFiles[position - 1];
}

void TestPictures::picture()
{
    QFETCH(int, position);
    QFETCH(QString, file);
    const QString path = QStringLiteral(":/druvelle/trees/") + file;

    QFile resource(path);
    QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray data = resource.readAll();
    QVERIFY(data.startsWith("\xFF\xD8"));
    const JpegFrame frame = firstFrame(data);
    QCOMPARE(frame.marker, 0xC0); // baseline, not progressive
    QCOMPARE(frame.precision, 8);
    QCOMPARE(frame.components, 3);
    QCOMPARE(QSize(frame.width, frame.height), QSize(125, 129));

    const QImage decoded(path);
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), QSize(125, 129));

    const ImageList list(nullptr, QStringLiteral("IMGTree"));
    QCOMPARE(list.label(position), file);
    // Both sides are converted to RGB32, so only the pixels are compared, not the formats the
    // images happen to be stored in.
    QCOMPARE(list.picture(position).toImage().convertToFormat(QImage::Format_RGB32),
             decoded.convertToFormat(QImage::Format_RGB32));
}

// The application object is needed because ImageList hands out pixmaps, which require a GUI
// application.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
