// The main() of a benchmark that needs Qt's core application (the database
// kit's texts and dates) and no window.
#pragma once

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#define MARMORARIA_BENCHMARK_MAIN()          \
    int main(int argc, char** argv)          \
    {                                        \
        QCoreApplication app(argc, argv);    \
        benchmark::Initialize(&argc, argv);  \
        benchmark::RunSpecifiedBenchmarks(); \
        benchmark::Shutdown();               \
        return 0;                            \
    }
