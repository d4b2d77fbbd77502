/*
 * Drives the calculation window Form2 through its controls and checks what Label5 shows, which
 * tips and dialogs appear, and how the window behaves while it closes. A single ModalDialogWatch
 * lives for the whole test case and collects every dialog; each test takes the dialogs it expects,
 * and cleanup, after deleting Form1, fails on any dialog left over. init builds a fresh Form1 and
 * opens Form2 from it into form2_, which every helper and test then uses. Results are compared
 * with fixed texts, with the blanks the window writes (six after an edited bound, seven after a
 * fault), and in one test with what integration::integrate makes of the same texts.
 */
#include "window_test.h"

#include "fault_report.h"
#include "form1.h"
#include "integration.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>

// The calculation window at work: the option group, the blanking of the
// result, "Calcolo" through the window, and the report of a fault.
class CalculationWindow : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void result_is_blanked_data();
    void result_is_blanked();
    void option_group_keeps_at_most_one_on();
    void calcolo_with_no_option_on_does_nothing();
    void worked_values_through_the_window_data();
    void worked_values_through_the_window();
    void fault_is_reported_and_the_next_calculation_works_data();
    void fault_is_reported_and_the_next_calculation_works();
    void result_wider_than_label5_is_drawn_cut_with_an_ellipsis_data();
    void result_wider_than_label5_is_drawn_cut_with_an_ellipsis();
    void tip_of_a_cut_result_leaves_when_the_result_is_blanked();
    void tip_of_a_very_long_result_is_broken_into_lines_on_the_screen();
    void key_typed_during_a_calculation_waits_for_its_end();
    void input_queued_behind_a_close_runs_no_handler();
    void unhandled_fault_report_names_the_fault_data();
    void unhandled_fault_report_names_the_fault();
    void window_closed_under_its_fault_report_takes_the_report_along();
    void pasted_megabyte_gives_the_read_number_or_the_report_data();
    void pasted_megabyte_gives_the_read_number_or_the_report();

  private:
    // Turns the option on, clears the three fields, types the given texts and clicks Command1. An
    // empty text leaves its field empty, and Text4 is left as it stands.
    void calculate(int option, const QString &z1, const QString &z2, const QString &n = {});

    // Made once in initTestCase, so it keeps watching across tests; each test must take what it
    // saw.
    std::unique_ptr<ModalDialogWatch> dialogs_;
    std::unique_ptr<Form1> form1_;
    // Set in init and in the close test; it is not valid once its window is gone.
    QWidget *form2_ = nullptr;
};

namespace {

// Label5's text after an edit that blanks the result.
const QString sixBlanks = QStringLiteral("      ");
// Label5's text after a fault report.
const QString sevenBlanks = QStringLiteral("       ");

// cosh z from 0 to 0.001: 900 passes.
const QString shortResult = QStringLiteral("0.0009");

// One value for each row of result_is_blanked; the test switches on it to choose the input.
enum class Action {
    ClickOtherOption,
    TypeDigitIntoText1,
    TypeDigitIntoText2,
    BackspaceInText2,
    DeleteInText1,
    PasteIntoText1,
    TypeDigitIntoText3,
    TypeDigitIntoText4,
    TypeLetterIntoText1,
    PressEnterInText1,
};

} // namespace

void CalculationWindow::initTestCase()
{
    prepareWindowTests();
    dialogs_ = std::make_unique<ModalDialogWatch>();
}

void CalculationWindow::init()
{
    form1_ = std::make_unique<Form1>();
    form1_->show();
    form2_ = openForm2(*form1_);
    QVERIFY(form2_);
}

void CalculationWindow::cleanup()
{
    // Deleting Form1 ends the test's windows; dialogs raised up to that point are then checked.
    form1_.reset();
    const QList<SeenDialog> unexpected = dialogs_->take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
}

void CalculationWindow::calculate(int option, const QString &z1, const QString &z2,
                                  const QString &n)
{
    chooseOption(form2_, option);
    for (const char *name : {"Text1", "Text2", "Text3"})
        control<QLineEdit>(form2_, name)->clear();
    typeInto(form2_, "Text1", z1);
    typeInto(form2_, "Text2", z2);
    typeInto(form2_, "Text3", n);
    clickButton(form2_, "Command1");
}

