// The guards that borrow the engine's inputs, the search flag and a verb's usage class.
#include "conjugation/EngineGuards.h"
#include "conjugation/ModelProcedures.h"

#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace enginetest;

TEST(EngineGuardsTest, EngineInputsComeBackWhateverTheScopeDid)
{
    const conjugation::ScopedEngineInputs outer(12, 0, 1, 0);
    {
        const conjugation::ScopedEngineInputs inner(4000, 1, 0, 1);
        EXPECT_EQ(conjugation::CurrentVerb, 4000);
        EXPECT_EQ(conjugation::PronominalMode, 1);
        EXPECT_EQ(conjugation::AuxiliaryChoice, 0);
        EXPECT_EQ(conjugation::SpellingVariant, 1);
        conjugation::CurrentVerb = 7; // what a borrower may do in between
        conjugation::SpellingVariant = 0;
    }
    EXPECT_EQ(conjugation::CurrentVerb, 12);
    EXPECT_EQ(conjugation::PronominalMode, 0);
    EXPECT_EQ(conjugation::AuxiliaryChoice, 1);
    EXPECT_EQ(conjugation::SpellingVariant, 0);
}

TEST(EngineGuardsTest, SearchRunningNestsAndRestores)
{
    ASSERT_EQ(conjugation::SearchRunning, 0);
    {
        const conjugation::ScopedSearchRunning scan;
        EXPECT_EQ(conjugation::SearchRunning, -1);
        {
            const conjugation::ScopedSearchRunning nested;
            EXPECT_EQ(conjugation::SearchRunning, -1);
        }
        EXPECT_EQ(conjugation::SearchRunning, -1);
    }
    EXPECT_EQ(conjugation::SearchRunning, 0);
}

TEST(EngineGuardsTest, ChoiceButtonTargetComesBackWhateverTheScopeSetIt)
{
    for (const std::int16_t found : {std::int16_t{0}, std::int16_t{1}})
    {
        conjugation::ChoiceButtonTarget = found;
        {
            const conjugation::ScopedChoiceButtonTarget keep;
            EXPECT_EQ(conjugation::ChoiceButtonTarget, found) << "noted, not changed";
            conjugation::ChoiceButtonTarget = static_cast<std::int16_t>(1 - found);
        }
        EXPECT_EQ(conjugation::ChoiceButtonTarget, found);
    }
    conjugation::ChoiceButtonTarget = 0;
}

// The spelling-variant models press a choice button to show the stored spelling; while a search
// runs they must leave the main window's buttons alone, in both spellings.
TEST(EngineGuardsTest, ModelsWithTwoSpellingsPressNoButtonWhileASearchRuns)
{
    EnsureLexiconLoaded();
    RecordingButtons buttons;
    const ScopedButtons installed(buttons);
    const conjugation::ScopedSearchRunning scan;
    int checked = 0;
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        const int model = lexicon::ConjugationModel(verb);
        if (model != 29 && model != 32)
            continue;
        for (int spelling : {0, 1})
        {
            const conjugation::ScopedEngineInputs inputs(static_cast<std::int16_t>(verb), 0, 0, spelling);
            conjugation::ClearFormTables();
            conjugation::RunModelProcedure(model, static_cast<std::int16_t>(verb));
            EXPECT_EQ(conjugation::SpellingVariant, spelling) << Utf8(lexicon::Infinitives[verb]);
            EXPECT_FALSE(conjugation::SimpleForms[1].empty()) << Utf8(lexicon::Infinitives[verb]);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(buttons.events.empty());
    EXPECT_EQ(buttons.redraws, 0);
}

TEST(EngineGuardsTest, ModelDispatchKnowsExactlyTheAssignedModels)
{
    for (int model = -1; model <= 80; ++model)
    {
        const bool assigned = model >= 1 && model <= 78 && model != 63 && model != 64;
        EXPECT_EQ(conjugation::ModelProcedureFor(model) != nullptr, assigned) << model;
    }
    EXPECT_EQ(conjugation::ModelProcedureFor(13), &conjugation::ConjugateModel13);
}

TEST(EngineGuardsTest, UsageClassOverrideLastsForItsScope)
{
    const std::int16_t verb = FindVerb(u"parler");
    const std::int16_t own = lexicon::UsageClass(verb);
    {
        const lexicon::ScopedUsageClass pronominalOnce(verb, 3);
        EXPECT_EQ(lexicon::UsageClass(verb), 3);
    }
    EXPECT_EQ(lexicon::UsageClass(verb), own);
}

TEST(EngineGuardsTest, VerbIndexesOutsideTheLexiconHaveNoInfinitive)
{
    EnsureLexiconLoaded();
    for (int outside : {-1, 0, lexicon::VerbCount + 1, 32767})
    {
        EXPECT_FALSE(lexicon::IsVerb(outside)) << outside;
        EXPECT_EQ(lexicon::InfinitiveOf(outside), u"") << outside;
    }
    EXPECT_TRUE(lexicon::IsVerb(1));
    EXPECT_TRUE(lexicon::IsVerb(lexicon::VerbCount));
    EXPECT_EQ(lexicon::InfinitiveOf(1), lexicon::Infinitives[1]);
}

} // namespace
