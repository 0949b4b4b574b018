// The conjugation search over the whole lexicon, with and without the progress callback, and
// the memory its rows take for a one-letter pattern.
#include "common/ResourceStrings.h"
#include "conjugation/EngineGuards.h"
#include "lexicon/VerbLexicon.h"
#include "search/SearchResults.h"
#include "search/SearchScans.h"

#include <benchmark/benchmark.h>

namespace
{

void Prepare()
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    common::LoadResourceStrings(common::Program::Vorlane);
}

// A callback as the dialog's, without a window: it is asked every tenth verb and never stops.
class CountingCallbacks : public search::ScanCallbacks
{
public:
    bool ShouldStop(int percent) override
    {
        benchmark::DoNotOptimize(percent);
        ++steps;
        return false;
    }
    long steps = 0;
};

// Bytes the result arrays hold, buffers included.
double ResultBytes()
{
    return static_cast<double>(search::ResultVerbs.capacity() * sizeof(std::int16_t) +
                               search::ResultForms.capacity() * sizeof(search::FormText) +
                               search::ResultTenses.capacity() * sizeof(std::uint8_t) +
                               search::ResultFormText.capacity() * sizeof(char16_t));
}

} // namespace

static void BM_SearchConjugationsWithoutYields(benchmark::State& state)
{
    Prepare();
    const conjugation::ScopedSearchRunning running;
    search::ScanCallbacks none;
    for (auto _ : state)
    {
        search::SearchConjugations(u"ons", none);
        benchmark::DoNotOptimize(search::ResultVerbs.data());
    }
    state.counters["rows"] = static_cast<double>(search::ResultRowCount());
}
BENCHMARK(BM_SearchConjugationsWithoutYields)->Unit(benchmark::kMillisecond);

static void BM_SearchConjugationsWithCallback(benchmark::State& state)
{
    Prepare();
    const conjugation::ScopedSearchRunning running;
    CountingCallbacks callbacks;
    for (auto _ : state)
    {
        search::SearchConjugations(u"ons", callbacks);
        benchmark::DoNotOptimize(search::ResultVerbs.data());
    }
}
BENCHMARK(BM_SearchConjugationsWithCallback)->Unit(benchmark::kMillisecond);

static void BM_SearchConjugationsOneLetter(benchmark::State& state)
{
    Prepare();
    const conjugation::ScopedSearchRunning running;
    search::ScanCallbacks none;
    for (auto _ : state)
    {
        search::SearchConjugations(u"e", none);
        benchmark::DoNotOptimize(search::ResultVerbs.data());
    }
    state.counters["rows"] = static_cast<double>(search::ResultRowCount());
    state.counters["result_MB"] = ResultBytes() / (1024.0 * 1024.0);
}
BENCHMARK(BM_SearchConjugationsOneLetter)->Unit(benchmark::kMillisecond);