void CalculationWindow::result_is_blanked_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("expected");
    // An option click empties the label. Edits to z1 or z2 leave six blanks. Edits to Text3 or
    // Text4, a discarded letter, or Enter leave the result shown.
    QTest::newRow("option click") << Action::ClickOtherOption << QString();
    QTest::newRow("digit typed into z1") << Action::TypeDigitIntoText1 << sixBlanks;
    QTest::newRow("digit typed into z2") << Action::TypeDigitIntoText2 << sixBlanks;
    QTest::newRow("backspace in z2") << Action::BackspaceInText2 << sixBlanks;
    QTest::newRow("Delete in z1") << Action::DeleteInText1 << sixBlanks;
    QTest::newRow("paste into z1") << Action::PasteIntoText1 << sixBlanks;
    QTest::newRow("exponent changed") << Action::TypeDigitIntoText3 << shortResult;
    QTest::newRow("n field changed") << Action::TypeDigitIntoText4 << shortResult;
    QTest::newRow("discarded letter in z1") << Action::TypeLetterIntoText1 << shortResult;
    QTest::newRow("Enter in z1") << Action::PressEnterInText1 << shortResult;
}

void CalculationWindow::result_is_blanked()
{
    QFETCH(Action, action);
    QFETCH(QString, expected);
    // state: a result shown
    calculate(2, QStringLiteral("0"), QStringLiteral("0.001"));
    QCOMPARE(label5(form2_), shortResult);

    auto *text1 = control<QLineEdit>(form2_, "Text1");
    switch (action) {
    case Action::ClickOtherOption:
        chooseOption(form2_, 7);
        break;
    case Action::TypeDigitIntoText1:
        typeInto(form2_, "Text1", QStringLiteral("5"));
        break;
    case Action::TypeDigitIntoText2:
        typeInto(form2_, "Text2", QStringLiteral("5"));
        break;
    case Action::BackspaceInText2:
        QTest::keyClick(control<QLineEdit>(form2_, "Text2"), Qt::Key_Backspace);
        break;
    case Action::DeleteInText1:
        // The cursor goes to the start with nothing selected, so Delete removes the first
        // character.
        text1->home(false);
        QTest::keyClick(text1, Qt::Key_Delete);
        break;
    case Action::PasteIntoText1:
        // The row fails if the paste cannot be made through the context menu.
        QVERIFY(pasteFromContextMenu(text1, QStringLiteral("7")));
        break;
    case Action::TypeDigitIntoText3:
        typeInto(form2_, "Text3", QStringLiteral("5"));
        break;
    case Action::TypeDigitIntoText4:
        typeInto(form2_, "Text4", QStringLiteral("5"));
        break;
    case Action::TypeLetterIntoText1:
        typeInto(form2_, "Text1", QStringLiteral("a"));
        break;
    case Action::PressEnterInText1:
        QTest::keyClick(text1, Qt::Key_Return);
        break;
    }
    QCOMPARE(label5(form2_), expected);
}

void CalculationWindow::option_group_keeps_at_most_one_on()
{
    const QList<QRadioButton *> options = form2_->findChildren<QRadioButton *>();
    // The window holds exactly eight radio buttons, and all of them are checked on each choice.
    QCOMPARE(options.size(), 8);
    // Going back down to lower numbers shows that turning one option on turns the others off in
    // both directions.
    for (const int chosen : {3, 5, 8, 1}) {
        chooseOption(form2_, chosen);
        for (QRadioButton *option : options) {
            const bool isChosen = option->objectName() == QStringLiteral("Option%1").arg(chosen);
            QCOMPARE(option->isChecked(), isChosen);
        }
    }
}

