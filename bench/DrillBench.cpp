// The drill's own costs: one conjugation per form a card asks (there is no cache), and writing
// the default card set with its statistics, as shut-down does.
#include "conjugation/EngineState.h"
#include "drill/CardSetFile.h"
#include "drill/ConjugateVerbForDrill.h"
#include "lexicon/VerbLexicon.h"

#include <benchmark/benchmark.h>

static void BM_ConjugateEveryVerbForDrill(benchmark::State& state)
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
                drill::ConjugateVerbForDrill();
                benchmark::DoNotOptimize(conjugation::SimpleForms.data());
                ++conjugations;
            }
    }
    state.SetItemsProcessed(conjugations);
}
BENCHMARK(BM_ConjugateEveryVerbForDrill)->Unit(benchmark::kMillisecond);

static void BM_WriteDefaultCardSetText(benchmark::State& state)
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    drill::SetDefaultCardSet();
    for (auto _ : state)
    {
        std::string text = drill::CardSetFileText();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteDefaultCardSetText)->Unit(benchmark::kMicrosecond);
