#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The definite-integral calculation of the calculation window: a left
// Riemann sum with the fixed step 0.000001, starting 0.0001 above the lower
// bound, of one of eight hyperbolic integrands. Plain C++, no toolkit.
namespace integration {

// Integrand numbers, as the option buttons "1" to "8" caption them.
enum class Integrand : int {
    Sinh = 1,  // prima
    Cosh,      // seconda
    Tanh,      // terza
    Csch,      // quarta
    Sech,      // quinta
    Coth,      // sesta
    PowerSinh, // settima: z^n sinh z
    PowerCosh, // ottava:  z^n cosh z
};

inline constexpr int firstIntegrand = 1;
inline constexpr int lastIntegrand = 8;

// An arithmetic fault that ends a calculation at once.
enum class Fault { None, DivisionByZero, Overflow, InvalidOperation };

// The four number fields the calculation window shares between its eight
// routines. Each calculation sets passo and somma afresh before its first
// pass; after a fault they hold what the failing pass had stored.
struct SumFields {
    double passo = 0.0;   // the step
    double somma = 0.0;   // the running sum, the value shown at the end
    double termine = 0.0; // valore * passo of the last stored pass
    double valore = 0.0;  // f(z) of the last stored pass
};

// What one calculation gave back to its caller.
struct Outcome {
    std::uint64_t passes = 0; // passes that ran to their end
    Fault fault = Fault::None;
};

// The three field texts a calculation reads, as typed (UTF-8).
struct FieldTexts {
    std::string_view z1; // lower bound
    std::string_view z2; // upper bound
    std::string_view n;  // exponent, read by integrands 7 and 8 only
};

// The number that the leading part of a text spells: blanks and tabs are
// skipped, then an optional sign, digits and one "." as the decimal point,
// whatever the locale; reading stops at the first character that cannot
// continue the number, and a text that begins no number reads as 0.
// A magnitude beyond the double range cannot be read: outOfRange is set.
struct ReadNumber {
    double value = 0.0;
    bool outOfRange = false;
};
ReadNumber readNumber(std::string_view text);

// The sum formatted with the picture "0.#####": "." as the decimal
// separator, at most five decimals rounded to nearest, no trailing zeros,
// no separator after a whole number, never "-0".
std::string formatSum(double sum);

// Runs one calculation of the given integrand over the texts' bounds,
// updating the four fields as the passes go. Safe to call with any text.
Outcome integrate(Integrand integrand, const FieldTexts &texts, SumFields &fields);

} // namespace integration