void CalculationWindow::calcolo_with_no_option_on_does_nothing()
{
    auto *command1 = control<QPushButton>(form2_, "Command1");
    // By the mouse, on the window as it opens.
    clickButton(form2_, "Command1");
    // With no option on, a click writes nothing, so the label stays empty.
    QCOMPARE(label5(form2_), QString());
    // By the keyboard, with bounds typed.
    typeInto(form2_, "Text2", QStringLiteral("1"));
    command1->setFocus();
    QTest::keyClick(command1, Qt::Key_Space);
    // The digit typed into Text2 left six blanks, and Space on the button leaves them, so no
    // calculation ran.
    QCOMPARE(label5(form2_), sixBlanks);
}

void CalculationWindow::worked_values_through_the_window_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("shown");
    QTest::newRow("prima 0 1") << 1 << "0"
                               << "1"
                               << ""
                               << "0.54308";
    QTest::newRow("terza 0 1") << 3 << "0"
                               << "1"
                               << ""
                               << "0.43378";
    QTest::newRow("quarta 1 2") << 4 << "1"
                                << "2"
                                << ""
                                << "0.49951";
    QTest::newRow("sesta 1 2") << 6 << "1"
                               << "2"
                               << ""
                               << "1.1268";
    QTest::newRow("settima 1 2 n 0.5") << 7 << "1"
                                       << "2"
                                       << "0.5"
                                       << "2.78722";
    QTest::newRow("ottava -1 0 n 3") << 8 << "-1"
                                     << "0"
                                     << "3"
                                     << "-0.33853";
    QTest::newRow("seconda -1 1") << 2 << "-1"
                                  << "1"
                                  << ""
                                  << "2.35025";
    // A range shorter than the step gives 0, as do reversed bounds.
    QTest::newRow("seconda one pass") << 2 << "0"
                                      << "0.0001"
                                      << ""
                                      << "0";
    QTest::newRow("reversed bounds") << 1 << "1"
                                     << "0"
                                     << ""
                                     << "0";
    QTest::newRow("z1 1.2.3") << 1 << "1.2.3"
                              << "2"
                              << ""
                              << "1.95139";
}

void CalculationWindow::worked_values_through_the_window()
{
    QFETCH(int, option);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QString, n);
    QFETCH(QString, shown);
    calculate(option, z1, z2, n);
    QCOMPARE(label5(form2_), shown);
    // After every calculation, the window's step field holds 0.000001.
    QCOMPARE(form1_->form2()->fields().passo, 0.000001);
}

void CalculationWindow::fault_is_reported_and_the_next_calculation_works_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("report");
    // Each row makes one fault: a division by zero across z = 0, an overflow of the exponential or
    // of the product, or a negative base raised to a fractional n.
    QTest::newRow("quarta through 0") << 4 << "-0.0001"
                                      << "1"
                                      << ""
                                      << "Errore di calcolo: divisione per zero.";
    QTest::newRow("sesta through 0") << 6 << "-0.0002"
                                     << "0.0002"
                                     << ""
                                     << "Errore di calcolo: divisione per zero.";
    QTest::newRow("prima beyond exp") << 1 << "710"
                                      << "711"
                                      << ""
                                      << "Errore di calcolo: overflow.";
    QTest::newRow("ottava product overflow") << 8 << "700"
                                             << "701"
                                             << "2"
                                             << "Errore di calcolo: overflow.";
    QTest::newRow("settima negative base, fractional n")
        << 7 << "-1"
        << "1"
        << "0.5"
        << "Errore di calcolo: operazione non valida.";
}

void CalculationWindow::fault_is_reported_and_the_next_calculation_works()
{
    QFETCH(int, option);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    QFETCH(QString, n);
    QFETCH(QString, report);

    calculate(option, z1, z2, n);

    const QList<SeenDialog> seen = dialogs_->take();
    // Exactly one report, titled with the program's name and naming the fault.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("QUADRAVOLTEX"));
    QCOMPARE(seen.front().text, report);
    // Seven blanks replace the result, both windows stay open, and z1 keeps what was typed.
    QCOMPARE(label5(form2_), sevenBlanks);
    QVERIFY(form1_->window() && form1_->window()->isVisible());
    QVERIFY(form2_->isVisible());
    QCOMPARE(control<QLineEdit>(form2_, "Text1")->text(), z1);

    // A fault leaves nothing behind that spoils the next calculation.
    calculate(2, QStringLiteral("0"), QStringLiteral("0.001"));
    QCOMPARE(label5(form2_), shortResult);
}

