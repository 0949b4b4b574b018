// The restrictions step on its own: the conditionnel passé flag blanks its block, the
// participe passé composé, the infinitif passé, the conditionnel passé 2 and the participle line.
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace conjugation;
using namespace enginetest;

namespace
{

// Conjugates the verb whole, then runs the restrictions step again with only the flag of the
// conditionnel passé set.
void ApplyConditionalPastFlag(const std::u16string& infinitive)
{
    Conjugate(infinitive);
    FormRestrictions[14] = 1;
    ApplyFormRestrictions();
}

} // namespace

TEST(FormRestrictionsTest, ConditionalPastFlagBlanksEveryFormBuiltOnTheParticiple)
{
    ApplyConditionalPastFlag(u"parler");
    for (int cell = 37; cell <= 50; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), cell == 39 || cell == 47 ? "N'existe pas" : "")
            << "CompoundForms " << cell;
    EXPECT_EQ(Utf8(ParticipleForms[4]), "") << "the participle line goes with the flag";
    // Nothing else is touched, and the flags are cleared.
    EXPECT_EQ(Utf8(CompoundForms[36]), "qu'ils eussent parlé");
    EXPECT_EQ(Utf8(SimpleForms[42]), "ils parleraient");
    EXPECT_EQ(Utf8(SimpleForms[43]), "parlant");
    EXPECT_EQ(FormRestrictions[14], 0);

    // puer keeps its participe passé composé and its participle line.
    ApplyConditionalPastFlag(u"puer");
    EXPECT_EQ(Utf8(CompoundForms[43]), "ayant pué");
    EXPECT_EQ(Utf8(CompoundForms[44]), "");
    EXPECT_EQ(Utf8(CompoundForms[47]), "N'existe pas");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "pué, ée");
}

TEST(FormRestrictionsTest, VerbWithoutPastParticipleShowsNoParticipleLineInThePronominalUse)
{
    // bruire has no past participle; shown as pronominal (as Pronominal Override does), the
    // participle line would otherwise hold the bare "s'étant".
    const ScopedUsageClass pronominal(FindVerb(u"bruire"), 3);
    Conjugate(u"bruire", 1);
    EXPECT_EQ(Utf8(ParticipleForms[4]), "");
    EXPECT_EQ(Utf8(CompoundForms[43]), "");
    EXPECT_EQ(Utf8(CompoundForms[47]), "N'existe pas");
    EXPECT_EQ(Utf8(SimpleForms[3]), "il se bruit");
}
