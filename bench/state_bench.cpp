// Huge-number arithmetic beside GMP's mpz on the same values, each side doing
// the same work; the rebuild of the game state's stats from scratch; and the
// game's own purchase of a level, which saves the price and the level in one
// store transaction before updating the stats that level changes, beside the
// same purchase without the store.
#include "bench/BenchRuns.h"
#include "game/app/HeadlessGame.h"
#include "game/state/GameData.h"
#include "game/support/ExactFactor.h"
#include "game/support/HugeNumber.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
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

// The short text with units from mpz: the leading two limbs of 10,000 found by
// one division by the power of 10,000 below them (the powers made once, as a
// game holding mpz values would keep them), each written with its unit. The
// samples have no zero limb, which the short text would skip; the text is
// checked against ours before timing.
class GmpUnits
{
public:
    GmpUnits()
    {
        std::string power = "1";
        for (int i = 0; i < HugeNumber::limbCount; ++i) {
            _powers.push_back(std::make_unique<GmpValue>(power));
            power += "0000";
        }
        mpz_init(_leading);
    }
    ~GmpUnits() { mpz_clear(_leading); }
    GmpUnits(const GmpUnits&) = delete;
    GmpUnits& operator=(const GmpUnits&) = delete;

    std::string text(const mpz_t value)
    {
        if (mpz_sgn(value) == 0)
            return "0";
        // The decimal size is exact or one too many.
        int top = static_cast<int>((mpz_sizeinbase(value, 10) - 1) / 4);
        if (top > 0 && mpz_cmp(value, _powers[static_cast<size_t>(top)]->value) < 0)
            --top;
        if (top == 0)
            return std::to_string(mpz_get_ui(value)) + hugeNumberUnits[0];
        mpz_tdiv_q(_leading, value, _powers[static_cast<size_t>(top - 1)]->value);
        const unsigned long both = mpz_get_ui(_leading);
        return std::to_string(both / 10000) + hugeNumberUnits[top] + std::to_string(both % 10000) +
               hugeNumberUnits[top - 1];
    }

private:
    std::vector<std::unique_ptr<GmpValue>> _powers;
    mpz_t _leading;
};

void gmpToStringWithUnits(benchmark::State& state)
{
    const std::string digits = sampleDigits(static_cast<int>(state.range(0)));
    GmpValue a(digits);
    GmpUnits units;
    if (units.text(a.value) != HugeNumber(digits).toStringWithUnits(2)) {
        state.SkipWithError("GMP's short text differs from ours");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(units.text(a.value));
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

// A game at the given level with its stats built and more coins than every
// purchase the runs make costs.
void readyToBuy(GameData& data, int level)
{
    reachLevel(data, level);
    data.recalculate();
    data.currCoin = HugeNumber(std::string(1, '9') + std::string(220, '0'));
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

// The same purchase as purchaseWithStore below, without the store: the price
// taken, the level raised, then the stats that level changes.
void purchaseWithoutStore(benchmark::State& state)
{
    GameData data;
    readyToBuy(data, static_cast<int>(state.range(0)));
    int buyer = 0;
    for (auto _ : state) {
        if (buyer == jobCount) {
            data.currCoin = data.currCoin - data.heroLvUpCost;
            ++data.heroLv;
            data.updateHeroStats();
            buyer = 0;
        } else {
            data.currCoin = data.currCoin - data.soldierCost[buyer];
            ++data.soldierLv[buyer];
            data.updateSoldierStats(buyer);
            ++buyer;
        }
        benchmark::DoNotOptimize(data.heroAttack);
    }
}

// The game's own purchase of one level of the hero or of a job, as a hold buys
// it: the price taken and the level raised and both saved in one transaction
// of the game's store (a throw-away one), then the stats that level changes.
void purchaseWithStore(benchmark::State& state)
{
    HeadlessGame game;
    GameData& data = game.data();
    readyToBuy(data, static_cast<int>(state.range(0)));
    int buyer = 0;
    for (auto _ : state) {
        const bool bought = buyer == jobCount ? data.buyHeroLevel() : data.buySoldierLevel(buyer);
        buyer = buyer == jobCount ? 0 : buyer + 1;
        if (!bought) {
            state.SkipWithError("a purchase was refused");
            return;
        }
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
BENCHMARK(gmpToStringWithUnits)->Arg(1)->Arg(50)->Apply(nineRuns);
BENCHMARK(recalculateFromScratch)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Apply(minAndMedian);
// A fixed number of purchases keeps the level near the one named.
void purchaseRuns(benchmark::internal::Benchmark* bench)
{
    bench->Arg(100)
        ->Arg(1000)
        ->Arg(5000)
        ->Arg(10000)
        ->Iterations(900)
        ->Apply(coldMinAndMedian)
        ->Unit(benchmark::kMicrosecond);
}
BENCHMARK(purchaseWithoutStore)->Apply(purchaseRuns);
BENCHMARK(purchaseWithStore)->Apply(purchaseRuns);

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
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            _times[name].push_back(run.GetAdjustedCPUTime());
            _wallTimes[name].push_back(run.GetAdjustedRealTime());
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::vector<std::pair<std::string, std::string>> pairs = {
            {"hugeAdd", "gmpAdd"},
            {"hugeCompare", "gmpCompare"},
            {"hugeMultiply", "gmpMultiply"},
            {"hugeToString", "gmpToString"},
            {"hugeToStringWithUnits", "gmpToStringWithUnits"}};
        std::printf("\n%-22s %6s %18s %18s   (processor time)\n", "ours / GMP", "limbs", "fastest runs", "median runs");
        for (const auto& [ours, theirs] : pairs) {
            for (const char* limbs : {"1", "50"})
                printRatio(ours, theirs, limbs);
        }
        printPurchases();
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

    // The rebuild from scratch and the purchase as shares of the 16.7 ms frame
    // budget, and the purchase with its store transaction over the same
    // purchase without it, in wall time (the store may wait), min / median.
    void printPurchases()
    {
        constexpr double budgetMs = frameBudgetUs / 1000;
        std::printf("\n%-6s %-20s %-20s %-20s %-20s %s\n", "level", "from scratch, ms", "no store, us",
                    "purchase+store, us", "store / no store", "share of frame budget: from scratch, purchase");
        for (const char* level : {"100", "1000", "5000", "10000"}) {
            const MinAndMedian scratch = minAndMedianOf(_wallTimes[std::string("recalculateFromScratch/") + level]);
            const MinAndMedian withoutStore = minAndMedianOf(_wallTimes[std::string("purchaseWithoutStore/") + level]);
            const MinAndMedian purchase = minAndMedianOf(_wallTimes[std::string("purchaseWithStore/") + level]);
            if (scratch.min <= 0 || withoutStore.min <= 0 || purchase.min <= 0)
                continue;
            std::printf("%-6s %8.3f / %-9.3f %8.2f / %-9.2f %8.1f / %-9.1f %8.1f / %-9.1f %.3f / %.3f, %.4f / %.4f\n",
                        level, scratch.min, scratch.median, withoutStore.min, withoutStore.median, purchase.min,
                        purchase.median, purchase.min / withoutStore.min, purchase.median / withoutStore.median,
                        scratch.min / budgetMs, scratch.median / budgetMs, purchase.min / 1000 / budgetMs,
                        purchase.median / 1000 / budgetMs);
        }
    }

    std::map<std::string, std::vector<double>> _times;
    std::map<std::string, std::vector<double>> _wallTimes;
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
