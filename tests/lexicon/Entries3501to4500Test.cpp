// Entries 3501 to 4500 (guêtrer to peinturer): exact definition texts, the model, class
// and definition counts of each chunk, the entries that stand out (repeated, out of order,
// rare codes), dictionary order and the prefix runs the index relies on.
#include "support/LexiconTestSupport.h"
#include "lexicon/PrefixIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace lexicon;
using lexicontest::BaseLetter;
using lexicontest::DictionaryCompare;
using lexicontest::EnsureLexiconLoaded;
using lexicontest::IsAccented;
using lexicontest::Utf8;

namespace
{

// Both bounds are inclusive. They serve the loops over the whole range; the tables for single
// chunks carry their own limits.
constexpr int FirstEntry = 3501;
constexpr int LastEntry = 4500;

// Letters only, accents removed: the text that dictionary order compares first.
std::u16string DictionaryLetters(const std::u16string& text)
{
    // Characters for which BaseLetter gives 0 are dropped and the rest are replaced by their base
    // letter. So hâler and haler both become "haler", and the result can be shorter than the
    // input.
    std::u16string out;
    for (char16_t c : text)
        if (char16_t base = BaseLetter(c))
            out += base;
    return out;
}

} // namespace

TEST(Entries3501to4500Test, QuotedDefinitionsAreStoredExactly)
{
    EnsureLexiconLoaded();
    struct Case
    {
        // The table gives index before row, while Definitions is subscripted row first. Both are
        // ints, so a mix-up would compile.
        int index;
        int row;
        std::u16string text;
    };
    // clang-format off
    const Case cases[] = {
        {3506, 1, u"to guide"},
        {3656, 1, u"(head, etc.) to bend or to incline, to nod (one's head), (incliner à) to tend to or towards"},
        {3691, 1, u"(informer quelqu'un de) to inform or tell or advise somebody of, to inform, to give information"},
        {3740, 2, u"(s'intéresser à) to be interested in or to take an interest in "},
        {3817, 1, u"to play, to act, to gamble, to be of consequence or of importance, (jouer de) to make use of or to use"},
        {3897, 1, u"(key) to file, to file off or away, (metal) to file down"},
        {3827, 2, u"(se jurer fidélité) to swear or to vow to be faithful to each other"},
        {3968, 1, u"to reduce (one's weight), to grow thin, to lose weight"},
        {4163, 2, u"to put together, to assemble, (se monter à) to come or to amount or to add up to, (se monter en) to equip or to provide oneself with"},
        {4209, 1, u"(munir quelqu'un de) to provide or to supply somebody with"},
        {4086, 2, u"(se mentir à soi-même) to fool oneself, to lie to each other"},
        {4013, 2, u"to get married, to marry, to wed, (colors, etc) to go together"},
        {4438, 1, u"(distance) to cover, to run, to walk, (bike, horse) to ride, to travel through, (book) to skim through"},
        {4292, 2, u"(s'obliger à) to force oneself to or to commit oneself to"},
        {4310, 2, u"to keep oneself busy or occupied, to occupy oneself, (s'occuper de) to deal with or to be in charge of or to take care of"},
        {4276, 1, u"to tie or to knot (together), to tie (up),(nouer des relations avec) to enter into a relationship with"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(Definitions[c.row][c.index]), Utf8(c.text)) << c.index << " row " << c.row;
    // The trailing blank of intéresser is part of the text.
    EXPECT_EQ(Definitions[2][3740].size(), 63u);
    // The size fixes the same point from the other side: 62 characters up to the last word, plus
    // this blank, make 63. Trimming the stored text would break the size, the blank and the quoted
    // case.
    EXPECT_EQ(Definitions[2][3740].back(), u' ');
}

TEST(Entries3501to4500Test, EachChunkHasItsModelClassAndDefinitionCounts)
{
    EnsureLexiconLoaded();
    struct Counts
    {
        // Inclusive limits; each chunk holds 250 entries, and its model counts as well as its
        // class counts add up to that.
        int first, last;
        std::map<int, int> models;
        std::map<int, int> classes;
        // Entries with neither definition are left out and follow by subtraction: in 4001 to 4250
        // they are 250 - (20 + 16 + 2) = 212.
        int both, plainOnly, pronominalOnly;
    };
    // clang-format off
    const Counts chunks[] = {
        {3501, 3750,
         {{2, 205}, {3, 5}, {5, 1}, {9, 8}, {11, 17}, {19, 3}, {22, 1}, {23, 4}, {34, 1}, {35, 1}, {38, 2}, {41, 1},
          {57, 1}},
         {{0, 169}, {3, 81}},
         22, 12, 0},
        {3751, 4000,
         {{2, 190}, {3, 10}, {5, 3}, {6, 2}, {8, 2}, {9, 12}, {11, 13}, {17, 3}, {19, 4}, {20, 1}, {21, 1}, {23, 4},
          {26, 1}, {32, 1}, {38, 2}, {53, 1}},
         {{0, 186}, {1, 1}, {2, 1}, {3, 62}},
         26, 12, 0},
        {4001, 4250,
         {{2, 197}, {3, 12}, {5, 2}, {9, 9}, {11, 4}, {16, 2}, {17, 1}, {19, 3}, {21, 1}, {23, 6}, {25, 1}, {26, 3},
          {27, 1}, {32, 1}, {41, 1}, {46, 1}, {48, 1}, {54, 1}, {55, 1}, {65, 1}, {66, 1}},
         {{0, 191}, {2, 1}, {3, 53}, {4, 1}, {6, 1}, {8, 1}, {9, 2}},
         20, 16, 2},
        {4251, 4500,
         {{2, 194}, {3, 8}, {5, 3}, {8, 3}, {9, 9}, {11, 7}, {12, 1}, {17, 2}, {19, 3}, {20, 2}, {21, 1}, {23, 7},
          {26, 1}, {25, 1}, {32, 2}, {34, 1}, {38, 1}, {45, 2}, {48, 1}, {67, 1}},
         // Listed classes: obtenir is listed with class 2 and stored with class 0.
         {{0, 191}, {1, 1}, {2, 4}, {3, 51}, {4, 2}, {8, 1}},
         26, 17, 0},
    };
    // clang-format on
    for (const Counts& chunk : chunks)
    {
        // New for each chunk, so nothing carries over from the one before.
        std::map<int, int> models, classes;
        int both = 0, plainOnly = 0, pronominalOnly = 0;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            ++models[lexicontest::ListedModel(i)];
            // Taken from the listed classes. Counted from the stored ones, obtenir would move from
            // class 2 to class 0, and the last chunk would show 192 and 3 where the table has 191
            // and 4.
            ++classes[lexicontest::ListedClass(i)];
            const bool plain = !Definitions[1][i].empty(), pronominal = !Definitions[2][i].empty();
            // The conditions exclude one another, so an entry adds to one count at most.
            both += plain && pronominal;
            plainOnly += plain && !pronominal;
            pronominalOnly += !plain && pronominal;
        }
        // Whole maps are compared, so a model that occurs but isn't in the table is reported, as
        // is one that is listed and doesn't occur.
        EXPECT_EQ(models, chunk.models) << "entries " << chunk.first << " to " << chunk.last;
        EXPECT_EQ(classes, chunk.classes) << "entries " << chunk.first << " to " << chunk.last;
        EXPECT_EQ(both, chunk.both) << "entries " << chunk.first;
        EXPECT_EQ(plainOnly, chunk.plainOnly) << "entries " << chunk.first;
        EXPECT_EQ(pronominalOnly, chunk.pronominalOnly) << "entries " << chunk.first;
    }
}

