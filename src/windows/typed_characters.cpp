#include "typed_characters.h"

#include <QKeyEvent>

namespace toolkit {

namespace {

bool isNonCharacterKey(int key)
{
    // Qt numbers the keys that stand for no character from 0x01000000 on.
    return key >= Qt::Key_Escape && key != Qt::Key_unknown;
}

bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

QString typedCharacters(const QKeyEvent &event)
{
    const int key = event.key();
    switch (key) {
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QString(QChar(13));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        break;
    }
    if (isNonCharacterKey(key))
        return {};

    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return QString(QChar(key - Qt::Key_A + 1));
        // Ctrl with another key types a control character or nothing.
        const QString text = event.text();
        if (!text.isEmpty() && isControlCharacter(text.front()))
            return text.first(1);
        return {};
    }
    return event.text();
}

} // namespace toolkit
