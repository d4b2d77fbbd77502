#pragma once

#include "integration.h"

#include <QPointer>

#include <array>

class QPushButton;
class QRadioButton;
class QWidget;

namespace toolkit {
class DesignedWindow;
class EntryField;
class FixedSizeLabel;
} // namespace toolkit

// The calculation window. The object lives for the whole run and holds the
// four number fields the eight routines share; its window is built from
// the design each time it is shown while not open, and discarded with all
// its controls when the user closes it.
class Form2 {
  public:
    Form2() = default;
    ~Form2();
    Form2(const Form2 &) = delete;
    Form2 &operator=(const Form2 &) = delete;

    // Builds and shows the window, maximised, in front and active; an open
    // window is only brought to the front, its contents as they are.
    void show();

    // The open window, or null while the window is not open: from the
    // user's close on, though Qt deletes the window only later.
    QWidget *window() const;

    const integration::SumFields &fields() const { return fields_; }

    // The integration routines of the integrands 1 to 8. Each writes its
    // result into Label5 itself and gives back only its outcome.
    integration::Fault prima();
    integration::Fault seconda();
    integration::Fault terza();
    integration::Fault quarta();
    integration::Fault quinta();
    integration::Fault sesta();
    integration::Fault settima();
    integration::Fault ottava();

  private:
    struct Controls {
        std::array<QRadioButton *, 8> options{};
        toolkit::EntryField *text1 = nullptr;
        toolkit::EntryField *text2 = nullptr;
        toolkit::EntryField *text3 = nullptr;
        toolkit::EntryField *text4 = nullptr;
        QPushButton *command1 = nullptr;
        toolkit::FixedSizeLabel *label5 = nullptr;
    };

    void build();
    void connectHandlers();

    void optionClick();
    void boundChange();
    void command1Click();

    integration::Fault integrate(integration::Integrand integrand);

    void forgetWindow();

    QPointer<toolkit::DesignedWindow> window_;
    Controls controls_;
    integration::SumFields fields_;
};
