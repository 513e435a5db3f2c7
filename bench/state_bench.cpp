// Huge-number arithmetic beside GMP's mpz on the same values, and the rebuild of
// the game state's stats from scratch and after a one-level purchase.
#include "bench/BenchRuns.h"
#include "game/state/GameData.h"
#include "game/support/ExactFactor.h"
#include "game/support/HugeNumber.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A value of one limb and one of 50 limbs (200 digits).
std::string sampleDigits(int limbs)
{
    if (limbs == 1)
        return "7345";
    std::string digits;
    for (int i = 0; i < limbs * 4; ++i)
        digits.push_back(static_cast<char>('1' + (i * 7) % 9));
    return digits;
}

class GmpValue
{
public:
    explicit GmpValue(const std::string& digits) { mpz_init_set_str(value, digits.c_str(), 10); }
    ~GmpValue() { mpz_clear(value); }
    mpz_t value;
};

constexpr float growth = 1.04f;

void hugeAdd(benchmark::State& state)
{
    const HugeNumber a(sampleDigits(static_cast<int>(state.range(0))));
    const HugeNumber b(sampleDigits(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(a + b);
}

void gmpAdd(benchmark::State& state)
{
    GmpValue a(sampleDigits(static_cast<int>(state.range(0))));
    GmpValue b(sampleDigits(static_cast<int>(state.range(0))));
    GmpValue sum("0");
    for (auto _ : state) {
        mpz_add(sum.value, a.value, b.value);
        benchmark::ClobberMemory();
    }
}

void hugeCompare(benchmark::State& state)
{
    const HugeNumber a(sampleDigits(static_cast<int>(state.range(0))));
    const HugeNumber b = a + HugeNumber(1L);
    for (auto _ : state)
        benchmark::DoNotOptimize(a < b);
}

void gmpCompare(benchmark::State& state)
{
    GmpValue a(sampleDigits(static_cast<int>(state.range(0))));
    GmpValue b(sampleDigits(static_cast<int>(state.range(0))));
    mpz_add_ui(b.value, b.value, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(mpz_cmp(a.value, b.value));
}

void hugeMultiply(benchmark::State& state)
{
    const HugeNumber a(sampleDigits(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(a * growth);
}

// The same exact product on mpz: the float taken apart into its odd integer
// mantissa and its power of two, then the product and the shift. The float is
// taken apart in every call, as our product does: the game hands a float each time.
void gmpMultiply(benchmark::State& state)
{
    GmpValue a(sampleDigits(static_cast<int>(state.range(0))));
    GmpValue product("0");
    float factor = growth;
    for (auto _ : state) {
        benchmark::DoNotOptimize(factor);
        const ExactFactor exact = exactFactor(factor);
        mpz_mul_ui(product.value, a.value, static_cast<unsigned long>(exact.mantissa));
        if (exact.exponent < 0)
            mpz_fdiv_q_2exp(product.value, product.value, static_cast<unsigned long>(-exact.exponent));
        else
            mpz_mul_2exp(product.value, product.value, static_cast<unsigned long>(exact.exponent));
        benchmark::ClobberMemory();
    }
}

void hugeToString(benchmark::State& state)
{
    const HugeNumber a(sampleDigits(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(a.toString());
}

void hugeToStringWithUnits(benchmark::State& state)
{
    const HugeNumber a(sampleDigits(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(a.toStringWithUnits(2));
}

void gmpToString(benchmark::State& state)
{
    GmpValue a(sampleDigits(static_cast<int>(state.range(0))));
    char buffer[512];
    for (auto _ : state) {
        mpz_get_str(buffer, 10, a.value);
        benchmark::DoNotOptimize(std::string(buffer));
    }
}

// A game at the given level: the hero and every job there, every magic owned.
void reachLevel(GameData& data, int level)
{
    data.heroLv = level;
    for (int& jobLevel : data.soldierLv)
        jobLevel = level;
    for (int& magicLevel : data.magicLv)
        magicLevel = 5;
    data.itemLv[Item::Attack] = 3;
    data.itemLv[Item::CompanionDiscount] = 2;
}

void recalculateFromScratch(benchmark::State& state)
{
    for (auto _ : state) {
        GameData data;
        reachLevel(data, static_cast<int>(state.range(0)));
        data.recalculate();
        benchmark::DoNotOptimize(data.heroAttack);
    }
}

// Press-and-hold buying: one more level of the hero or of a job, then the rebuild.
void recalculateAfterPurchase(benchmark::State& state)
{
    GameData data;
    reachLevel(data, static_cast<int>(state.range(0)));
    data.recalculate();
    int buyer = 0;
    for (auto _ : state) {
        if (buyer == jobCount) {
            data.heroLv += 1;
            buyer = 0;
        } else {
            data.soldierLv[buyer++] += 1;
        }
        data.recalculate();
        benchmark::DoNotOptimize(data.heroAttack);
    }
}

}  // namespace

// Nine runs each (--benchmark_enable_random_interleaving=true mixes their
// order), so that a busy machine weighs on both sides alike.
void nineRuns(benchmark::internal::Benchmark* bench)
{
    minAndMedian(bench);
    bench->Repetitions(9);
}
BENCHMARK(hugeAdd)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(gmpAdd)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(hugeCompare)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(gmpCompare)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(hugeMultiply)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(gmpMultiply)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(hugeToString)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(hugeToStringWithUnits)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(gmpToString)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(recalculateFromScratch)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(minAndMedian);
// A fixed number of purchases keeps the level near the one named.
BENCHMARK(recalculateAfterPurchase)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(900)
    ->Apply(coldMinAndMedian)
    ->Unit(benchmark::kMicrosecond);

namespace {

// Prints the runs as usual, then each huge-number operation over GMP's: the
// ratio of the fastest runs and of the median runs, in processor time, which a
// busy machine disturbs far less than wall time (each runs on one thread).
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reported) override
    {
        ConsoleReporter::ReportRuns(reported);
        for (const Run& run : reported) {
            if (run.run_type == Run::RT_Iteration)
                _times[run.run_name.function_name + "/" + run.run_name.args].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::vector<std::pair<std::string, std::string>> pairs = {{"hugeAdd", "gmpAdd"},
                                                                        {"hugeCompare", "gmpCompare"},
                                                                        {"hugeMultiply", "gmpMultiply"},
                                                                        {"hugeToString", "gmpToString"},
                                                                        {"hugeToStringWithUnits", "gmpToString"}};
        std::printf("\n%-22s %6s %18s %18s   (processor time)\n", "ours / GMP", "limbs", "fastest runs", "median runs");
        for (const auto& [ours, theirs] : pairs) {
            for (const char* limbs : {"1", "50"})
                printRatio(ours, theirs, limbs);
        }
    }

private:
    void printRatio(const std::string& ours, const std::string& theirs, const std::string& limbs)
    {
        std::vector<double>& mine = _times[ours + "/" + limbs];
        std::vector<double>& gmp = _times[theirs + "/" + limbs];
        if (mine.empty() || gmp.empty())
            return;
        const MinAndMedian ourRuns = minAndMedianOf(mine);
        const MinAndMedian gmpRuns = minAndMedianOf(gmp);
        std::printf("%-22s %6s %18.2f %18.2f\n", ours.c_str(), limbs.c_str(), ourRuns.min / gmpRuns.min,
                    ourRuns.median / gmpRuns.median);
    }

    std::map<std::string, std::vector<double>> _times;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
