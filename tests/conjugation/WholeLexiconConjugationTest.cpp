// Every verb of the lexicon, plain and pronominal, through the whole driver: nothing crashes,
// the restrictions are cleared, a second run gives the same tables, and every cell holds only
// what a French form can hold.
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace conjugation;
using enginetest::Utf8;

namespace
{

// Parentheses hold an alternative form, as in seoir's "séant (seyant)".
constexpr std::u16string_view FormLetters = u"abcdefghijklmnopqrstuvwxyzàâçèéêëîïôùûü' -()";
constexpr std::u16string_view DoesNotExist = u"N'existe pas";

// A cell is empty, "N'existe pas", or words of French letters with single blanks between.
bool IsWellFormed(std::u16string_view cell)
{
    if (cell.empty() || cell == DoesNotExist)
        return true;
    if (cell.front() == u' ' || cell.find(u"  ") != cell.npos)
        return false;
    return cell.find_first_not_of(FormLetters) == cell.npos;
}

struct Tables
{
    std::array<std::u16string, 44> simple;
    std::array<std::u16string, 51> compound;
    std::array<std::u16string, 5> participles;
    bool operator==(const Tables&) const = default;
};

Tables Snapshot()
{
    return {SimpleForms, CompoundForms, ParticipleForms};
}

} // namespace

TEST(WholeLexiconConjugationTest, EveryVerbInBothUsesGivesWellFormedRepeatableTables)
{
    enginetest::EnsureLexiconLoaded();
    SetMainWindowButtons(nullptr);
    int badCells = 0;
    for (int pronominal = 0; pronominal <= 1; ++pronominal)
        for (int choice = 0; choice <= 1; ++choice)
            for (std::int16_t verb = 1; verb <= lexicon::VerbCount; ++verb)
            {
                CurrentVerb = verb;
                PronominalMode = pronominal;
                AuxiliaryChoice = choice;
                SpellingVariant = choice;
                ConjugateVerb();
                const Tables first = Snapshot();
                for (int cell = 0; cell <= 15; ++cell)
                    ASSERT_EQ(FormRestrictions[cell], 0) << Utf8(lexicon::Infinitives[verb]);

                auto check = [&](std::u16string_view text, const char* table, int cell)
                {
                    if (IsWellFormed(text) || ++badCells > 20)
                        return;
                    ADD_FAILURE() << Utf8(lexicon::Infinitives[verb]) << " (" << verb << ", pronominal "
                                  << pronominal << ") " << table << " " << cell << ": \""
                                  << Utf8(std::u16string(text)) << "\"";
                };
                for (int cell = 1; cell <= 43; ++cell)
                    check(SimpleForms[cell], "SimpleForms", cell);
                for (int cell = 1; cell <= 50; ++cell)
                    check(CompoundForms[cell], "CompoundForms", cell);
                for (int cell = 1; cell <= 2; ++cell)
                    check(ParticipleForms[cell], "ParticipleForms", cell);

                PronominalMode = pronominal;
                ConjugateVerb();
                ASSERT_TRUE(Snapshot() == first) << Utf8(lexicon::Infinitives[verb]) << " changed on a second run";
            }
}
