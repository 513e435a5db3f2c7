// How every Google Benchmark here is read: a warm-up, then several runs, reported
// as their minimum (the run the machine disturbed least) and their median (the
// usual one) beside the mean. Ratios are read between minimums, or medians, of
// one program run.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

constexpr int benchRuns = 9;
constexpr double benchWarmUpSeconds = 0.2;

inline double smallestRun(const std::vector<double>& runs)
{
    return runs.empty() ? 0.0 : *std::min_element(runs.begin(), runs.end());
}

inline double largestRun(const std::vector<double>& runs)
{
    return runs.empty() ? 0.0 : *std::max_element(runs.begin(), runs.end());
}

/** For a benchmark of fixed iterations, which the library gives no warm-up:
 *  its first run is the cold one (for the panels the first press in a fresh
 *  process, on purpose), and the median of the runs is not moved by it. */
inline void coldMinAndMedian(benchmark::internal::Benchmark* bench)
{
    bench->Repetitions(benchRuns)->ComputeStatistics("min", smallestRun);
}

/** Use as BENCHMARK(f)->Apply(minAndMedian). */
inline void minAndMedian(benchmark::internal::Benchmark* bench)
{
    bench->MinWarmUpTime(benchWarmUpSeconds);
    coldMinAndMedian(bench);
}

/** The minimum and the median of one benchmark's runs. */
struct MinAndMedian {
    double min = 0;
    double median = 0;
};

inline MinAndMedian minAndMedianOf(std::vector<double> runs)
{
    if (runs.empty())
        return {};
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2]};
}

/** A frame at 60 frames a second, the budget frame figures are read against, in microseconds. */
constexpr double frameBudgetUs = 1e6 / 60;

/** One line, "what: A min, B median", of one benchmark's runs over another's; nothing when either has none. */
inline void printRatioOfRuns(const char* what, const std::vector<double>& over, const std::vector<double>& under)
{
    const MinAndMedian top = minAndMedianOf(over);
    const MinAndMedian bottom = minAndMedianOf(under);
    if (top.min > 0 && bottom.min > 0)
        std::printf("%s: %.3g min, %.3g median\n", what, top.min / bottom.min, top.median / bottom.median);
}

/**
 * Prints as the console does and keeps each benchmark's time per iteration
 * (microseconds), one a run, in wall time and in processor time (which a busy
 * machine disturbs less where the work runs on one thread), and the largest
 * "allocations" counter any run gave.
 */
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            times[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
            processorTimes[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            auto it = run.counters.find("allocations");
            if (it != run.counters.end())
                allocations = std::max(allocations, it->second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, std::vector<double>> processorTimes;
    double allocations = -1;
};
