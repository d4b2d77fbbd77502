#pragma once

#include <QString>

class QKeyEvent;

namespace toolkit {

// The characters a key event types, as a keyboard produces them, or an
// empty text for a key that types none (Delete, arrows, Home, End,
// function keys, Tab, a modifier alone). Backspace types 8, Enter 13 and
// Escape 27; Ctrl with a letter types the control code 1 to 26, whatever
// text the event carries: X11 sends "\x16" for Ctrl+V where a synthesised
// event sends "v".
QString typedCharacters(const QKeyEvent &event);

} // namespace toolkit
