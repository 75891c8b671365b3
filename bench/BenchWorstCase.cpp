// Inputs chosen to make a pass do the most work for its size: the search's
// and the date pattern's worst cases at 1, 2 and 4 MiB (the time should
// double with the size), and a settings file whose one key line is 100 KB.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "platform/DatePattern.h"
#include "platform/RegistryTree.h"
#include "app/core/SearchText.h"

namespace {

// 1, 2 and 4 MiB by index; 16 KiB in a smoke run.
std::size_t ScalingBytes(benchmark::State& state)
{
    const std::size_t bytes = BenchSmokeRun() ? std::size_t(16) << 10 : std::size_t(1) << (20 + state.range(0));
    state.SetLabel(bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB");
    return bytes;
}

void OverScalingSizes(benchmark::internal::Benchmark* b)
{
    b->DenseRange(0, 2)->ArgName("size")->Unit(benchmark::kMillisecond);
}

// A text of "a" searched for "b" and a thousand "a" (every position matches
// almost the whole search text, compared from its end, before it fails), and
// for a thousand "a" and a "b" (the same, compared from the start).
void BM_FindWorstCase(benchmark::State& state, bool bFirst)
{
    const std::string text(ScalingBytes(state), 'a');
    const std::string run(1000, 'a');
    const std::string what = bFirst ? "b" + run : run + "b";
    for (auto _ : state) benchmark::DoNotOptimize(SearchFrom(text, what, 0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_FindWorstCase, b_then_a, true)->Apply(OverScalingSizes);
BENCHMARK_CAPTURE(BM_FindWorstCase, a_then_b, false)->Apply(OverScalingSizes);

// The same through Replace All, which finds nothing here either.
void BM_ReplaceAllWorstCase(benchmark::State& state)
{
    const std::string text(ScalingBytes(state), 'a');
    const std::string what = "b" + std::string(1000, 'a');
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceAll(text, what, "x"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReplaceAllWorstCase)->Apply(OverScalingSizes);

// An ordinary search in a generated document: a word that occurs near the end.
void BM_FindInDocument(benchmark::State& state)
{
    std::string text = GenerateHtmlDocument(ScalingBytes(state), 1);
    text += "Quillet-needle";
    for (auto _ : state) benchmark::DoNotOptimize(SearchFrom(text, "QUILLET-NEEDLE", 0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindInDocument)->Apply(OverScalingSizes);

// One run of the same letter, the whole pattern long: each run is measured
// once however many pieces it is taken in.
void BM_FormatDatePatternOneRun(benchmark::State& state)
{
    const std::string pattern(ScalingBytes(state), 'd');
    TDateTime when;
    for (auto _ : state) benchmark::DoNotOptimize(FormatDatePattern(pattern, when));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pattern.size()));
}
BENCHMARK(BM_FormatDatePatternOneRun)->Apply(OverScalingSizes);

// A settings file with one key line of 100 KB, 33,334 levels deep, and a
// value under it: read, looked up, written back.
constexpr int kDeepKeyLevels = 33334;

std::string Repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string DeepKeyFile() { return "[" + Repeated("a\\\\", kDeepKeyLevels - 1) + "a]\nx=1\n"; }

void BM_SettingsDeepKeyParse(benchmark::State& state)
{
    const std::string file = DeepKeyFile();
    for (auto _ : state) benchmark::DoNotOptimize(TRegistryTree::Parse(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SettingsDeepKeyParse)->Unit(benchmark::kMillisecond);

void BM_SettingsDeepKeyWrite(benchmark::State& state)
{
    const std::string file = DeepKeyFile();
    const TRegistryTree tree = TRegistryTree::Parse(file);
    for (auto _ : state) benchmark::DoNotOptimize(tree.Serialize());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_SettingsDeepKeyWrite)->Unit(benchmark::kMillisecond);

void BM_SettingsDeepKeyLookup(benchmark::State& state)
{
    const std::string file = DeepKeyFile();
    const TRegistryTree tree = TRegistryTree::Parse(file);
    const std::string path = Repeated("a\\\\", kDeepKeyLevels - 1) + "a";
    if (!tree.Find(path, "x")) state.SkipWithError("the value is missing");
    for (auto _ : state) benchmark::DoNotOptimize(tree.Find(path, "x"));
}
BENCHMARK(BM_SettingsDeepKeyLookup)->Unit(benchmark::kMicrosecond);

} // namespace
