#pragma once

#include <QLabel>

namespace toolkit {

// A label that keeps its designed size whatever its text. The text stays
// whole (text(), accessibility); when it is wider than the label, the label
// draws as much as fits followed by "…", and resting the pointer on it
// shows the whole text as its tip, so a cut number never passes for a
// whole one. A text that fits shows no tip.
class FixedSizeLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

  private:
    Qt::Alignment visualAlignment() const;
    QRect textRect() const;
    QString drawnText() const;
    QString wholeTextTip() const;

    // The last tip this label showed.
    QString shownTip_;
};

} // namespace toolkit
