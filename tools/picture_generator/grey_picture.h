#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRect>

// Text drawn solid black, hinted to the pixel grid as small type is.
struct SolidText {
    QFont font;
    QPointF origin; // left end of the baseline
    QString text;
};

// Ink in picture pixels: outlines whose partly covered pixels take the middle
// greys, and solid text that is black or white with nothing between.
struct Drawing {
    QPainterPath edged;
    QList<SolidText> solid;

    void add(const Drawing &other);
    Drawing translated(qreal dx, qreal dy) const;
    Drawing translated(QPointF offset) const { return translated(offset.x(), offset.y()); }
};

// The font for solid text: the face at a whole pixel size, hinted, not smoothed.
QFont solidFont(const QString &family, int pixelSize, bool bold);

// The greys that the formula table may hold: 0, 64, 128, 192 and 255.
int nearestTableGrey(int grey);

// Paints the drawing onto a white Grayscale8 picture of the given size.
QImage renderGreys(const Drawing &drawing, QSize size);

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage &greys);

// Lays the ink of `part` over `picture`, shifted by `offset`, keeping the darker pixel.
void overlay(QImage &picture, const QImage &part, QPoint offset);