// Which usage classes go with a pronominal definition in each chunk.
TEST(Entries3501to4500Test, PronominalDefinitionsGoWithPronominalClasses)
{
    EnsureLexiconLoaded();
    for (int i = 3501; i <= 3750; ++i)
    {
        // The pronominal row decides first. An entry with both definitions must have class 3, and
        // class 0 is required only where the plain definition stands alone. Entries without
        // definitions are passed over, whatever their class.
        if (!Definitions[2][i].empty())
        {
            EXPECT_EQ(lexicontest::ListedClass(i), 3) << Utf8(Infinitives[i]);
        }
        else if (!Definitions[1][i].empty())
        {
            EXPECT_EQ(lexicontest::ListedClass(i), 0) << Utf8(Infinitives[i]);
        }
    }
    // This chunk needs more classes than 3: mentir has 4, mourir 6 and monter 8, and all three
    // have a pronominal definition.
    const std::set<int> pronominalClasses17 = {3, 4, 6, 8};
    for (int i = 4001; i <= 4250; ++i)
    {
        if (!Definitions[2][i].empty())
        {
            EXPECT_TRUE(pronominalClasses17.count(lexicontest::ListedClass(i))) << Utf8(Infinitives[i]);
        }
    }
    // Here parler brings in class 4 and passer class 8. Class 6 isn't allowed, as no entry of this
    // chunk is listed with it.
    const std::set<int> pronominalClasses18 = {3, 4, 8};
    int classThreeWithoutDefinitions = 0;
    for (int i = 4251; i <= 4500; ++i)
    {
        if (!Definitions[2][i].empty())
        {
            EXPECT_TRUE(pronominalClasses18.count(lexicontest::ListedClass(i))) << Utf8(Infinitives[i]);
        }
        // Adds 1 when all three conditions hold. It shows that class 3 doesn't imply a definition:
        // of the 51 entries of that class in this chunk, 28 have none and 23 have at least one.
        classThreeWithoutDefinitions +=
            lexicontest::ListedClass(i) == 3 && Definitions[1][i].empty() && Definitions[2][i].empty();
    }
    EXPECT_EQ(classThreeWithoutDefinitions, 28);
}

