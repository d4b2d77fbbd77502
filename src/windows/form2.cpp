/*
 * Drives the calculation window. The first show, and the first show after a close, builds it from
 * its design, looks up its controls and connects handlers to them. Option buttons and bound edits
 * reset the result label. The calculate button runs the integrand whose option is on: it passes
 * the three entry texts to integrate and writes the formatted sum to Label5. fields_ takes each
 * calculation's values and is not reset by a close; a fault goes to the unhandled-fault report and
 * ends the handler.
 */
#include "form2.h"

#include "entry_field.h"
#include "fault_report.h"
#include "fixed_size_label.h"
#include "form2_design.h"
#include "key_filter.h"
#include "window_builder.h"

#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <string_view>

namespace {

using toolkit::designedControl;

// Label5 shows six blanks after a bound edit, and seven from a calculation's start until its sum,
// staying so after a fault; an option click empties it.
const QString sixBlanks = QStringLiteral("      ");
const QString sevenBlanks = QStringLiteral("       ");

} // namespace

Form2::~Form2()
{
    delete window_;
}

QWidget *Form2::window() const
{
    return window_;
}

void Form2::show()
{
    // window_ is null on the first show and after a close, and both cases build the window anew.
    if (!window_) {
        build();
        window_->showMaximized();
    } else {
        // Clears only the minimised bit, so a window maximised before it was minimised comes back
        // maximised.
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        window_->show();
    }
    window_->raise();
    window_->activateWindow();
}

void Form2::build()
{
    window_ = toolkit::buildWindow(form2Design);
    static constexpr std::array optionNames{"Option1", "Option2", "Option3", "Option4",
                                            "Option5", "Option6", "Option7", "Option8"};
    for (std::size_t k = 0; k < optionNames.size(); ++k)
        controls_.options[k] = designedControl<QRadioButton>(window_, optionNames[k]);
    controls_.text1 = designedControl<toolkit::EntryField>(window_, "Text1");
    controls_.text2 = designedControl<toolkit::EntryField>(window_, "Text2");
    controls_.text3 = designedControl<toolkit::EntryField>(window_, "Text3");
    controls_.text4 = designedControl<toolkit::EntryField>(window_, "Text4");
    controls_.command1 = designedControl<QPushButton>(window_, "Command1");
    controls_.label5 = designedControl<toolkit::FixedSizeLabel>(window_, "Label5");
    // With window_ as the context, this lambda is disconnected when the window is destroyed.
    QObject::connect(window_, &toolkit::DesignedWindow::closed, window_,
                     [this] { forgetWindow(); });
    // Only now, with the window as designed, do the handlers come in.
    connectHandlers();
}

// The closed window's handlers have stopped with its close; input still
// queued for it reaches none of them, and the next show builds anew.
void Form2::forgetWindow()
{
    window_ = nullptr;
    controls_ = {};
}

void Form2::connectHandlers()
{
    QObject *const handlers = window_->handlers();
    for (QRadioButton *option : controls_.options) {
        // An option button's Click: when it becomes the one that is on.
        QObject::connect(option, &QRadioButton::toggled, handlers, [this](bool on) {
            // toggled fires for the button turning off as well as for the one turning on; testing
            // on makes one click call optionClick once.
            if (on)
                optionClick();
        });
    }
    // Only the bounds blank the result; editing the exponent leaves it shown.
    for (toolkit::EntryField *bound : {controls_.text1, controls_.text2})
        QObject::connect(bound, &toolkit::EntryField::change, handlers, [this] { boundChange(); });
    for (toolkit::EntryField *field :
         {controls_.text1, controls_.text2, controls_.text3, controls_.text4})
        QObject::connect(field, &toolkit::EntryField::keyPress, handlers, &filterNumberKey);
    QObject::connect(controls_.command1, &QPushButton::clicked, handlers,
                     [this] { command1Click(); });
}

void Form2::optionClick()
{
    controls_.label5->setText(QString());
}

void Form2::boundChange()
{
    controls_.label5->setText(sixBlanks);
}

void Form2::command1Click()
{
    using Routine = integration::Fault (Form2::*)();
    // Entry k runs integrand k + 1, matching Option(k + 1).
    static constexpr std::array<Routine, 8> routines{
        &Form2::prima,  &Form2::seconda, &Form2::terza,   &Form2::quarta,
        &Form2::quinta, &Form2::sesta,   &Form2::settima, &Form2::ottava};
    // Every button is tested in turn; the group lets at most one be on.
    for (std::size_t k = 0; k < routines.size(); ++k) {
        if (!controls_.options[k]->isChecked())
            continue;
        const integration::Fault fault = (this->*routines[k])();
        if (fault != integration::Fault::None) {
            // Not handled here: the fault ends the handler.
            toolkit::passUnhandledFault(window_, fault);
            return;
        }
    }
}

integration::Fault Form2::integrate(integration::Integrand integrand)
{
    // Set first, so a fault leaves the blanks rather than an earlier sum.
    controls_.label5->setText(sevenBlanks);
    // These UTF-8 copies must outlive the string_views passed to integrate, which point into them.
    const QByteArray z1 = controls_.text1->text().toUtf8();
    const QByteArray z2 = controls_.text2->text().toUtf8();
    const QByteArray n = controls_.text3->text().toUtf8();
    const auto view = [](const QByteArray &text) {
        return std::string_view(text.constData(), static_cast<std::size_t>(text.size()));
    };
    // The exponent text goes in for every integrand; only the power integrands read it.
    const integration::Outcome outcome =
        integration::integrate(integrand, {view(z1), view(z2), view(n)}, fields_);
    if (outcome.fault != integration::Fault::None)
        return outcome.fault;
    // For example, a sum of 12.3456789 shows as 12.34568, and -0.000001 shows as 0.
    controls_.label5->setText(QString::fromStdString(integration::formatSum(fields_.somma)));
    return integration::Fault::None;
}

integration::Fault Form2::prima()
{
    // Each routine only names its integrand; all of them share integrate and fields_.
    return integrate(integration::Integrand::Sinh);
}

integration::Fault Form2::seconda()
{
    return integrate(integration::Integrand::Cosh);
}

integration::Fault Form2::terza()
{
    return integrate(integration::Integrand::Tanh);
}

integration::Fault Form2::quarta()
{
    return integrate(integration::Integrand::Csch);
}

integration::Fault Form2::quinta()
{
    return integrate(integration::Integrand::Sech);
}

integration::Fault Form2::sesta()
{
    return integrate(integration::Integrand::Coth);
}

integration::Fault Form2::settima()
{
    return integrate(integration::Integrand::PowerSinh);
}

integration::Fault Form2::ottava()
{
    return integrate(integration::Integrand::PowerCosh);
}
