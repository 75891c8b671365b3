// The speed the memory allows: one memchr scan for every "<" of the document.
// Each whole-text pass is stated as a fraction of this.
#include <benchmark/benchmark.h>

#include <string>

#include <cstring>

#include "BenchSupport.h"
#include "app/core/TextPositions.h"

namespace {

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

// Counting the document's characters, as the status bar's length of a
// Windows-1252 document needs once after it opens.
void BM_CharacterCount(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
    for (auto _ : state) benchmark::DoNotOptimize(CharacterCount(doc));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
QUILLET_BENCH_OVER_SIZES(BM_CharacterCount);

// The same count a byte at a time, the way it was done before: what the
// eight-byte steps of CharacterCount gain, in the same run.
void BM_CharacterCountByteByByte(benchmark::State& state)
{
    const std::string& doc = BenchDocument(state);
    for (auto _ : state) {
        std::size_t n = 0;
        for (const char c : doc) n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}
QUILLET_BENCH_OVER_SIZES(BM_CharacterCountByteByByte);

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