TEST(Entries3501to4500Test, EntriesThatStandOutHoldTheirValues)
{
    EnsureLexiconLoaded();
    struct Case
    {
        int index;
        std::u16string infinitive;
        // The model and class as listed, read through ListedModel and ListedClass, not from the
        // stored codes.
        int model, usageClass;
        // Presence of the row 1 and row 2 texts. False is checked as strictly as true.
        bool plain, pronominal;
    };
    // clang-format off
    const Case cases[] = {
        // Chunk boundaries.
        {3501, u"guêtrer", 2, 0, false, false},
        {3750, u"interpoler", 2, 0, false, false},
        {3751, u"interposer", 2, 3, false, false},
        {4000, u"maquer", 2, 0, false, false},
        {4001, u"maquignonner", 2, 0, false, false},
        {4250, u"neutraliser", 2, 0, false, false},
        {4251, u"niaiser", 2, 0, false, false},
        {4500, u"peinturer", 2, 0, false, false},
        // The repeated infinitive, and inaugurer, the first of the in block, after imputer.
        {3613, u"illusionner", 2, 3, false, false},
        {3614, u"illusionner", 2, 3, false, false},
        {3615, u"illustrer", 2, 3, false, false},
        {3648, u"imputer", 2, 0, false, false},
        {3649, u"inaugurer", 2, 0, false, false},
        {3650, u"incarcérer", 11, 0, false, false},
        // Spellings and models unlike their neighbours'.
        {3508, u"guillementer", 23, 0, false, false},
        {3518, u"habler", 2, 0, false, false},
        {3521, u"haïr", 57, 0, true, false},
        {3522, u"haler", 2, 0, false, false},
        {3523, u"hâler", 2, 0, false, false},
        {3906, u"liserer", 17, 0, false, false},
        {3907, u"lisérer", 11, 0, false, false},
        {3915, u"lock-outer", 2, 0, false, false},
        {3993, u"manoeuvrer", 2, 0, false, false},
        {3755, u"intervenir", 8, 2, true, false},
        {3968, u"maigrir", 3, 1, true, false},
        {3971, u"maintenir", 8, 3, true, true},
        {4011, u"margoter", 2, 0, false, false},
        {4012, u"margotter", 2, 0, false, false},
        {4021, u"maronner", 2, 0, false, false},
        {4027, u"marronner", 2, 0, false, false},
        {4040, u"mater", 2, 0, false, false},
        {4041, u"mâter", 2, 0, false, false},
        {4052, u"maudire", 3, 0, true, false},
        {4066, u"médire", 41, 0, true, false},
        {4070, u"méfier", 2, 3, false, true},
        {4085, u"mentionner", 2, 0, false, false},
        {4086, u"mentir", 48, 4, true, true},
        {4088, u"méprendre", 27, 3, false, true},
        {4094, u"mésallier", 2, 3, false, false},
        {4163, u"monter", 2, 8, true, true},
        {4193, u"mourir", 65, 6, true, true},
        {4199, u"mouvoir", 55, 3, true, true},
        {4226, u"nacrer", 2, 0, false, false},
        {4228, u"naître", 66, 2, true, false},
        {4246, u"neigeoter", 2, 9, false, false},
        {4247, u"neiger", 9, 9, true, false},
        {4252, u"nicher", 2, 3, false, false},
        {4275, u"norifier", 2, 0, false, false},
        {4302, u"obtenir", 8, 2, true, false},
        {4304, u"obvenir", 8, 2, false, false},
        {4314, u"oeuvrer", 2, 0, false, false},
        {4354, u"ôter", 2, 3, true, true},
        {4380, u"pageoter", 2, 3, false, false},
        {4389, u"paître", 67, 0, false, false},
        {4390, u"pajoter", 2, 3, false, false},
        {4427, u"paraître", 25, 1, true, false},
        {4436, u"parceller", 2, 0, false, false},
        {4450, u"parler", 2, 4, true, true},
        {4460, u"partir", 48, 2, true, false},
        {4461, u"parvenir", 8, 2, true, false},
        {4464, u"passer", 2, 8, true, true},
        {4494, u"pécher", 11, 0, true, false},
        {4495, u"pêcher", 2, 0, true, false},
    };
    // clang-format on
    for (const Case& c : cases)
    {
        // Adds the index to every failure of this pass, so the expectations below needn't repeat
        // it.
        SCOPED_TRACE(c.index);
        // Both sides are converted so that a failure prints readable words, accents included.
        EXPECT_EQ(Utf8(Infinitives[c.index]), Utf8(c.infinitive));
        EXPECT_EQ(lexicontest::ListedModel(c.index), c.model);
        EXPECT_EQ(lexicontest::ListedClass(c.index), c.usageClass);
        EXPECT_EQ(!Definitions[1][c.index].empty(), c.plain);
        EXPECT_EQ(!Definitions[2][c.index].empty(), c.pronominal);
    }
    // pécher and pêcher each have a definition of their own.
    EXPECT_NE(Definitions[1][4494], Definitions[1][4495]);
}

