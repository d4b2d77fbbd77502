#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QImage>

#include <optional>

// A Windows bitmap file read field by field, as the tests check it.
struct BmpFile {
    QByteArray signature;
    quint32 fileSizeField = 0;
    quint32 reserved = 0;
    quint32 pixelOffset = 0;
    quint32 headerSize = 0;
    qint32 width = 0;
    qint32 height = 0; // positive: rows stored from the bottom up
    quint16 planes = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 imageSizeField = 0;
    quint32 coloursUsed = 0;

    qsizetype rowSize = 0;      // bytes of one stored row, padding included
    bool paddingIsZero = false; // every row's filler bytes are zero
    QImage pixels;              // RGB32, top row first
};

// The little-endian number at `offset`; zero past the end.
template <typename Value> Value littleEndianField(const QByteArray &bytes, qsizetype offset)
{
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(int(offset));
    Value value{};
    in >> value;
    return value;
}

// Reads an uncompressed 24-bit bitmap with a 40-byte header; nullopt for any
// other file or one too short for its pixels.
std::optional<BmpFile> readBmp24(const QByteArray &bytes);

// The committed file of that name in the pictures' folder.
QByteArray pictureFile(const char *name);
