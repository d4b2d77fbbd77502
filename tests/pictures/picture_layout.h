#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdlib>
#include <functional>

// Where the ink of each part of the two pictures lies, in picture pixels,
// and the helpers that find it.

inline QRect inkRange(int left, int right, int top, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Parts may lie this many pixels off their places.
inline constexpr int slack = 3;

struct InkPart {
    QString name;
    QRect ink;
};

// The headings, then label and formula of rows 1 to 8.
inline const QList<InkPart> &formulaTableParts()
{
    static const QList<InkPart> parts{
        {"heading funzioni", inkRange(23, 86, 8, 19)},
        {"heading integrali indefiniti", inkRange(222, 365, 6, 21)},
        {"label 1", inkRange(20, 110, 55, 70)},
        {"formula 1", inkRange(199, 375, 38, 81)},
        {"label 2", inkRange(22, 112, 121, 136)},
        {"formula 2", inkRange(202, 380, 101, 144)},
        {"label 3", inkRange(26, 115, 172, 187)},
        {"formula 3", inkRange(201, 409, 157, 201)},
        {"label 4", inkRange(24, 132, 240, 255)},
        {"formula 4", inkRange(201, 411, 223, 266)},
        {"label 5", inkRange(26, 115, 302, 317)},
        {"formula 5", inkRange(199, 458, 286, 329)},
        {"label 6", inkRange(29, 117, 362, 377)},
        {"formula 6", inkRange(198, 410, 347, 390)},
        {"label 7", inkRange(24, 132, 425, 447)},
        {"formula 7", inkRange(199, 605, 410, 454)},
        {"label 8", inkRange(23, 137, 495, 517)},
        {"formula 8", inkRange(195, 600, 485, 529)},
    };
    return parts;
}

// The texts of the integral-sign picture, in pure black.
inline const QList<InkPart> &integralSignTexts()
{
    static const QList<InkPart> parts{
        {"upper bound z2", inkRange(58, 76, 13, 26)},
        {"lower bound z1", inkRange(14, 28, 122, 134)},
        {"f(z) dz", inkRange(50, 96, 59, 75)},
        {"equals sign", inkRange(112, 125, 64, 69)},
    };
    return parts;
}

inline InkPart partNamed(const QList<InkPart> &parts, const char *name)
{
    for (const InkPart &part : parts) {
        if (part.name == QLatin1String(name))
            return part;
    }
    return {};
}

inline const QRect integralSignStroke = inkRange(19, 49, 24, 112);
inline const QRect integralSignHook = inkRange(33, 49, 24, 34);
inline const QRect integralSignFoot = inkRange(19, 38, 106, 112);

using PixelTest = std::function<bool(QRgb)>;

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xffffff) != 0xffffff;
}

// The smallest rectangle within `area` that holds every pixel passing `test`.
inline QRect inkBounds(const QImage &picture, const QRect &area, const PixelTest &test = isInk)
{
    QRect bounds;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(picture.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Whether every edge of `found` lies within `slack` pixels of `wanted`'s.
inline bool nearlyAt(const QRect &found, const QRect &wanted)
{
    return !found.isNull() && std::abs(found.left() - wanted.left()) <= slack &&
           std::abs(found.right() - wanted.right()) <= slack &&
           std::abs(found.top() - wanted.top()) <= slack &&
           std::abs(found.bottom() - wanted.bottom()) <= slack;
}

inline QRect withSlack(const QRect &ink)
{
    return ink.adjusted(-slack, -slack, slack, slack);
}
