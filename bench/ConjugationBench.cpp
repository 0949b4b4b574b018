// The cost of one full conjugation, over every verb of the lexicon in both uses.
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

#include <benchmark/benchmark.h>

static void BM_ConjugateEveryVerbPlainAndPronominal(benchmark::State& state)
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    std::int64_t conjugations = 0;
    for (auto _ : state)
    {
        for (int pronominal = 0; pronominal <= 1; ++pronominal)
            for (std::int16_t verb = 1; verb <= lexicon::VerbCount; ++verb)
            {
                conjugation::CurrentVerb = verb;
                conjugation::PronominalMode = pronominal;
                conjugation::ConjugateVerb();
                benchmark::DoNotOptimize(conjugation::SimpleForms.data());
                ++conjugations;
            }
    }
    state.SetItemsProcessed(conjugations);
    state.counters["per_conjugation"] =
        benchmark::Counter(static_cast<double>(conjugations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConjugateEveryVerbPlainAndPronominal)->Unit(benchmark::kMillisecond);
