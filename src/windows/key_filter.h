#pragma once

#include <QtGlobal>

// The KeyPress handler of the calculation window's four entry fields: a
// typed character stays only if it is a digit, a sign, the decimal point
// or backspace; any other is discarded (the code set to 0), with no sign.
void filterNumberKey(qint16 &keyAscii);
