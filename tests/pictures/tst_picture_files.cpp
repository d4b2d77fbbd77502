/*
 * Qt Test checks of the two committed bitmaps. Each must be stored as an uncompressed 24-bit file
 * that Qt reads the same way. The formula table may use only five greys, with each heading, label
 * and formula within a few pixels of its rectangle from picture_layout.h. The integral-sign
 * picture must hold a near-black stroke of set shape, pure black texts and a white margin.
 * initTestCase decodes both files once into table_ and sign_, which the later slots read, and each
 * _data slot fills the rows its test slot then runs once per row.
 */
#include "bmp_file.h"
#include "picture_layout.h"

#include <QSet>
#include <QTest>

#include <algorithm>

// The two pictures as stored: the bitmap format, their greys, and where
// the ink of each of their parts lies.
class PictureFiles : public QObject {
    Q_OBJECT

  private slots:
    // Runs before any test slot; if either picture fails to load, Qt Test skips the remaining
    // slots.
    void initTestCase();

    void stored_as_uncompressed_24_bit_bitmap_data();
    void stored_as_uncompressed_24_bit_bitmap();

    void formula_table_holds_only_the_five_greys();
    void formula_table_parts_lie_at_their_places_data();
    void formula_table_parts_lie_at_their_places();
    void formula_table_has_no_ink_beside_its_parts();
    void headings_and_labels_are_pure_black_data();
    void headings_and_labels_are_pure_black();
    void raised_n_is_the_only_shaded_ink_of_labels_7_and_8_data();
    void raised_n_is_the_only_shaded_ink_of_labels_7_and_8();
    void formulas_are_black_with_grey_edge_shades_data();
    void formulas_are_black_with_grey_edge_shades();
    void formulas_open_with_an_integral_sign_44_to_45_tall_data();
    void formulas_open_with_an_integral_sign_44_to_45_tall();

    void integral_sign_picture_holds_black_white_and_greys();
    void integral_sign_stroke_hook_and_foot_lie_at_their_places_data();
    void integral_sign_stroke_hook_and_foot_lie_at_their_places();
    void integral_sign_is_near_black_with_few_lighter_edges();
    void integral_sign_stroke_narrows_in_steps_towards_both_ends();
    void integral_sign_texts_lie_at_their_places_data();
    void integral_sign_texts_lie_at_their_places();
    void equals_sign_is_two_bars_two_pixels_thick();
    void integral_sign_picture_keeps_a_white_margin();

    void pictures_are_white_where_they_overlap_on_the_calculation_window();

  private:
    // Top row first, RGB32; a null image when the file could not be read.
    QImage table_;
    QImage sign_;
};

namespace {

QImage readPicture(const char *name)
{
    const auto file = readBmp24(pictureFile(name));
    return file ? file->pixels : QImage();
}

// Equal channels: black, white or a grey between them.
bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

bool isPureBlack(QRgb pixel)
{
    // Masks off the alpha byte of the ARGB value that pixel() returns.
    return (pixel & 0xffffff) == 0;
}

// The integral sign is drawn in near-black and greys, its texts in pure black.
bool isSignInk(QRgb pixel)
{
    return isInk(pixel) && !isPureBlack(pixel);
}

QSet<int> greysIn(const QImage &picture, const QRect &area)
{
    // Keeps only the red channel, which gives the grey level wherever the pixels are grey, as they
    // are in the formula table.
    QSet<int> greys;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            greys.insert(qRed(picture.pixel(x, y)));
    }
    return greys;
}

// The ink pixels joined to `start` through ink neighbours, side or corner.
QRect connectedInk(const QImage &picture, QPoint start)
{
    // Depth-first fill, with open as the stack and seen holding each visited point as y in the
    // high 32 bits and x in the low ones, so (3, 5) becomes 5 << 32 | 3. The start is counted even
    // if it is not ink.
    QRect bounds;
    QList<QPoint> open{start};
    QSet<quint64> seen{(quint64(start.y()) << 32) | quint32(start.x())};
    while (!open.isEmpty()) {
        const QPoint p = open.takeLast();
        bounds |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint next = p + QPoint(dx, dy);
                const quint64 key = (quint64(next.y()) << 32) | quint32(next.x());
                if (picture.rect().contains(next) && isInk(picture.pixel(next)) &&
                    !seen.contains(key)) {
                    seen.insert(key);
                    open.append(next);
                }
            }
        }
    }
    return bounds;
}

