#include "program_icon.h"

#include <QList>

namespace {

// The standard 16 colours, in their usual order.
const QList<QRgb> &standardColours()
{
    static const QList<QRgb> colours{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

enum Colour { Black = 0, LightGrey = 7, DarkGrey = 8, Cyan = 14, White = 15 };

// Where the sheet lies, in pixels; its top edge falls by `fall` from left to right.
struct Geometry {
    int left;
    int right;
    int topAtLeft;
    int fall;
    int height;  // from the top outline to the bottom outline
    int bar;     // rows of title-bar stripes
    int shading; // rows of light grey under the title bar
    int shadow;  // offset of the shadow to the right and down
};

Geometry geometryFor(int size)
{
    if (size == 16)
        return {0, 12, 1, 3, 10, 3, 1, 1};
    return {1, 26, 2, 6, 21, 5, 2, 2};
}

int topAt(const Geometry &g, int x)
{
    return g.topAtLeft + (x - g.left) * (g.fall + 1) / (g.right - g.left + 1);
}

// Colour of the sheet at (x, y), for a pixel inside its outline.
Colour sheetColour(const Geometry &g, int x, int y)
{
    const int row = y - topAt(g, x);
    if (x == g.left || x == g.right || row == 0 || row == g.height || row == g.bar + 1)
        return Black;
    if (row <= g.bar)
        return row % 2 == 1 ? Cyan : White;
    if (row <= g.bar + 1 + g.shading)
        return LightGrey;
    return White;
}

int twoColourIndex(Colour colour, int x, int y)
{
    switch (colour) {
    case Cyan:
    case Black:
    case DarkGrey:
        return 0;
    case LightGrey:
        // One dot in four comes close to the grey's lightness.
        return x % 2 == 0 && y % 2 == 0 ? 0 : 1;
    case White:
        break;
    }
    return 1;
}

} // namespace

IconImage drawProgramIcon(int size, IconColours colours)
{
    const Geometry g = geometryFor(size);
    IconImage icon{QImage(size, size, QImage::Format_Indexed8),
                   QImage(size, size, QImage::Format_Mono)};
    if (colours == IconColours::Two)
        icon.pixels.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    else
        icon.pixels.setColorTable(standardColours());
    icon.pixels.fill(0);
    icon.mask.fill(1);

    const auto paint = [&](int x, int y, Colour colour) {
        const int index = colours == IconColours::Two ? twoColourIndex(colour, x, y) : colour;
        icon.pixels.setPixel(x, y, index);
        icon.mask.setPixel(x, y, 0);
    };
    // The shadow first: the sheet covers all of it but its lower and right edges.
    for (int x = g.left; x <= g.right; ++x) {
        for (int row = 0; row <= g.height; ++row)
            paint(x + g.shadow, topAt(g, x) + row + g.shadow, DarkGrey);
    }
    for (int x = g.left; x <= g.right; ++x) {
        for (int row = 0; row <= g.height; ++row)
            paint(x, topAt(g, x) + row, sheetColour(g, x, topAt(g, x) + row));
    }
    return icon;
}

QImage withAlpha(const IconImage &icon)
{
    QImage image = icon.pixels.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (icon.mask.pixelIndex(x, y) == 1)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}
