/*
 * Checks the life of the start window and the single calculation window it opens. Covered are what
 * shows at launch, how the start window's button opens, restores or rebuilds the calculation
 * window, what queued closes and clicks lead to, and that the event loop ends once no window is
 * left. Each test gets a fresh start window and dialog watch from init. cleanup destroys the start
 * window, waits until no top-level widget remains, and then fails the test on any dialog seen.
 * Shared helpers from window_test.h click, type and wait for windows.
 */
#include "window_test.h"

#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// The start window, the one calculation window it opens, and the end of
// the program.
class StartUp : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void starts_with_the_start_window_alone();
    void first_click_opens_the_calculation_window_in_front();
    void click_while_open_brings_it_forward_as_the_user_left_it();
    void click_after_close_rebuilds_it_as_designed();
    void click_queued_behind_a_close_rebuilds_it_as_designed();
    void click_queued_behind_a_close_of_the_start_window_opens_nothing();
    void closing_the_start_window_leaves_the_calculation_window_working();
    void program_ends_when_no_window_is_left_data();
    void program_ends_when_no_window_is_left();
    void opening_and_closing_many_times_leaves_no_window_behind();

  private:
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<ModalDialogWatch> dialogs_;
};

namespace {

// Counts visible top-level widgets with the given object name; a bool adds as 0 or 1. A window
// that is hidden or already gone does not count.
int openWindowsNamed(const QString &name)
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == name && window->isVisible();
    return count;
}

} // namespace

void StartUp::initTestCase()
{
    prepareWindowTests();
}

void StartUp::init()
{
    dialogs_ = std::make_unique<ModalDialogWatch>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    // Waits until standsMaximised reports the new start window, so each test begins from the
    // designed, maximised state.
    QVERIFY(QTest::qWaitFor([&] { return standsMaximised(form1_->window()); }));
}

void StartUp::cleanup()
{
    form1_.reset();
    // Waits for deferred deletion to remove every top-level widget, so the next init starts with
    // none.
    QVERIFY(QTest::qWaitFor([] { return QApplication::topLevelWidgets().isEmpty(); }));
    const QList<SeenDialog> unexpected = dialogs_->take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
}

void StartUp::starts_with_the_start_window_alone()
{
    QWidget *window = form1_->window();
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Form1"));
    QVERIFY(window->isMaximized());
    QCOMPARE(control<QLabel>(window, "Label1")->text(), QStringLiteral("QUADRAVOLTEX "));
    QCOMPARE(window->focusWidget(), control<QPushButton>(window, "Command1"));
    QVERIFY(!form1_->form2());
    // At launch the start window is the only top-level widget.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{window});
}

void StartUp::first_click_opens_the_calculation_window_in_front()
{
    QWidget *form2 = openForm2(*form1_);
    QVERIFY(form2);
    QCOMPARE(form2->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form2->windowTitle(), QStringLiteral("combo1."));
    // The calculation window is not modal, so the start window stays usable beside it.
    QVERIFY(!form2->isModal());
    QVERIFY(form1_->window()->isVisible());
    QCOMPARE(openWindowsNamed(QStringLiteral("Form2")), 1);
}

void StartUp::click_while_open_brings_it_forward_as_the_user_left_it()
{
    // state: a calculation window the user has worked in
    QWidget *form2 = openForm2(*form1_);
    QVERIFY(form2);
    // Kept so the second click can be shown to return this same object.
    Form2 *object = form1_->form2();
    chooseOption(form2, 5);
    typeInto(form2, "Text1", QStringLiteral("-1.5"));
    typeInto(form2, "Text3", QStringLiteral("3"));
    // Minimised, so the check below shows that the click brings it back.
    form2->showMinimized();

    // action: the start window's button again
    clickButton(form1_->window(), "Command1");

    // expected: the same window, contents untouched, no second one
    QCOMPARE(form1_->form2(), object);
    QCOMPARE(object->window(), form2);
    QVERIFY(!form2->isMinimized());
    QCOMPARE(openWindowsNamed(QStringLiteral("Form2")), 1);
    QVERIFY(control<QRadioButton>(form2, "Option5")->isChecked());
    QCOMPARE(control<QLineEdit>(form2, "Text1")->text(), QStringLiteral("-1.5"));
    QCOMPARE(control<QLineEdit>(form2, "Text3")->text(), QStringLiteral("3"));
    // The chosen option, the typed text and the blank result all survive the click.
    QCOMPARE(label5(form2), QStringLiteral("      "));
}

void StartUp::click_after_close_rebuilds_it_as_designed()
{
    QWidget *form2 = openForm2(*form1_);
    QVERIFY(form2);
    Form2 *object = form1_->form2();
    chooseOption(form2, 2);
    typeInto(form2, "Text1", QStringLiteral("1"));
    typeInto(form2, "Text2", QStringLiteral("2"));
    // Three backspaces clear Text4's designed text before 7 is typed.
    typeInto(form2, "Text4", QStringLiteral("\b\b\b7"));
    QVERIFY(form2->close());
    // Waits until the Form2 object has dropped its window. The object itself stays and is reused
    // on the next open.
    QTRY_VERIFY(!object->window());

    form2 = openForm2(*form1_);
    QVERIFY(form2);
    QCOMPARE(form1_->form2(), object);
    // Nothing of option 2 or of the typing may remain in the rebuilt window.
    verifyAsDesigned(form2);
}

