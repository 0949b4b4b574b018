// The drill's conjugation: against the conjugator's over the whole lexicon, the forms that
// differ between the two, the edge cases of its steps, and that it never touches the buttons.
#include "drill/ConjugateVerbForDrill.h"

#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"

#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace conjugation;
using enginetest::FindVerb;
using enginetest::Utf8;

namespace
{

// A copy of the engine's global form tables after one conjugation. Array positions equal the
// engine's cell numbers, so position 0 is never filled and stays empty in each copy.
struct DrillTables
{
    std::array<std::u16string, 44> simple;   // 1-43
    std::array<std::u16string, 43> compound; // 1-42
    std::u16string participle;               // ParticipleForms 1
    int pronominalAfter = 0;
    // Compares the cells, the participle and the mode left behind, so two runs that agree on the
    // forms but end in different modes count as different.
    bool operator==(const DrillTables&) const = default;
};

// Copies the globals out, because the next conjugation, by the drill or the conjugator, writes the
// same tables. A result taken here survives that run.
DrillTables Capture()
{
    DrillTables tables;
    for (int cell = 1; cell <= 43; ++cell)
        tables.simple[cell] = SimpleForms[cell];
    for (int cell = 1; cell <= 42; ++cell)
        tables.compound[cell] = CompoundForms[cell];
    tables.participle = ParticipleForms[1];
    // Read after the conjugation, not before: the drill may change the mode itself. Asked for
    // balayer with 1, it ends at 0.
    tables.pronominalAfter = PronominalMode;
    return tables;
}

// Runs the drill for a verb index. The fixed 0 among the inputs is the same in
// EngineConjugationAsDrill, so both sides of a comparison start alike.
DrillTables DrillConjugation(std::int16_t verb, int pronominal, int spelling)
{
    const ScopedEngineInputs inputs(verb, pronominal, 0, spelling);
    drill::ConjugateVerbForDrill();
    // The copy is made before the local inputs object is destroyed, so it holds the state the
    // drill itself left.
    return Capture();
}

// Looks the infinitive up first. The check for 0 is not fatal: an infinitive that isn't found is
// reported, and the run goes on with index 0, which gives empty tables.
DrillTables DrillConjugation(const std::u16string& infinitive, int pronominal = 0, int spelling = 0)
{
    const std::int16_t verb = FindVerb(infinitive);
    EXPECT_NE(verb, 0) << Utf8(infinitive);
    return DrillConjugation(verb, pronominal, spelling);
}

// The conjugator's tables in the drill's terms: "N'existe pas" is an empty cell, and a présent
// without nous and vous keeps "ils ..." in the ils cell, where the conjugator moves it up.
bool ModelLeavesPresentWithoutNousAndVous(std::int16_t verb)
{
    // Runs the verb's model alone on emptied tables, since the finished tables no longer tell
    // whether "ils" was moved up. This overwrites whatever forms were there.
    ClearFormTables();
    ModelProcedureFor(lexicon::ConjugationModel(verb))(verb);
    // Has to be read before the restrictions are zeroed below. The zeroing keeps this trial run
    // from passing its restrictions on to the full conjugation that follows.
    const bool lacksThem = PersonCode() == 2;
    FormRestrictions.fill(0);
    return lacksThem;
}

// Conjugates with the conjugator, then rewrites the result the way the drill lays it out, so that
// a plain comparison is enough.
DrillTables EngineConjugationAsDrill(std::int16_t verb, int pronominal, int spelling)
{
    const ScopedEngineInputs inputs(verb, pronominal, 0, spelling);
    // Must come before ConjugateVerb, because the trial run clears the tables that Capture is
    // about to copy.
    const bool withoutNousAndVous = ModelLeavesPresentWithoutNousAndVous(verb);
    ConjugateVerb();
    DrillTables tables = Capture();
    // Only a cell that is exactly this text is emptied. The participle is not rewritten and has to
    // match as it stands.
    for (auto& cell : tables.simple)
        if (cell == u"N'existe pas")
            cell.clear();
    for (auto& cell : tables.compound)
        if (cell == u"N'existe pas")
            cell.clear();
    if (withoutNousAndVous)
    {
        // For clore, "ils closent" stands in cell 4 here and goes to cell 6, leaving 4 empty.
        // Copying has to precede clearing or the form would be lost.
        tables.simple[6] = tables.simple[4];
        tables.simple[4].clear();
    }
    return tables;
}

} // namespace

