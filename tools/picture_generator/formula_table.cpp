/*
 * Draws a 630 x 547 greyscale table holding two headings and eight rows. Each row is a label and
 * an integral formula, and each piece of text is fitted into a fixed ink box. LabelSetter builds
 * bold, solid text lines. FormulaSetter splits the formula notation into a TypeLine of text,
 * spaces, glue and path boxes taken from raw fonts. placeLine searches the glue stretch so that
 * the rendered ink matches the box width, then places it with the requested anchor. The integral
 * sign's size and the raised n of the labels are both searched by rendering until their ink
 * reaches the row's height.
 */
#include "formula_table.h"

#include "math_variants.h"
#include "placement.h"

#include <QFontMetricsF>
#include <QList>
#include <QRect>
#include <QStringList>

#include <algorithm>

namespace {

constexpr QSize tableSize{630, 547};

QRect inkBox(int left, int right, int top, int bottom)
{
    // The corners are inclusive, so inkBox(20, 110, 55, 70) is 91 pixels wide and 16 tall.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRectF glyphInk(const QRawFont &font, QChar character)
{
    // A character without a glyph falls back to glyph index 0. Path y grows downward from the
    // baseline, so ink above the baseline has a negative top.
    return font.pathForGlyph(font.glyphIndexesForString(QString(character)).value(0))
        .boundingRect();
}

// The integrals, set as displayed formulas. Notation: words are set upright, z, n
// and dz in italics; "," is a thin space, "int" an integral sign, "z^e" z to the
// power e, "z/2" a stacked fraction; "=" and "-" bring their own spaces.
class FormulaSetter {
  public:
    explicit FormulaSetter(const Faces &faces) : faces_(faces)
    {
        // Letters reach 16 pixels from the top of an ascender to the baseline.
        size_ = 16 * 1000 / -glyphInk(atSize(faces.upright, 1000), QLatin1Char('h')).top();
        upright_ = atSize(faces.upright, size_);
        italic_ = atSize(faces.italic, size_);
        scriptUpright_ = atSize(faces.upright, size_ * 0.7);
        scriptItalic_ = atSize(faces.italic, size_ * 0.7);
        const QRawFont math = atSize(faces.math, 100);
        // Falls back to glyph 0 when the math face lacks the character. value(1, plain) keeps the
        // plain glyph when there are no variants.
        const quint32 plain = math.glyphIndexesForString(QString(QChar(0x222B))).value(0);
        // The first larger variant is the one that displayed formulas use.
        integralGlyph_ = verticalVariants(math, plain).value(1, plain);
    }

    TypeLine set(const QString &formula, int integralHeight) const
    {
        const qreal integralSize = integralFontSize(integralHeight);
        TypeLine line;
        // Tokens are separated by spaces, and repeated spaces are ignored. Any token not matched
        // below, such as "sinh" or "(", is set upright.
        for (const QString &token : formula.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Spacing is counted in eighteenths of size_. With size_ = 18, "," is 3 pixels, and
            // "=" gets 5 pixels on each side.
            if (token == QLatin1String(","))
                line.space(size_ * 3 / 18);
            else if (token == QLatin1String("="))
                sign(line, QStringLiteral("="), size_ * 5 / 18);
            else if (token == QLatin1String("-"))
                sign(line, QString(QChar(0x2212)), size_ * 4 / 18);
            else if (token == QLatin1String("int"))
                integral(line, integralSize);
            else if (token.startsWith(QLatin1String("z^")))
                power(line, token.mid(2));
            else if (token == QLatin1String("z/2"))
                half(line);
            else if (token == QLatin1String("z") || token == QLatin1String("n") ||
                     token == QLatin1String("dz"))
                line.text(italic_, token);
            else
                line.text(upright_, token);
        }
        return line;
    }

  private:
    void sign(TypeLine &line, const QString &text, qreal around) const
    {
        line.space(around);
        line.text(upright_, text);
        line.space(around);
    }

    void integral(TypeLine &line, qreal fontSize) const
    {
        const QRawFont math = atSize(faces_.math, fontSize);
        const qreal advance =
            math.advancesForGlyphIndexes(QList<quint32>{integralGlyph_}).value(0).x();
        // The sign is only an edged path with no solid text. Its advance is measured at the same
        // font size, so the following text clears it.
        line.box(Drawing{math.pathForGlyph(integralGlyph_), {}}, advance);
    }

    // Font size at which the integral sign's ink is `height` pixels tall.
    qreal integralFontSize(int height) const
    {
        // The first guess scales linearly from the ink height at size 1000.
        const qreal perPixel = 1000 / glyphHeight(atSize(faces_.math, 1000));
        qreal fontSize = height * perPixel;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const QRawFont math = atSize(faces_.math, fontSize);
            const Drawing sign{math.pathForGlyph(integralGlyph_).translated(scratchOrigin), {}};
            const int drawn = inkBounds(renderGreys(sign, scratchSize)).height();
            if (drawn == height)
                break;
            // Corrects by the pixel error, taking full steps for six attempts, then half, a
            // quarter and so on (2 << 0 = 2, 2 << 1 = 4). For example, a target of 43 with 41
            // drawn adds 2 * perPixel. After 12 attempts the last size is returned even if it is
            // not exact.
            fontSize += (height - drawn) * perPixel / (attempt < 6 ? 1 : 2 << (attempt - 6));
        }
        return fontSize;
    }

    qreal glyphHeight(const QRawFont &math) const
    {
        return math.pathForGlyph(integralGlyph_).boundingRect().height();
    }

    // z raised to a small exponent such as n or n-1.
    void power(TypeLine &line, const QString &exponent) const
    {
        line.text(italic_, QStringLiteral("z"));
        line.glue(size_ * 0.05, 0);
        const qreal raise = size_ * 0.4;
        for (const QChar c : exponent) {
            if (c == QLatin1Char('-'))
                line.text(scriptUpright_, QString(QChar(0x2212)), raise);
            else
                line.text(c.isLetter() ? scriptItalic_ : scriptUpright_, QString(c), raise);
        }
    }

    // z over 2, stacked about the height of the minus sign.
    void half(TypeLine &line) const
    {
        qreal numeratorWidth = 0;
        qreal denominatorWidth = 0;
        const Drawing numerator =
            textInk(atSize(faces_.italic, size_ * 0.8), QStringLiteral("z"), &numeratorWidth);
        const Drawing denominator =
            textInk(atSize(faces_.upright, size_ * 0.8), QStringLiteral("2"), &denominatorWidth);
        // The fraction bar is centred on the axis, which lies a quarter of size_ above the
        // baseline. With size_ = 20, the axis is 5, the rule 1 and the gap 2, so the bar spans y
        // −5.5 to −4.5.
        const qreal axis = size_ * 0.25;
        const qreal rule = size_ * 0.05;
        const qreal gap = size_ * 0.1;
        // The fraction is 0.2 size_ wider than its wider part. The bar is inset by 0.05 size_ on
        // each side, which leaves it 0.1 size_ shorter than the box.
        const qreal width = std::max(numeratorWidth, denominatorWidth) + size_ * 0.2;
        Drawing fraction;
        fraction.add(
            numerator.translated((width - numeratorWidth) / 2,
                                 -axis - rule / 2 - gap - numerator.edged.boundingRect().bottom()));
        fraction.add(denominator.translated((width - denominatorWidth) / 2,
                                            -axis + rule / 2 + gap -
                                                denominator.edged.boundingRect().top()));
        QPainterPath bar;
        bar.addRect(QRectF(size_ * 0.05, -axis - rule / 2, width - size_ * 0.1, rule));
        fraction.edged.addPath(bar);
        line.glue(size_ * 0.05, 0);
        line.box(fraction, width);
    }

    const Faces &faces_;
    qreal size_ = 0;
    QRawFont upright_;
    QRawFont italic_;
    QRawFont scriptUpright_;
    QRawFont scriptItalic_;
    quint32 integralGlyph_ = 0;
};

struct Row {
    QString label; // "^n" marks the raised n
    QRect labelInk;
    QString formula; // in the notation of FormulaSetter
    QRect formulaInk;
};

const QList<Row> &rows()
{
    // Built once on first use. The ink boxes are in table pixels and are inclusive.
    static const QList<Row> table{
        {"y = senh (z)", inkBox(20, 110, 55, 70), "int , sinh , z , dz = cosh , z",
         inkBox(199, 375, 38, 81)},
        {"y = cosh (z)", inkBox(22, 112, 121, 136), "int , cosh , z , dz = sinh , z",
         inkBox(202, 380, 101, 144)},
        {"y = tanh (z)", inkBox(26, 115, 172, 187), "int , tanh , z , dz = ln , cosh , z",
         inkBox(201, 409, 157, 201)},
        {"y = cosech (z)", inkBox(24, 132, 240, 255), "int , csch , z , dz = ln , tanh , z/2",
         inkBox(201, 411, 223, 266)},
        {"y = sech (z)", inkBox(26, 115, 302, 317), "int , sech , z , dz = arctan , ( sinh , z )",
         inkBox(199, 458, 286, 329)},
        {"y = coth (z)", inkBox(29, 117, 362, 377), "int , coth , z , dz = ln , sinh , z",
         inkBox(198, 410, 347, 390)},
        {"y = z^n senh (z)", inkBox(24, 132, 425, 447),
         "int , z^n , sinh , z , dz = z^n , cosh , z - n , int , z^n-1 , cosh , z , dz",
         inkBox(199, 605, 410, 454)},
        {"y = z^n cosh (z)", inkBox(23, 137, 495, 517),
         "int , z^n , cosh , z , dz = z^n , sinh , z - n , int , z^n-1 , sinh , z , dz",
         inkBox(195, 600, 485, 529)},
    };
    return table;
}

// The headings and labels: bold, solid black.
class LabelSetter {
  public:
    explicit LabelSetter(const Faces &faces)
        : bold_(solidFont(Faces::family(), 19, true)),
          raisedN_(atSize(faces.italic, bold_.pixelSize() * 0.8))
    {
    }

