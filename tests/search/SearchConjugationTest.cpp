// The search's conjugation: the forms it leaves for the scans, with missing forms empty and
// all persons of verbs that only their usage class restricts.
#include "SearchTestSupport.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "search/SearchConjugation.h"

#include <gtest/gtest.h>

#include <set>

using namespace searchtest;
using conjugation::SimpleForms;

namespace
{

// Slots 1 to 43 that hold a form after choosesearchverb.
std::set<int> FilledSlots(std::u16string_view infinitive)
{
    // FindVerb gives 0 for an infinitive it does not know, so a misspelt verb in a test is
    // reported here under its own name.
    const std::int16_t verb = FindVerb(infinitive);
    EXPECT_NE(verb, 0) << Utf8(std::u16string(infinitive));
    const conjugation::ScopedSearchRunning running;
    search::choosesearchverb(verb);
    std::set<int> filled;
    // Slots 1 to 42 are seven tenses of six persons each, and 43 is the participe présent. The
    // past participle is kept in ParticipleForms and is not looked at here.
    for (int slot = 1; slot <= 43; ++slot)
        if (!SimpleForms[slot].empty())
            filled.insert(slot);
    return filled;
}

// Both ends of a range are removed: {4, 5} takes out nous and vous of the present. An empty list
// leaves all 43 slots.
std::set<int> AllSlotsBut(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> slots;
    for (int slot = 1; slot <= 43; ++slot)
        slots.insert(slot);
    for (auto [first, last] : ranges)
        for (int slot = first; slot <= last; ++slot)
            slots.erase(slot);
    return slots;
}

TEST(SearchConjugationTest, MissingPersonsAndTensesAreEmpty)
{
    // Third person singular is the third slot of each tense, so the numbers run from 3 to 39 in
    // steps of six.
    const std::set<int> thirdSingular = {3, 9, 15, 21, 27, 33, 39};
    std::set<int> pleuvoir = thirdSingular;
    pleuvoir.insert(43);
    EXPECT_EQ(FilledSlots(u"pleuvoir"), pleuvoir) << "model 68 keeps its participe présent";
    EXPECT_EQ(FilledSlots(u"falloir"), thirdSingular) << "model 62 loses its participe présent too";
    EXPECT_EQ(FilledSlots(u"puer"), AllSlotsBut({{13, 18}, {31, 36}}));
    EXPECT_EQ(FilledSlots(u"clore"), AllSlotsBut({{4, 5}, {7, 18}, {31, 36}}));
    EXPECT_EQ(FilledSlots(u"dépourvoir"), AllSlotsBut({{1, 12}, {19, 36}, {37, 43}}))
        << "only the passé simple";
    // The defective verbs above must leave no restriction behind in the engine's shared state, or
    // the next verb conjugated could inherit it.
    EXPECT_EQ(conjugation::FormRestrictions, decltype(conjugation::FormRestrictions){});
}

TEST(SearchConjugationTest, FormsCarryTheirStemsAndNoPronouns)
{
    // Called for its side effect: the forms stay in SimpleForms after the return, until the next
    // verb is conjugated.
    FilledSlots(u"clore");
    EXPECT_EQ(SimpleForms[1], u"clos");
    EXPECT_EQ(SimpleForms[3], u"clôt");
    EXPECT_EQ(SimpleForms[6], u"closent") << "the ils form stays in its own slot";

    FilledSlots(u"seoir");
    EXPECT_EQ(SimpleForms[3], u"sied");
    FilledSlots(u"parler");
    EXPECT_EQ(SimpleForms[1], u"parle");
    EXPECT_EQ(SimpleForms[43], u"parlant");
    EXPECT_EQ(conjugation::ParticipleForms[1], u"parlé");
}

TEST(SearchConjugationTest, AVerbRestrictedOnlyByItsUsageClassShowsEveryPerson)
{
    // neiger: model 9, usage class 9 (third person singular in the main window).
    ASSERT_EQ(lexicon::UsageClass(FindVerb(u"neiger")), 9);
    // An empty exception list means that all 43 slots are filled, although the usage class limits
    // the main window to one person.
    EXPECT_EQ(FilledSlots(u"neiger"), AllSlotsBut({}));
    EXPECT_EQ(SimpleForms[4], u"neigeons");
}

TEST(SearchConjugationTest, EveryFormIsTheEngineFormWithoutItsPronouns)
{
    EnsureSearchReady();
    conjugation::SetMainWindowButtons(nullptr);
    const conjugation::ScopedEngineInputs inputs;
    int compared = 0;
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        // Verbs with a usage class are left out because the search fills persons that the main
        // window may hide, as with neiger, so the two sets of forms need not agree.
        if (lexicon::UsageClass(verb) != 0 || lexicon::ConjugationModel(verb) == 37)
            continue;
        std::array<std::u16string, 44> searchForms;
        {
            // The inner block ends the search guard before ConjugateVerb runs, so the second
            // conjugation is done as for the main window. The forms are copied first because both
            // calls write to SimpleForms.
            const conjugation::ScopedSearchRunning running;
            search::choosesearchverb(static_cast<std::int16_t>(verb));
            searchForms = SimpleForms;
        }
        conjugation::CurrentVerb = static_cast<std::int16_t>(verb);
        conjugation::PronominalMode = 0;
        conjugation::ConjugateVerb();
        for (int slot = 1; slot <= 43; ++slot)
        {
            const std::u16string& shown = SimpleForms[slot];
            const std::u16string& bare = searchForms[slot];
            if (shown == u"N'existe pas")
                continue;
            // Emptiness is compared before the ending, since every string ends with the empty
            // string and a form missing from the search would otherwise pass.
            ASSERT_EQ(shown.empty(), bare.empty()) << Utf8(lexicon::Infinitives[verb]) << " slot " << slot;
            ASSERT_TRUE(shown.ends_with(bare)) << Utf8(shown) << " / " << Utf8(bare);
            ++compared;
        }
    }
    // The lower bound makes the test fail if the skips above ever leave hardly anything to
    // compare.
    EXPECT_GT(compared, 100000);
}

} // namespace