TEST(ConjugateVerbForDrillTest, EveryVerbMatchesTheConjugatorInBothUsesAndSpellings)
{
    enginetest::EnsureLexiconLoaded();
    SetMainWindowButtons(nullptr);
    // Four passes over the lexicon, one for each pairing of use and spelling. Verb indexes start
    // at 1 and VerbCount is itself a valid index.
    for (int pronominal = 0; pronominal <= 1; ++pronominal)
        for (int spelling = 0; spelling <= 1; ++spelling)
            for (std::int16_t verb = 1; verb <= lexicon::VerbCount; ++verb)
            {
                const DrillTables expected = EngineConjugationAsDrill(verb, pronominal, spelling);
                const DrillTables actual = DrillConjugation(verb, pronominal, spelling);
                // The cell-by-cell checks below run only for a verb that differs, to show which
                // cells are wrong.
                if (actual == expected)
                    continue;
                for (int cell = 1; cell <= 43; ++cell)
                    EXPECT_EQ(Utf8(actual.simple[cell]), Utf8(expected.simple[cell]))
                        << "SimpleForms " << cell;
                for (int cell = 1; cell <= 42; ++cell)
                    EXPECT_EQ(Utf8(actual.compound[cell]), Utf8(expected.compound[cell]))
                        << "CompoundForms " << cell;
                EXPECT_EQ(Utf8(actual.participle), Utf8(expected.participle));
                EXPECT_EQ(actual.pronominalAfter, expected.pronominalAfter);
                // Names the verb and its inputs, then leaves the test, so the output covers the
                // first differing verb only. The checks above don't stop, so its differing cells
                // are all listed first.
                FAIL() << Utf8(lexicon::Infinitives[verb]) << " pronominal " << pronominal << " spelling "
                       << spelling;
            }
}