void StartUp::click_queued_behind_a_close_rebuilds_it_as_designed()
{
    QPointer<QWidget> form2 = openForm2(*form1_);
    QVERIFY(form2);
    chooseOption(form2, 2);
    typeInto(form2, "Text1", QStringLiteral("1"));

    // action: the user closes the calculation window and clicks the start
    // window's button before either is handled
    QMetaObject::invokeMethod(form2, &QWidget::close, Qt::QueuedConnection);
    postClick(control<QPushButton>(form1_->window(), "Command1"));
    // The QPointer turns null once the closed window is deleted.
    QTRY_VERIFY(!form2);

    // expected: a calculation window, built afresh
    QTRY_VERIFY(standsMaximised(form1_->form2()->window()));
    QCOMPARE(openWindowsNamed(QStringLiteral("Form2")), 1);
    verifyAsDesigned(form1_->form2()->window());
}

void StartUp::click_queued_behind_a_close_of_the_start_window_opens_nothing()
{
    QPointer<QWidget> form1 = form1_->window();
    // The same queueing as above, but closing the start window while its own button click is
    // pending.
    QMetaObject::invokeMethod(form1, &QWidget::close, Qt::QueuedConnection);
    postClick(control<QPushButton>(form1, "Command1"));
    QTRY_VERIFY(!form1);

    QVERIFY(!form1_->window());
    QVERIFY(!form1_->form2());
    // No window remains: the pending click on the closing start window opened nothing.
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{});
}

void StartUp::closing_the_start_window_leaves_the_calculation_window_working()
{
    QWidget *form2 = openForm2(*form1_);
    QVERIFY(form2);
    QVERIFY(form1_->window()->close());
    // The start window's object stays; only its window is gone.
    QTRY_VERIFY(!form1_->window());

    QVERIFY(form2->isVisible());
    chooseOption(form2, 2);
    typeInto(form2, "Text2", QStringLiteral("0.001"));
    clickButton(form2, "Command1");
    // The calculation still runs without the start window: option 2 with 0.001 in Text2 gives
    // 0.0009.
    QCOMPARE(label5(form2), QStringLiteral("0.0009"));
}

void StartUp::program_ends_when_no_window_is_left_data()
{
    QTest::addColumn<bool>("openForm2");
    QTest::addColumn<bool>("form2ClosedLast");
    QTest::newRow("start window alone") << false << false;
    QTest::newRow("calculation window closed last") << true << true;
    QTest::newRow("start window closed last") << true << false;
}

void StartUp::program_ends_when_no_window_is_left()
{
    QFETCH(bool, openForm2);
    QFETCH(bool, form2ClosedLast);
    // ::openForm2 reaches the shared helper, because the local bool of the same name hides it.
    QWidget *form2 = openForm2 ? ::openForm2(*form1_) : nullptr;
    QVERIFY(!openForm2 || form2);
    // In the "start window alone" row first is null, so only last is closed.
    QWidget *first = form2ClosedLast ? form1_->window() : form2;
    QWidget *last = form2ClosedLast ? form2 : form1_->window();

    // The program's own setting; the other tests turn it off.
    QApplication::setQuitOnLastWindowClosed(true);
    bool stillRunningAfterFirst = false;
    bool quitByWatchdog = false;
    // A zero-delay timer fires once exec below is running, so both closes happen inside the
    // program's own event loop.
    QTimer::singleShot(0, [&] {
        if (first) {
            first->close();
            QCoreApplication::processEvents();
            stillRunningAfterFirst = true;
        }
        last->close();
    });
    // Fails the test rather than hanging it if the loop never ends.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        quitByWatchdog = true;
        QCoreApplication::exit(1);
    });
    // One minute; on timeout exec returns 1 and quitByWatchdog records why.
    watchdog.start(60'000);
    // Returns 0 when closing the last window ends the loop.
    const int exitCode = QApplication::exec();
    // Restores the setting the other tests rely on before the checks, which may return early.
    QApplication::setQuitOnLastWindowClosed(false);

    QVERIFY(!quitByWatchdog);
    QCOMPARE(exitCode, 0);
    // The flag is set only in rows that have a first window to close, after that close has been
    // handled.
    QCOMPARE(stillRunningAfterFirst, first != nullptr);
}

void StartUp::opening_and_closing_many_times_leaves_no_window_behind()
{
    // Forty rounds of open, type and close. Each must leave the Form2 object without a window
    // before the next round.
    for (int round = 0; round < 40; ++round) {
        QWidget *form2 = openForm2(*form1_);
        QVERIFY(form2);
        typeInto(form2, "Text1", QStringLiteral("1"));
        QVERIFY(form2->close());
        QTRY_VERIFY(!form1_->form2()->window());
    }
    // Closed windows go with Qt's deferred deletion.
    QTRY_COMPARE(QApplication::topLevelWidgets(), QWidgetList{form1_->window()});
}

QTEST_MAIN(StartUp)
#include "tst_start_up.moc"
