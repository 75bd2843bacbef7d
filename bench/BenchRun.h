// How a benchmark runs. In full, for its figures (a Release build, by hand):
// its set-ups at their sizes, each benchmark timed as its own settings say.
// Once, as a test of the test command (ctest label "bench"), so that none
// rots unseen: MARMORARIA_BENCH_ONCE gives each benchmark one short
// iteration and asserts no time, and MARMORARIA_BENCH_SMALL (set with it)
// makes the set-ups that build large databases small. Either way a
// benchmark that ends in an error (SkipWithError) fails the run.
//
//   constexpr int kRows = 200000;                    // becomes
//   const int kRows = benchrun::sized(200000, 2000);
//   BENCHMARK(BM_X)->MinTime(benchrun::seconds(3));  // ->Iterations(benchrun::times(3))
//   int main(int argc, char** argv) { QCoreApplication app(argc, argv); return benchrun::run(argc, argv); }
#pragma once

#include "BenchSize.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace benchrun {

// Counts the runs that ended in an error, showing every run through `shown`.
class ErrorsCounted : public benchmark::BenchmarkReporter {
public:
    explicit ErrorsCounted(benchmark::BenchmarkReporter* shown) : shown_(shown ? shown : &console_) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.error_occurred)
                ++errors;
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    int errors = 0;

private:
    benchmark::ConsoleReporter console_;
    benchmark::BenchmarkReporter* shown_;
};

// Runs the benchmarks the command line names (all by default), shown through
// `shown` (the console by default); 1 when one ended in an error.
inline int run(int argc, char** argv, benchmark::BenchmarkReporter* shown = nullptr)
{
    std::vector<char*> args(argv, argv + argc);
    // those without a minimum time of their own: one iteration too
    std::string shortest = "--benchmark_min_time=0.000000001";
    if (once())
        args.push_back(shortest.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    ErrorsCounted counted(shown);
    benchmark::RunSpecifiedBenchmarks(&counted);
    benchmark::Shutdown();
    if (counted.errors > 0)
        std::fprintf(stderr, "%d benchmark(s) ended in an error\n", counted.errors);
    return counted.errors > 0 ? 1 : 0;
}

}  // namespace benchrun