// Where the drill and the conjugator part: missing forms, the clore présent, "ça".
TEST(ConjugateVerbForDrillTest, MissingFormsAreEmptyCells)
{
    // An empty form means the cell must be empty. The compound flag picks the table, as cell
    // numbers overlap: 3 is "il faut" in one and "il a fallu" in the other.
    struct Case
    {
        std::u16string infinitive;
        int pronominal;
        bool compound;
        int cell;
        std::u16string form;
    };
    // Persons run in blocks of six: cell 15 is 12 + 3, the third person of the block starting at
    // 13. Simple cell 43 stands alone and holds the present participle, as in "s'en allant".
    const Case cases[] = {
        {u"clore", 0, false, 3, u"il clôt"},
        {u"clore", 0, false, 4, u""},
        {u"clore", 0, false, 5, u""},
        {u"clore", 0, false, 6, u"ils closent"},
        {u"puer", 0, false, 1, u"je pue"},
        {u"puer", 0, false, 15, u""}, // passé simple
        {u"puer", 0, false, 33, u""}, // imparfait du subjonctif
        {u"puer", 0, true, 3, u""},   // passé composé
        {u"puer", 0, true, 42, u""},  // conditionnel passé
        {u"dépourvoir", 0, false, 3, u""},
        {u"dépourvoir", 0, false, 13, u"je dépourvus"},
        {u"dépourvoir", 0, false, 43, u""},
        {u"dépourvoir", 0, true, 1, u"j'ai dépourvu"},
        {u"boumer", 0, false, 3, u"ça boume"},
        {u"boumer", 0, false, 27, u"que ça boume"},
        {u"boumer", 0, true, 3, u"ça a boumé"},
        {u"boumer", 0, false, 6, u""},
        {u"falloir", 0, false, 3, u"il faut"},
        {u"falloir", 0, false, 1, u""},
        {u"falloir", 0, false, 43, u""},
        {u"falloir", 0, true, 3, u"il a fallu"},
        {u"falloir", 1, false, 3, u"il s'en faut"},
        {u"falloir", 1, true, 3, u"il s'en est fallu"},
        {u"falloir", 1, false, 1, u""},
        {u"souvenir", 1, false, 1, u"je me souviens"},
        {u"souvenir", 1, false, 6, u"ils se souviennent"},
        {u"souvenir", 1, true, 4, u"nous nous sommes souvenus"},
        {u"souvenir", 0, false, 3, u"il souvient"},
        {u"souvenir", 0, false, 1, u""},
        {u"aller", 0, true, 6, u"ils sont allés"},
        {u"aller", 1, false, 1, u"je m'en vais"},
        {u"aller", 1, false, 2, u"tu t'en vas"},
        {u"aller", 1, false, 3, u"il s'en va"},
        {u"aller", 1, false, 4, u"nous nous en allons"},
        {u"aller", 1, false, 5, u"vous vous en allez"},
        {u"aller", 1, false, 6, u"ils s'en vont"},
        {u"aller", 1, false, 43, u"s'en allant"},
        {u"aller", 1, true, 1, u"je m'en suis allé"},
    };
    for (const Case& c : cases)
    {
        const DrillTables tables = DrillConjugation(c.infinitive, c.pronominal);
        // Refers into the local tables, which live until the end of this pass of the loop.
        const std::u16string& form = c.compound ? tables.compound[c.cell] : tables.simple[c.cell];
        EXPECT_EQ(Utf8(form), Utf8(c.form))
            << Utf8(c.infinitive) << (c.compound ? " compound " : " simple ") << c.cell;
    }
}

TEST(ConjugateVerbForDrillTest, StepsGiveTheFormsOfTheEdgeCases)
{
    struct Case
    {
        std::u16string infinitive;
        int pronominal;
        int spelling;
        bool compound;
        int cell;
        std::u16string form;
    };
    // Spelling changes some tenses only: balayer gives "je balaie" or "je balaye" in cell 1, but
    // asseoir keeps "j'assis" in cell 13 under spelling 1.
    const Case cases[] = {
        {u"parler", 1, 0, true, 6, u"ils se sont parlé"},
        {u"asseoir", 1, 0, false, 1, u"je m'assieds"},
        {u"asseoir", 1, 1, false, 1, u"je m'assois"},
        {u"asseoir", 0, 0, false, 19, u"j'assiérai"},
        {u"asseoir", 0, 1, false, 19, u"j'assoirai"},
        {u"asseoir", 0, 1, false, 13, u"j'assis"},
        {u"aimer", 0, 0, false, 1, u"j'aime"},
        {u"aimer", 1, 0, false, 1, u"je m'aime"},
        {u"balayer", 0, 0, false, 1, u"je balaie"},
        {u"balayer", 0, 0, false, 19, u"je balaierai"},
        {u"balayer", 0, 1, false, 1, u"je balaye"},
        {u"balayer", 0, 1, false, 19, u"je balayerai"},
        {u"balayer", 0, 1, false, 13, u"je balayai"},
        {u"balayer", 1, 0, true, 1, u"j'ai balayé"},
        {u"résulter", 0, 0, false, 3, u"il résulte"},
        {u"résulter", 0, 0, false, 6, u"ils résultent"},
        {u"résulter", 0, 0, false, 1, u""},
        {u"résulter", 0, 0, false, 5, u""},
        {u"bruire", 0, 0, false, 3, u"il bruit"},
        {u"bruire", 0, 0, false, 6, u"ils bruissent"},
        {u"bruire", 0, 0, false, 2, u""},
        {u"bruire", 0, 0, false, 15, u""},
        {u"bruire", 0, 0, false, 43, u"bruissant"},
        {u"bruire", 0, 0, true, 3, u""},
        {u"manger", 0, 0, true, 34, u"que nous eussions mangé"},
        {u"laver", 1, 0, true, 38, u"tu te serais lavé"},
    };
    for (const Case& c : cases)
    {
        const DrillTables tables = DrillConjugation(c.infinitive, c.pronominal, c.spelling);
        const std::u16string& form = c.compound ? tables.compound[c.cell] : tables.simple[c.cell];
        EXPECT_EQ(Utf8(form), Utf8(c.form))
            << Utf8(c.infinitive) << (c.compound ? " compound " : " simple ") << c.cell;
    }
    // Bruire lacks the past participle, which goes with its empty compound cell above, although
    // "il bruit" and "bruissant" exist.
    EXPECT_EQ(DrillConjugation(u"bruire").participle, u"");
    // A verb with no pronominal use is asked in its plain use, and the card reads that back.
    EXPECT_EQ(DrillConjugation(u"balayer", 1).pronominalAfter, 0);
}

