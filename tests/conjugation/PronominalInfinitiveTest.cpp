// The pronominal infinitive: "s'" before the vowels that elide it, "se " before
// anything else, and "s'en aller" for aller.
#include "conjugation/PronominalInfinitive.h"

#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

#include <gtest/gtest.h>

namespace {

TEST(PronominalInfinitiveTest, ElidesBeforeTheListedVowelsOnly) {
  struct {
    std::u16string_view infinitive;
    std::u16string_view pronominal;
  } const cases[] = {
      {u"aller", u"s'en aller"},
      {u"abaisser", u"s'abaisser"},
      {u"écouter", u"s'écouter"},
      {u"ébattre", u"s'ébattre"},
      {u"ériger", u"s'ériger"},
      {u"ètre",
       u"s'ètre"}, // no verb begins with è; the letter elides all the same
      {u"imaginer", u"s'imaginer"},
      {u"obstiner", u"s'obstiner"},
      {u"unir", u"s'unir"},
      {u"laver", u"se laver"},
      {u"habiller",
       u"se habiller"}, // h takes the full pronoun, whether mute or not
      {u"hâter", u"se hâter"},
      {u"ânonner", u"se ânonner"},
      {u"être", u"se être"},
      {u"ôter", u"se ôter"},
      {u"yodler", u"se yodler"},
      {u"", u"se "},
  };
  for (const auto &c : cases)
    EXPECT_EQ(conjugation::PronominalInfinitiveOf(c.infinitive), c.pronominal)
        << "case " << &c - cases;
}

TEST(PronominalInfinitiveTest,
     BuildsTheCurrentVerbsAndNothingForAnIndexOutsideTheLexicon) {
  if (lexicon::VerbCount == 0)
    lexicon::LoadVerbLexicon();
  const std::int16_t kept = conjugation::CurrentVerb;

  conjugation::CurrentVerb = 1; // abaisser
  conjugation::BuildPronominalInfinitive();
  EXPECT_EQ(conjugation::PronominalInfinitive, u"s'abaisser");

  for (const std::int16_t outside :
       {std::int16_t{0}, std::int16_t{-3}, std::int16_t{6469}}) {
    conjugation::CurrentVerb = outside;
    conjugation::BuildPronominalInfinitive();
    EXPECT_EQ(conjugation::PronominalInfinitive, u"se ") << outside;
  }
  conjugation::CurrentVerb = kept;
}

} // namespace
