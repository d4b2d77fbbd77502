#pragma once

#include "form2.h"

#include <QPointer>

#include <memory>

class QWidget;

namespace toolkit {
class DesignedWindow;
}

// The start window. It holds the program's one reference to the
// calculation window: empty until its button is first clicked, then kept
// for the whole run.
class Form1 {
  public:
    Form1() = default;
    ~Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    // Builds the window from its design and shows it maximised.
    void show();

    // The open window, or null from the user's close on.
    QWidget *window() const;

    // The one calculation window, or null before the first click.
    Form2 *form2() const { return form2_.get(); }

  private:
    void command1Click();

    QPointer<toolkit::DesignedWindow> window_;
    std::unique_ptr<Form2> form2_;
};