// Two checks of different reach. The map finds repeats inside 3501 to 4500; the nested loop
// compares the last 250 entries with the whole lexicon, whose indices run from 1 to VerbCount, and
// so also finds a twin outside this range.
TEST(Entries3501to4500Test, OnlyIllusionnerIsRepeatedAndNoneOfEntries4251To4500Recurs)
{
    EnsureLexiconLoaded();
    std::map<std::u16string, int> seen;
    for (int i = FirstEntry; i <= LastEntry; ++i)
        ++seen[Infinitives[i]];
    // The exact spelling is the key, so haler and hâler count as two infinitives. A lost second
    // illusionner fails here just as a new repeat does.
    for (const auto& [infinitive, count] : seen)
        EXPECT_EQ(count, infinitive == u"illusionner" ? 2 : 1) << Utf8(infinitive);
    // Across the whole lexicon, no infinitive of 4251 to 4500 stands at another index.
    for (int i = 4251; i <= 4500; ++i)
        for (int j = 1; j <= VerbCount; ++j)
            if (j != i && Infinitives[j] == Infinitives[i])
                ADD_FAILURE() << Utf8(Infinitives[i]) << " at " << i << " and " << j;
}

TEST(Entries3501to4500Test, EntriesFollowDictionaryOrderExceptTheListedDepartures)
{
    EnsureLexiconLoaded();
    // Pairs whose later entry sorts before the earlier one.
    const std::set<int> departures = {4274, 4379, 4435};
    // Stops one short of the last entry because the body reads i + 1. A pair is known by its
    // earlier index: 3613 means 3613 and 3614, and departure 4274 means that norifier, at 4275,
    // sorts before the entry ahead of it.
    for (int i = FirstEntry; i < LastEntry; ++i)
    {
        // Negative when the earlier entry sorts first, 0 for a tie. A listed departure must really
        // be out of order, so putting such an entry in its proper place means taking its index off
        // the list.
        const int order = DictionaryCompare(Infinitives[i], Infinitives[i + 1]);
        if (i == 3613)
            EXPECT_EQ(order, 0) << "the two illusionner";
        else if (departures.count(i))
            EXPECT_GT(order, 0) << Utf8(Infinitives[i]) << " / " << Utf8(Infinitives[i + 1]);
        else
            EXPECT_LT(order, 0) << i << ": " << Utf8(Infinitives[i]) << " / " << Utf8(Infinitives[i + 1]);
    }
    // Where the three out-of-place entries would sort by their letters.
    EXPECT_LT(DictionaryCompare(Infinitives[4275], Infinitives[4273]), 0);
    // The later entry is the first argument here, so a negative result says that pageoter belongs
    // before its predecessor.
    EXPECT_LT(DictionaryCompare(Infinitives[4380], Infinitives[4379]), 0);
    EXPECT_LT(DictionaryCompare(Infinitives[4436], Infinitives[4435]), 0);
}

