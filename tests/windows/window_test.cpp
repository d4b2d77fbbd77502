/*
 * Sets up and drives window tests. A message handler drops two log lines that the offscreen
 * platform emits and passes every other message to the handler it replaced. ModalDialogWatch polls
 * for the active modal widget, records its title and message-box text, and then runs a one-shot
 * action or dismisses the dialog. The remaining helpers find controls by object name through
 * control<> and act on them through QTest or posted events. prepareWindowTests must run first,
 * because the log filter calls the saved handler.
 */
#include "window_test.h"

#include "fonts.h"
#include "form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <utility>

namespace {

// The handler that was installed before ours; unfiltered messages go on to it. It is unset until
// prepareWindowTests runs.
QtMessageHandler testLog = nullptr;

void logUnlessUnsupportedByOffscreen(QtMsgType type, const QMessageLogContext &context,
                                     const QString &message)
{
    // The comparison is exact, so any other wording of these messages is still logged.
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    testLog(type, context, message);
}

} // namespace

void prepareWindowTests()
{
    toolkit::installFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    testLog = qInstallMessageHandler(logUnlessUnsupportedByOffscreen);
}

ModalDialogWatch::ModalDialogWatch()
{
    // The timer fires only while some event loop runs, such as a dialog's exec(). Because the
    // lambda captures this, the timer being a member means the callbacks stop when the watch is
    // destroyed.
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { closeOpenDialog(); });
    poll_.start();
}

QList<SeenDialog> ModalDialogWatch::take()
{
    // Returns the recorded dialogs and leaves the list empty, so each dialog is handed out only
    // once.
    return std::exchange(seen_, {});
}

void ModalDialogWatch::onNextDialog(std::function<void()> action)
{
    nextAction_ = std::move(action);
}

void ModalDialogWatch::closeOpenDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto *box = qobject_cast<QMessageBox *>(modal);
    // A dialog that is not a QMessageBox is recorded with empty text.
    seen_.append({modal->windowTitle(), box ? box->text() : QString()});
    if (nextAction_) {
        // The action is cleared before it is called, so it runs only once. The return leaves this
        // dialog open, and a later dialog gets the default handling.
        std::exchange(nextAction_, {})();
        return;
    }
    // Clicks whichever button comes first in the box's list. A box without buttons, or any other
    // modal widget, is simply closed.
    if (box && !box->buttons().isEmpty())
        box->buttons().constFirst()->click();
    else
        modal->close();
}

bool standsMaximised(const QWidget *window)
{
    // The designs reach 1009 x 723 pixels; the test screen is larger.
    return window && window->isVisible() && window->isMaximized() && window->width() >= 1009 &&
           window->height() >= 723;
}

QWidget *openForm2(Form1 &form1)
{
    // form2() stays null when the click did not create the second window, and the function then
    // returns null.
    clickButton(form1.window(), "Command1");
    if (!form1.form2())
        return nullptr;
    QWidget *form2 = form1.form2()->window();
    // Waits within QTest's default timeout. A window that has not stood maximised by then counts
    // as a failure.
    if (!QTest::qWaitFor([&] { return standsMaximised(form2); }))
        return nullptr;
    return form2;
}

void verifyAsDesigned(QWidget *form2)
{
    // QCOMPARE and QVERIFY return only from this helper on failure, so the caller keeps running;
    // that is why this has to be the last call.
    for (const char *name : {"Text1", "Text2", "Text3"})
        QCOMPARE(control<QLineEdit>(form2, name)->text(), QString());
    QCOMPARE(control<QLineEdit>(form2, "Text4")->text(), QStringLiteral("  n"));
    for (QRadioButton *option : form2->findChildren<QRadioButton *>())
        QVERIFY(!option->isChecked());
    QCOMPARE(label5(form2), QString());
    QCOMPARE(form2->focusWidget(), control<QPushButton>(form2, "Command1"));
}

namespace {

// Near the leading edge, on an option button's circle.
QPoint clickPoint(const QWidget *control)
{
    // The point is 10 pixels in from the leading edge. For example, a 120-pixel-wide control in a
    // right-to-left layout is clicked at x = 110.
    const int x = control->isRightToLeft() ? control->width() - 10 : 10;
    return {x, control->height() / 2};
}

} // namespace

void chooseOption(QWidget *form2, int number)
{
    // For example, number 3 looks up the control named "Option3".
    const QByteArray name = "Option" + QByteArray::number(number);
    auto *option = control<QRadioButton>(form2, name.constData());
    // The explicit point replaces QTest's default of the widget centre, so the click lands on the
    // circle rather than on the caption.
    QTest::mouseClick(option, Qt::LeftButton, {}, clickPoint(option));
}

void typeInto(QWidget *form2, const char *field, const QString &keys)
{
    QTest::keyClicks(control<QLineEdit>(form2, field), keys);
}

void clickButton(QWidget *window, const char *name)
{
    QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
}

void postClick(QWidget *control)
{
    // postEvent takes ownership of both events, and they are queued press first, then release. The
    // release reports no buttons held, because none remain pressed after it.
    const QPointF at = clickPoint(control);
    const QPointF global = control->mapToGlobal(at);
    QCoreApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                         Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                         Qt::LeftButton, Qt::NoButton, {}));
}

QString label5(QWidget *form2)
{
    return control<QLabel>(form2, "Label5")->text();
}

bool pasteFromContextMenu(QWidget *field, const QString &clipboardText)
{
    // The clipboard is set before the type check, so it changes even when the function returns
    // false.
    QApplication::clipboard()->setText(clipboardText);
    auto *lineEdit = qobject_cast<QLineEdit *>(field);
    if (!lineEdit)
        return false;
    // The standard context menu belongs to the caller, so unique_ptr deletes it on every return.
    const std::unique_ptr<QMenu> menu(lineEdit->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        // Matches the untranslated "&Paste" caption with its mnemonic. The action is disabled, for
        // example, when the field is read-only or the clipboard is empty.
        if (action->text().startsWith(QLatin1String("&Paste")) && action->isEnabled()) {
            action->trigger();
            return true;
        }
    }
    return false;
}

QString tipShownFor(QWidget *widget)
{
    // A tip still showing would answer for the widget.
    QToolTip::hideText();
    // Returns a readable marker instead of failing, so the caller's comparison shows why no tip
    // could be read.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(an earlier tip never hid)");
    const QPoint at = widget->rect().center();
    QHelpEvent ask(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // sendEvent is handled synchronously, so any tip the widget shows is already visible when the
    // next line checks.
    QApplication::sendEvent(widget, &ask);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QImage plainLabelImage(const QLabel *like, const QString &text)
{
    // Only the visual properties are copied. The fixed size makes the grabbed image the same size
    // as the given label.
    QLabel plain(text);
    plain.setTextFormat(like->textFormat());
    plain.setAlignment(like->alignment());
    plain.setFont(like->font());
    plain.setPalette(like->palette());
    plain.setBackgroundRole(like->backgroundRole());
    plain.setForegroundRole(like->foregroundRole());
    plain.setAutoFillBackground(like->autoFillBackground());
    plain.setFrameStyle(like->frameStyle());
    plain.setLineWidth(like->lineWidth());
    plain.setFixedSize(like->size());
    return plain.grab().toImage();
}
