#include "entry_field.h"

#include "typed_characters.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <limits>

namespace toolkit {

namespace {

constexpr qint16 backspaceCode = 8;

} // namespace

EntryField::EntryField(QWidget *parent) : QLineEdit(parent)
{
    // Text of any length, a pasted megabyte included.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &EntryField::change);
}

bool EntryField::offer(QChar typed, qint16 &keyAscii)
{
    keyAscii = static_cast<qint16>(typed.unicode());
    emit keyPress(keyAscii);
    return keyAscii != 0;
}

void EntryField::take(qint16 keyAscii)
{
    if (keyAscii == backspaceCode) {
        backspace();
        return;
    }
    const QChar character(static_cast<char16_t>(keyAscii));
    if (character.isPrint())
        insert(QString(character));
}

void EntryField::keyPressEvent(QKeyEvent *event)
{
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty()) {
        // Keys that type nothing (Delete, arrows, Shift+Insert...) keep
        // their usual effect.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QChar character : typed) {
        qint16 keyAscii = 0;
        if (!offer(character, keyAscii))
            continue;
        // The Backspace key itself keeps all of its usual effect
        // (Ctrl+Backspace deletes a word); a plain QLineEdit ignores
        // Ctrl+H, so the field performs that backspace itself.
        if (event->key() == Qt::Key_Backspace && keyAscii == backspaceCode)
            QLineEdit::keyPressEvent(event);
        else
            take(keyAscii);
    }
}

void EntryField::inputMethodEvent(QInputMethodEvent *event)
{
    // Characters composed by an input method are typed characters too.
    QString kept;
    for (const QChar character : event->commitString()) {
        qint16 keyAscii = 0;
        if (offer(character, keyAscii) && keyAscii != backspaceCode)
            kept += QChar(static_cast<char16_t>(keyAscii));
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

} // namespace toolkit
