// The pronominal infinitive: "s'en " for the verbs conjugated with "s'en", "s'" where the
// reflexive pronoun elides, "se " elsewhere, and for every verb the pronoun its own
// conjugation gives it.
#include "conjugation/PronominalInfinitive.h"

#include "conjugation/EngineGuards.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using enginetest::FindVerb;
using enginetest::Utf8;

namespace
{

TEST(PronominalInfinitiveTest, TakesThePronounTheVerbIsConjugatedWith)
{
    enginetest::EnsureLexiconLoaded();
    struct
    {
        std::u16string_view infinitive;
        std::u16string_view pronominal;
    } const cases[] = {
        {u"abaisser", u"s'abaisser"},
        {u"écrier", u"s'écrier"},
        {u"effacer", u"s'effacer"},
        {u"imaginer", u"s'imaginer"},
        {u"obliger", u"s'obliger"},
        {u"ôter", u"s'ôter"},
        {u"unir", u"s'unir"},
        {u"ânonner", u"s'ânonner"},   // an accented vowel elides like a plain one
        {u"habiller", u"s'habiller"}, // a mute h
        {u"hypertrophier", u"s'hypertrophier"},
        {u"aller", u"s'en aller"},
        {u"falloir", u"s'en falloir"},
        {u"hâter", u"se hâter"}, // an aspirated h
        {u"haïr", u"se haïr"},
        {u"lever", u"se lever"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(conjugation::PronominalInfinitiveOf(FindVerb(c.infinitive))), Utf8(c.pronominal));

    for (const std::int16_t outside : {std::int16_t{0}, std::int16_t{-3}, std::int16_t{6469}})
        EXPECT_EQ(conjugation::PronominalInfinitiveOf(outside), u"se ") << outside;
}

TEST(PronominalInfinitiveTest, BuildsTheCurrentVerbs)
{
    enginetest::EnsureLexiconLoaded();
    for (const std::u16string_view infinitive : {u"habiller", u"aller"})
    {
        const conjugation::ScopedEngineInputs inputs(FindVerb(infinitive), 1, 0, 0);
        conjugation::BuildPronominalInfinitive();
        EXPECT_EQ(conjugation::PronominalInfinitive,
                  conjugation::PronominalInfinitiveOf(FindVerb(infinitive)));
    }
    const conjugation::ScopedEngineInputs outside(0, 1, 0, 0);
    conjugation::BuildPronominalInfinitive();
    EXPECT_EQ(conjugation::PronominalInfinitive, u"se ");
}

// The reflexive pronoun of a third-person form ("il s'habille", "ça se gâte", "il s'en faut"):
// what follows the subject up to the verb, "" when the cell holds no form.
std::u16string_view ReflexiveOf(std::u16string_view form)
{
    for (const std::u16string_view subject : {u"il ", u"ça "})
        if (form.starts_with(subject))
        {
            form.remove_prefix(subject.size());
            for (const std::u16string_view pronoun : {u"s'en ", u"s'", u"se "})
                if (form.starts_with(pronoun))
                    return pronoun;
        }
    return {};
}

TEST(PronominalInfinitiveTest, EveryVerbIsNamedWithTheReflexivePronounOfItsPresent)
{
    enginetest::EnsureLexiconLoaded();
    conjugation::SetMainWindowButtons(nullptr);
    int elided = 0, full = 0, withEn = 0, mismatches = 0;
    for (std::int16_t verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        // A verb without a pronominal use is conjugated as the Pronominal Override shows it.
        const bool hasUse = conjugation::HasPronominalUse(lexicon::UsageClass(verb));
        const lexicon::ScopedUsageClass usage(verb, hasUse ? lexicon::UsageClass(verb) : std::int16_t{3});
        const conjugation::ScopedEngineInputs inputs(verb, 1, 0, 0);
        conjugation::ConjugateVerb();
        // The présent's third person, or that of the first simple tense the verb has.
        std::u16string_view pronoun;
        for (int block = conjugation::Present; block <= conjugation::Conditional && pronoun.empty(); ++block)
            pronoun = ReflexiveOf(conjugation::SimpleForms[conjugation::Cell(block, 3)]);
        ASSERT_FALSE(pronoun.empty()) << Utf8(lexicon::Infinitives[verb]);

        const std::u16string named = conjugation::PronominalInfinitiveOf(verb);
        (pronoun == u"s'" ? elided : pronoun == u"se " ? full : withEn)++;
        if (named != std::u16string(pronoun) + lexicon::Infinitives[verb] && ++mismatches <= 20)
            ADD_FAILURE() << Utf8(named) << " but the conjugation reads \""
                          << Utf8(conjugation::SimpleForms[conjugation::Cell(0, 3)]) << "\"";
    }
    // Both pronouns are met many times, and "s'en" for aller and falloir alone.
    EXPECT_GT(elided, 1000);
    EXPECT_GT(full, 1000);
    EXPECT_EQ(withEn, 2);
}

} // namespace