void CalculationWindow::result_wider_than_label5_is_drawn_cut_with_an_ellipsis_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("z1");
    QTest::addColumn<QString>("z2");
    // sinh z from 0 to 80, and from -80 to 0: over thirty digits, more
    // than twice the label's width in any font.
    for (const auto &[name, direction] : {std::pair{"left to right", Qt::LeftToRight},
                                          std::pair{"right to left", Qt::RightToLeft}}) {
        QTest::addRow("%s, positive", name) << direction << "0"
                                            << "80";
        QTest::addRow("%s, negative", name) << direction << "-80"
                                            << "0";
    }
}

void CalculationWindow::result_wider_than_label5_is_drawn_cut_with_an_ellipsis()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, z1);
    QFETCH(QString, z2);
    calculate(1, z1, z2);
    auto *label = control<QLabel>(form2_, "Label5");
    const QString whole = label->text();
    QVERIFY(whole.size() > 30);
    // The drawing in left-to-right layout is kept as the reference.
    const QImage leftToRight = label->grab().toImage();

    // The layout direction of the whole program, as -reverse sets it.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    QApplication::setLayoutDirection(direction);
    QCOMPARE(label->layoutDirection(), direction);

    // A number reads left to right in either layout, and the tip holds it whole.
    const QImage drawn = label->grab().toImage();
    // The reversed layout must draw the same pixels.
    QCOMPARE(drawn, leftToRight);
    // The tip always carries the whole result.
    QCOMPARE(tipShownFor(label), whole);

    // Drawn as the beginning of the number and an ellipsis, never as a
    // number cut without a sign.
    QVERIFY(drawn != plainLabelImage(label, whole));
    QString shown;
    // Tries each shorter start of the text followed by an ellipsis, from the longest down, and
    // stops at the first whose drawing matches. If none matches, shown stays empty and the check
    // below fails.
    for (qsizetype length = whole.size() - 1; length > 0 && shown.isEmpty(); --length) {
        if (drawn == plainLabelImage(label, whole.left(length) + u'…'))
            shown = whole.left(length);
    }
    // At least eight characters of the number must stay visible.
    QVERIFY2(shown.size() >= 8, qPrintable(QStringLiteral("drawn as \"%1…\"").arg(shown)));

    // A later result that fits is drawn whole, with no tip.
    calculate(2, QStringLiteral("0"), QStringLiteral("0.001"));
    QCOMPARE(label->text(), shortResult);
    // A result that fits leaves no tip, and is drawn as plain text.
    QCOMPARE(tipShownFor(label), QString());
    QCOMPARE(label->grab().toImage(), plainLabelImage(label, shortResult));
}

void CalculationWindow::tip_of_a_cut_result_leaves_when_the_result_is_blanked()
{
    // state: a cut result, its tip showing
    calculate(1, QStringLiteral("0"), QStringLiteral("80"));
    auto *label = control<QLabel>(form2_, "Label5");
    // The tip is showing, with the label's whole text.
    QCOMPARE(tipShownFor(label), label->text());

    // action: a digit typed into z2
    typeInto(form2_, "Text2", QStringLiteral("1"));

    // expected: the tip no longer tells a number the label has lost
    QCOMPARE(label->text(), sixBlanks);
    // Retries until the tip is gone, because it may not hide at once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void CalculationWindow::tip_of_a_very_long_result_is_broken_into_lines_on_the_screen()
{
    // sinh z from 690 to 700: over three hundred digits.
    calculate(1, QStringLiteral("690"), QStringLiteral("700"));
    auto *label = control<QLabel>(form2_, "Label5");
    const QString whole = label->text();
    QVERIFY(whole.size() > 300);

    const QString tip = tipShownFor(label);
    QVERIFY(tip.contains(u'\n'));
    // The only change in the tip is added line breaks; removing them gives back the whole number.
    QCOMPARE(QString(tip).remove(u'\n'), whole);
    QWidget *tipWindow = nullptr;
    // Looks for a visible tooltip window among the top-level windows; the last one found is kept.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::ToolTip)
            tipWindow = window;
    }
    QVERIFY(tipWindow);
    // The whole tip window, frame included, must lie on the label's screen.
    QVERIFY2(label->screen()->geometry().contains(tipWindow->frameGeometry()),
             qPrintable(QStringLiteral("the tip stands at %1,%2, %3 x %4")
                            .arg(tipWindow->x())
                            .arg(tipWindow->y())
                            .arg(tipWindow->width())
                            .arg(tipWindow->height())));
}

