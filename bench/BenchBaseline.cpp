// The speed the memory allows: one memchr scan for every "<" of the document.
// Each whole-text pass is stated as a fraction of this.
#include <benchmark/benchmark.h>

#include <string>

#include <cstring>

#include "DocGen.h"

namespace {

// Benchmarks register before main() has read --smoke, so each one is
// registered once per full size, by index, and reads the size it stands for
// when it runs; in a --smoke run every index uses the one small size.
const std::string& BenchDocument(benchmark::State& state)
{
    std::size_t count = 0;
    const std::size_t* sizes = BenchSizes(count);
    std::size_t index = static_cast<std::size_t>(state.range(0));
    if (index >= count) index = count - 1;
    const std::size_t bytes = sizes[index];
    state.SetLabel(bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB");
    return CachedHtmlDocument(bytes);
}

void RegisterOverBenchSizes(benchmark::internal::Benchmark* b)
{
    std::size_t count = 0;
    BenchSizes(count);
    b->DenseRange(0, static_cast<int>(count) - 1)->ArgName("size")->Unit(benchmark::kMillisecond);
}

#define QUILLET_BENCH_OVER_SIZES(fn) BENCHMARK(fn)->Apply(RegisterOverBenchSizes)

void BM_MemchrScan(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
    for (auto _ : state) {
        std::size_t tags = 0;
        const char* p = doc.data();
        const char* const end = p + doc.size();
        while (const void* hit = std::memchr(p, '<', static_cast<std::size_t>(end - p))) {
            ++tags;
            p = static_cast<const char*>(hit) + 1;
        }
        benchmark::DoNotOptimize(tags);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
QUILLET_BENCH_OVER_SIZES(BM_MemchrScan);

// What fresh memory for a result costs: a new copy of the document. Above
// the allocator's mmap threshold (32 MiB with glibc) every new buffer comes
// straight from the kernel and each of its pages faults on first touch.
void BM_FreshCopy(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
    for (auto _ : state) {
        std::string copy(doc);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
QUILLET_BENCH_OVER_SIZES(BM_FreshCopy);

} // namespace
