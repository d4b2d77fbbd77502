/*
 * Drives the four entry fields of the calculation window with synthesised key presses, pastes and
 * input-method commits, and checks four things after each: the field's text, where the caret ends,
 * whether the change signal fired, and whether Label5's shown result was blanked. One start window
 * and its calculation window are opened in initTestCase and shared by every test until the Text4
 * test closes and reopens the calculation window. Each key row is sent in two shapes: through
 * QTest's own helpers, and with the explicit X11 text of that key. After every test function the
 * dialog watch must report that no dialog appeared.
 */
#include "window_test.h"

#include "entry_field.h"
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// What the four entry fields of the calculation window take from the
// keyboard: digits, signs, the decimal point and backspace; every other
// typed character is discarded, and keys that type nothing work as usual.
class KeyFilter : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void typed_key_data();
    void typed_key();
    void any_sequence_of_accepted_characters_goes_in_data();
    void any_sequence_of_accepted_characters_goes_in();
    void paste_from_the_context_menu_is_not_filtered();
    void shift_insert_pastes_unfiltered();
    void characters_from_an_input_method_are_filtered();
    void designed_text_of_text4_can_be_erased();

  private:
    toolkit::EntryField *field(const QString &name) const;

    // Collects modal dialogs shown during a test; cleanup fails the test on any of them.
    std::unique_ptr<ModalDialogWatch> dialogs_;
    std::unique_ptr<Form1> form1_;
    // Not owned here. The Text4 test replaces it with the reopened window, and field looks
    // controls up through it.
    QWidget *form2_ = nullptr;
};

namespace {

// Each data-driven test crosses its rows with these four names, so every row runs once per field.
const QStringList fieldNames{"Text1", "Text2", "Text3", "Text4"};
// Letters put on the clipboard before a key is sent. A key that pasted would leave "abc" in the
// field, which no discarded row allows.
const QString clipboardLetters = QStringLiteral("abc");
// Put into Label5 before the action. It must stay unless an edit of a bound field blanks it.
const QString resultShown = QStringLiteral("0.54308");

// A key as a user presses it: the key, its modifiers and the text that an
// X11 keyboard sends with it. A synthesised QTest event for the same key
// carries the text QTest derives from the key instead ("v" for Ctrl+V).
struct Key {
    QByteArray name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString x11Text;
};

enum class Expect { Taken, Discarded, Moves };

// One case of typed_key: the key, whether to select all first, and the text and caret expected
// afterwards.
struct KeyRow {
    Key key;
    bool selectAll;       // the field's whole text selected first
    QString expectedText; // from "12" with the caret between 1 and 2
    int expectedCursor;   // -1: not checked
};

// Builds the table afresh on every call. typed_key_data stores only a row index, and typed_key
// rebuilds the list and picks the row by that index, so the order must not depend on anything that
// changes between calls.
QList<KeyRow> keyRows()
{
    QList<KeyRow> rows;
    // An accepted character goes in at the caret. From "12" with the caret after 1, typing '.'
    // gives "1.2" and leaves the caret at 2.
    for (const QChar c : QStringLiteral("-+.0123456789")) {
        rows.append({{"typed " + QByteArray(1, char(c.unicode())), c.unicode(), {}, QString(c)},
                     false,
                     "1" + QString(c) + "2",
                     2});
    }
    // A discarded key must leave "12" with the caret still at 1.
    const auto discarded = [&](Key key) { rows.append({key, false, "12", 1}); };
    // Backspace removes the 1 before the caret, leaving "2" with the caret at 0. Ctrl+H carries
    // the same backspace text and must act the same.
    rows.append({{"Backspace", Qt::Key_Backspace, {}, "\b"}, false, "2", 0});
    rows.append({{"Ctrl+H", Qt::Key_H, Qt::ControlModifier, "\b"}, false, "2", 0});
    // The keypad modifier does not stop a digit: 7 goes in between 1 and 2.
    rows.append({{"keypad 7", Qt::Key_7, Qt::KeypadModifier, "7"}, false, "172", 2});
    discarded({"Enter", Qt::Key_Return, {}, "\r"});
    discarded({"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"});
    discarded({"Escape", Qt::Key_Escape, {}, "\x1b"});
    discarded({"blank", Qt::Key_Space, {}, " "});
    discarded({"comma", Qt::Key_Comma, {}, ","});
    discarded({"a", Qt::Key_A, {}, "a"});
    discarded({"e", Qt::Key_E, {}, "e"});
    discarded({"E", Qt::Key_E, Qt::ShiftModifier, "E"});
    discarded({"Z", Qt::Key_Z, Qt::ShiftModifier, "Z"});
    discarded({"a grave", Qt::Key_Agrave, {}, QStringLiteral("à")});
    // Key_unknown fails qtestKnows, so this row is always sent with its own text, even in the
    // QTest shape.
    discarded({"euro sign", Qt::Key_unknown, {}, QStringLiteral("€")});
    discarded({"superscript two", Qt::Key_twosuperior, {}, QStringLiteral("²")});
    // 0xff15 lies above 0xff and below Qt::Key_Escape, so qtestKnows rejects it and sendKey always
    // uses the row's text.
    discarded({"full-width five", 0xff15, {}, QStringLiteral("５")});
    discarded({"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"});
    // Ctrl+M carries the same carriage return as Enter and is discarded like it.
    discarded({"Ctrl+M", Qt::Key_M, Qt::ControlModifier, "\r"});
    discarded({"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"});
    // Keyboard paste shortcuts insert nothing: the field stays "12" although the clipboard holds
    // letters. Shift+Insert is covered by its own test.
    discarded({"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"});
    discarded({"Ctrl+Shift+V", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "\x16"});
    // Cut and copy run with the whole text selected and must leave both the text and the clipboard
    // unchanged. The caret position is not checked for these two.
    rows.append({{"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"}, true, "12", -1});
    rows.append({{"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"}, true, "12", -1});
    // Delete removes the 2 after the caret, leaving "1" with the caret at 1.
    rows.append({{"Delete", Qt::Key_Delete, {}, "\x7f"}, false, "1", 1});
    rows.append({{"Left", Qt::Key_Left, {}, ""}, false, "12", 0});
    rows.append({{"Right", Qt::Key_Right, {}, ""}, false, "12", 2});
    rows.append({{"Home", Qt::Key_Home, {}, ""}, false, "12", 0});
    rows.append({{"End", Qt::Key_End, {}, ""}, false, "12", 2});
    // F2 types nothing and leaves both text and caret where they were.
    rows.append({{"F2", Qt::Key_F2, {}, ""}, false, "12", 1});
    return rows;
}

// QTest's own key helpers know the Latin-1 keys and the keys of no character.
bool qtestKnows(int key)
{
    // Accepts codes up to 0xff or from Qt::Key_Escape upward, but never Key_unknown. Qt::Key_A
    // passes, while 0xff15 falls in the gap and fails.
    return key != Qt::Key_unknown && (key <= 0xff || key >= Qt::Key_Escape);
}

// With asX11, or for a key QTest cannot click, sends a press and a release that carry the row's
// own text. Otherwise keyClick lets QTest derive the text, so each row is tried in both event
// shapes.
void sendKey(QWidget *target, const Key &key, bool asX11)
{
    if (asX11 || !qtestKnows(key.key)) {
        QTest::sendKeyEvent(QTest::Press, target, Qt::Key(key.key), key.x11Text, key.modifiers);
        QTest::sendKeyEvent(QTest::Release, target, Qt::Key(key.key), key.x11Text, key.modifiers);
    } else {
        QTest::keyClick(target, Qt::Key(key.key), key.modifiers);
    }
}

} // namespace

