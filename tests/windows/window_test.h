#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class Form1;
class QLabel;

// A dialog that opened as a modal window while a test ran.
struct SeenDialog {
    QString title;
    QString text;
};

// Closes every modal dialog as soon as it opens (the poll runs inside the
// dialog's own event loop), noting its title and text. A test that
// expects the fault report takes it from here; any other dialog is left
// for cleanup() to fail on, instead of hanging the test.
class ModalDialogWatch {
  public:
    ModalDialogWatch();
    QList<SeenDialog> take();

    // The next dialog that opens is noted and left open, and the action
    // runs while it is.
    void onNextDialog(std::function<void()> action);

  private:
    void closeOpenDialog();

    QTimer poll_;
    QList<SeenDialog> seen_;
    std::function<void()> nextAction_;
};

// Set-up for every window test: the program's font mapping, no end of
// the test program when its last window closes, and no log line for each
// window operation the offscreen platform cannot perform (raise...).
void prepareWindowTests();

// Finds a control of a window by its name; null when there is none.
template <typename Control> Control *control(QWidget *window, const char *name)
{
    return window ? window->findChild<Control *>(QString::fromLatin1(name)) : nullptr;
}

// Shows the calculation window through the start window's button, as the
// user does, and waits until it stands maximised.
QWidget *openForm2(Form1 &form1);
bool standsMaximised(const QWidget *window);

// A calculation window as its design has it: fields empty but Text4, no
// option on, the result empty, the focus on "Calcolo". Fails the running
// test otherwise; call it last.
void verifyAsDesigned(QWidget *form2);

// The user's hand on the calculation window.
void chooseOption(QWidget *form2, int number);
void typeInto(QWidget *form2, const char *field, const QString &keys);
void clickButton(QWidget *window, const char *name);

// Queues a left click on a control, where an option button has its circle,
// to be handled in turn with whatever else is queued: input the user gave
// while the program was busy.
void postClick(QWidget *control);
QString label5(QWidget *form2);

// Puts text into a field through its context menu's Paste; false when
// the menu offers none.
bool pasteFromContextMenu(QWidget *field, const QString &clipboardText);

// The tip that resting the pointer on the widget shows now; empty when it
// shows none.
QString tipShownFor(QWidget *widget);

// What a plain QLabel with the same size, font, colours, frame and
// alignment as the given label draws for a text.
QImage plainLabelImage(const QLabel *like, const QString &text);