void CalculationWindow::key_typed_during_a_calculation_waits_for_its_end()
{
    chooseOption(form2_, 2);
    typeInto(form2_, "Text1", QStringLiteral("0"));
    typeInto(form2_, "Text2", QStringLiteral("0.001"));
    auto *text1 = control<QLineEdit>(form2_, "Text1");
    // A key already queued when "Calcolo" is clicked.
    QCoreApplication::postEvent(
        text1, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")));

    clickButton(form2_, "Command1");

    // The calculation ran to its end with the text it found...
    QCOMPARE(label5(form2_), shortResult);
    QCOMPARE(text1->text(), QStringLiteral("0"));
    // ...and only then does the key go in, blanking the result.
    QTRY_COMPARE(text1->text(), QStringLiteral("05"));
    QCOMPARE(label5(form2_), sixBlanks);
}

void CalculationWindow::input_queued_behind_a_close_runs_no_handler()
{
    // state: a result shown, option 2 on, bounds typed
    calculate(2, QStringLiteral("0"), QStringLiteral("0.001"));
    const double shownSum = form1_->form2()->fields().somma;
    QPointer<QWidget> closing = form2_;
    QPointer<QLabel> label = control<QLabel>(form2_, "Label5");
    QStringList captions;
    // Queues a lambda that records Label5's text, or "deleted" if the label is gone. Because it is
    // queued right after an input, it runs after that input has been handled.
    const auto noteCaption = [&] {
        QMetaObject::invokeMethod(
            qApp, [&] { captions << (label ? label->text() : QStringLiteral("deleted")); },
            Qt::QueuedConnection);
    };

    // action: the user closes the window, then, before the close is
    // handled, types a digit into z2, turns on another option and clicks
    // "Calcolo"
    QMetaObject::invokeMethod(form2_, &QWidget::close, Qt::QueuedConnection);
    QCoreApplication::postEvent(
        control<QLineEdit>(form2_, "Text2"),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")));
    noteCaption();
    postClick(control<QRadioButton>(form2_, "Option3"));
    noteCaption();
    postClick(control<QPushButton>(form2_, "Command1"));
    noteCaption();
    // Waits until the window object has been deleted. The references held by the lambdas stay
    // valid, because this function has not returned.
    QTRY_VERIFY(!closing);

    // expected: no Change, no option Click, no calculation
    QCOMPARE(captions, QStringList(3, shortResult));
    // The sum is unchanged, so no calculation ran.
    QCOMPARE(form1_->form2()->fields().somma, shownSum);
    QVERIFY(!form1_->form2()->window());
}

void CalculationWindow::unhandled_fault_report_names_the_fault_data()
{
    QTest::addColumn<integration::Fault>("fault");
    QTest::addColumn<QString>("report");
    QTest::newRow("division by zero")
        << integration::Fault::DivisionByZero << "Errore di calcolo: divisione per zero.";
    QTest::newRow("overflow") << integration::Fault::Overflow << "Errore di calcolo: overflow.";
    QTest::newRow("invalid operation")
        << integration::Fault::InvalidOperation << "Errore di calcolo: operazione non valida.";
}

void CalculationWindow::unhandled_fault_report_names_the_fault()
{
    QFETCH(integration::Fault, fault);
    QFETCH(QString, report);
    // The report must name the fault passed in, and the window must stay visible.
    toolkit::passUnhandledFault(form2_, fault);
    const QList<SeenDialog> seen = dialogs_->take();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.front().title, QStringLiteral("QUADRAVOLTEX"));
    QCOMPARE(seen.front().text, report);
    QVERIFY(form2_->isVisible());
}

void CalculationWindow::window_closed_under_its_fault_report_takes_the_report_along()
{
    QPointer<QWidget> closing = form2_;
    // A close that the window manager would hold back from a blocked
    // window, as closeAllWindows() or the end of the desktop session give.
    dialogs_->onNextDialog([closing] { closing->close(); });

    // csch z through 0: a division by zero. The click comes through the
    // window, as the window system delivers it, so that Qt's own handling
    // of it is on the stack when the window goes.
    chooseOption(form2_, 4);
    typeInto(form2_, "Text1", QStringLiteral("-0.0001"));
    typeInto(form2_, "Text2", QStringLiteral("1"));
    auto *command1 = control<QPushButton>(form2_, "Command1");
    // The click goes to the window handle at the button's centre, in window coordinates, rather
    // than straight to the button.
    QTest::mouseClick(form2_->windowHandle(), Qt::LeftButton, {},
                      command1->mapTo(form2_, command1->rect().center()));

    // The window is deleted and exactly one report was seen. No modal widget and no message box is
    // left, and Form1 holds no Form2 window.
    QTRY_VERIFY(!closing);
    QCOMPARE(dialogs_->take().size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox *>(window));
    QVERIFY(!form1_->form2()->window());

    // The program goes on: the calculation window opens again as designed.
    form2_ = openForm2(*form1_);
    QVERIFY(form2_);
    // A new Form2 opens from the same Form1 and must match its design.
    verifyAsDesigned(form2_);
}

void CalculationWindow::pasted_megabyte_gives_the_read_number_or_the_report_data()
{
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("z2");
    // A megabyte of letters, other scripts, blanks and signs.
    QString junk;
    const QString mix = QStringLiteral("abcXYZ ,;e+E- àé€ Ωжщ 漢字 🙂\t1");
    // The mix is repeated until the text holds at least 2^20 UTF-16 units.
    while (junk.size() < 1 << 20)
        junk += mix;
    const QString fourHundredDigits(400, u'9');
    QTest::newRow("number then junk") << QStringLiteral("1.5") + junk << "2";
    QTest::newRow("junk alone") << junk << "0.001";
    QTest::newRow("400 digits then junk") << fourHundredDigits + junk << "1";
    QTest::newRow("minus 400 digits then junk") << "-" + fourHundredDigits + junk << "1";
    QTest::newRow("400 decimals then junk") << "0." + fourHundredDigits + junk << "1";
}

void CalculationWindow::pasted_megabyte_gives_the_read_number_or_the_report()
{
    QFETCH(QString, lead);
    QFETCH(QString, z2);
    chooseOption(form2_, 1);
    typeInto(form2_, "Text2", z2);
    auto *text1 = control<QLineEdit>(form2_, "Text1");
    QVERIFY(pasteFromContextMenu(text1, lead));
    // The paste must keep every character, with nothing cut off.
    QCOMPARE(text1->text().size(), lead.size());

    clickButton(form2_, "Command1");

    // What the calculation itself makes of the same texts.
    const QByteArray z1Text = lead.toUtf8();
    const QByteArray z2Text = z2.toUtf8();
    integration::SumFields fields;
    const integration::Outcome outcome =
        integration::integrate(integration::Integrand::Sinh,
                               {std::string_view(z1Text.constData(), z1Text.size()),
                                std::string_view(z2Text.constData(), z2Text.size()),
                                {}},
                               fields);
    // Only a result or an overflow is accepted from these inputs.
    QVERIFY(outcome.fault == integration::Fault::None ||
            outcome.fault == integration::Fault::Overflow);
    const QList<SeenDialog> seen = dialogs_->take();
    // The window must agree with integrate: either the formatted sum with no dialog, or exactly
    // one overflow report and seven blanks.
    if (outcome.fault == integration::Fault::None) {
        QVERIFY(seen.isEmpty());
        QCOMPARE(label5(form2_), QString::fromStdString(integration::formatSum(fields.somma)));
    } else {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.front().text, QStringLiteral("Errore di calcolo: overflow."));
        QCOMPARE(label5(form2_), sevenBlanks);
    }
}

QTEST_MAIN(CalculationWindow)
#include "tst_calculation_window.moc"