// Runs of entries sharing their first two letters (accents aside) are unbroken, and the
// prefix index gives exactly those runs.
TEST(Entries3501to4500Test, TwoLetterRunsAreUnbrokenAndMatchThePrefixIndex)
{
    EnsureLexiconLoaded();
    struct Run
    {
        // Written without accents, because it is compared with the output of DictionaryLetters;
        // ôter is found under "ot".
        std::u16string letters;
        // Inclusive limits. Each run begins right after the one before it, so the table covers
        // 3616 to 4491 without a gap, and inserting an entry shifts every limit after it.
        int first, last;
    };
    // clang-format off
    const Run runs[] = {
        {u"im", 3616, 3648}, {u"in", 3649, 3776}, {u"io", 3777, 3780}, {u"ir", 3781, 3785}, {u"is", 3786, 3787},
        {u"it", 3788, 3788}, {u"ja", 3789, 3806}, {u"je", 3807, 3808}, {u"jo", 3809, 3820}, {u"ju", 3821, 3830},
        {u"ki", 3831, 3832}, {u"kl", 3833, 3833}, {u"la", 3834, 3865}, {u"le", 3866, 3880}, {u"li", 3881, 3911},
        {u"lo", 3912, 3934}, {u"lu", 3935, 3943}, {u"ly", 3944, 3946}, {u"ma", 3947, 4056}, {u"me", 4057, 4109},
        {u"mi", 4110, 4137}, {u"mo", 4138, 4200}, {u"mu", 4201, 4224}, {u"my", 4225, 4225}, {u"na", 4226, 4240},
        {u"ne", 4241, 4250}, {u"ni", 4251, 4264}, {u"no", 4265, 4280}, {u"nu", 4281, 4286}, {u"ob", 4287, 4305},
        {u"oc", 4306, 4313}, {u"oe", 4314, 4314}, {u"of", 4315, 4319}, {u"oi", 4320, 4321}, {u"om", 4322, 4324},
        {u"on", 4325, 4326}, {u"op", 4327, 4338}, {u"or", 4339, 4349}, {u"os", 4350, 4353}, {u"ot", 4354, 4354},
        {u"ou", 4355, 4367}, {u"ov", 4368, 4369}, {u"ox", 4370, 4371}, {u"oz", 4372, 4372}, {u"pa", 4373, 4491},
    };
    // clang-format on
    auto beginsWith = [](int i, const std::u16string& letters) {
        // Cutting at the length of the prefix is harmless for a shorter word: substr gives what
        // there is, and the comparison is simply false.
        return DictionaryLetters(Infinitives[i]).substr(0, letters.size()) == letters;
    };
    for (const Run& run : runs)
    {
        SCOPED_TRACE(Utf8(run.letters));
        // Every entry of the run must carry the prefix, while the neighbours on both sides must
        // not. Together this shows that the run is whole and ends where the table says.
        for (int i = run.first; i <= run.last; ++i)
            EXPECT_TRUE(beginsWith(i, run.letters)) << i << " " << Utf8(Infinitives[i]);
        EXPECT_FALSE(beginsWith(run.first - 1, run.letters));
        EXPECT_FALSE(beginsWith(run.last + 1, run.letters));
        // The result is read from PrefixRangeFirst and PrefixRangeLast, not from a return value.
        // Both have to be read before the next search, which sets them again for the next run.
        FindPrefixRange(run.letters);
        EXPECT_EQ(PrefixRangeFirst, run.first);
        EXPECT_EQ(PrefixRangeLast, run.last);
    }
    // pe begins at 4492 and goes on past this range.
    EXPECT_FALSE(beginsWith(4491, u"pe"));
    // Only the start of this run can be fixed here, so its entries are checked up to the end of
    // the range and the index isn't asked for its limits.
    for (int i = 4492; i <= LastEntry; ++i)
        EXPECT_TRUE(beginsWith(i, u"pe")) << Utf8(Infinitives[i]);
    // First entries of the letters j, k, l, m and n.
    for (int first : {3789, 3831, 3834, 3947, 4226})
    {
        // Comparing base letters makes sure that a change of accent doesn't pass for a change of
        // letter.
        EXPECT_NE(DictionaryLetters(Infinitives[first - 1])[0], DictionaryLetters(Infinitives[first])[0])
            << first;
        // Builds a prefix of one character from the infinitive itself. The five entries begin with
        // plain consonants, so no accent has to be removed first. Only the start of the range
        // found is compared.
        FindPrefixRange(std::u16string(1, Infinitives[first][0]));
        EXPECT_EQ(PrefixRangeFirst, first);
    }
}

