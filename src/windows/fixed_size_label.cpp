#include "fixed_size_label.h"

#include <QPainter>
#include <QStyle>

namespace toolkit {

void FixedSizeLabel::setCaption(const QString &caption)
{
    setText(caption);
    setToolTip(drawnText() == caption ? QString() : caption);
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
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    return rect.marginsRemoved(
        {aligned & Qt::AlignLeft ? inset : 0, aligned & Qt::AlignTop ? inset : 0,
         aligned & Qt::AlignRight ? inset : 0, aligned & Qt::AlignBottom ? inset : 0});
}

QString FixedSizeLabel::drawnText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

void FixedSizeLabel::paintEvent(QPaintEvent *event)
{
    const QString drawn = drawnText();
    if (drawn == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, textRect(), int(aligned), palette(), isEnabled(), drawn,
                          foregroundRole());
    drawFrame(&painter);
}

} // namespace toolkit
