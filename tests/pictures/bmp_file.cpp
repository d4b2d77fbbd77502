/*
 * Parses a Windows bitmap held in memory into BmpFile, reading each header field as a
 * little-endian number at its fixed offset. It accepts only a 40-byte header, 24 bits per pixel,
 * no compression and a positive width and height. The stored rows, bottom row first and in
 * blue-green-red order, become an RGB32 image with the top row first. pictureFile gives the bytes
 * of a named file in PICTURES_DIR, or none when it cannot be opened.
 */
#include "bmp_file.h"

#include <QFile>

namespace {

template <typename Value> Value field(const QByteArray &bytes, qsizetype offset)
{
    return littleEndianField<Value>(bytes, offset);
}

} // namespace

std::optional<BmpFile> readBmp24(const QByteArray &bytes)
{
    // 54 bytes are the 14-byte file header plus the 40-byte info header, which all the fields
    // below are read from.
    if (bytes.size() < 54)
        return std::nullopt;
    BmpFile file;
    file.signature = bytes.left(2);
    file.fileSizeField = field<quint32>(bytes, 2);
    file.reserved = field<quint32>(bytes, 6);
    file.pixelOffset = field<quint32>(bytes, 10);
    file.headerSize = field<quint32>(bytes, 14);
    file.width = field<qint32>(bytes, 18);
    file.height = field<qint32>(bytes, 22);
    file.planes = field<quint16>(bytes, 26);
    file.bitsPerPixel = field<quint16>(bytes, 28);
    file.compression = field<quint32>(bytes, 30);
    file.imageSizeField = field<quint32>(bytes, 34);
    file.coloursUsed = field<quint32>(bytes, 46);
    if (file.headerSize != 40 || file.bitsPerPixel != 24 || file.compression != 0 ||
        file.width <= 0 || file.height <= 0)
        return std::nullopt;

    // Each stored row is padded to a multiple of four bytes: width 630 gives 1890 bytes, and (1890
    // + 3) / 4 * 4 = 1892, so two filler bytes.
    file.rowSize = (file.width * 3 + 3) / 4 * 4;
    if (bytes.size() < file.pixelOffset + file.rowSize * file.height)
        return std::nullopt;
    file.pixels = QImage(file.width, file.height, QImage::Format_RGB32);
    file.paddingIsZero = true;
    for (int stored = 0; stored < file.height; ++stored) {
        const char *row = bytes.constData() + file.pixelOffset + stored * file.rowSize;
        // With a positive height the first stored row is the picture's bottom, so it goes to the
        // last scan line.
        auto *line = reinterpret_cast<QRgb *>(file.pixels.scanLine(file.height - 1 - stored));
        for (int x = 0; x < file.width; ++x) {
            const auto *bgr = reinterpret_cast<const uchar *>(row + 3 * x);
            line[x] = qRgb(bgr[2], bgr[1], bgr[0]);
        }
        for (qsizetype pad = file.width * 3; pad < file.rowSize; ++pad)
            file.paddingIsZero = file.paddingIsZero && row[pad] == 0;
    }
    return file;
}

QByteArray pictureFile(const char *name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + QLatin1String(name));
    // An empty array fails readBmp24's 54-byte check, so a missing file ends as nullopt.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
