#pragma once

#include <QLineEdit>

namespace toolkit {

// A single-line entry field that reports each typed character before it
// takes it (keyPress, whose handler may set the code to 0 to discard it)
// and each change of its text by the user (change: typing, backspace,
// delete, cut, paste, undo, drop; never a text set by the program).
// Text that comes in by any other way than typing is not filtered.
class EntryField : public QLineEdit {
    Q_OBJECT

  public:
    explicit EntryField(QWidget *parent = nullptr);

  signals:
    void keyPress(qint16 &keyAscii);
    void change();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

  private:
    // Offers one typed character to the keyPress handlers; true when kept.
    bool offer(QChar typed, qint16 &keyAscii);
    void take(qint16 keyAscii);
};

} // namespace toolkit
