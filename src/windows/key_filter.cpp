/*
 * Zeroes the key code unless it names a digit, sign, point or backspace.
 */
#include "key_filter.h"

#include <string_view>

void filterNumberKey(qint16 &keyAscii)
{
    constexpr std::u16string_view accepted = u"-+.0123456789\b";
    const auto typed = static_cast<char16_t>(keyAscii);
    if (accepted.find(typed) == std::u16string_view::npos)
        keyAscii = 0;
}