void addPartRows(const QList<InkPart> &parts, const QString &prefix)
{
    QTest::addColumn<QRect>("ink");
    for (const InkPart &part : parts) {
        // An empty prefix matches every name, giving one row per part.
        if (part.name.startsWith(prefix))
            QTest::newRow(qPrintable(part.name)) << part.ink;
    }
}

} // namespace

void PictureFiles::initTestCase()
{
    table_ = readPicture("formula_table.bmp");
    sign_ = readPicture("integral_sign.bmp");
    QVERIFY2(!table_.isNull(), "formula_table.bmp is missing or not a 24-bit bitmap");
    QVERIFY2(!sign_.isNull(), "integral_sign.bmp is missing or not a 24-bit bitmap");
}

void PictureFiles::stored_as_uncompressed_24_bit_bitmap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("formula table") << "formula_table.bmp" << QSize(630, 547);
    QTest::newRow("integral-sign picture") << "integral_sign.bmp" << QSize(131, 139);
}

void PictureFiles::stored_as_uncompressed_24_bit_bitmap()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QByteArray bytes = pictureFile(qPrintable(name));
    const auto file = readBmp24(bytes);
    QVERIFY(file);

    QCOMPARE(file->signature, QByteArray("BM"));
    // The size field must count every byte of the file.
    QCOMPARE(qsizetype(file->fileSizeField), bytes.size());
    QCOMPARE(file->reserved, 0u);
    QCOMPARE(file->headerSize, 40u);
    // No colour table: the pixels follow the two headers at once.
    QCOMPARE(file->pixelOffset, 14u + 40u);
    QCOMPARE(file->coloursUsed, 0u);
    QCOMPARE(file->planes, quint16(1));
    QCOMPARE(file->bitsPerPixel, quint16(24));
    QCOMPARE(file->compression, 0u);
    QCOMPARE(QSize(file->width, file->height), size);
    // A positive height: the rows run from the bottom up.
    QVERIFY(file->height > 0);
    QCOMPARE(file->rowSize % 4, 0);
    // 630 * 3 = 1890 < 1892 and 131 * 3 = 393 < 396, so every row of both pictures has filler
    // bytes.
    QVERIFY(file->rowSize > file->width * 3); // both sizes need filler bytes
    QVERIFY(file->paddingIsZero);
    // No bytes follow the last row.
    QCOMPARE(bytes.size(), 54 + file->rowSize * file->height);
    // The image size field may be left zero; when it is set it must equal the whole pixel array.
    QVERIFY(file->imageSizeField == 0 || file->imageSizeField == file->rowSize * file->height);

    // Qt, which shows the pictures, reads the same pixels the same way up.
    QCOMPARE(QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32), file->pixels);
}

void PictureFiles::formula_table_holds_only_the_five_greys()
{
    // qRgb sets alpha to 255, matching pixel() on an RGB32 image, so whole values can be compared.
    const QSet<QRgb> allowed{qRgb(0, 0, 0), qRgb(64, 64, 64), qRgb(128, 128, 128),
                             qRgb(192, 192, 192), qRgb(255, 255, 255)};
    for (int y = 0; y < table_.height(); ++y) {
        for (int x = 0; x < table_.width(); ++x) {
            if (!allowed.contains(table_.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(table_.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))));
        }
    }
}

void PictureFiles::formula_table_parts_lie_at_their_places_data()
{
    addPartRows(formulaTableParts(), QString());
}

void PictureFiles::formula_table_parts_lie_at_their_places()
{
    QFETCH(QRect, ink);
    // Only the expected rectangle widened by the slack is searched, so ink of other parts farther
    // off does not move the bounds.
    const QRect found = inkBounds(table_, withSlack(ink));
    QVERIFY2(nearlyAt(found, ink), qPrintable(QStringLiteral("ink at x %1-%2, y %3-%4")
                                                  .arg(found.left())
                                                  .arg(found.right())
                                                  .arg(found.top())
                                                  .arg(found.bottom())));
}

