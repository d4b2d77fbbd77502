#include "integration.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace integration {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

ReadNumber readNumber(std::string_view text)
{
    // Gather what the leading number spells, without its blanks, in the
    // plain form std::from_chars reads the same in every locale.
    std::string spelled;
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-')
            spelled += '-';
        ++at;
    }
    bool hasDigit = false;
    bool hasPoint = false;
    bool wholePartNonZero = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (isBlank(c))
            continue;
        if (isDigit(c)) {
            hasDigit = true;
            wholePartNonZero = wholePartNonZero || (!hasPoint && c != '0');
        } else if (c == '.' && !hasPoint) {
            hasPoint = true;
        } else {
            break;
        }
        spelled += c;
    }
    if (!hasDigit)
        return {};

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(spelled.data(), spelled.data() + spelled.size(), value,
                        std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // A number below 1 can only be too small: it reads as zero.
        if (!wholePartNonZero)
            return {spelled.front() == '-' ? -0.0 : 0.0, false};
        return {spelled.front() == '-' ? -std::numeric_limits<double>::infinity()
                                       : std::numeric_limits<double>::infinity(),
                true};
    }
    return {value, false};
}

std::string formatSum(double sum)
{
    // The largest double has 309 integer digits; five decimals, sign and point fit too.
    std::array<char, 330> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), sum,
                                            std::chars_format::fixed, 5);
    if (error != std::errc{})
        return {};
    std::string text(buffer.data(), end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A sum that rounds to zero from below shows as zero, unsigned.
    return text == "-0" ? std::string("0") : text;
}

} // namespace integration
