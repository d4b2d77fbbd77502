/*
 * Computes a left Riemann sum of one of eight hyperbolic integrands with a fixed step, and ends at
 * the first floating-point fault the exception flags report. integrate reads the bounds, resets
 * the step and the sum, and dispatches to a sum instantiated per integrand, so no integrand choice
 * is made per pass. sum runs passes in untested blocks and tests the flags after each block. A
 * block that faulted is restored and replayed through testedPass, which tests after every
 * statement.
 */
#include "integration.h"

#include "fault_flags.h"

#include <cfenv>
#include <cmath>

namespace integration {

namespace {

// Passes advance z by adding this step, so z gathers rounding. Every loop here adds it the same
// way, which keeps the replayed z values equal to the fast ones.
constexpr double step = 0.000001;
constexpr double startOffset = 0.0001;

// Passes run between two tests of the exception flags. A block that
// raised a fault is run again pass by pass from its start, so the fault
// is still met at its exact pass, statement and field values.
constexpr int passesPerBlock = 4096;

constexpr bool raisesPower(Integrand integrand)
{
    return integrand == Integrand::PowerSinh || integrand == Integrand::PowerCosh;
}

// f(z) from exp(z) and exp(-z); for the two power integrands the
// hyperbolic factor s, which the power multiplies afterwards.
template <Integrand integrand>
double hyperbolic(double expZ, double expMinusZ)
{
    if constexpr (integrand == Integrand::Sinh || integrand == Integrand::PowerSinh)
        return (expZ - expMinusZ) / 2.0;
    else if constexpr (integrand == Integrand::Cosh || integrand == Integrand::PowerCosh)
        return (expZ + expMinusZ) / 2.0;
    else if constexpr (integrand == Integrand::Tanh)
        return (expZ - expMinusZ) / (expMinusZ + expZ);
    else if constexpr (integrand == Integrand::Csch)
        return 2.0 / (expZ - expMinusZ);
    else if constexpr (integrand == Integrand::Sech)
        return 2.0 / (expMinusZ + expZ);
    else
        return (expZ + expMinusZ) / (expZ - expMinusZ);
}

// One pass with a flag test after each statement; the fields are stored as
// far as the pass got before a test fired.
template <Integrand integrand>
Fault testedPass(double z, double n, SumFields &fields)
{
    double value = hyperbolic<integrand>(std::exp(z), std::exp(-z));
    if (const Fault fault = raisedFault(value); fault != Fault::None)
        return fault;
    // Flags are sticky: a fault raised by the power shows at the next test, after valore has been
    // stored.
    if constexpr (raisesPower(integrand))
        value = std::pow(z, n) * value;
    fields.valore = value;

    double term = fields.valore * fields.passo;
    if (const Fault fault = raisedFault(term); fault != Fault::None)
        return fault;
    fields.termine = term;

    fields.somma = fields.termine + fields.somma;
    return raisedFault(fields.somma);
}

template <Integrand integrand>
Outcome sum(double start, double end, double n, SumFields &fields)
{
    Outcome outcome;
    double z = start;
    while (z <= end) {
        const double blockStart = z;
        // The block's starting fields and pass count are saved here and restored if the block
        // faults.
        const SumFields blockFields = fields;
        const std::uint64_t blockPasses = outcome.passes;

        const double passo = fields.passo;
        double valore = fields.valore;
        double termine = fields.termine;
        double somma = fields.somma;
        int left = passesPerBlock;
        do {
            double value = hyperbolic<integrand>(std::exp(z), std::exp(-z));
            if constexpr (raisesPower(integrand))
                value = std::pow(z, n) * value;
            valore = value;
            termine = valore * passo;
            somma = termine + somma;
            ++outcome.passes;
            z = z + step;
        } while (--left > 0 && z <= end);
        fields.valore = valore;
        fields.termine = termine;
        fields.somma = somma;

        // One test per block is enough because the flags stay raised, so a fault in any of the
        // block's passes shows here. With bounds 0 and 10, the 9,999,901 passes make 2442 blocks,
        // the last one 1565 passes long.
        if (raisedFault(fields.somma) == Fault::None)
            continue;

        fields = blockFields;
        outcome.passes = blockPasses;
        // Without clearing, the block's raised flags would make the first tested pass fire at
        // once.
        std::feclearexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
        for (z = blockStart; z <= end; z = z + step) {
            outcome.fault = testedPass<integrand>(z, n, fields);
            if (outcome.fault != Fault::None)
                return outcome;
            ++outcome.passes;
        }
    }
    return outcome;
}

} // namespace

Outcome integrate(Integrand integrand, const FieldTexts &texts, SumFields &fields)
{
    // Without this, flags raised before this call would be blamed on the first block.
    std::feclearexcept(FE_ALL_EXCEPT);
    const ReadNumber z1 = readNumber(texts.z1);
    const ReadNumber z2 = readNumber(texts.z2);
    // Non-power integrands never read the exponent, so its text cannot stop them; n stays 0.
    const ReadNumber n = raisesPower(integrand) ? readNumber(texts.n) : ReadNumber{};

    // These are set before the early return, so an unreadable bound also leaves passo and somma
    // reset. termine and valore keep the last calculation's values.
    fields.passo = step;
    fields.somma = 0.0;
    if (z1.outOfRange || z2.outOfRange || n.outOfRange)
        return {0, Fault::Overflow};

    // With z1 = 0 the first pass is at z = 0.0001. A start above z2, as when both texts are empty,
    // runs no pass and leaves somma at 0.
    const double start = z1.value + startOffset;
    switch (integrand) {
    case Integrand::Sinh:
        return sum<Integrand::Sinh>(start, z2.value, n.value, fields);
    case Integrand::Cosh:
        return sum<Integrand::Cosh>(start, z2.value, n.value, fields);
    case Integrand::Tanh:
        return sum<Integrand::Tanh>(start, z2.value, n.value, fields);
    case Integrand::Csch:
        return sum<Integrand::Csch>(start, z2.value, n.value, fields);
    case Integrand::Sech:
        return sum<Integrand::Sech>(start, z2.value, n.value, fields);
    case Integrand::Coth:
        return sum<Integrand::Coth>(start, z2.value, n.value, fields);
    case Integrand::PowerSinh:
        return sum<Integrand::PowerSinh>(start, z2.value, n.value, fields);
    case Integrand::PowerCosh:
        return sum<Integrand::PowerCosh>(start, z2.value, n.value, fields);
    }
    // Reached only for a number outside 1 to 8: no pass and no fault.
    return {};
}

} // namespace integration