    // A heading, fitted to its width by its letter spacing.
    TypeLine heading(const QString &text) const
    {
        TypeLine line;
        // Each character is a separate text piece with glue between them, so fitting stretches
        // only the letter spacing.
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i > 0)
                line.glue(0, 1);
            line.text(bold_, text.mid(i, 1));
        }
        return line;
    }

    // A label, fitted to its width by its spaces; `raise` lifts the small italic n of "z^n".
    TypeLine set(const QString &text, qreal raise = 0) const
    {
        TypeLine line;
        const QStringList words = text.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (i > 0)
                line.space(QFontMetricsF(bold_).horizontalAdvance(QLatin1Char(' ')));
            if (words[i] == QLatin1String("z^n")) {
                line.text(bold_, QStringLiteral("z"));
                line.glue(bold_.pixelSize() * 0.05, 0);
                line.text(raisedN_, QStringLiteral("n"), raise);
            } else {
                line.text(bold_, words[i]);
            }
        }
        return line;
    }

    qreal size() const { return bold_.pixelSize(); }

  private:
    QFont bold_;
    QRawFont raisedN_;
};

// Sets the line with its glue stretched so that its ink is as wide as `box`, and lays it there.
void placeLine(QImage &table, const TypeLine &line, const QRect &box, Anchor anchor)
{
    // Rebuilds the line at a given stretch and moves it to scratchOrigin, so that its ink falls
    // inside the scratch image that fitToWidth measures.
    const InkBuilder stretched = [&line](qreal stretch) {
        return line.set(stretch).translated(scratchOrigin);
    };
    place(table, fitToWidth(stretched, 0, 1 / line.weight(), box.width()), box, anchor);
}

} // namespace

