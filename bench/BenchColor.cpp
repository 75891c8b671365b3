// Syntax colouring runs: the whole-text pass, and the local pass around a
// caret in the middle of the document.
#include <benchmark/benchmark.h>

#include <string>

#include "DocGen.h"
#include "editing/TagRuns.h"

namespace {

// Benchmarks register before main() has read --smoke, so each one is
// registered once per full size, by index, and reads the size it stands for
// when it runs; in a --smoke run every index uses the one small size.
const std::string& ColorDocument(benchmark::State& state)
{
    std::size_t count = 0;
    const std::size_t* sizes = BenchSizes(count);
    std::size_t index = static_cast<std::size_t>(state.range(0));
    if (index >= count) index = count - 1;
    const std::size_t bytes = sizes[index];
    state.SetLabel(bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB");
    return CachedHtmlDocument(bytes);
}

void OverBenchSizes(benchmark::internal::Benchmark* b)
{
    std::size_t count = 0;
    BenchSizes(count);
    b->DenseRange(0, static_cast<int>(count) - 1)->ArgName("size");
}

void BM_TagRunsWholeText(benchmark::State& state)
{
    const std::string& doc = ColorDocument(state);
    std::size_t tags = 0;
    for (auto _ : state) {
        TTagRuns result = FindTagRuns(doc);
        tags = result.runs.size();
        benchmark::DoNotOptimize(result.runs.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
    state.counters["tags"] = static_cast<double>(tags);
}
BENCHMARK(BM_TagRunsWholeText)->Apply(OverBenchSizes)->Unit(benchmark::kMillisecond);

// The bytes processed are those of the window the pass reads; window_bytes
// shows that it stays the same whatever the size of the document.
void BM_TagRunsNearCaret(benchmark::State& state)
{
    const std::string& doc = ColorDocument(state);
    const std::size_t caret = doc.size() / 2;
    std::size_t window = 0;
    for (auto _ : state) {
        TTagRuns result = FindTagRunsNearCaret(doc, caret);
        window = result.scanEnd - result.scanStart;
        benchmark::DoNotOptimize(result.runs.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(window));
    state.counters["window_bytes"] = static_cast<double>(window);
}
BENCHMARK(BM_TagRunsNearCaret)->Apply(OverBenchSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
