#include "integral_sign.h"

#include "placement.h"
#include "type_line.h"

#include <QList>

namespace {

constexpr QSize pictureSize{131, 139};
constexpr int signGrey = 4;
constexpr int cornerGrey = 128;

QRect inkBox(int left, int right, int top, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The sign is built of blocks, as a heavy sign on a coarse grid is: the stroke
// thickens in steps from 6 to 9 to 12 pixels and back, a hook turns right at the
// top and a foot left at the bottom; grey pixels round the outer corners.
void drawSign(QImage &picture)
{
    const QList<QRect> blocks{
        inkBox(33, 38, 26, 40),   // upper end of the stroke, into the hook
        inkBox(34, 49, 24, 28),   // hook
        inkBox(44, 49, 29, 32),   // hook's end
        inkBox(32, 40, 41, 47),   // stroke, 9 thick
        inkBox(30, 41, 48, 94),   // stroke, 12 thick
        inkBox(31, 39, 95, 100),  // stroke, 9 thick
        inkBox(33, 38, 101, 110), // lower end of the stroke, into the foot
        inkBox(19, 37, 108, 112), // foot
        inkBox(19, 24, 106, 107), // foot's end
        inkBox(33, 33, 25, 25),
    };
    for (const QRect &block : blocks) {
        for (int y = block.top(); y <= block.bottom(); ++y) {
            uchar *line = picture.scanLine(y);
            for (int x = block.left(); x <= block.right(); ++x)
                line[x] = signGrey;
        }
    }
    const QList<QPoint> corners{{34, 24}, {49, 24}, {44, 32},  {49, 32},  {31, 47},  {41, 47},
                                {30, 95}, {40, 95}, {19, 106}, {24, 106}, {19, 112}, {38, 110}};
    for (const QPoint &corner : corners)
        picture.scanLine(corner.y())[corner.x()] = cornerGrey;
}

// Bold text set letter by letter, its letter spacing tuned so that the ink is as wide as `box`.
void drawBoldText(QImage &picture, const QFont &bold, const QString &text, const QRect &box,
                  Anchor anchor = Anchor::Top)
{
    TypeLine line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            line.glue(0, 1);
        line.text(bold, text.mid(i, 1));
    }
    const InkBuilder tracked = [&line](qreal tracking) {
        return line.set(tracking).translated(scratchOrigin);
    };
    place(picture, fitToWidth(tracked, 0, 1 / line.weight(), box.width()), box, anchor);
}

} // namespace

QImage drawIntegralSign()
{
    QImage picture(pictureSize, QImage::Format_Grayscale8);
    picture.fill(255);
    drawSign(picture);

    const QFont bold = solidFont(Faces::family(), 20, true);
    drawBoldText(picture, bold, QStringLiteral("z2"), inkBox(58, 76, 13, 26));
    // Aligned at the bottom, to keep the white margin below: its letters stand a pixel
    // taller than the box.
    drawBoldText(picture, bold, QStringLiteral("z1"), inkBox(14, 28, 122, 134), Anchor::Bottom);
    // One size smaller, so that its letters need not touch.
    drawBoldText(picture, solidFont(Faces::family(), 19, true), QStringLiteral("f(z) dz"),
                 inkBox(50, 96, 59, 75));

    for (const int y : {64, 65, 68, 69}) {
        uchar *line = picture.scanLine(y);
        for (int x = 112; x <= 125; ++x)
            line[x] = 0;
    }
    return picture;
}