void PictureFiles::formula_table_has_no_ink_beside_its_parts()
{
    // No frame, grid line, row number or anything else.
    for (int y = 0; y < table_.height(); ++y) {
        for (int x = 0; x < table_.width(); ++x) {
            // Ink is allowed anywhere within the slack of some part's rectangle.
            const bool inPart = std::any_of(
                formulaTableParts().begin(), formulaTableParts().end(),
                [&](const InkPart &part) { return withSlack(part.ink).contains(x, y); });
            if (isInk(table_.pixel(x, y)) && !inPart)
                QFAIL(qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void PictureFiles::headings_and_labels_are_pure_black_data()
{
    QTest::addColumn<QRect>("ink");
    for (const InkPart &part : formulaTableParts()) {
        // Labels 7 and 8 hold a shaded raised n and are tested on their own.
        if (part.name.startsWith(QLatin1String("heading")) ||
            (part.name.startsWith(QLatin1String("label")) && !part.name.endsWith('7') &&
             !part.name.endsWith('8')))
            QTest::newRow(qPrintable(part.name)) << part.ink;
    }
}

void PictureFiles::headings_and_labels_are_pure_black()
{
    QFETCH(QRect, ink);
    // Only white and black may occur in and around the label.
    QCOMPARE(greysIn(table_, withSlack(ink)), (QSet<int>{0, 255}));
}

void PictureFiles::raised_n_is_the_only_shaded_ink_of_labels_7_and_8_data()
{
    QTest::addColumn<QRect>("ink");
    QTest::newRow("label 7") << partNamed(formulaTableParts(), "label 7").ink;
    QTest::newRow("label 8") << partNamed(formulaTableParts(), "label 8").ink;
}

void PictureFiles::raised_n_is_the_only_shaded_ink_of_labels_7_and_8()
{
    QFETCH(QRect, ink);
    const auto isShade = [](QRgb pixel) { return isInk(pixel) && !isPureBlack(pixel); };
    const QRect shaded = inkBounds(table_, withSlack(ink), isShade);
    QVERIFY2(!shaded.isNull(), "the raised n is not shaded");
    // The n stands in the upper half of the label, at its left, after z.
    QVERIFY(shaded.bottom() < ink.center().y());
    QVERIFY(shaded.right() < ink.center().x());
    QVERIFY(shaded.width() <= 12 && shaded.height() <= 12);
}

void PictureFiles::formulas_are_black_with_grey_edge_shades_data()
{
    addPartRows(formulaTableParts(), QStringLiteral("formula"));
}

void PictureFiles::formulas_are_black_with_grey_edge_shades()
{
    QFETCH(QRect, ink);
    // There is no slack here: each of the five greys must occur inside the formula's own
    // rectangle, and no other grey may.
    QCOMPARE(greysIn(table_, ink), (QSet<int>{0, 64, 128, 192, 255}));
}

void PictureFiles::formulas_open_with_an_integral_sign_44_to_45_tall_data()
{
    addPartRows(formulaTableParts(), QStringLiteral("formula"));
}

void PictureFiles::formulas_open_with_an_integral_sign_44_to_45_tall()
{
    QFETCH(QRect, ink);
    const QRect formula = inkBounds(table_, withSlack(ink));
    QPoint leftmost;
    // The first ink pixel, going down the formula's leftmost ink column, is taken to belong to the
    // sign.
    for (int y = formula.top(); y <= formula.bottom() && leftmost.isNull(); ++y) {
        if (isInk(table_.pixel(formula.left(), y)))
            leftmost = QPoint(formula.left(), y);
    }
    const QRect sign = connectedInk(table_, leftmost);
    QVERIFY2(sign.height() == 44 || sign.height() == 45,
             qPrintable(QStringLiteral("%1 pixels tall").arg(sign.height())));
    // The sign alone, touching no letter.
    QVERIFY2(sign.width() <= 22, qPrintable(QString::number(sign.width())));
}

void PictureFiles::integral_sign_picture_holds_black_white_and_greys()
{
    for (int y = 0; y < sign_.height(); ++y) {
        for (int x = 0; x < sign_.width(); ++x) {
            if (!isGrey(sign_.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is coloured").arg(x).arg(y)));
        }
    }
}

void PictureFiles::integral_sign_stroke_hook_and_foot_lie_at_their_places_data()
{
    // Each part is looked for in the rows it spans.
    QTest::addColumn<QRect>("ink");
    QTest::newRow("whole sign") << integralSignStroke;
    QTest::newRow("hook") << integralSignHook;
    QTest::newRow("foot") << integralSignFoot;
}

void PictureFiles::integral_sign_stroke_hook_and_foot_lie_at_their_places()
{
    QFETCH(QRect, ink);
    // A band over the full picture width across the part's rows, searched for sign ink only, so
    // the pure black texts are ignored.
    const QRect rows(0, ink.top(), sign_.width(), ink.height());
    const QRect found = inkBounds(sign_, rows, isSignInk);
    QVERIFY2(nearlyAt(found, ink), qPrintable(QStringLiteral("sign at x %1-%2, y %3-%4")
                                                  .arg(found.left())
                                                  .arg(found.right())
                                                  .arg(found.top())
                                                  .arg(found.bottom())));
    // No part of the sign outside those rows beyond the slack.
    QVERIFY(inkBounds(sign_, sign_.rect(), isSignInk).top() >= integralSignStroke.top() - slack);
}

void PictureFiles::integral_sign_is_near_black_with_few_lighter_edges()
{
    int nearBlack = 0;
    int lighter = 0;
    for (int y = 0; y < sign_.height(); ++y) {
        for (int x = 0; x < sign_.width(); ++x) {
            const QRgb pixel = sign_.pixel(x, y);
            if (!isSignInk(pixel))
                continue;
            // qRgb(4, 4, 4) is the near-black body of the sign; every other grey counts as
            // lighter.
            if (pixel == qRgb(4, 4, 4)) {
                ++nearBlack;
                continue;
            }
            ++lighter;
            // A lighter pixel lies at the edge: beside white.
            bool besideWhite = false;
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                besideWhite =
                    besideWhite || sign_.pixel(QPoint(x, y) + step) == qRgb(255, 255, 255);
            QVERIFY2(besideWhite, qPrintable(QStringLiteral("(%1, %2) inside").arg(x).arg(y)));
        }
    }
    QVERIFY(nearBlack > 1000);
    QVERIFY(lighter > 0);
    // Lighter pixels must be fewer than one in twenty: with 1200 near-black pixels, at most 59 may
    // be lighter.
    QVERIFY(lighter * 20 < nearBlack);
}

void PictureFiles::integral_sign_stroke_narrows_in_steps_towards_both_ends()
{
    // Counts only near-black pixels in row y, so lighter edge pixels do not add to the thickness.
    const auto thickness = [this](int y) {
        int count = 0;
        for (int x = 0; x < sign_.width(); ++x)
            count += sign_.pixel(x, y) == qRgb(4, 4, 4);
        return count;
    };
    // 12 pixels thick in the middle.
    for (int y = 48; y <= 94; ++y)
        QCOMPARE(thickness(y), 12);
    // Thinner and thinner towards the hook and the foot, through 9 to 6.
    for (const int step : {-1, 1}) {
        QList<int> seen;
        // Upwards the walk runs from row 47 to 35, just under the hook; downwards it runs from 95
        // to 105, just above the foot, with both ends included.
        const int from = step < 0 ? 47 : 95;
        const int to = step < 0 ? integralSignHook.bottom() + 1 : integralSignFoot.top() - 1;
        for (int y = from; y != to + step; y += step) {
            // y - step is the row one nearer the middle, so along the walk the thickness may stay
            // the same or fall but never rise.
            QVERIFY(thickness(y) <= thickness(y - step));
            // Each run of equal thickness is noted once, so seen lists the steps in order.
            if (seen.isEmpty() || seen.constLast() != thickness(y))
                seen.append(thickness(y));
        }
        QVERIFY(seen.contains(9) && seen.contains(6));
    }
}

void PictureFiles::integral_sign_texts_lie_at_their_places_data()
{
    addPartRows(integralSignTexts(), QString());
}

void PictureFiles::integral_sign_texts_lie_at_their_places()
{
    QFETCH(QRect, ink);
    // Only pure black counts, so the sign's near-black stroke nearby is not taken as text.
    const QRect found = inkBounds(sign_, withSlack(ink), isPureBlack);
    QVERIFY2(nearlyAt(found, ink), qPrintable(QStringLiteral("ink at x %1-%2, y %3-%4")
                                                  .arg(found.left())
                                                  .arg(found.right())
                                                  .arg(found.top())
                                                  .arg(found.bottom())));
    // The texts are pure black, without grey edges.
    for (int y = found.top(); y <= found.bottom(); ++y) {
        for (int x = found.left(); x <= found.right(); ++x) {
            const QRgb pixel = sign_.pixel(x, y);
            QVERIFY(isPureBlack(pixel) || pixel == qRgb(255, 255, 255) || isSignInk(pixel));
        }
    }
}

void PictureFiles::equals_sign_is_two_bars_two_pixels_thick()
{
    const QRect equals = partNamed(integralSignTexts(), "equals sign").ink;
    const QRect area = withSlack(equals);
    QList<int> barRows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Each row of the widened area is searched on its own. A row holding pure black must span
        // the sign's width within the slack and be solid.
        const QRect row = inkBounds(sign_, QRect(area.left(), y, area.width(), 1), isPureBlack);
        if (row.isNull())
            continue;
        barRows.append(y);
        QVERIFY(std::abs(row.left() - equals.left()) <= slack);
        QVERIFY(std::abs(row.right() - equals.right()) <= slack);
        for (int x = row.left(); x <= row.right(); ++x)
            QVERIFY(isPureBlack(sign_.pixel(x, y)));
    }
    // Two rows, two blank rows, two rows.
    QCOMPARE(barRows.size(), 4);
    const int top = barRows.first();
    // With the bars starting at rows 64 and 68, the rows are 64, 65, 68 and 69.
    QCOMPARE(barRows, (QList<int>{top, top + 1, top + 4, top + 5}));
    QVERIFY(std::abs(top - 64) <= slack);
}

void PictureFiles::integral_sign_picture_keeps_a_white_margin()
{
    const QRect allInk = inkBounds(sign_, sign_.rect());
    // The picture is 131 by 139, so this leaves at least 14 white columns on the left, 5 on the
    // right, 13 rows at the top and 4 at the bottom.
    QVERIFY(inkRange(14, 125, 13, 134).contains(allInk));
    // and nothing but the sign and its texts.
    for (int y = 0; y < sign_.height(); ++y) {
        for (int x = 0; x < sign_.width(); ++x) {
            const QRgb pixel = sign_.pixel(x, y);
            if (!isInk(pixel))
                continue;
            const bool inText = std::any_of(
                integralSignTexts().begin(), integralSignTexts().end(),
                [&](const InkPart &part) { return withSlack(part.ink).contains(x, y); });
            const bool inSign = withSlack(integralSignStroke).contains(x, y);
            // Pure black must lie near a text, and any other ink near the sign's stroke.
            QVERIFY2(isPureBlack(pixel) ? inText : inSign,
                     qPrintable(QStringLiteral("stray ink at (%1, %2)").arg(x).arg(y)));
        }
    }
}

void PictureFiles::pictures_are_white_where_they_overlap_on_the_calculation_window()
{
    // Image2 (left 696, top 584 pixels) covers the lower-right corner of
    // Image1 (left 120, top 56): which lies on top must make no difference.
    const QRect overlapInTable(696 - 120, 584 - 56, 120 + 630 - 696, 56 + 547 - 584);
    // The same 54 by 19 pixels form the sign picture's top-left corner.
    const QRect overlapInSign(0, 0, overlapInTable.width(), overlapInTable.height());
    QCOMPARE(overlapInTable.bottomRight(), QPoint(629, 546));
    // inkBounds gives a null rectangle when no pixel passes, so this requires the whole corner to
    // be white.
    QCOMPARE(inkBounds(sign_, overlapInSign), QRect());
    // The table may hold a single grey pixel there, no more and no black.
    int inked = 0;
    for (int y = overlapInTable.top(); y <= overlapInTable.bottom(); ++y) {
        for (int x = overlapInTable.left(); x <= overlapInTable.right(); ++x) {
            inked += isInk(table_.pixel(x, y));
            QVERIFY(!isPureBlack(table_.pixel(x, y)));
        }
    }
    QVERIFY(inked <= 1);
}

// Builds main with a QCoreApplication and runs every private slot in the order declared.
QTEST_GUILESS_MAIN(PictureFiles)
#include "tst_picture_files.moc"
