/*
 * Adds f(z) times a fixed step of 0.000001 over z from z1 + 0.0001 up to z2. Here f is one of the
 * hyperbolic functions built from exponentials, or, for the two power integrands, sinh or cosh
 * times z to the power n. integrandValue gives each pass's value, and literalSum stores the value,
 * its product with the step and the running total in fields, in that order. A fault is checked
 * after each of those three steps, and the call returns at the first one with the passes finished
 * so far.
 */
#include "literal_loop.h"

#include "fault_flags.h"

#include <cfenv>
#include <cmath>

using integration::Fault;
using integration::Integrand;

namespace {

// f(z), or s for the two power integrands, with the exponentials in the
// order the formulas call them.
double integrandValue(Integrand integrand, double z)
{
    switch (integrand) {
    case Integrand::Sinh:
    case Integrand::PowerSinh: {
        const double a = std::exp(-z);
        return (std::exp(z) - a) / 2.0;
    }
    case Integrand::Cosh:
    case Integrand::PowerCosh: {
        const double a = std::exp(-z);
        return (std::exp(z) + a) / 2.0;
    }
    // Each exponential is its own call, even where the same one is needed twice, and the operands
    // keep the order in which they are written.
    case Integrand::Tanh: {
        const double a = std::exp(-z);
        const double b = std::exp(z);
        const double c = std::exp(-z);
        return (std::exp(z) - a) / (c + b);
    }
    case Integrand::Csch: {
        const double a = std::exp(z);
        const double b = std::exp(-z);
        return 2.0 / (a - b);
    }
    case Integrand::Sech: {
        const double a = std::exp(z);
        const double b = std::exp(-z);
        return 2.0 / (b + a);
    }
    case Integrand::Coth: {
        const double a = std::exp(-z);
        const double b = std::exp(z);
        const double c = std::exp(-z);
        return (std::exp(z) + a) / (b - c);
    }
    }
    // Reached only when integrand matches none of the cases above, and then the value is zero.
    return 0.0;
}

} // namespace

integration::Outcome literalSum(Integrand integrand, double z1, double z2, double n,
                                integration::SumFields &fields)
{
    // Clears every floating-point exception flag first, so flags raised before the call are not
    // counted against this sum.
    std::feclearexcept(FE_ALL_EXCEPT);
    fields.passo = 0.000001;
    fields.somma = 0.0;
    const bool power = integrand == Integrand::PowerSinh || integrand == Integrand::PowerCosh;

    integration::Outcome outcome;
    // The first z is z1 + 0.0001, not z1, so with z1 = 0 csch and coth are never taken at 0, where
    // their denominator is zero. Because z grows by repeated addition, the count of passes follows
    // its rounding: from 0 to 1 it comes to about 999900.
    for (double z = z1 + 0.0001; z <= z2; z = z + 0.000001) {
        double value = integrandValue(integrand, z);
        if ((outcome.fault = integration::raisedFault(value)) != Fault::None)
            return outcome;
        if (power)
            value = std::pow(z, n) * value;
        fields.valore = value;

        double term = fields.valore * fields.passo;
        if ((outcome.fault = integration::raisedFault(term)) != Fault::None)
            return outcome;
        fields.termine = term;

        fields.somma = fields.termine + fields.somma;
        if ((outcome.fault = integration::raisedFault(fields.somma)) != Fault::None)
            return outcome;
        ++outcome.passes;
    }
    return outcome;
}