// Reads through form2_, so after the reopen in the Text4 test it finds the new window's controls.
toolkit::EntryField *KeyFilter::field(const QString &name) const
{
    return control<toolkit::EntryField>(form2_, qPrintable(name));
}

void KeyFilter::initTestCase()
{
    prepareWindowTests();
    // The watch is created before either window opens.
    dialogs_ = std::make_unique<ModalDialogWatch>();
    form1_ = std::make_unique<Form1>();
    form1_->show();
    form2_ = openForm2(*form1_);
    QVERIFY(form2_);
}

void KeyFilter::cleanupTestCase()
{
    form1_.reset();
}

void KeyFilter::cleanup()
{
    // Runs after every test function, and any dialog seen fails it with the first dialog's text as
    // the message. value(0) returns a default entry when the list is empty, so building the
    // message never indexes past the end.
    const QList<SeenDialog> unexpected = dialogs_->take();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).text));
}

void KeyFilter::typed_key_data()
{
    // Rows number 4 fields × 2 event shapes × the key table's size, tagged like "Text1, X11,
    // Delete".
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<bool>("asX11");
    QTest::addColumn<int>("row");
    const QList<KeyRow> rows = keyRows();
    for (const QString &name : fieldNames) {
        for (const bool asX11 : {false, true}) {
            for (int row = 0; row < rows.size(); ++row) {
                QTest::addRow("%s, %s, %s", qPrintable(name), asX11 ? "X11" : "QTest",
                              rows[row].key.name.constData())
                    << name << asX11 << row;
            }
        }
    }
}

