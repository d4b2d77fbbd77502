// Times a calculation of each integrand from 0 to 10 (9,999,901 passes)
// against a baseline that only computes what no calculation can avoid: the
// exponentials exp(z) and exp(-z) over the same counter values, and the
// power for the two power integrands. Each iteration runs both, so the
// ratio compares runs made under the same load; it takes the fastest run
// of each, the one least disturbed by the rest of the machine.

#include "integration.h"
#include "literal_loop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using integration::Integrand;
using Clock = std::chrono::steady_clock;

constexpr double z1 = 0.0, z2 = 10.0, exponent = 2.0;

double exponentialsOnly(bool withPower)
{
    // Read at run time, as the calculation reads it: a constant exponent
    // would let the compiler turn the power into a product.
    const volatile double runTimeExponent = exponent;
    const double n = runTimeExponent;
    double total = 0.0;
    for (double z = z1 + 0.0001; z <= z2; z = z + 0.000001) {
        double value = std::exp(z) + std::exp(-z);
        if (withPower)
            value += std::pow(z, n);
        total += value;
    }
    return total;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

template <typename Calculate>
void timeAgainstBaseline(benchmark::State &state, Calculate calculate)
{
    const auto integrand = static_cast<Integrand>(state.range(0));
    const bool withPower = integrand == Integrand::PowerSinh || integrand == Integrand::PowerCosh;
    double calculationSeconds = 1e9, baselineSeconds = 1e9;
    std::uint64_t passes = 0;
    for (auto _ : state) {
        const auto baselineStart = Clock::now();
        benchmark::DoNotOptimize(exponentialsOnly(withPower));
        const auto calculationStart = Clock::now();
        integration::SumFields fields;
        passes = calculate(integrand, fields).passes;
        benchmark::DoNotOptimize(fields);
        const auto end = Clock::now();

        state.SetIterationTime(seconds(end - calculationStart));
        calculationSeconds = std::min(calculationSeconds, seconds(end - calculationStart));
        baselineSeconds = std::min(baselineSeconds, seconds(calculationStart - baselineStart));
    }
    const double millionPasses = static_cast<double>(passes) / 1e6;
    state.counters["ratio"] = calculationSeconds / baselineSeconds;
    state.counters["ms_per_Mpass"] = calculationSeconds * 1e3 / millionPasses;
    state.counters["baseline_ms_per_Mpass"] = baselineSeconds * 1e3 / millionPasses;
}

void Calculation(benchmark::State &state)
{
    timeAgainstBaseline(state, [](Integrand integrand, integration::SumFields &fields) {
        return integration::integrate(integrand, {"0", "10", "2"}, fields);
    });
}

// The calculation written out statement by statement, for comparison.
void LiteralLoop(benchmark::State &state)
{
    timeAgainstBaseline(state, [](Integrand integrand, integration::SumFields &fields) {
        return literalSum(integrand, z1, z2, exponent, fields);
    });
}

BENCHMARK(Calculation)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LiteralLoop)->DenseRange(1, 8)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
