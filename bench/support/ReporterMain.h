// The main() of a benchmark that prints its own ratios: Google Benchmark's run with the given reporter.
#pragma once

#include <benchmark/benchmark.h>

template <class Reporter>
int RunBenchmarksWith(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
