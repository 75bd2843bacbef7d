// The main() of a benchmark that needs Qt's core application (the database
// kit's texts and dates) and no window. The kit's prompts refuse without a
// window (a question gets its cautious answer); a benchmark that meets one
// scripts it.
#pragma once

#include "BenchRun.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#define MARMORARIA_BENCHMARK_MAIN()       \
    int main(int argc, char** argv)       \
    {                                     \
        QCoreApplication app(argc, argv); \
        return benchrun::run(argc, argv); \
    }
