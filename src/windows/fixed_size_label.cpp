#include "fixed_size_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

namespace toolkit {

namespace {

// QLabel lays plain text out by the direction of the text itself, not of
// the widget: a number reads left to right in a right-to-left layout too.
Qt::LayoutDirection directionOf(const QString &text)
{
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

Qt::Alignment FixedSizeLabel::visualAlignment() const
{
    return QStyle::visualAlignment(directionOf(text()), alignment());
}

// Where QLabel lays out its text: inside the margin and, in a framed label
// with no indent of its own, half an "x" in from the frame on the sides
// the text is aligned to.
QRect FixedSizeLabel::textRect() const
{
    QRect rect = contentsRect().marginsRemoved({margin(), margin(), margin(), margin()});
    int inset = indent();
    if (inset < 0)
        inset = frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 - margin() : 0;
    if (inset <= 0)
        return rect;
    const Qt::Alignment aligned = visualAlignment();
    return rect.marginsRemoved(
        {aligned & Qt::AlignLeft ? inset : 0, aligned & Qt::AlignTop ? inset : 0,
         aligned & Qt::AlignRight ? inset : 0, aligned & Qt::AlignBottom ? inset : 0});
}

QString FixedSizeLabel::drawnText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

// The whole text when the drawing cuts it, else none. A plain tip breaks
// only where the text has a line end, so a long number is broken into
// lines at most half the screen wide: every character stays readable and
// the tip stays on the screen.
QString FixedSizeLabel::wholeTextTip() const
{
    const QString whole = text();
    if (drawnText() == whole)
        return {};
    QTextLayout layout(whole, QToolTip::font());
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    const qreal lineWidth = screen()->availableGeometry().width() / 2;
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        lines.append(whole.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines.join(u'\n');
}

// The tip is decided when it is asked for, by what the label draws now,
// whatever became of its text, font, size or screen since.
bool FixedSizeLabel::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    shownTip_ = wholeTextTip();
    if (shownTip_.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), shownTip_, this, {},
                           toolTipDuration());
    }
    return true;
}

void FixedSizeLabel::paintEvent(QPaintEvent *event)
{
    // A tip of this label that no longer tells what it draws goes now: on
    // Linux no key press hides it, and a resting pointer asks for no other.
    if (!shownTip_.isEmpty() && wholeTextTip() != shownTip_) {
        if (QToolTip::text() == shownTip_)
            QToolTip::hideText();
        shownTip_.clear();
    }

    const QString drawn = drawnText();
    if (drawn == text()) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel paints plain text, with the cut one in its place.
    QPainter painter(this);
    drawFrame(&painter);
    const int flags = int(visualAlignment()) |
                      (directionOf(text()) == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                              : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, textRect(), flags, palette(), isEnabled(), drawn,
                          foregroundRole());
}

} // namespace toolkit
