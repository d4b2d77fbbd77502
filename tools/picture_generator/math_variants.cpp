/*
 * Reads a math font's MATH table to list a glyph's vertical size variants, following offsets from
 * the MathVariants subtable through the vertical coverage to the glyph's construction record.
 * Bounds-checked reads mean that missing or short data falls back to the glyph alone.
 */
#include "math_variants.h"

#include <QtEndian>

namespace {

// Big-endian reads that stay inside the table: a short table reads as zeros.
class TableReader {
  public:
    explicit TableReader(const QByteArray &table) : table_(table) {}

    quint16 u16(qsizetype offset) const
    {
        if (offset < 0 || offset + 2 > table_.size())
            return 0;
        return qFromBigEndian<quint16>(table_.constData() + offset);
    }

  private:
    // Held by reference, so the array must outlive the reader, as the local table in
    // verticalVariants does.
    const QByteArray &table_;
};

// Index of `glyph` in an OpenType coverage table, or -1.
int coverageIndex(const TableReader &read, qsizetype coverage, quint32 glyph)
{
    const quint16 format = read.u16(coverage);
    const quint16 count = read.u16(coverage + 2);
    for (quint16 i = 0; i < count; ++i) {
        if (format == 1 && read.u16(coverage + 4 + 2 * i) == glyph)
            return i;
        // Format 2 holds 6-byte ranges of first glyph, last glyph and the first glyph's coverage
        // index: a range 10 to 20 starting at 5 gives glyph 13 the index 8.
        if (format == 2) {
            const qsizetype range = coverage + 4 + 6 * i;
            const quint16 first = read.u16(range);
            if (glyph >= first && glyph <= read.u16(range + 2))
                return read.u16(range + 4) + static_cast<int>(glyph - first);
        }
    }
    return -1;
}

} // namespace

QList<quint32> verticalVariants(const QRawFont &mathFont, quint32 glyph)
{
    const QByteArray table = mathFont.fontTable("MATH");
    const TableReader read(table);
    const qsizetype variants = read.u16(8);
    QList<quint32> glyphs;
    if (variants == 0)
        return {glyph};
    const int index = coverageIndex(read, variants + read.u16(variants + 2), glyph);
    // The index must also fall below the vertical glyph count, which bounds the offset array read
    // next.
    if (index < 0 || index >= read.u16(variants + 6))
        return {glyph};
    const qsizetype construction = variants + read.u16(variants + 10 + 2 * index);
    const quint16 count = read.u16(construction + 2);
    for (quint16 i = 0; i < count; ++i)
        glyphs.append(read.u16(construction + 4 + 4 * i));
    if (glyphs.isEmpty())
        glyphs.append(glyph);
    return glyphs;
}
