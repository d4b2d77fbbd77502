#pragma once

#include <QLabel>

namespace toolkit {

// A left-aligned label that keeps its designed size whatever its caption.
// The caption stays whole (text(), accessibility); when it is wider than
// the label, the label draws as much as fits followed by "…", and the
// whole caption becomes its tooltip, so a cut number never passes for a
// whole one.
class FixedSizeLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Sets the caption and, from it, the tooltip; setText() leaves the
    // tooltip as it was.
    void setCaption(const QString &caption);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QRect textRect() const;
    QString drawnText() const;
};

} // namespace toolkit
