// The prefix index: the rows, the fold of the third letter and "no row, no change".
#include "lexicon/PrefixIndex.h"

#include "support/LexiconTestSupport.h"
#include "lexicon/VerbLexicon.h"

#include <gtest/gtest.h>

#include <utility>

using lexicon::FindPrefixRange;
using lexicon::PrefixRangeFirst;
using lexicon::PrefixRangeLast;

namespace
{

// The lookup reports through two shared globals, so this copies both into one comparable pair. For
// a text without a row the pair is whatever range was in force before, which is why callers set a
// known one first.
std::pair<int, int> RangeFor(const std::u16string& text)
{
    FindPrefixRange(text);
    return {PrefixRangeFirst, PrefixRangeLast};
}

// Puts a known range in force, so that "unchanged" can be told from "set".
void SetKnownRange()
{
    // The range of ab, 1 to 36, serves as the marker. A failed ASSERT here ends only this helper,
    // not the test that called it.
    FindPrefixRange(u"ab");
    ASSERT_EQ(PrefixRangeFirst, 1);
    ASSERT_EQ(PrefixRangeLast, 36);
}

} // namespace

TEST(PrefixIndexTest, TextsWithARowGiveItsRange)
{
    struct Case
    {
        std::u16string text;
        int first, last;
    };
    // Only the leading letters count: readapter is looked up as rea and gives 4996 to 5018. An
    // accented third letter is folded, so coïncider is read as coi and reç as rec.
    const Case cases[] = {
        {u"a", 1, 2},           {u"z", 6458, 6459},       {u"w", 6457, 6458},        {u"ab", 1, 36},
        {u"abaisser", 1, 36},   {u"ae", 120, 120},        {u"ax", 480, 481},         {u"re", 4996, 4997},
        {u"rea", 4996, 5018},   {u"readapter", 4996, 5018}, {u"co", 1084, 1085},     {u"de", 1441, 1442},
        {u"en", 2594, 2595},    {u"des", 1954, 2107},     {u"coïncider", 1099, 1101}, {u"coûter", 1323, 1346},
        {u"coé", 1093, 1093},   {u"reç", 5037, 5127},     {u"zozoter", 6467, 6468},  {u"env", 2836, 2850},
        {u"cy", 1426, 1426},    {u"transhumer", 6182, 6297}, {u"transposer", 6182, 6297},
        // coaguler (1084) and inaugurer (3649) open the blocks co and in, right after cl and im.
        {u"clouter", 1045, 1083}, {u"coag", 1084, 1086},  {u"imputer", 3616, 3648},  {u"inaug", 3649, 3776},
    };
    for (const Case& c : cases)
    {
        // Without this reset, a text that finds no row would show the range of the case before it.
        SetKnownRange();
        EXPECT_EQ(RangeFor(c.text), std::make_pair(c.first, c.last)) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(PrefixIndexTest, TextsWithoutARowLeaveTheRangeUnchanged)
{
    // A third letter without a row does not fall back to the two-letter row: cox changes nothing
    // although co alone gives 1084 to 1085. Capitals are not folded either, nor are accents in the
    // first two letters.
    const std::u16string texts[] = {
        u"",      u"x",   u"y",      u"A",        u"é",        u"Écrire", u"écrire", u"décider",
        u"bâtir", u"aé",  u"aéronef", u"co-",     u"de'",      u"cox",    u"rex",    u"ré",
        u"1",     u" a",  u"Ab",     u"de-x", u"enœ",
    };
    for (const std::u16string& text : texts)
    {
        SetKnownRange();
        EXPECT_EQ(RangeFor(text), std::make_pair(1, 36)) << std::string(text.begin(), text.end());
    }
}

TEST(PrefixIndexTest, OnlyTheThirdLetterIsFoldedAndOnlyAfterTheFourPrefixes)
{
    SetKnownRange();
    EXPECT_EQ(RangeFor(u"rê"), std::make_pair(1, 36));  // second letter is not folded
    EXPECT_EQ(RangeFor(u"ôt"), std::make_pair(1, 36));  // nor the first
    EXPECT_EQ(RangeFor(u"axé"), std::make_pair(480, 481)); // ax is a whole block: no three-letter rows
    // Here î is read as i and ô as o, so these two select the rows eni and coo.
    EXPECT_EQ(RangeFor(u"enî"), std::make_pair(2715, 2716));
    EXPECT_EQ(RangeFor(u"coô"), std::make_pair(1297, 1299));
}

TEST(PrefixIndexTest, EveryListedInfinitiveTypedInFullSelectsAVerbSpelledSo)
{
    lexicontest::EnsureLexiconLoaded();
    int accented = 0;
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        const std::u16string& infinitive = lexicon::Infinitives[verb];
        const int match = lexicon::MatchTypedInfinitive(infinitive);
        // This has to be fatal, because match is used as an index on the next line.
        ASSERT_TRUE(lexicon::IsVerb(match)) << lexicontest::Utf8(infinitive);
        EXPECT_EQ(lexicon::Infinitives[match], infinitive);
        // A spelling stored twice yields its first entry: caner at 839 matches 838, so match may
        // be smaller than verb but not larger.
        EXPECT_LE(match, verb) << "the first verb spelled so";
        // Counts infinitives with an accent in the first two letters, where the prefix lookup does
        // not fold. Thus écrier counts, but coïncider, with its accent third, does not.
        if (infinitive.substr(0, 2).find_first_not_of(u"abcdefghijklmnopqrstuvwxyz-'") != std::u16string::npos)
            ++accented;
    }
    EXPECT_GT(accented, 1000) << "the verbs the prefix rows alone miss are among these";
}

TEST(PrefixIndexTest, TextsThatAreNoInfinitiveSelectNothing)
{
    lexicontest::EnsureLexiconLoaded();
    // A match needs the whole spelling, accents and case included: a stem, a capital, a missing
    // accent or one extra letter gives 0, the index that holds no verb.
    for (const char16_t* text : {u"", u"parle", u"Parler", u"ecouter", u"décide", u"parlerr", u"x"})
        EXPECT_EQ(lexicon::MatchTypedInfinitive(text), 0) << lexicontest::Utf8(text);
}
