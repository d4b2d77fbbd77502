#pragma once

#include "grey_picture.h"

#include <QImage>
#include <QRect>

#include <functional>

// Ink drawn from a parameter that widens it as it grows (a size, a stretch of spaces).
using InkBuilder = std::function<Drawing(qreal parameter)>;

struct Fitted {
    QImage greys;
    QRect ink;
};

// Renders `build` with its parameter tuned until the ink is `width` pixels wide;
// `perPixel` is about how much the parameter changes the width by one pixel.
Fitted fitToWidth(const InkBuilder &build, qreal start, qreal perPixel, int width);

enum class Anchor { Top, Bottom };

// Lays fitted ink onto the picture, shifted by whole pixels so that its ink box
// starts at `inkBox`'s left and meets its top or bottom.
void place(QImage &picture, const Fitted &fitted, const QRect &inkBox, Anchor anchor);

// Where builders set their baseline in the scratch picture that fitting uses.
inline constexpr QPointF scratchOrigin{40, 140};
inline constexpr QSize scratchSize{800, 240};
