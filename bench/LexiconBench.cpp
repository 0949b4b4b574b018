// Start-up cost of filling the verb table.
#include "lexicon/VerbLexicon.h"

#include <benchmark/benchmark.h>

static void BM_LoadVerbLexicon(benchmark::State& state)
{
    for (auto _ : state)
    {
        lexicon::LoadVerbLexicon();
        benchmark::DoNotOptimize(lexicon::Infinitives.data());
    }
}
BENCHMARK(BM_LoadVerbLexicon)->Unit(benchmark::kMicrosecond);