TEST(Entries3501to4500Test, InfinitivesUseTheirChunksLettersAndLengths)
{
    EnsureLexiconLoaded();
    struct Letters
    {
        int first, last;
        // Together with the next two fields this describes the exact character set of a chunk. A
        // listed accent that no longer occurs fails in the same way as a new one.
        std::u16string accented; // the accented letters that occur
        std::u16string absent;   // plain letters that do not occur
        std::u16string others;   // other characters that occur
        // Both lengths must be reached by some infinitive; they are not mere limits.
        std::size_t shortest, longest;
    };
    // clang-format off
    const Letters chunks[] = {
        {3501, 3750, u"âçéêï", u"kwz", u"", 4, 18},
        {3751, 4000, u"âçéîïû", u"", u"-", 4, 14},
        {4001, 4250, u"âéêîû", u"kw", u"", 4, 13},
        {4251, 4500, u"âéêîô", u"w", u"", 4, 14},
    };
    // clang-format on
    for (const Letters& chunk : chunks)
    {
        SCOPED_TRACE(chunk.first);
        std::set<char16_t> used;
        // The starting values lie outside the real lengths, the largest of which is 18, so the
        // first infinitive replaces both.
        std::size_t shortest = 100, longest = 0;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            used.insert(Infinitives[i].begin(), Infinitives[i].end());
            shortest = std::min(shortest, Infinitives[i].size());
            longest = std::max(longest, Infinitives[i].size());
        }
        // Builds the expected set from the accents, the other characters and the alphabet without
        // the absent letters. For 3501 to 3750 that is 5 accented letters and 26 - 3 = 23 plain
        // ones, 28 in all.
        std::set<char16_t> expected(chunk.accented.begin(), chunk.accented.end());
        expected.insert(chunk.others.begin(), chunk.others.end());
        for (char16_t c = u'a'; c <= u'z'; ++c)
            if (chunk.absent.find(c) == std::u16string::npos)
                expected.insert(c);
        // Both sets are sorted by character code, so equal sets give equal strings, and a failure
        // shows the two alphabets one above the other.
        EXPECT_EQ(Utf8(std::u16string(used.begin(), used.end())),
                  Utf8(std::u16string(expected.begin(), expected.end())));
        EXPECT_EQ(shortest, chunk.shortest);
        EXPECT_EQ(longest, chunk.longest);
    }
    // This infinitive has 18 letters and so accounts for the maximum of the first chunk.
    EXPECT_EQ(Utf8(Infinitives[3724]), "institutionnaliser");
    // Where k, w and z occur in entries 3751 to 4000.
    std::set<int> withK, withW, withZ;
    for (int i = 3751; i <= 4000; ++i)
    {
        if (Infinitives[i].find(u'k') != std::u16string::npos)
            withK.insert(i);
        if (Infinitives[i].find(u'w') != std::u16string::npos)
            withW.insert(i);
        if (Infinitives[i].find(u'z') != std::u16string::npos)
            withZ.insert(i);
    }
    // The second chunk lists no absent letter, so k, w and z must all occur in it. These sets pin
    // the few places: k in the three entries of the runs "ki" and "kl" and in lock-outer.
    EXPECT_EQ(withK, (std::set<int>{3831, 3832, 3833, 3915}));
    EXPECT_EQ(withW, (std::set<int>{3757}));
    EXPECT_EQ(withZ, (std::set<int>{3880}));
}

