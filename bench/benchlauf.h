#pragma once

#include <benchmark/benchmark.h>
#include <functional>

// The end of a benchmark program's main function: runs the benchmarks the command line names (1 for an
// argument Google Benchmark does not know), then `danach`, the program's own comparison.
inline int BenchmarksAusfuehren(int argc, char** argv, const std::function<void()>& danach = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (danach)
        danach();
    return 0;
}
