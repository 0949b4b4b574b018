// Helpers for the card tests: verbs by infinitive, a card set built in the test, options and
// session put back after each test, scripted random numbers and a card window that records
// what it was asked to show.
#pragma once

#include "conjugation/EngineState.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/CardWindowState.h"
#include "drill/DrillFiles.h"
#include "drill/DrillOptions.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace cardtest
{

using lexicontest::Utf8;

using lexicontest::FindVerb;

// A card window that keeps every message and counts the "Correct" boxes.
struct RecordingWindow : drill::CardWindowServices
{
    struct Message
    {
        std::u16string Text;
        bool Exclamation;
    };
    std::vector<Message> Messages;
    int CorrectBoxes = 0;

    void ShowCorrectBox() override { ++CorrectBoxes; }
    void ShowMessage(std::u16string_view text, bool exclamation) override
    {
        Messages.push_back({std::u16string(text), exclamation});
    }
};

// Numbers handed out in order; once the script is used up, a generator with a fixed seed goes on.
struct ScriptedRandom
{
    std::deque<double> Script;
    std::mt19937_64 Rest{20240601};
    int Drawn = 0;

    double operator()()
    {
        ++Drawn;
        if (!Script.empty())
        {
            const double value = Script.front();
            Script.pop_front();
            return value;
        }
        return std::generate_canonical<double, 53>(Rest);
    }
};

// Every test starts from the default options, a cleared store and session, a card window in
// its starting state, a scripted random source and a data folder of its own, so that a save
// lands there; everything is put back afterwards.
class CardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lexicontest::EnsureLexiconLoaded();
        std::string name = (std::filesystem::temp_directory_path() / "drill-cards-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
        savedDataFolder = drill::DataFolder;
        drill::DataFolder = folder;
        drill::SetDefaultOptions();
        drill::ClearAllStats();
        drill::CardWindow = drill::CardWindowState{};
        drill::SetCardWindowServices(&window);
        drill::SetRandomSource([this] { return random(); });
        drill::StartingUp = false;
        conjugation::PronominalMode = 0;
        conjugation::AuxiliaryChoice = 0;
        conjugation::SpellingVariant = 0;
        drill::ResetSession();
    }

    void TearDown() override
    {
        drill::SetCardWindowServices(nullptr);
        drill::SetRandomSource({});
        drill::ClearAllStats();
        drill::CardSet = drill::CardSetRecord{};
        drill::SetDefaultOptions();
        conjugation::PronominalMode = 0;
        conjugation::SpellingVariant = 0;
        drill::DataFolder = savedDataFolder;
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The card set of these verbs and tenses, with the kinds asked.
    void UseCardSet(std::initializer_list<std::u16string_view> verbs, std::initializer_list<int> tenses,
                    bool askTenses = true, bool askDefinitions = false, bool randomDirection = false)
    {
        drill::CardSetRecord set;
        for (std::u16string_view verb : verbs)
            set.GroupVerbs.push_back(FindVerb(verb));
        for (int tense : tenses)
            set.GroupTenses.push_back(static_cast<std::int16_t>(tense));
        set.GroupVerbCount = static_cast<int>(verbs.size());
        set.GroupTenseCount = static_cast<std::int16_t>(tenses.size());
        set.AskTenses = askTenses;
        set.AskDefinitions = askDefinitions;
        set.RandomDirection = randomDirection ? -1 : 0;
        drill::CardSet = set;
    }

    // The current card, as the card choice would leave it, with its front drawn.
    void ShowCard(int verbPos, int tenseIndex, int person, int direction = drill::ForwardDirection,
                  int pronominal = 0)
    {
        drill::CardVerbPos = verbPos;
        drill::CardTenseIndex = tenseIndex;
        drill::CardPerson = static_cast<std::int16_t>(person);
        drill::CardDirection = static_cast<std::int16_t>(direction);
        conjugation::PronominalMode = pronominal;
        drill::CardHistory.push_back(drill::CardCode(verbPos, tenseIndex, person, direction));
        drill::HistoryPronominal.push_back(static_cast<std::int16_t>(pronominal));
        drill::HistoryPos = drill::HistoryEntryCount();
        drill::DrawFrontFace();
        drill::CardWindow.MainButtonCaption = u"Show Other Side";
        drill::FrontShown = true;
    }

    // The code of the card shown now, as the history holds it.
    static std::int32_t ShownCode() { return drill::CardHistory[drill::HistoryPos]; }

    std::vector<std::u16string> MessageTexts() const
    {
        std::vector<std::u16string> texts;
        for (const auto& message : window.Messages)
            texts.push_back(message.Text);
        return texts;
    }

    RecordingWindow window;
    ScriptedRandom random;
    std::filesystem::path folder;
    std::filesystem::path savedDataFolder;
};

} // namespace cardtest
