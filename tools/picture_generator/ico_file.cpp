/*
 * Encodes paletted icon images as a Windows ICO file: a 6-byte header, one 16-byte directory entry
 * per image, then each image's data as encodeImage builds it (a BITMAPINFOHEADER, a colour table,
 * the colour bits and the 1-bit mask, both packed bottom row first by packRows). bitsPerPixel is
 * consulted for both the directory entry and the data, so the two agree.
 */
#include "ico_file.h"

#include "little_endian.h"

namespace {

int bitsPerPixel(const QImage &image)
{
    return image.colorCount() <= 2 ? 1 : 4;
}

int rowBytes(int width, int bits)
{
    // Row bytes are rounded up to a multiple of 4: 12 pixels at 4 bits are 48 bits, and (48 + 31)
    // / 32 * 4 = 8 bytes.
    return (width * bits + 31) / 32 * 4;
}

// Packs rows of `bits`-bit values, bottom row first, each row padded to 4 bytes.
template <typename Value> QByteArray packRows(const QImage &image, int bits, Value value)
{
    QByteArray rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(image.width(), bits), '\0');
        for (int x = 0; x < image.width(); ++x) {
            const int bit = x * bits;
            // Each byte fills from its high bits: at 4 bits, even pixels shift by 4 and odd ones
            // by 0; at 1 bit, pixel 0 shifts by 7.
            const int shift = 8 - bits - bit % 8;
            row[bit / 8] = char(uchar(row[bit / 8]) | (value(x, y) << shift));
        }
        rows.append(row);
    }
    return rows;
}

QByteArray encodeImage(const IconImage &icon)
{
    const QImage &image = icon.pixels;
    const int bits = bitsPerPixel(image);
    const QList<QRgb> colours = image.colorTable();
    const auto hidden = [&](int x, int y) { return icon.mask.pixelIndex(x, y) == 1; };
    // Hidden pixels take colour 0, so that the mask alone decides them.
    const QByteArray pixels = packRows(
        image, bits, [&](int x, int y) { return hidden(x, y) ? 0 : image.pixelIndex(x, y); });
    const QByteArray mask = packRows(image, 1, [&](int x, int y) { return hidden(x, y) ? 1 : 0; });

    QByteArray out;
    // BITMAPINFOHEADER of the colour image and the mask stacked: twice the height.
    append32(out, 40);
    append32(out, image.width());
    append32(out, image.height() * 2);
    append16(out, 1);
    append16(out, bits);
    append32(out, 0);
    append32(out, pixels.size() + mask.size());
    append32(out, 0);
    append32(out, 0);
    append32(out, 0);
    append32(out, 0);
    // Always 2 or 16 entries, stored blue, green, red, zero; entries past the image's own colour
    // table are written black.
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : 0;
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    out.append(pixels);
    out.append(mask);
    return out;
}

} // namespace

QByteArray encodeIco(const QList<IconImage> &images)
{
    QByteArray directory;
    QByteArray data;
    append16(directory, 0);
    append16(directory, 1); // an icon, not a cursor
    append16(directory, quint16(images.size()));
    // Data follows the 6-byte header and all the 16-byte entries, so with three images the first
    // image's data starts at 54.
    const quint32 firstOffset = 6 + 16 * images.size();
    for (const IconImage &icon : images) {
        const QImage &image = icon.pixels;
        const QByteArray encoded = encodeImage(icon);
        const int bits = bitsPerPixel(image);
        directory.append(char(image.width() & 0xff));
        directory.append(char(image.height() & 0xff));
        directory.append(char(1 << bits));
        directory.append('\0');
        append16(directory, 1);
        append16(directory, bits);
        append32(directory, encoded.size());
        append32(directory, firstOffset + data.size());
        data.append(encoded);
    }
    return directory + data;
}
