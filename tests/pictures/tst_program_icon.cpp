/*
 * Reads the icon file's bytes once and checks them at two levels. First by hand: the header must
 * list three images, and each directory entry and bitmap header must give the expected size,
 * colour depth, data length and palette. Then through Qt's ico reader: each image must come out
 * with a mask that makes every pixel either fully transparent or fully opaque, and with exactly
 * the expected set of colours. Offsets follow the ICO directory and the 40-byte bitmap info
 * header, which are read little-endian through littleEndianField.
 */
#include "bmp_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QTest>

// The icon file: three images, their sizes and colour depths, and the
// transparency masks that cut out the slanted window.
class ProgramIcon : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void holds_three_images();
    void images_have_their_sizes_and_colour_depths_data();
    void images_have_their_sizes_and_colour_depths();
    void qt_reads_each_image_with_its_mask_data();
    void qt_reads_each_image_with_its_mask();

  private:
    // The whole file. The reader test also reads it through a QBuffer, so it must stay alive while
    // that buffer is in use.
    QByteArray icon_;
};

namespace {

template <typename Value> Value field(const QByteArray &bytes, qsizetype offset)
{
    return littleEndianField<Value>(bytes, offset);
}

// The 4-bit images must hold these colours in exactly this index order, because the palette is
// compared as an ordered list.
QList<QRgb> standard16Colours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Bitmap rows are padded to a multiple of 4 bytes. Examples: 32 pixels at 1 bit give 4 bytes, 16
// at 4 bits give 8, and 32 at 4 bits give 16.
int rowBytes(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

} // namespace

void ProgramIcon::initTestCase()
{
    icon_ = pictureFile("quadravoltex.ico");
    // The six header bytes must be there before any field is read.
    QVERIFY2(icon_.size() > 6, "quadravoltex.ico is missing");
}

void ProgramIcon::holds_three_images()
{
    // The ICO header holds a reserved word of 0, a type of 1 and the image count.
    QCOMPARE(field<quint16>(icon_, 0), quint16(0));
    QCOMPARE(field<quint16>(icon_, 2), quint16(1)); // an icon, not a cursor
    QCOMPARE(field<quint16>(icon_, 4), quint16(3));
}

void ProgramIcon::images_have_their_sizes_and_colour_depths_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("bits");
    QTest::newRow("32 x 32, 2 colours") << 0 << 32 << 1;
    QTest::newRow("32 x 32, 16 colours") << 1 << 32 << 4;
    QTest::newRow("16 x 16, 16 colours") << 2 << 16 << 4;
}

void ProgramIcon::images_have_their_sizes_and_colour_depths()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(int, bits);
    // Directory entries are 16 bytes each after the 6-byte header; index 2 starts at byte 38.
    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(int(uchar(icon_[entry])), size);
    QCOMPARE(int(uchar(icon_[entry + 1])), size);
    // The colour count byte holds 2 for 1-bit images and 16 for 4-bit ones.
    QCOMPARE(int(uchar(icon_[entry + 2])), 1 << bits);
    QCOMPARE(field<quint16>(icon_, entry + 6), quint16(bits));
    const quint32 length = field<quint32>(icon_, entry + 8);
    const quint32 offset = field<quint32>(icon_, entry + 12);
    // The image's bytes must lie within the file before its header is read at offset.
    QVERIFY(offset + length <= quint32(icon_.size()));

    // The image: a bitmap header over the colour rows and the mask rows.
    QCOMPARE(field<quint32>(icon_, offset), 40u);
    QCOMPARE(field<qint32>(icon_, offset + 4), size);
    // The height is doubled because the colour rows and the mask rows are stored one above the
    // other.
    QCOMPARE(field<qint32>(icon_, offset + 8), 2 * size);
    QCOMPARE(field<quint16>(icon_, offset + 12), quint16(1));
    QCOMPARE(field<quint16>(icon_, offset + 14), quint16(bits));
    // Compression 0: the rows are stored uncompressed.
    QCOMPARE(field<quint32>(icon_, offset + 16), 0u);
    const int colours = 1 << bits;
    // Header, palette, colour rows and 1-bit mask rows. Example for index 1: 40 + 64 + (16 + 4) *
    // 32 = 744; index 0 gives 40 + 8 + (4 + 4) * 32 = 304; index 2 gives 40 + 64 + (8 + 4) * 16 =
    // 296.
    QCOMPARE(length, quint32(40 + 4 * colours + (rowBytes(size, bits) + rowBytes(size, 1)) * size));

    QList<QRgb> palette;
    for (int i = 0; i < colours; ++i) {
        const qsizetype at = offset + 40 + 4 * i;
        // Palette entries are stored as blue, green, red and a reserved byte, hence the reversed
        // reading.
        palette.append(qRgb(uchar(icon_[at + 2]), uchar(icon_[at + 1]), uchar(icon_[at])));
    }
    const QList<QRgb> blackAndWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    QCOMPARE(palette, bits == 1 ? blackAndWhite : standard16Colours());
}

void ProgramIcon::qt_reads_each_image_with_its_mask_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<QRgb>>("colours");
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The five colours the two 16-colour images are expected to show where they are opaque.
    const QList<QRgb> slanted{black, white, qRgb(0, 255, 255), qRgb(192, 192, 192),
                              qRgb(128, 128, 128)};
    QTest::newRow("32 x 32, 2 colours") << 0 << 32 << QList<QRgb>{black, white};
    QTest::newRow("32 x 32, 16 colours") << 1 << 32 << slanted;
    QTest::newRow("16 x 16, 16 colours") << 2 << 16 << slanted;
}

void ProgramIcon::qt_reads_each_image_with_its_mask()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(QList<QRgb>, colours);
    QBuffer buffer(&icon_);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), 3);
    QVERIFY(reader.jumpToImage(index));
    // Converting to ARGB32 lets qAlpha read the mask on every pixel.
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    // Transparent around the slanted sheet, opaque on it, nothing half-way;
    // the sheet shows the colours of a window: outline, sheet, stripes,
    // shading and shadow.
    int transparent = 0;
    QSet<QRgb> shown;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
            if (qAlpha(pixel) == 0)
                ++transparent;
            else
                shown.insert(pixel);
        }
    }
    // The top-right and bottom-left corners must be transparent.
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
    // Between an eighth and half of the pixels are transparent: for 32 x 32, more than 128 and
    // fewer than 512.
    QVERIFY(transparent > size * size / 8);
    QVERIFY(transparent < size * size / 2);
    // Set equality: every expected colour appears, and no other opaque colour does.
    QCOMPARE(QSet<QRgb>(colours.begin(), colours.end()), shown);
}

// No window is opened, so the test runs without a GUI.
QTEST_GUILESS_MAIN(ProgramIcon)
#include "tst_program_icon.moc"