void KeyFilter::typed_key()
{
    QFETCH(QString, fieldName);
    QFETCH(bool, asX11);
    QFETCH(int, row);
    // Looks the row up by index in a freshly built table, because the data function stored only
    // the index.
    const KeyRow expected = keyRows().at(row);
    toolkit::EntryField *target = field(fieldName);

    // state: "12" typed by the user, the caret between 1 and 2, letters on
    // the clipboard, a result shown
    target->clear();
    // Typing "12" and then Left puts the caret at 1, between the digits, which every expected
    // value in the table assumes.
    QTest::keyClicks(target, QStringLiteral("12"));
    QTest::keyClick(target, Qt::Key_Left);
    if (expected.selectAll)
        target->selectAll();
    // Resets the clipboard for each row, so a row that wrongly cut or pasted shows up in the
    // clipboard or the text.
    QApplication::clipboard()->setText(clipboardLetters);
    control<QLabel>(form2_, "Label5")->setText(resultShown);
    // Created after the setup typing, so only the change caused by the key under test is counted.
    QSignalSpy changes(target, &toolkit::EntryField::change);

    sendKey(target, expected.key, asX11);

    QCOMPARE(target->text(), expected.expectedText);
    if (expected.expectedCursor >= 0)
        QCOMPARE(target->cursorPosition(), expected.expectedCursor);
    if (!expected.selectAll)
        QVERIFY(!target->hasSelectedText()); // Ctrl+A selects nothing
    // No row may alter the clipboard, Ctrl+X included.
    QCOMPARE(QApplication::clipboard()->text(), clipboardLetters);
    // Any text other than "12" counts as a change. Such rows must fire exactly one change signal,
    // and all other rows none.
    const bool changed = expected.expectedText != QLatin1String("12");
    QCOMPARE(changes.size(), changed ? 1 : 0);
    // Only Text1 and Text2 blank the result when edited. Text3 and Text4 leave resultShown in
    // Label5.
    const bool bound = fieldName == QLatin1String("Text1") || fieldName == QLatin1String("Text2");
    QCOMPARE(label5(form2_), changed && bound ? QStringLiteral("      ") : resultShown);
}

void KeyFilter::any_sequence_of_accepted_characters_goes_in_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("keys");
    for (const QString &name : fieldNames) {
        // Accepted characters go in in any order and number, even when the text is no number, as
        // with "--" or "1.2.3".
        for (const char *keys : {"--", "..", "+-", "1-2", "-1.5", ".", "1.2.3"})
            QTest::addRow("%s, %s", qPrintable(name), keys) << name << QString::fromLatin1(keys);
    }
}

void KeyFilter::any_sequence_of_accepted_characters_goes_in()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, keys);
    toolkit::EntryField *target = field(fieldName);
    target->clear();
    QTest::keyClicks(target, keys);
    QCOMPARE(target->text(), keys);
}

void KeyFilter::paste_from_the_context_menu_is_not_filtered()
{
    for (const QString &name : fieldNames) {
        toolkit::EntryField *target = field(name);
        target->clear();
        // Resets the result for each field so the blanking check below sees this field's effect
        // alone.
        control<QLabel>(form2_, "Label5")->setText(resultShown);
        QSignalSpy changes(target, &toolkit::EntryField::change);

        // A paste from the context menu inserts letters, the comma, the blank and symbols without
        // filtering. It fires one change and, for bound fields, blanks the result.
        QVERIFY(pasteFromContextMenu(target, QStringLiteral("1e5, à€")));

        QCOMPARE(target->text(), QStringLiteral("1e5, à€"));
        QCOMPARE(changes.size(), 1);
        const bool bound = name == QLatin1String("Text1") || name == QLatin1String("Text2");
        QCOMPARE(label5(form2_), bound ? QStringLiteral("      ") : resultShown);
    }
}

void KeyFilter::shift_insert_pastes_unfiltered()
{
    // Shift+Insert pastes "abc" into Text2 in both event shapes. Text2 is bound, so Label5 shows
    // the blank.
    for (const bool asX11 : {false, true}) {
        toolkit::EntryField *target = field(QStringLiteral("Text2"));
        target->clear();
        QApplication::clipboard()->setText(clipboardLetters);
        // Key_Insert is at or above Key_Escape, so the QTest shape uses keyClick. The X11 shape
        // sends it with empty text.
        sendKey(target, {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""}, asX11);
        QCOMPARE(target->text(), clipboardLetters);
        QCOMPARE(label5(form2_), QStringLiteral("      "));
    }
}

void KeyFilter::characters_from_an_input_method_are_filtered()
{
    toolkit::EntryField *target = field(QStringLiteral("Text1"));
    target->clear();
    QInputMethodEvent composed;
    // The commit string mixes accepted and rejected characters. Only 1, - and 2 remain, in their
    // original order.
    composed.setCommitString(QStringLiteral("1é-€2"));
    QApplication::sendEvent(target, &composed);
    QCOMPARE(target->text(), QStringLiteral("1-2"));
}

void KeyFilter::designed_text_of_text4_can_be_erased()
{
    // Closes the shared window and waits until the Form2 object has no window, then opens a fresh
    // one so Text4 holds its designed text.
    QWidget *form2 = form2_;
    QVERIFY(form2->close());
    QTRY_VERIFY(!form1_->form2()->window());
    form2_ = openForm2(*form1_);
    QVERIFY(form2_);
    toolkit::EntryField *text4 = field(QStringLiteral("Text4"));
    // The designed text holds two blanks and an n, none of which typing could enter.
    QCOMPARE(text4->text(), QStringLiteral("  n"));
    control<QLabel>(form2_, "Label5")->setText(resultShown);
    // Moves the caret to the end without selecting, so three backspaces erase the three characters
    // one by one.
    text4->end(false);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(text4, Qt::Key_Backspace);
    QCOMPARE(text4->text(), QString());
    // Text4 is not bound, so emptying it leaves the shown result in place.
    QCOMPARE(label5(form2_), resultShown);
}

QTEST_MAIN(KeyFilter)
#include "tst_key_filter.moc"
