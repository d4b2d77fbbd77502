#pragma once

#include "window_design.h"

#include <QWidget>

namespace toolkit {

// A top-level window built from a design. For the program it is gone from
// the moment the user closes it: Qt deletes it only later, and may still
// deliver input that was queued for it meanwhile, but the handlers
// connected with handlers() as their context stop at the close.
class DesignedWindow : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;

    // The context object for the program's handlers of this window's
    // controls; null once the window is closed.
    QObject *handlers() const { return handlers_; }

  signals:
    // The user closed the window (its close event was accepted).
    void closed();

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    QObject *handlers_ = new QObject(this);
};

// Builds a top-level window and its controls from a design: fixed places
// and sizes at twips / 15 logical pixels, no layout, texts, fonts,
// colours, borders and tab order as designed, the focus on the focusable
// control with the lowest tab index. Every window and control carries its
// design name as objectName. The window is not shown, no handler is
// connected yet, and closing it deletes it with its controls.
DesignedWindow *buildWindow(const WindowDesign &design);

// A control of a built window by its design name; the design has it.
template <typename Control> Control *designedControl(QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    Q_ASSERT(found);
    return found;
}

} // namespace toolkit
