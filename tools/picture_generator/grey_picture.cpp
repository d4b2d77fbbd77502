/*
 * Turns drawings into Grayscale8 pictures and combines them. A Drawing holds antialiased paths
 * (edged) and unantialiased texts (solid). renderGreys rasterises each into its own coverage
 * image: solid text is thresholded to black or white, and edged coverage is snapped to the five
 * table greys. The darker of the two wins. inkBounds and overlay then measure and merge these
 * pictures, keeping white as background.
 */
#include "grey_picture.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdlib>

void Drawing::add(const Drawing &other)
{
    edged.addPath(other.edged);
    solid.append(other.solid);
}

Drawing Drawing::translated(qreal dx, qreal dy) const
{
    // The solid texts are copied first and their origins shifted afterwards, so the path and the
    // text move together.
    Drawing moved{edged.translated(dx, dy), solid};
    for (SolidText &text : moved.solid)
        text.origin += QPointF(dx, dy);
    return moved;
}

QFont solidFont(const QString &family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Without antialiasing, solid text coverage is all-or-nothing. NoFontMerging keeps every glyph
    // in the one family.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

int nearestTableGrey(int grey)
{
    static constexpr std::array<int, 5> greys{0, 64, 128, 192, 255};
    // min_element keeps the first of two equal distances, so 32 maps to 0. By contrast, 224 maps
    // to 255, which is 31 away against 32 for 192.
    return *std::min_element(greys.begin(), greys.end(), [grey](int a, int b) {
        return std::abs(a - grey) < std::abs(b - grey);
    });
}

namespace {

QImage coverage(const QPainterPath &path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Qt::black);
    return image;
}

QImage solidCoverage(const QList<SolidText> &texts, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    for (const SolidText &text : texts) {
        painter.setFont(text.font);
        painter.drawText(text.origin, text.text);
    }
    return image;
}

} // namespace

QImage renderGreys(const Drawing &drawing, QSize size)
{
    const QImage solid = solidCoverage(drawing.solid, size);
    const QImage edged = coverage(drawing.edged, size);
    QImage greys(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const auto *solidLine = reinterpret_cast<const QRgb *>(solid.constScanLine(y));
        const auto *edgedLine = reinterpret_cast<const QRgb *>(edged.constScanLine(y));
        uchar *out = greys.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            // Any pixel at least half covered by solid text is black.
            const int solidGrey = qAlpha(solidLine[x]) >= 128 ? 0 : 255;
            // Full coverage gives grey 0 and none gives 255. For example, alpha 100 gives 155,
            // which snaps to 128.
            const int edgedGrey = nearestTableGrey(255 - qAlpha(edgedLine[x]));
            // Where solid text and paths overlap, the darker value is kept.
            out[x] = static_cast<uchar>(std::min(solidGrey, edgedGrey));
        }
    }
    return greys;
}

QRect inkBounds(const QImage &greys)
{
    // Stays an empty QRect when every pixel is white. Otherwise each non-white pixel widens it.
    QRect bounds;
    for (int y = 0; y < greys.height(); ++y) {
        const uchar *line = greys.constScanLine(y);
        for (int x = 0; x < greys.width(); ++x) {
            if (line[x] != 255)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void overlay(QImage &picture, const QImage &part, QPoint offset)
{
    for (int y = 0; y < part.height(); ++y) {
        const int targetY = y + offset.y();
        if (targetY < 0 || targetY >= picture.height())
            continue;
        const uchar *from = part.constScanLine(y);
        uchar *to = picture.scanLine(targetY);
        for (int x = 0; x < part.width(); ++x) {
            const int targetX = x + offset.x();
            if (targetX >= 0 && targetX < picture.width())
                to[targetX] = std::min(to[targetX], from[x]);
        }
    }
}
