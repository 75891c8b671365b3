#pragma once
// What every benchmark file shares: the document for a benchmark's size.
#include <benchmark/benchmark.h>

#include <string>

#include "DocGen.h"

// Benchmarks register before main() has read --smoke, so each one is
// registered once per full size, by index, and reads the size it stands for
// when it runs; in a --smoke run every index uses the one small size.
inline const std::string& BenchDocument(benchmark::State& state)
{
    std::size_t count = 0;
    const std::size_t* sizes = BenchSizes(count);
    std::size_t index = static_cast<std::size_t>(state.range(0));
    if (index >= count) index = count - 1;
    const std::size_t bytes = sizes[index];
    state.SetLabel(bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB");
    return CachedHtmlDocument(bytes);
}

// Registers a benchmark once for each full size, by index.
inline void RegisterOverBenchSizes(benchmark::internal::Benchmark* b)
{
    std::size_t count = 0;
    BenchSizes(count);
    b->DenseRange(0, static_cast<int>(count) - 1)->ArgName("size")->Unit(benchmark::kMillisecond);
}
