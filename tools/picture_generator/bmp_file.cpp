/*
 * Encodes a picture as an uncompressed 24-bit BMP in memory. It converts to RGB32, writes the
 * 14-byte file header and the 40-byte info header through append16/append32, then writes the pixel
 * rows bottom-up as blue, green, red, padded with zero bytes.
 */
#include "bmp_file.h"

#include "little_endian.h"

QByteArray encodeBmp24(const QImage &picture)
{
    // Alpha is dropped. The RGB32 format also guarantees that each scanline holds QRgb values,
    // which the cast in the pixel loop relies on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const quint32 width = rgb.width();
    const quint32 height = rgb.height();
    // Rounds each row up to a multiple of 4 bytes. For example, width 5 gives 15 bytes, and (15 +
    // 3) / 4 * 4 = 16.
    const quint32 rowSize = (width * 3 + 3) / 4 * 4;
    const quint32 headersSize = 14 + 40;
    const quint32 pixelsSize = rowSize * height;

    QByteArray out;
    out.reserve(headersSize + pixelsSize);
    // BITMAPFILEHEADER
    out.append("BM", 2);
    append32(out, headersSize + pixelsSize);
    append32(out, 0);
    append32(out, headersSize);
    // BITMAPINFOHEADER
    append32(out, 40);
    append32(out, width);
    // A positive height marks the rows as stored bottom-up, which matches the loop below that
    // starts at the last scanline.
    append32(out, height);
    append16(out, 1);
    append16(out, 24);
    append32(out, 0); // BI_RGB
    append32(out, pixelsSize);
    append32(out, 3780); // 96 dots per inch, in dots per metre
    append32(out, 3780);
    append32(out, 0);
    append32(out, 0);

    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (quint32 x = 0; x < width; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        // Pads each row; for width 5 that is 16 − 15 = 1 zero byte.
        out.append(QByteArray(rowSize - width * 3, '\0'));
    }
    return out;
}