// The written form of the definitions: length bounds with the longest named, characters,
// and blanks only between words (the two known exceptions aside).
TEST(Entries3501to4500Test, DefinitionsKeepToTheirForm)
{
    EnsureLexiconLoaded();
    struct Form
    {
        int first, last;
        // Lengths of the non-empty texts, blanks and punctuation included. Both must be met
        // exactly.
        std::size_t shortest, longest;
        // The cell that holds the longest text, such as row 2 of monter with its 132 characters.
        int longestIndex, longestRow;
        std::u16string accented; // accented letters allowed, inside parentheses only
        // Unlike the accented letters, these may also stand outside parentheses.
        std::u16string marks;    // characters allowed besides letters, blank, comma, parentheses, apostrophe
    };
    // clang-format off
    const Form chunks[] = {
        {3501, 3750, 8, 103, 3560, 1, u"àé", u"."},
        {3751, 4000, 6, 102, 3817, 1, u"àâçèéêô", u""},
        {4001, 4250, 7, 132, 4163, 2, u"àéê", u"-"},
        {4251, 4500, 7, 121, 4310, 2, u"àâé", u"."},
    };
    // clang-format on
    for (const Form& chunk : chunks)
    {
        SCOPED_TRACE(chunk.first);
        // Starting values that any real text replaces: all are shorter than 1000 and longer than
        // 0.
        std::size_t shortest = 1000, longest = 0;
        int longestIndex = 0, longestRow = 0;
        for (int i = chunk.first; i <= chunk.last; ++i)
            for (int row = 1; row <= 2; ++row)
            {
                const std::u16string& text = Definitions[row][i];
                // Absent definitions are skipped before text[0], front() and back() are used,
                // which need at least one character to be meaningful.
                if (text.empty())
                    continue;
                shortest = std::min(shortest, text.size());
                // Strictly greater, so on a tie the first cell met is kept: the lower index, and
                // row 1 before row 2.
                if (text.size() > longest)
                {
                    longest = text.size();
                    longestIndex = i;
                    longestRow = row;
                }
                const std::string where =
                    std::to_string(i) + " row " + std::to_string(row) + ": " + Utf8(text);
                // Looks at the start of the whole text only; the glosses after the first aren't
                // split off or checked here.
                EXPECT_TRUE(text.rfind(u"to ", 0) == 0 || text.rfind(u"not to ", 0) == 0 || text[0] == u'(')
                    << where;
                EXPECT_EQ(text.find(u"  "), std::u16string::npos) << where;
                EXPECT_NE(text.front(), u' ') << where;
                // Exempts the one text that ends in a blank, row 2 of intéresser, whose blank is
                // pinned by the test of quoted definitions.
                if (!(i == 3740 && row == 2))
                {
                    EXPECT_NE(text.back(), u' ') << where;
                }
                EXPECT_NE(text.back(), u',') << where;
                int depth = 0;
                for (std::size_t k = 0; k < text.size(); ++k)
                {
                    const char16_t c = text[k];
                    depth += c == u'(';
                    depth -= c == u')';
                    // Checked after every character, so a closing parenthesis that comes before
                    // its opening one fails even if the total balances at the end.
                    EXPECT_GE(depth, 0) << where;
                    // Row 1 of nouer is left out because its text has "(up),(nouer" without a
                    // blank. For a comma in last place the next subscript gives the string's
                    // terminating null character, which counts as a mismatch and not as a read
                    // past the end.
                    if (c == u',' && !(i == 4276 && row == 1))
                    {
                        EXPECT_EQ(text[k + 1], u' ') << where;
                    }
                    const bool plain = (c >= u'a' && c <= u'z') || c == u' ' || c == u',' || c == u'(' ||
                                       c == u')' || c == u'\'';
                    if (IsAccented(c))
                    {
                        // Two conditions at once: the letter must be allowed for this chunk and
                        // must stand inside parentheses, like the à of "(incliner à)".
                        EXPECT_TRUE(depth > 0 && chunk.accented.find(c) != std::u16string::npos) << where;
                    }
                    else if (!plain)
                    {
                        EXPECT_NE(chunk.marks.find(c), std::u16string::npos) << where;
                    }
                }
                EXPECT_EQ(depth, 0) << where;
            }
        EXPECT_EQ(shortest, chunk.shortest);
        EXPECT_EQ(longest, chunk.longest);
        // Index and row are compared as well as the length, so another text that takes over as the
        // longest is noticed even if it has the same length.
        EXPECT_EQ(longestIndex, chunk.longestIndex);
        EXPECT_EQ(longestRow, chunk.longestRow);
    }
    // The separator of nouer without a blank.
    EXPECT_NE(Definitions[1][4276].find(u"(up),(nouer"), std::u16string::npos);
    // Only méconnaître has glosses that begin with "not to ", two of them.
    for (int i = FirstEntry; i <= LastEntry; ++i)
        for (int row = 1; row <= 2; ++row)
        {
            const std::u16string& text = Definitions[row][i];
            // Counts the first gloss, which has no separator in front of it: 1 if the text opens
            // with "not to ", otherwise 0. An empty text gives 0 throughout.
            int notTo = text.rfind(u"not to ", 0) == 0;
            // Counts the later glosses by their separator, resuming one character after each hit.
            // A text of the form "not to x, not to y" gives 1 from the opening and 1 from here,
            // the 2 expected for méconnaître.
            for (std::size_t at = text.find(u", not to "); at != std::u16string::npos;
                 at = text.find(u", not to ", at + 1))
                ++notTo;
            // The condition picks the expected count: 2 for row 1 of entry 4060 and 0 for every
            // other cell, so the phrase may not turn up as a gloss anywhere else in the range.
            EXPECT_EQ(notTo, i == 4060 && row == 1 ? 2 : 0) << i << " row " << row;
        }
}
