// Whole-text passes of the conversions over large generated documents.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "BenchSupport.h"
#include "convert/core/Entities.h"
#include "convert/core/LineConversions.h"
#include "convert/core/TagCase.h"
#include "convert/core/TagRemoval.h"

namespace {

// The argument after the name is bound to the benchmark's bool parameter, and the name becomes a
// suffix, as in BM_CharsToEntities/reused. Apply then adds one run for each size index.
#define QUILLET_BENCH_OVER_SIZES(fn, name, ...) BENCHMARK_CAPTURE(fn, name, __VA_ARGS__)->Apply(RegisterOverBenchSizes)

// Call this after the timed loop, when the iteration count is final. The size is that of the
// input, so the rate does not depend on how much a pass grows or shrinks the text.
void SetBytes(benchmark::State& state, const std::string& doc)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(doc.size()));
}

// Each pass runs in two ways: "reused" keeps one result object across the
// iterations, so the pass writes into memory it has touched before; "fresh"
// calls the form that returns a new result, as a command does once. The
// difference is the cost of fresh memory (see BM_FreshCopy).
template <class TResult, class TInto, class TFresh>
void RunPass(benchmark::State& state, const std::string& doc, bool fresh, TInto into, TFresh make)
{
    // Declared outside the loop so that its buffers can survive from one iteration to the next.
    // The first iteration still has to allocate them.
    TResult kept;
    for (auto _ : state) {
        if (fresh) {
            // The result is destroyed at the end of each iteration, so freeing its memory is timed
            // too.
            TResult result = make(doc);
            benchmark::DoNotOptimize(result);
        } else {
            // The kept result is not cleared here, so the callable must replace what the last
            // iteration left rather than append to it.
            into(doc, kept);
            benchmark::DoNotOptimize(kept);
        }
    }
    SetBytes(state, doc);
}

// The document is fetched as an argument, before RunPass enters its loop, so generating it on
// first use is not timed.
void BM_CharsToEntities(benchmark::State& state, bool fresh)
{
    RunPass<std::string>(
        state, BenchDocument(state), fresh, [](const std::string& d, std::string& out) { CharsToEntities(d, out); },
        [](const std::string& d) { return CharsToEntities(d); });
}
QUILLET_BENCH_OVER_SIZES(BM_CharsToEntities, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_CharsToEntities, fresh, true);

// The document after the forward conversion, so there is plenty to turn back.
const std::string& EntityDocument(benchmark::State& state)
{
    // The address can serve as the key because each cached document stays in place for the whole
    // run. Map nodes do not move either, so the returned references stay valid when another size
    // is added.
    static std::map<const std::string*, std::string> converted;
    const std::string& source = BenchDocument(state);
    auto it = converted.find(&source);
    if (it == converted.end()) it = converted.emplace(&source, CharsToEntities(source)).first;
    return it->second;
}

// The rate is counted over the text with entities, not over the generated document it was made
// from.
void BM_EntitiesToChars(benchmark::State& state, bool fresh)
{
    RunPass<std::string>(
        state, EntityDocument(state), fresh,
        [](const std::string& d, std::string& out) { EntitiesToCharsByLine(d, out); },
        [](const std::string& d) { return EntitiesToCharsByLine(d); });
}
QUILLET_BENCH_OVER_SIZES(BM_EntitiesToChars, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_EntitiesToChars, fresh, true);

void BM_ConvertAllCaseUpper(benchmark::State& state, bool fresh)
{
    RunPass<TTagCaseResult>(
        state, BenchDocument(state), fresh, [](const std::string& d, TTagCaseResult& r) { ConvertAllCase(d, true, r); },
        [](const std::string& d) { return ConvertAllCase(d, true); });
}
QUILLET_BENCH_OVER_SIZES(BM_ConvertAllCaseUpper, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_ConvertAllCaseUpper, fresh, true);

// Lower case with a progress callback, as the window runs it.
void BM_ConvertAllCaseLower(benchmark::State& state, bool fresh)
{
    // Static, so the callback can count without capturing it. The total runs on across sizes and
    // modes.
    static int calls = 0;
    const TProgressFn progress = [](int) { ++calls; };
    RunPass<TTagCaseResult>(
        state, BenchDocument(state), fresh,
        [&progress](const std::string& d, TTagCaseResult& r) { ConvertAllCase(d, false, r, progress); },
        [&progress](const std::string& d) { return ConvertAllCase(d, false, progress); });
    benchmark::DoNotOptimize(calls);
}
QUILLET_BENCH_OVER_SIZES(BM_ConvertAllCaseLower, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_ConvertAllCaseLower, fresh, true);

void BM_RemoveAllTags(benchmark::State& state, bool fresh)
{
    RunPass<TTagRemovalResult>(
        state, BenchDocument(state), fresh, [](const std::string& d, TTagRemovalResult& r) { RemoveAllTags(d, r); },
        [](const std::string& d) { return RemoveAllTags(d); });
}
QUILLET_BENCH_OVER_SIZES(BM_RemoveAllTags, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_RemoveAllTags, fresh, true);

// The whole document selected.
void BM_ConvertLinesToList(benchmark::State& state, bool fresh)
{
    // The line break comes before the result parameter, so the reused form has to name it. It is
    // the CR LF that the generated documents use.
    RunPass<TTextReplacement>(
        state, BenchDocument(state), fresh,
        [](const std::string& d, TTextReplacement& r) { ConvertLinesToList(d, 0, d.size(), false, false, "\r\n", r); },
        [](const std::string& d) { return ConvertLinesToList(d, 0, d.size(), false, false); });
}
QUILLET_BENCH_OVER_SIZES(BM_ConvertLinesToList, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_ConvertLinesToList, fresh, true);

void BM_JoinSelectedLines(benchmark::State& state, bool fresh)
{
    // The range covers the whole document, so every line break the generator wrote lies inside the
    // selection.
    RunPass<TTextReplacement>(
        state, BenchDocument(state), fresh,
        [](const std::string& d, TTextReplacement& r) { JoinSelectedLines(d, 0, d.size(), r); },
        [](const std::string& d) { return JoinSelectedLines(d, 0, d.size()); });
}
QUILLET_BENCH_OVER_SIZES(BM_JoinSelectedLines, reused, false);
QUILLET_BENCH_OVER_SIZES(BM_JoinSelectedLines, fresh, true);

} // namespace
