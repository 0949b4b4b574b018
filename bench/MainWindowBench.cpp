// The cost of one redraw of the main window (loadtext: conjugate, measure, draw every block)
// on the tabbed screen and on the full screen, on the offscreen platform.
#include "common/ResourceStrings.h"
#include "conjugation/EngineState.h"
#include "conjugator/MainFrm.h"
#include "conjugator/Preferences.h"
#include "conjugator/StartupState.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace
{

// The main window loaded with the whole lexicon, showing "parler" in the plain use.
conjugator::MainFrm& ReadyMainWindow()
{
    conjugator::MainFrm& window = conjugator::MainWindow();
    if (!window.IsLoaded())
    {
        common::LoadResourceStrings(common::Program::Vorlane);
        platform::SetApplicationTitle(common::AppTitle);
        lexicon::LoadVerbLexicon();
        conjugator::SetDefaultPreferences(12000, 9000);
        conjugator::StartingUp = false;
        window.SetProgramFolder(std::filesystem::temp_directory_path());
        window.Load();
        window.LoadCombo();
        window.Show();
        window.setGeometry(20, 20, 1100, 760);
        window.NewFont();
    }
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
        if (lexicon::Infinitives[verb] == u"parler")
            conjugation::CurrentVerb = static_cast<std::int16_t>(verb);
    conjugation::PronominalMode = 0;
    return window;
}

void BM_RedrawTabbedScreen(benchmark::State& state)
{
    conjugator::MainFrm& window = ReadyMainWindow();
    window.tabit();
    for (auto _ : state)
        window.loadtext();
}
BENCHMARK(BM_RedrawTabbedScreen)->Unit(benchmark::kMillisecond);

void BM_RedrawFullScreen(benchmark::State& state)
{
    conjugator::MainFrm& window = ReadyMainWindow();
    window.fullit();
    for (auto _ : state)
        window.loadtext();
    window.tabit();
}
BENCHMARK(BM_RedrawFullScreen)->Unit(benchmark::kMillisecond);

} // namespace
