// Syntax colouring runs: the whole-text pass, and the local pass around a
// caret in the middle of the document.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "editing/core/TagRuns.h"

namespace {

void BM_TagRunsWholeText(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
    std::size_t tags = 0;
    for (auto _ : state) {
        TTagRuns result = FindTagRuns(doc);
        tags = result.runs.size();
        benchmark::DoNotOptimize(result.runs.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
    state.counters["tags"] = static_cast<double>(tags);
}
BENCHMARK(BM_TagRunsWholeText)->Apply(RegisterOverBenchSizes);

// The bytes processed are those of the window the pass reads; window_bytes
// shows that it stays the same whatever the size of the document.
void BM_TagRunsNearCaret(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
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
BENCHMARK(BM_TagRunsNearCaret)->Apply(RegisterOverBenchSizes)->Unit(benchmark::kMicrosecond);

} // namespace
