/*
 * Loads the required faces, turns strings into outlined glyph ink, and builds TypeLine, a row of
 * ink boxes and stretchable glue. Items are appended in order; set lays them out from x = 0,
 * moving the pen by each item's advance plus its weight times the stretch, so a caller can widen a
 * line by raising one number.
 */
#include "type_line.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextStream>

#include <cstdlib>

namespace {

QRawFont loadFace(const QString &family, bool italic, bool bold)
{
    QFont font(family);
    font.setItalic(italic);
    font.setBold(bold);
    const QRawFont raw = QRawFont::fromFont(font);
    // QRawFont::fromFont can return another face without complaint, so the family, the italic
    // style and the bold weight are each compared with what was asked.
    const bool found = raw.isValid() && raw.familyName() == family &&
                       (raw.style() == QFont::StyleItalic) == italic &&
                       (raw.weight() >= QFont::Bold) == bold;
    if (!found) {
        QTextStream(stderr) << "The font \"" << family << "\" is missing (install fonts-texgyre"
                            << " and fonts-texgyre-math)\n";
        std::exit(EXIT_FAILURE);
    }
    return raw;
}

} // namespace

QString Faces::family()
{
    return QStringLiteral("TeX Gyre Termes");
}

Faces Faces::load()
{
    return {loadFace(family(), false, false), loadFace(family(), true, false),
            loadFace(family(), false, true),
            loadFace(QStringLiteral("TeX Gyre Termes Math"), false, false)};
}

// The font is taken by value, so the caller's copy keeps its own size.
QRawFont atSize(QRawFont font, qreal pixels)
{
    font.setPixelSize(pixels);
    return font;
}

Drawing textInk(const QRawFont &font, const QString &text, qreal *advance)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    QList<QPointF> advances(glyphs.size());
    font.advancesForGlyphIndexes(glyphs.constData(), advances.data(), int(glyphs.size()),
                                 QRawFont::KernedAdvances);
    Drawing ink;
    qreal pen = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        ink.edged.addPath(font.pathForGlyph(glyphs[i]).translated(pen, 0));
        // Glyphs sit at the running sum of kerned advances, and the final pen position is the
        // run's width.
        pen += advances[i].x();
    }
    if (advance)
        *advance = pen;
    return ink;
}

void TypeLine::text(const QRawFont &font, const QString &text, qreal raise)
{
    qreal width = 0;
    const Drawing ink = textInk(font, text, &width);
    // Picture y grows downward, so a positive raise lifts the text.
    items_.append({ink.translated(0, -raise), width, 0});
}

void TypeLine::text(const QFont &solidFont, const QString &text)
{
    items_.append({Drawing{{}, {SolidText{solidFont, {0, 0}, text}}},
                   QFontMetricsF(solidFont).horizontalAdvance(text), 0});
}

void TypeLine::box(const Drawing &ink, qreal advance)
{
    items_.append({ink, advance, 0});
}

void TypeLine::glue(qreal natural, qreal weight)
{
    items_.append({{}, natural, weight});
}

Drawing TypeLine::set(qreal stretch) const
{
    Drawing line;
    qreal pen = 0;
    for (const Item &item : items_) {
        line.add(item.ink.translated(pen, 0));
        // A glue of natural 2 and weight 1 at stretch 3 moves the pen by 5.
        pen += item.advance + item.weight * stretch;
    }
    return line;
}

qreal TypeLine::weight() const
{
    qreal total = 0;
    for (const Item &item : items_)
        total += item.weight;
    return total;
}
