#pragma once

#include <QList>
#include <QRawFont>

// The glyphs of the same symbol in growing sizes, as an OpenType math font lists
// them for vertical stretching (its MATH table), the plain glyph first.
QList<quint32> verticalVariants(const QRawFont &mathFont, quint32 glyph);
