/*
 * Drives integration::integrate through parameterised gtest tables. It checks the outcome (fault
 * and pass count), the four SumFields left behind, and the text formatSum makes of the sum. Each
 * row names an integrand, the bound texts z1 and z2 and the exponent text n, and calculate() runs
 * one calculation into fresh fields. Rows are checked against expected values, against the plain
 * integrands, or against literalSum, a separate loop whose four fields must match bit for bit. The
 * PrintTo overloads and describe() give each row a readable name in failure output.
 */
#include "integration.h"
#include "literal_loop.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

using integration::Fault;
using integration::Integrand;
using integration::Outcome;
using integration::SumFields;

namespace integration {
// gtest finds this overload by argument-dependent lookup, so it must sit in namespace integration.
// Names are indexed by the fault's numeric value, so their order must follow the enumerators.
void PrintTo(Fault fault, std::ostream *out)
{
    static const char *const names[] = {"None", "DivisionByZero", "Overflow", "InvalidOperation"};
    *out << names[static_cast<int>(fault)];
}
} // namespace integration

namespace {

// One run's result: the outcome integrate returned and the fields it wrote.
struct Calculation {
    Outcome outcome;
    SumFields fields;
};

// An omitted n passes an empty text, as the rows of the non-power integrands do.
Calculation calculate(Integrand integrand, std::string_view z1, std::string_view z2,
                      std::string_view n = {})
{
    Calculation calculation;
    calculation.outcome = integration::integrate(integrand, {z1, z2, n}, calculation.fields);
    return calculation;
}

// Comparing bit patterns tells +0.0 from -0.0 and demands exact equality, where EXPECT_EQ on
// doubles would accept -0.0 == 0.0.
std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Test names and messages name the routine and its bounds.
std::string describe(Integrand integrand, std::string_view z1, std::string_view z2,
                     std::string_view n)
{
    static const char *const routines[] = {"prima", "seconda", "terza",   "quarta",
                                           "quinta", "sesta",  "settima", "ottava"};
    // The subtraction expects integrand values counted from 1, with the first routine at index 0.
    std::string text = routines[static_cast<int>(integrand) - 1];
    // Bounds are cut to 12 characters, so the 401-digit bound of a fault row still gives a short
    // name.
    text.append(" from '").append(z1.substr(0, 12)).append("' to '").append(z2.substr(0, 12));
    text.append("'");
    // Only the two power integrands read n, so only they show it.
    if (integrand == Integrand::PowerSinh || integrand == Integrand::PowerCosh)
        text.append(" n '").append(n).append("'");
    return text;
}

// ---------------------------------------------------------------------------
// The worked values: passes, the sum to ten decimals and the shown text.

struct WorkedValue {
    Integrand integrand;
    const char *z1, *z2, *n;
    // passes is the exact count the outcome must report, somma the sum to ten decimals, and shown
    // the expected formatSum text.
    std::uint64_t passes;
    double somma;
    const char *shown;
};

void PrintTo(const WorkedValue &row, std::ostream *out)
{
    *out << describe(row.integrand, row.z1, row.z2, row.n);
}

class WorkedValues : public testing::TestWithParam<WorkedValue> {};

TEST_P(WorkedValues, match_passes_sum_and_shown_text)
{
    const WorkedValue &row = GetParam();
    const Calculation result = calculate(row.integrand, row.z1, row.z2, row.n);
    EXPECT_EQ(result.outcome.fault, Fault::None);
    EXPECT_EQ(result.outcome.passes, row.passes);
    // Sums are given to ten decimals, so the allowed error is just above half a unit in the tenth
    // place.
    EXPECT_NEAR(result.fields.somma, row.somma, 0.6e-10);
    EXPECT_EQ(integration::formatSum(result.fields.somma), row.shown);
}

// Width-1 intervals take about (1 − 0.0001) / 0.000001 = 999,900 passes, one more or less
// depending on how the repeated additions round. Csch and Coth start at 1, clear of z = 0.
// Expected texts keep at most five decimals with no trailing zeros: 1.1751009221 shows as "1.1751"
// and 0.0000010000 as "0".
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedValues,
    testing::Values(
        WorkedValue{Integrand::Sinh, "0", "1", "", 999'900, 0.5430800423, "0.54308"},
        WorkedValue{Integrand::Cosh, "0", "1", "", 999'900, 1.1751009221, "1.1751"},
        WorkedValue{Integrand::Tanh, "0", "1", "", 999'900, 0.4337804447, "0.43378"},
        WorkedValue{Integrand::Csch, "1", "2", "", 999'901, 0.4995108410, "0.49951"},
        WorkedValue{Integrand::Sech, "0", "1", "", 999'900, 0.8656696592, "0.86567"},
        WorkedValue{Integrand::Coth, "1", "2", "", 999'901, 1.1267978863, "1.1268"},
        WorkedValue{Integrand::PowerSinh, "0", "1", "2", 999'900, 0.2788389296, "0.27884"},
        WorkedValue{Integrand::PowerCosh, "0", "1", "2", 999'900, 0.4394415398, "0.43944"},
        WorkedValue{Integrand::PowerSinh, "1", "2", "0.5", 999'901, 2.7872180319, "2.78722"},
        WorkedValue{Integrand::PowerCosh, "1", "2", "0.5", 999'901, 3.0627472063, "3.06275"},
        WorkedValue{Integrand::Cosh, "-1", "1", "", 1'999'900, 2.3502480850, "2.35025"},
        WorkedValue{Integrand::Sech, "-2", "2", "", 3'999'901, 2.6034943564, "2.60349"},
        WorkedValue{Integrand::Cosh, "0", "0.0001", "", 1, 0.0000010000, "0"},
        // Symmetric intervals do not cancel, since the first 0.0001 is left out.
        WorkedValue{Integrand::Sinh, "-1", "1", "", 1'999'900, 0.0001163373, "0.00012"}));

// Rows whose sum is only known to the shown digits.
struct ShownValue {
    Integrand integrand;
    const char *z1, *z2, *n;
    const char *shown;
};

void PrintTo(const ShownValue &row, std::ostream *out)
{
    *out << describe(row.integrand, row.z1, row.z2, row.n);
}

class ShownValues : public testing::TestWithParam<ShownValue> {};

TEST_P(ShownValues, show_the_expected_text_without_a_fault)
{
    const ShownValue &row = GetParam();
    const Calculation result = calculate(row.integrand, row.z1, row.z2, row.n);
    // Only the fault and the shown text are checked; the sum itself is not pinned here.
    EXPECT_EQ(result.outcome.fault, Fault::None);
    EXPECT_EQ(integration::formatSum(result.fields.somma), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShownValues,
    testing::Values(// Negative results keep their sign.
                    ShownValue{Integrand::Sinh, "-1", "0", "", "-0.54296"},
                    ShownValue{Integrand::PowerCosh, "-1", "0", "3", "-0.33853"},
                    // The text reads as the number it begins with: from 1.2 to 2.
                    ShownValue{Integrand::Sinh, "1.2.3", "2", "", "1.95139"},
                    ShownValue{Integrand::Sinh, "-0.0001", "1", "", "0.54308"},
                    // Whole exponents allow negative bases.
                    ShownValue{Integrand::PowerSinh, "-1", "1", "3", "0.44939"},
                    ShownValue{Integrand::PowerSinh, "-1", "1", "2", "0.00012"},
                    ShownValue{Integrand::PowerCosh, "-1", "1", "2", "0.87873"},
                    // Negative and fractional exponents while z stays above 0.
                    ShownValue{Integrand::PowerSinh, "0", "1", "-1", "1.05715"},
                    ShownValue{Integrand::PowerCosh, "0", "1", "-1", "9.476"},
                    ShownValue{Integrand::PowerCosh, "0", "1", "0.5", "0.81729"},
                    // The powers of the first passes fall below the smallest double.
                    ShownValue{Integrand::PowerSinh, "0", "1", "100", "0.01149"},
                    // Subnormal terms are no fault.
                    ShownValue{Integrand::Sech, "708", "709", "", "0"}));

// ---------------------------------------------------------------------------
// How many passes the repeated additions of the counter give.

struct PassCount {
    const char *z1, *z2;
    std::uint64_t passes;
};

void PrintTo(const PassCount &row, std::ostream *out)
{
    *out << describe(Integrand::Cosh, row.z1, row.z2, "");
}

class PassCounts : public testing::TestWithParam<PassCount> {};

TEST_P(PassCounts, follow_the_counter_additions)
{
    const PassCount &row = GetParam();
    const Calculation result = calculate(Integrand::Cosh, row.z1, row.z2);
    EXPECT_EQ(result.outcome.fault, Fault::None);
    EXPECT_EQ(result.outcome.passes, row.passes);
    // With no pass the sum must be exactly +0.0, not -0.0, and show as "0".
    if (row.passes == 0) {
        EXPECT_EQ(bits(result.fields.somma), bits(0.0));
        EXPECT_EQ(integration::formatSum(result.fields.somma), "0");
    }
}

// 0 to 0.001 gives (0.001 − 0.0001) / 0.000001 = 900 passes. An empty bound reads as 0, so "" to 1
// matches 0 to 1. "1.2.3" reads as 1.2, giving 0.7999 / 0.000001 ≈ 799,900, here 799,901.
INSTANTIATE_TEST_SUITE_P(Table, PassCounts,
                         testing::Values(PassCount{"0", "1", 999'900}, PassCount{"1", "2", 999'901},
                                         PassCount{"0", "0.001", 900},
                                         PassCount{"0", "0.5", 499'901},
                                         PassCount{"0.5", "1", 499'900},
                                         PassCount{"-1", "1", 1'999'900},
                                         PassCount{"", "1", 999'900},
                                         PassCount{"1.2.3", "2", 799'901},
                                         PassCount{"-0.0001", "1", 1'000'000},
                                         // No pass: z2 below z1 + 0.0001.
                                         PassCount{"1", "1", 0}, PassCount{"1", "0", 0},
                                         PassCount{"0.5", "0.50005", 0}, PassCount{"", "", 0},
                                         PassCount{"3", "", 0}, PassCount{"-4.0001", "-4", 0},
                                         // One pass, at z = z2.
                                         PassCount{"0", "0.0001", 1},
                                         PassCount{"1", "1.0001", 1}));

// z2 is below z1 here, so no pass runs and the sum stays 0 instead of becoming minus the integral
// from 0 to 1.
TEST(Calculation, reversed_bounds_never_give_the_negated_integral)
{
    const Calculation result = calculate(Integrand::Sinh, "1", "0");
    EXPECT_EQ(result.outcome.passes, 0u);
    EXPECT_EQ(integration::formatSum(result.fields.somma), "0");
}

TEST(Calculation, sets_step_and_sum_afresh_whatever_the_fields_held)
{
    // The fields are seeded with unrelated values. After one pass the step is 0.000001 and the sum
    // equals the single term, so integrate overwrites them rather than adding to them.
    SumFields fields{0.5, 1e300, 7.0, 8.0};
    const Outcome outcome = integration::integrate(Integrand::Cosh, {"0", "0.0001", ""}, fields);
    EXPECT_EQ(outcome.passes, 1u);
    EXPECT_EQ(fields.passo, 0.000001);
    EXPECT_EQ(fields.somma, fields.termine);
    EXPECT_EQ(fields.termine, fields.valore * 0.000001);
}

// ---------------------------------------------------------------------------
// Faults end the calculation at their exact pass.

struct FaultCase {
    Integrand integrand;
    const char *z1, *z2, *n;
    Fault fault;
    std::uint64_t passes;
};

void PrintTo(const FaultCase &row, std::ostream *out)
{
    *out << describe(row.integrand, row.z1, row.z2, row.n);
}

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, end_the_calculation_at_their_pass)
{
    const FaultCase &row = GetParam();
    const Calculation result = calculate(row.integrand, row.z1, row.z2, row.n);
    EXPECT_EQ(result.outcome.fault, row.fault);
    EXPECT_EQ(result.outcome.passes, row.passes);
    // Even a fault on pass 0 leaves passo at the step, so the step is set before the first pass.
    EXPECT_EQ(result.fields.passo, 0.000001);
}

// One followed by 400 zeros, 1e400, beyond the largest double of about 1.8e308.
const std::string tooLargeForADouble = "1" + std::string(400, '0');

std::vector<FaultCase> faultCases()
{
    std::vector<FaultCase> cases = {
        // The first z is exactly 0 and the divisor with it.
        {Integrand::Csch, "-0.0001", "1", "", Fault::DivisionByZero, 0},
        {Integrand::Coth, "-0.0001", "1", "", Fault::DivisionByZero, 0},
        // The 101st pass, at z of about -1.86e-19, has two equal exponentials.
        {Integrand::Csch, "-0.0002", "0.0002", "", Fault::DivisionByZero, 100},
        {Integrand::Coth, "-0.0002", "0.0002", "", Fault::DivisionByZero, 100},
        // z = 0 with a negative exponent, although s is 0 there.
        {Integrand::PowerSinh, "-0.0001", "1", "-1", Fault::DivisionByZero, 0},
        {Integrand::PowerCosh, "-0.0001", "1", "-1", Fault::DivisionByZero, 0},
        // A negative base with an exponent that is not whole.
        {Integrand::PowerSinh, "-1", "1", "0.5", Fault::InvalidOperation, 0},
        {Integrand::PowerCosh, "-0.5", "1", "2.5", Fault::InvalidOperation, 0},
        {Integrand::PowerCosh, "-0.5", "1", "-1.5", Fault::InvalidOperation, 0},
        // The product beyond the double range.
        {Integrand::PowerSinh, "699.9999", "701", "2", Fault::Overflow, 0},
        // A number too large for a double.
        {Integrand::Sinh, "1", tooLargeForADouble.c_str(), "", Fault::Overflow, 0},
    };
    // Both exponentials are computed, so either sign of z overflows.
    for (int k = integration::firstIntegrand; k <= integration::lastIntegrand; ++k) {
        // e^710 already exceeds the largest double, whose natural log is about 709.78. The whole
        // exponents 1 and 2 keep the negative-base rule from firing before the overflow.
        cases.push_back({Integrand(k), "710", "711", "1", Fault::Overflow, 0});
        cases.push_back({Integrand(k), "-711", "-710", "2", Fault::Overflow, 0});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, testing::ValuesIn(faultCases()));

TEST(Calculation, fault_leaves_the_fields_as_the_failing_pass_stored_them)
{
    // The 101st pass fails in its first statement: the fields still hold the 100th.
    const Calculation failed = calculate(Integrand::Csch, "-0.0002", "0.0002");
    // Stopping just short of the failing z makes exactly 100 passes, the state the failed run must
    // match.
    const Calculation complete = calculate(Integrand::Csch, "-0.0002", "-0.0000005");
    ASSERT_EQ(complete.outcome.passes, 100u);
    EXPECT_EQ(bits(failed.fields.somma), bits(complete.fields.somma));
    EXPECT_EQ(bits(failed.fields.valore), bits(complete.fields.valore));
    EXPECT_EQ(bits(failed.fields.termine), bits(complete.fields.termine));
}

TEST(Calculation, near_zero_without_a_fault_adds_a_huge_term)
{
    for (Integrand integrand : {Integrand::Csch, Integrand::Coth}) {
        // From -1 to 1 the walk comes near z = 0 without reaching it exactly. The tiny divisor
        // gives a huge finite term, and the sum lands near 126,335 instead of failing.
        const Calculation result = calculate(integrand, "-1", "1");
        EXPECT_EQ(result.outcome.fault, Fault::None);
        EXPECT_NEAR(result.fields.somma, 126'335, 1.0);
    }
    const Calculation coth = calculate(Integrand::Coth, "-0.002", "0.001");
    EXPECT_EQ(coth.outcome.fault, Fault::None);
    // A sum near -1.8e10 must still be shown in fixed notation: sign, eleven digits, point and
    // five decimals, 18 characters in all.
    EXPECT_NEAR(coth.fields.somma, -1.8014e10, 0.0001e10);
    const std::string shown = integration::formatSum(coth.fields.somma);
    EXPECT_EQ(shown.find('e'), std::string::npos) << shown;
    EXPECT_EQ(shown.size(), std::string("-18014000000.12345").size()) << shown;
}

// ---------------------------------------------------------------------------
// With n empty or 0 the power integrands are exactly sinh and cosh.

struct PowerZeroCase {
    const char *z1, *z2, *n;
};

void PrintTo(const PowerZeroCase &row, std::ostream *out)
{
    *out << describe(Integrand::PowerSinh, row.z1, row.z2, row.n);
}

class PowerZero : public testing::TestWithParam<PowerZeroCase> {};

TEST_P(PowerZero, equals_the_plain_integrand_bit_for_bit)
{
    const PowerZeroCase &row = GetParam();
    // Each power integrand with a zero exponent runs beside its plain counterpart over the same
    // bounds.
    for (auto [power, plain] : {std::pair{Integrand::PowerSinh, Integrand::Sinh},
                                std::pair{Integrand::PowerCosh, Integrand::Cosh}}) {
        const Calculation withPower = calculate(power, row.z1, row.z2, row.n);
        const Calculation without = calculate(plain, row.z1, row.z2);
        EXPECT_EQ(withPower.outcome.fault, Fault::None);
        EXPECT_EQ(withPower.outcome.passes, without.outcome.passes);
        EXPECT_EQ(bits(withPower.fields.somma), bits(without.fields.somma));
    }
}

// Empty, "0" and "-0" all act as exponent zero. Starting at -0.0001 puts the first z at exactly 0,
// where 0 to the power 0 must count as 1.
INSTANTIATE_TEST_SUITE_P(Table, PowerZero,
                         testing::Values(PowerZeroCase{"0", "1", ""}, PowerZeroCase{"0", "1", "0"},
                                         PowerZeroCase{"-0.0001", "1", ""},
                                         PowerZeroCase{"-0.0001", "1", "0"},
                                         PowerZeroCase{"-1", "0.5", "-0"}));

TEST(Calculation, first_pass_at_zero_with_a_zero_exponent_adds_one_step)
{
    // One pass at z = 0: with n = 0 the term is exactly the step 0.000001, and with n = 2 it is 0.
    const Calculation result = calculate(Integrand::PowerCosh, "-0.0001", "0", "0");
    ASSERT_EQ(result.outcome.passes, 1u);
    EXPECT_EQ(result.fields.somma, 0.000001);
    const Calculation squared = calculate(Integrand::PowerCosh, "-0.0001", "0", "2");
    EXPECT_EQ(squared.fields.somma, 0.0);
}

// ---------------------------------------------------------------------------
// The calculation against the statement-by-statement reference: the same
// passes, fault and four fields, bit for bit, also where a fault falls deep
// inside a long run.

struct ReferenceCase {
    Integrand integrand;
    const char *z1, *z2, *n;
};

void PrintTo(const ReferenceCase &row, std::ostream *out)
{
    *out << describe(row.integrand, row.z1, row.z2, row.n);
}

class AgainstReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(AgainstReference, same_passes_fault_and_fields)
{
    const ReferenceCase &row = GetParam();
    const Calculation result = calculate(row.integrand, row.z1, row.z2, row.n);

    SumFields expected;
    // The reference reads the same texts through readNumber, so both sides start from identical
    // doubles.
    const Outcome reference = literalSum(row.integrand, integration::readNumber(row.z1).value,
                                         integration::readNumber(row.z2).value,
                                         integration::readNumber(row.n).value, expected);
    EXPECT_EQ(result.outcome.fault, reference.fault);
    EXPECT_EQ(result.outcome.passes, reference.passes);
    EXPECT_EQ(bits(result.fields.passo), bits(expected.passo));
    EXPECT_EQ(bits(result.fields.somma), bits(expected.somma));
    EXPECT_EQ(bits(result.fields.termine), bits(expected.termine));
    EXPECT_EQ(bits(result.fields.valore), bits(expected.valore));
}

std::vector<ReferenceCase> referenceCases()
{
    std::vector<ReferenceCase> cases;
    // Every integrand with n = 3 runs over five short windows: from 0, across 0, above 0, below 0,
    // and 709.7 to 709.85. The last one crosses the point near 709.78 where exp leaves the double
    // range, so its fault falls mid-run.
    for (int k = integration::firstIntegrand; k <= integration::lastIntegrand; ++k) {
        const auto integrand = Integrand(k);
        for (auto [z1, z2] : {std::pair{"0", "0.3"}, std::pair{"-0.15", "0.15"},
                              std::pair{"2", "2.2"}, std::pair{"-3.2", "-3"},
                              std::pair{"709.7", "709.85"}})
            cases.push_back({integrand, z1, z2, "3"});
    }
    // A product beyond the double range near z = 1.9896, far into the run;
    // walks that pass close to a zero base or divisor.
    cases.push_back({Integrand::PowerSinh, "1.9", "2", "1030"});
    cases.push_back({Integrand::PowerSinh, "-0.0101", "0.1", "-2"});
    cases.push_back({Integrand::Csch, "-0.0102", "0.1", "0"});
    cases.push_back({Integrand::Coth, "-0.0102", "0.1", "0"});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, AgainstReference, testing::ValuesIn(referenceCases()));

} // namespace
