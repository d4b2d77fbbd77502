#include "placement.h"

#include <cmath>

namespace {

Fitted render(const InkBuilder &build, qreal parameter)
{
    QImage greys = renderGreys(build(parameter), scratchSize);
    const QRect ink = inkBounds(greys);
    return {std::move(greys), ink};
}

} // namespace

// Ink extents change by whole pixels, so a few corrected guesses settle on the wanted one.
Fitted fitToWidth(const InkBuilder &build, qreal parameter, qreal perPixel, int wanted)
{
    Fitted current = render(build, parameter);
    Fitted best = current;
    if (perPixel == 0 || !std::isfinite(perPixel))
        return best;
    for (int attempt = 0; attempt < 12 && best.ink.width() != wanted; ++attempt) {
        // Halve the step on later tries so that the guesses cannot swing for ever.
        const qreal damping = attempt < 6 ? 1.0 : std::pow(2.0, attempt - 5);
        parameter += (wanted - current.ink.width()) * perPixel / damping;
        current = render(build, parameter);
        if (std::abs(wanted - current.ink.width()) < std::abs(wanted - best.ink.width()))
            best = current;
    }
    return best;
}

void place(QImage &picture, const Fitted &fitted, const QRect &inkBox, Anchor anchor)
{
    const int dy = anchor == Anchor::Top ? inkBox.top() - fitted.ink.top()
                                         : inkBox.bottom() - fitted.ink.bottom();
    overlay(picture, fitted.greys, QPoint(inkBox.left() - fitted.ink.left(), dy));
}
