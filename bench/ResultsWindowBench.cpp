// Opening the results window on the rows of the one-letter pattern "e" in "Conjugations and
// Infinitives": every row measured, the first 32000 twips drawn, the window laid out.
#include "common/ResourceStrings.h"
#include "conjugation/EngineGuards.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Dialogs.h"
#include "search/ResultsWindow.h"
#include "search/SearchCommand.h"
#include "search/SearchFrm.h"
#include "search/SearchResults.h"
#include "search/SearchScans.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

static void BM_OpenResultsOfOneLetterConjugationSearch(benchmark::State& state)
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    common::LoadResourceStrings(common::Program::Vorlane);
    {
        const conjugation::ScopedSearchRunning running;
        search::ScanCallbacks none;
        search::SearchConjugations(u"e", none);
        search::ResultVerbs[0] = search::ConjugationSearch;
    }
    search::Form7& window = search::ResultsWindow();
    window.Load();
    window.resize(700, 500);
    for (auto _ : state)
    {
        platform::script::Reset();
        window.Form7Load();
        window.Resize();
        window.Show();
        QApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(search::ResultRowCount());
}
BENCHMARK(BM_OpenResultsOfOneLetterConjugationSearch)->Unit(benchmark::kMillisecond);

// The whole search command through the dialog for "ons": the scan with its progress panel and
// a yield to the event loop every tenth verb, then the results window.
static void BM_RunConjugationSearchThroughTheDialog(benchmark::State& state)
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    common::LoadResourceStrings(common::Program::Vorlane);
    search::SearchFrm& dialog = search::SearchWindow();
    dialog.Show();
    dialog.SelectOption(search::ConjugationsOption);
    dialog.SetExactWord(false);
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("ons"));
    for (auto _ : state)
    {
        platform::script::Reset();
        dialog.RunSearch();
    }
    state.counters["rows"] = static_cast<double>(search::ResultRowCount());
}
BENCHMARK(BM_RunConjugationSearchThroughTheDialog)->Unit(benchmark::kMillisecond);