QImage drawFormulaTable(const Faces &faces)
{
    QImage table(tableSize, QImage::Format_Grayscale8);
    // Starts white, because overlay keeps the darker pixel.
    table.fill(255);
    const LabelSetter labels(faces);
    placeLine(table, labels.heading(QStringLiteral("funzioni")), inkBox(23, 86, 8, 19),
              Anchor::Top);
    placeLine(table, labels.heading(QStringLiteral("integrali indefiniti")),
              inkBox(222, 365, 6, 21), Anchor::Top);

    const FormulaSetter formulas(faces);
    for (const Row &row : rows()) {
        qreal raise = 0;
        if (row.label.contains(QLatin1Char('^'))) {
            // Lift the n until the label's ink is as tall as the row asks.
            for (raise = labels.size() * 0.3; raise < labels.size(); raise += 0.125) {
                const Drawing label = labels.set(row.label, raise).set().translated(scratchOrigin);
                if (inkBounds(renderGreys(label, scratchSize)).height() >= row.labelInk.height())
                    break;
            }
        }
        placeLine(table, labels.set(row.label, raise), row.labelInk, Anchor::Bottom);
        placeLine(table, formulas.set(row.formula, row.formulaInk.height()), row.formulaInk,
                  Anchor::Top);
    }
    return table;
}
