/*
 * Builds the start window and shows it maximised. Its button opens the calculation window,
 * creating it on the first click and showing the same one after that.
 */
#include "form1.h"

#include "form1_design.h"
#include "window_builder.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

Form1::~Form1()
{
    delete window_;
}

QWidget *Form1::window() const
{
    return window_;
}

void Form1::show()
{
    window_ = toolkit::buildWindow(form1Design);
    // The title's label overlaps the version's: keep the version readable.
    toolkit::designedControl<QLabel>(window_, "Label4")->raise();
    QObject::connect(toolkit::designedControl<QPushButton>(window_, "Command1"),
                     &QPushButton::clicked, window_->handlers(), [this] { command1Click(); });
    // Clears window_ at the user's close, so window() reports null from then on.
    QObject::connect(window_, &toolkit::DesignedWindow::closed, window_,
                     [this] { window_ = nullptr; });
    window_->showMaximized();
}

void Form1::command1Click()
{
    if (!form2_)
        form2_ = std::make_unique<Form2>();
    form2_->show();
}