TEST(ConjugateVerbForDrillTest, LeavesNoStarAndNoRestrictionBehind)
{
    // These verbs all lack forms, so their conjugation has something to mark and then tidy up. The
    // list holds plain literals; the loop variable turns each into a string.
    for (const std::u16string infinitive : {u"puer", u"dépourvoir", u"bruire"})
    {
        const DrillTables tables = DrillConjugation(infinitive);
        for (const auto& cell : tables.simple)
            EXPECT_EQ(cell.find(u'*'), cell.npos) << Utf8(infinitive);
        // Reads the live global after the drill has returned, once per verb, so a leftover is
        // reported under the verb that caused it.
        for (std::int16_t restriction : FormRestrictions)
            EXPECT_EQ(restriction, 0) << Utf8(infinitive);
    }
}

TEST(ConjugateVerbForDrillTest, IndexOutsideTheLexiconLeavesEmptyTables)
{
    enginetest::EnsureLexiconLoaded();
    // Valid indexes run from 1 to VerbCount, so these are the two nearest values outside and a
    // negative one.
    for (std::int16_t verb : {std::int16_t{0}, std::int16_t{-3}, std::int16_t(lexicon::VerbCount + 1)})
    {
        DrillTables empty;
        // The run is asked with mode 1 and must leave it at 1. With no verb found, there is no
        // fall back to the plain use as for balayer.
        empty.pronominalAfter = 1;
        EXPECT_TRUE(DrillConjugation(verb, 1, 0) == empty) << verb;
    }
}

// The drill runs beside no main window: the spelling models must not press or show anything
// on the buttons the conjugator installed, nor change what those buttons choose.
TEST(ConjugateVerbForDrillTest, TouchesNoButtons)
{
    enginetest::RecordingButtons buttons;
    // Declared after the recorder, so it is destroyed first and the recorder outlives its
    // installation.
    const enginetest::ScopedButtons installed(buttons);
    ChoiceButtonTarget = 0;
    for (const std::u16string infinitive : {u"asseoir", u"balayer", u"lever", u"boumer"})
    {
        // The returned tables are dropped; only the effect on the buttons matters. Both uses and
        // both spellings are run, since asseoir and balayer change form with the spelling.
        DrillConjugation(infinitive, 1, 1);
        DrillConjugation(infinitive, 0, 0);
    }
    EXPECT_TRUE(buttons.events.empty());
    EXPECT_EQ(buttons.redraws, 0);
    EXPECT_FALSE(buttons.choiceEnabled[0] || buttons.choiceEnabled[1] || buttons.pronominalEnabled);
    EXPECT_EQ(ChoiceButtonTarget, 0);
    EXPECT_EQ(SearchRunning, 0);
}
