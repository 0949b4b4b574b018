// The five scans: the rows they find and their order, the exact search's model pre-filter,
// both spellings of models 29 and 32, the progress cadence and a cancel, the result shapes,
// and the engine state a scan leaves behind.
#include "SearchTestSupport.h"

#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "search/SearchConjugation.h"
#include "search/SearchScans.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace searchtest;

namespace
{

class SearchScansTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureSearchReady();
        search::ClearSearchResults();
    }

    // The plain base class is used where a test needs the callbacks argument but does not look at
    // progress or cancel the scan.
    search::ScanCallbacks quiet;
    // The scans are called here without PerformSearch around them, so the guard is held by the
    // fixture for the whole test.
    const conjugation::ScopedSearchRunning running;
};

const std::u16string Present = u"Présent de l'Indicatif";
const std::u16string Future = u"Futur";
const std::u16string Subjunctive = u"Présent du Subjonctif";
const std::u16string Conditional = u"Conditionnel";

TEST_F(SearchScansTest, ConjugationsListTheInfinitiveThenEachMatchingFormInSlotOrder)
{
    search::SearchConjugations(u"parle", quiet);
    const std::int16_t parler = FindVerb(u"parler");
    // A form is listed if it contains "parle" letter for letter. "Nous parlons" and "parlé" do
    // not, since an accented é is a different character. That leaves 1 infinitive, 5 present, 6
    // future, 4 subjunctive and 6 conditional rows, 22 in all.
    const std::vector<Row> expected = {
        {parler, u"", u"Infinitif"},
        {parler, u"je parle", Present},
        {parler, u"tu parles", Present},
        {parler, u"il parle", Present},
        {parler, u"vous parlez", Present},
        {parler, u"ils parlent", Present},
        {parler, u"je parlerai", Future},
        {parler, u"tu parleras", Future},
        {parler, u"il parlera", Future},
        {parler, u"nous parlerons", Future},
        {parler, u"vous parlerez", Future},
        {parler, u"ils parleront", Future},
        {parler, u"je parle", Subjunctive},
        {parler, u"tu parles", Subjunctive},
        {parler, u"il parle", Subjunctive},
        {parler, u"ils parlent", Subjunctive},
        {parler, u"je parlerais", Conditional},
        {parler, u"tu parlerais", Conditional},
        {parler, u"il parlerait", Conditional},
        {parler, u"nous parlerions", Conditional},
        {parler, u"vous parleriez", Conditional},
        {parler, u"ils parleraient", Conditional},
    };
    EXPECT_EQ(ConjugationRowsOf(parler), expected);
    EXPECT_EQ(ConjugationRowsOf(FindVerb(u"reparler")).size(), 22u) << "a match inside the text counts";

    // Element 0 holds the search code and would disturb the order, so it is left out. Equal
    // neighbours are fine, as one verb gives many rows.
    const auto verbs = std::vector<std::int16_t>(search::ResultVerbs.begin() + 1, search::ResultVerbs.end());
    EXPECT_TRUE(std::is_sorted(verbs.begin(), verbs.end())) << "rows come in lexicon order";
}

TEST_F(SearchScansTest, ThePastParticipleRowComesBeforeTheSimpleForms)
{
    search::SearchConjugations(u"fini", quiet);
    const std::vector<Row> rows = ConjugationRowsOf(FindVerb(u"finir"));
    // The three rows are read by index below, so the test has to stop here if there are fewer.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{FindVerb(u"finir"), u"", u"Infinitif"}));
    EXPECT_EQ(rows[1], (Row{FindVerb(u"finir"), u"fini", u"Participe Passé"}));
    EXPECT_EQ(rows[2], (Row{FindVerb(u"finir"), u"je finis", Present}));
}

TEST_F(SearchScansTest, ExactSearchFindsWholeFormsOnly)
{
    search::SearchConjExact(u"parle");
    const std::int16_t parler = FindVerb(u"parler");
    // The pronoun is not part of the comparison, but it is shown in the row. "Parles" and
    // "parlent" are longer than the pattern, and the forms of reparler merely contain it, so none
    // of them appears.
    const std::vector<Row> expected = {{parler, u"je parle", Present},
                                       {parler, u"il parle", Present},
                                       {parler, u"je parle", Subjunctive},
                                       {parler, u"il parle", Subjunctive}};
    EXPECT_EQ(ConjugationRowsOf(), expected);

    // The infinitive counts as a whole form too. The new scan replaces the rows of the one before
    // it, so nothing has to be cleared in between.
    search::SearchConjExact(u"parler");
    EXPECT_EQ(ConjugationRowsOf(), (std::vector<Row>{{parler, u"", u"Infinitif"}}));
}

// Aller and être are examined whatever the pattern: their forms begin unlike their infinitives.
TEST_F(SearchScansTest, ExactSearchAlwaysExaminesAllerAndEtre)
{
    const std::int16_t etre = FindVerb(u"être");
    const std::int16_t suivre = FindVerb(u"suivre");
    const std::int16_t aller = FindVerb(u"aller");
    struct Case
    {
        const char16_t* pattern;
        std::vector<Row> rows;
    };
    // "Suis" belongs to être once and to suivre twice, and the rows follow lexicon order. "Vais"
    // and "irons" share no first letter with aller, so they are found only because aller is exempt
    // from the comparison of first letters.
    const Case cases[] = {
        {u"suis",
         {{etre, u"je suis", Present}, {suivre, u"je suis", Present}, {suivre, u"tu suis", Present}}},
        {u"été", {{etre, u"été", u"Participe Passé"}}},
        {u"vais", {{aller, u"je vais", Present}}},
        {u"irons", {{aller, u"nous irons", Future}}},
    };
    for (const Case& c : cases)
    {
        search::SearchConjExact(c.pattern);
        EXPECT_EQ(ConjugationRowsOf(), c.rows) << Utf8(c.pattern);
    }
}

// The exact search skips a verb whose first letters differ from the pattern's, so it misses
// these forms, which the substring search finds.
TEST_F(SearchScansTest, ExactSearchMissesFormsThatDoNotBeginLikeTheirInfinitive)
{
    struct Case
    {
        const char16_t* pattern;
        const char16_t* infinitive;
        const char16_t* shown;
    };
    // "Lève" and lever share their l and differ at the second letter, as do "cèle" and celer, so
    // more than the first letter has to agree before a verb is conjugated.
    for (const Case& c : {Case{u"eu", u"avoir", u"eu"}, Case{u"ont", u"avoir", u"ils ont"},
                          Case{u"lève", u"lever", u"je lève"}, Case{u"cèle", u"celer", u"je cèle"}})
    {
        const std::int16_t verb = FindVerb(c.infinitive);
        // The exact scan is checked first because the substring scan below overwrites the same
        // result arrays.
        search::SearchConjExact(c.pattern);
        EXPECT_TRUE(ConjugationRowsOf(verb).empty()) << Utf8(c.pattern);
        search::SearchConjugations(c.pattern, quiet);
        const std::vector<Row> rows = ConjugationRowsOf(verb);
        // The substring search may list many other forms of the verb, so it is enough that the
        // missed one is among them.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& row) {
            return row.form == c.shown;
        })) << Utf8(c.pattern);
    }
}

TEST_F(SearchScansTest, BothSpellingsAreScannedAndTheMainWindowsSpellingStays)
{
    const std::int16_t balayer = FindVerb(u"balayer");
    // The test is repeated from both settings because the result must not depend on the spelling
    // chosen in the main window, and that choice must survive the scan.
    for (int spelling : {0, 1})
    {
        conjugation::SpellingVariant = spelling;
        search::SearchConjugations(u"balay", quiet);
        const std::vector<Row> rows = ConjugationRowsOf(balayer);
        // "Nous balayons" is the same in both spellings and is therefore listed once for each
        // pass. "Je balaye" exists in one of them only, so it comes up once.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), Row{balayer, u"nous balayons", Present}), 2)
            << "one row per pass";
        EXPECT_EQ(std::count(rows.begin(), rows.end(), Row{balayer, u"je balaye", Present}), 1);
        EXPECT_EQ(conjugation::SpellingVariant, spelling);

        search::SearchConjExact(u"assois");
        // "Assois" and "assieds" belong to different spellings of asseoir. Finding two rows for
        // each, whatever the setting, shows that the exact search goes through both as well.
        EXPECT_EQ(ConjugationRowsOf(FindVerb(u"asseoir")).size(), 2u) << "je and tu of the oi spelling";
        search::SearchConjExact(u"assieds");
        EXPECT_EQ(ConjugationRowsOf(FindVerb(u"asseoir")).size(), 2u);
        EXPECT_EQ(conjugation::SpellingVariant, spelling);
    }
    // SpellingVariant is a global of the engine, so it is put back to 0 for the tests that follow.
    conjugation::SpellingVariant = 0;
}

TEST_F(SearchScansTest, TheFirstPersonElidesBeforeAVowelOrAMuteH)
{
    struct Case
    {
        const char16_t* pattern;
        const char16_t* shown;
    };
    // Habite begins with a mute h and takes j', while hais has an aspirated one and keeps je. The
    // accented vowels é and ô elide like plain ones.
    for (const Case& c : {Case{u"aime", u"j'aime"}, Case{u"écoute", u"j'écoute"}, Case{u"ôte", u"j'ôte"},
                          Case{u"habite", u"j'habite"}, Case{u"hais", u"je hais"}})
    {
        search::SearchConjExact(c.pattern);
        const std::vector<Row> rows = ConjugationRowsOf();
        // Reading the first row of an empty list would be undefined, so the test stops here if
        // nothing was found.
        ASSERT_FALSE(rows.empty()) << Utf8(c.pattern);
        EXPECT_EQ(rows.front().form, c.shown);
    }

    // The participe présent takes no pronoun; a slot outside the table gives no form.
    search::choosesearchverb(FindVerb(u"aimer"));
    EXPECT_EQ(search::AddSearchSubs(43, FindVerb(u"aimer")), u"aimant");
    // Slot 44 has a heading, that of the past participle, but lies outside the simple forms. Like
    // 0 and -1 it gives an empty text.
    for (int slot : {0, 44, -1})
        EXPECT_EQ(search::AddSearchSubs(slot, FindVerb(u"aimer")), u"") << slot;
}

TEST_F(SearchScansTest, ModelsTheMainWindowDrawsSpeciallyAreFound)
{
    search::SearchConjExact(u"sied");
    EXPECT_EQ(ConjugationRowsOf(), (std::vector<Row>{{FindVerb(u"seoir"), u"il sied", Present}}));
    // "Neigeons" is a first person plural, which usage class 9 keeps out of the main window. It is
    // found because the search ignores the usage class.
    search::SearchConjugations(u"neigeons", quiet);
    EXPECT_EQ(ConjugationRowsOf(FindVerb(u"neiger")),
              (std::vector<Row>{{FindVerb(u"neiger"), u"nous neigeons", Present}}))
        << "every person of a verb the main window shows in the third person";
}

TEST_F(SearchScansTest, NothingFoundLeavesCodeAndZero)
{
    // The made-up rows show that a scan discards what was there before and also sets element 0
    // back to 0.
    search::ResultVerbs = {1, 5, 6};
    search::SearchConjugations(u"je parle", quiet);
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0, 0})) << "the pronoun is not compared";
    search::SearchConjExact(u"zzz");
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0, 0}));
    // Case matters: "Parler" with a capital does not match parler.
    search::SearchInfinitives(u"Parler");
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0, 0}));
    EXPECT_EQ(search::ResultRowCount(), 0u) << "the 0 marks no result; it is not a row";

    search::ResultVerbs = {-1};
    // SearchConjLike returns false for an unknown infinitive, and still replaces the old contents
    // with the same two zeros as the other scans.
    EXPECT_FALSE(search::SearchConjLike(u"Parler"));
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0, 0}));
}

// The lexicon's first verb is abaisser and its last zozoter: a scan that starts late or stops
// early misses one of them.
TEST_F(SearchScansTest, InfinitivesAreMatchedFromTheFirstVerbToTheLast)
{
    // These two fix the ends of the lexicon. If its contents change, the test stops here and not
    // in a comparison that is harder to read.
    ASSERT_EQ(FindVerb(u"abaisser"), 1);
    ASSERT_EQ(FindVerb(u"zozoter"), lexicon::VerbCount);
    struct Case
    {
        const char16_t* pattern;
        std::vector<const char16_t*> infinitives;
    };
    // Abaisser is also found inside rabaisser, so the first pattern gives two verbs. Zozoter
    // stands alone as the last one.
    for (const Case& c : {Case{u"abaisser", {u"abaisser", u"rabaisser"}}, Case{u"zozoter", {u"zozoter"}},
                          Case{u"parl", {u"parlementer", u"parler", u"parloter", u"reparler"}}})
    {
        // The expected list begins with the 0 that the scan leaves as its code, and the verbs
        // follow as lexicon numbers.
        std::vector<std::int16_t> expected = {0};
        for (const char16_t* infinitive : c.infinitives)
            expected.push_back(FindVerb(infinitive));
        search::SearchInfinitives(c.pattern);
        EXPECT_EQ(search::ResultVerbs, expected) << Utf8(c.pattern);
    }
}

// Turns the result rows into infinitives, leaving out the code in element 0. It must follow a
// search that found something, since the 0 that marks no result would be looked up like a verb.
std::vector<std::u16string> ResultInfinitives()
{
    std::vector<std::u16string> infinitives;
    for (std::size_t row = 1; row < search::ResultVerbs.size(); ++row)
        infinitives.push_back(lexicon::Infinitives[search::ResultVerbs[row]]);
    return infinitives;
}

TEST_F(SearchScansTest, VerbsConjugatedLikeAVerbAreTheVerbsOfItsModelInLexiconOrder)
{
    const std::vector<std::u16string> likeMettre = {
        u"admettre",    u"commettre",  u"compromettre",  u"décommettre", u"démettre",    u"émettre",
        u"entremettre", u"mainmettre", u"mettre",        u"omettre",     u"permettre",   u"promettre",
        u"réadmettre",  u"remettre",   u"retransmettre", u"soumettre",   u"transmettre",
    };
    const std::vector<std::u16string> likeCourir = {u"accourir", u"concourir", u"courir",   u"discourir",
                                                    u"encourir", u"parcourir", u"recourir", u"secourir"};
    // Any verb of the model serves as the question and gives the same list, in which the verb
    // itself is included.
    for (const char16_t* infinitive : {u"mettre", u"transmettre"})
    {
        ASSERT_TRUE(search::SearchConjLike(infinitive));
        EXPECT_EQ(search::ResultVerbs[0], 0);
        EXPECT_EQ(ResultInfinitives(), likeMettre) << Utf8(infinitive);
    }
    ASSERT_TRUE(search::SearchConjLike(u"courir"));
    EXPECT_EQ(ResultInfinitives(), likeCourir);

    // The largest models, by their ends and size: parler's runs from the first verb of the
    // lexicon to the last.
    struct Case
    {
        const char16_t* infinitive;
        std::size_t count;
        const char16_t* first;
        const char16_t* last;
    };
    for (const Case& c :
         {Case{u"parler", 4960, u"abaisser", u"zozoter"}, Case{u"rompre", 55, u"appendre", u"vendre"}})
    {
        ASSERT_TRUE(search::SearchConjLike(c.infinitive));
        const std::vector<std::u16string> verbs = ResultInfinitives();
        // Checking the size first also makes sure that the list is not empty before its ends are
        // read.
        ASSERT_EQ(verbs.size(), c.count) << Utf8(c.infinitive);
        EXPECT_EQ(verbs.front(), c.first);
        EXPECT_EQ(verbs.back(), c.last);
    }
}

TEST_F(SearchScansTest, ModelsTwelveAndThirteenAreDifferentModelsForThePatternSearch)
{
    for (int model : {12, 13})
    {
        // Looks for the first verb of the model, so the test does not depend on a particular
        // infinitive. The range is tested before the model is read, and a model without verbs ends
        // at VerbCount + 1, which the assertion below catches.
        int verb = 1;
        while (verb <= lexicon::VerbCount && lexicon::ConjugationModel(verb) != model)
            ++verb;
        ASSERT_LE(verb, lexicon::VerbCount);
        ASSERT_TRUE(search::SearchConjLike(lexicon::Infinitives[verb]));
        // A list that put models 12 and 13 together would contain a verb of the other model and
        // fail here.
        for (std::size_t row = 1; row < search::ResultVerbs.size(); ++row)
            EXPECT_EQ(lexicon::ConjugationModel(search::ResultVerbs[row]), model);
    }
}

TEST_F(SearchScansTest, DefinitionRowsAreLabelledByTheirUse)
{
    // The 7 is an arbitrary mark. Unlike the scans for verbs and forms, SearchEnglish does not
    // reset element 0, and its caller has to write the code there.
    search::ResultVerbs = {7};
    search::SearchEnglish(u"to", quiet);
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{7, -1})) << "element 0 is kept";
    // Labels and texts are read in step below, so their lengths must agree before the loop starts.
    ASSERT_EQ(search::DefinitionVerbs.size(), search::DefinitionTexts.size());
    bool sawPronominal = false;
    for (std::size_t row = 1; row < search::DefinitionVerbs.size(); ++row)
    {
        EXPECT_NE(search::DefinitionTexts[row].find(u"to"), std::u16string::npos);
        // Most labels say nothing about the pronominal use, so the loop only notes whether at
        // least one of them carries the pronoun.
        sawPronominal = sawPronominal || search::DefinitionVerbs[row].starts_with(u"s'") ||
                        search::DefinitionVerbs[row].starts_with(u"se ");
    }
    EXPECT_TRUE(sawPronominal);

    search::SearchEnglish(u"no definition says this", quiet);
    // With nothing found element 1 is 0 instead of -1, and the definition arrays shrink to their
    // unused element 0.
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{7, 0}));
    EXPECT_EQ(search::DefinitionVerbs.size(), 1u);
}

TEST_F(SearchScansTest, EachDefinitionRowKnowsTheVerbAndTheUseItShows)
{
    search::SearchEnglish(u"to", quiet);
    ASSERT_EQ(search::DefinitionUses.size(), search::DefinitionVerbs.size());
    // A scan for "to" that returned few or no rows would make the loop below pass without proving
    // much.
    ASSERT_GT(search::DefinitionRowCount(), 100u);
    for (std::size_t row = 1; row <= search::DefinitionRowCount(); ++row)
    {
        const search::DefinitionUse use = search::DefinitionUseOf(row);
        ASSERT_TRUE(lexicon::IsVerb(use.Verb)) << row;
        // Definitions is indexed by use first: 1 holds the plain definitions and 2 the pronominal
        // ones, so a Pronominal of 0 or 1 needs one added.
        EXPECT_EQ(search::DefinitionTexts[row], lexicon::Definitions[use.Pronominal + 1][use.Verb]) << row;
        // The label of a plain row is the bare infinitive. Pronominal labels depend on the first
        // letter and are checked in the test that follows.
        if (use.Pronominal == 0)
        {
            EXPECT_EQ(search::DefinitionVerbs[row], lexicon::Infinitives[use.Verb]) << row;
        }
    }
}

TEST_F(SearchScansTest, APronominalDefinitionIsLabelledWithThePronominalInfinitive)
{
    // A verb for each first letter that has a pronominal definition, a vowel, a mute and an
    // aspirated h, and aller with its "s'en".
    struct Case
    {
        const char16_t* infinitive;
        const char16_t* label;
    };
    const Case cases[] = {
        {u"abaisser", u"s'abaisser"}, {u"effacer", u"s'effacer"},   {u"écarter", u"s'écarter"},
        {u"imaginer", u"s'imaginer"}, {u"obliger", u"s'obliger"},   {u"ôter", u"s'ôter"},
        {u"unir", u"s'unir"},         {u"habiller", u"s'habiller"}, {u"habituer", u"s'habituer"},
        {u"hâter", u"se hâter"},      {u"heurter", u"se heurter"},  {u"laver", u"se laver"},
        {u"aller", u"s'en aller"},
    };
    for (const Case& c : cases)
    {
        const std::int16_t verb = FindVerb(c.infinitive);
        ASSERT_FALSE(lexicon::Definitions[2][verb].empty()) << Utf8(c.infinitive);
        // Searching for the verb's complete pronominal definition guarantees that its own row is
        // among the results, possibly beside other verbs with the same text.
        search::SearchEnglish(lexicon::Definitions[2][verb], quiet);
        std::size_t row = 1;
        // Walks to the row with this verb and the pronominal use, since the plain use may match as
        // well. The row number is tested first, so a missing row ends the loop one past the last.
        while (row <= search::DefinitionRowCount() &&
               (search::DefinitionUseOf(row).Verb != verb || search::DefinitionUseOf(row).Pronominal != 1))
            ++row;
        ASSERT_LE(row, search::DefinitionRowCount()) << Utf8(c.infinitive);
        EXPECT_EQ(Utf8(search::DefinitionVerbs[row]), Utf8(c.label));
    }
}

// Progress before every tenth verb, ending at the last multiple of ten, and stopping when the
// window says so.
class RecordingCallbacks : public search::ScanCallbacks
{
public:
    void StartLongScan() override { events.push_back("start"); }
    // The percentage is recorded before the comparison, so stopAt is the number of the call that
    // stops the scan, counted from 1. The default of -1 equals no size and lets the scan finish.
    bool ShouldStop(int percent) override
    {
        percents.push_back(percent);
        return static_cast<int>(percents.size()) == stopAt;
    }
    void EndLongScan() override { events.push_back("end"); }
    void Yield() override { events.push_back("yield"); }

    int stopAt = -1;
    std::vector<int> percents;
    std::vector<std::string> events;
};

TEST_F(SearchScansTest, LongScansReportProgressEveryTenthVerbAndNeverShowAHundred)
{
    RecordingCallbacks callbacks;
    search::SearchEnglish(u"to", callbacks);
    // One call for each full ten verbs, so a remainder at the end of the lexicon brings no further
    // call. That is also why the last percentage shown is 99.
    EXPECT_EQ(callbacks.percents.size(), static_cast<std::size_t>(lexicon::VerbCount / 10));
    EXPECT_EQ(callbacks.percents.front(), 0);
    EXPECT_EQ(callbacks.percents.back(), 99);
    EXPECT_TRUE(std::is_sorted(callbacks.percents.begin(), callbacks.percents.end()));
    // The end must be reported before the yield, so that the window has left its progress state by
    // the time it gets control.
    EXPECT_EQ(callbacks.events, (std::vector<std::string>{"start", "end", "yield"}));
}

TEST_F(SearchScansTest, AStopKeepsTheRowsFoundBeforeIt)
{
    // With stopAt 1 the scan ends before verb 10, with 50 before verb 500. The first case shows
    // that the very first call can already cancel.
    for (int stopAt : {1, 50})
    {
        RecordingCallbacks callbacks;
        callbacks.stopAt = stopAt;
        search::SearchConjugations(u"a", callbacks);
        ASSERT_GT(search::ResultRowCount(), 0u);
        // A cancelled scan has to go through the same closing calls as a complete one, or the
        // window would stay in its long-scan state.
        EXPECT_EQ(callbacks.events, (std::vector<std::string>{"start", "end", "yield"}));
        const std::int16_t last = search::ResultVerbs.back();
        EXPECT_LT(last, 10 * stopAt) << "verbs from the stop on are not examined";
        // For stopAt 50 the last row must come from verbs 491 to 499. This lower limit shows that
        // the scan really went on up to the stop.
        EXPECT_GE(last, 10 * stopAt - 9);

        RecordingCallbacks definitions;
        definitions.stopAt = stopAt;
        search::SearchEnglish(u"a", definitions);
        EXPECT_EQ(search::ResultVerbs[1], -1);
        // A verb has at most two definitions, a plain and a pronominal one, so 9 examined verbs
        // give at most 18 rows and 499 at most 998.
        EXPECT_LE(search::DefinitionRowCount(), static_cast<std::size_t>(2 * (10 * stopAt - 1)));
    }
}

// Records every call the engine makes on the main window's buttons.
class CountingButtons final : public conjugation::MainWindowButtons
{
public:
    // One counter is enough for all methods, because the test expects no call of any kind.
    int calls = 0;
    void SetPronominalEnabled(bool) override { ++calls; }
    void SetPronominalValue(bool) override { ++calls; }
    void SetOverrideEnabled(bool) override { ++calls; }
    void SetChoiceEnabled(conjugation::ChoiceButton, bool) override { ++calls; }
    void SetChoicePicture(conjugation::ChoiceButton, conjugation::ChoicePicture) override { ++calls; }
    // The question whether a button is down counts as well: a scan must not let its forms depend
    // on the state of the window.
    bool IsChoiceDown(conjugation::ChoiceButton) override
    {
        ++calls;
        return false;
    }
    void PressChoice(conjugation::ChoiceButton) override { ++calls; }
};

TEST_F(SearchScansTest, AScanNeverTouchesTheMainWindowsButtons)
{
    CountingButtons buttons;
    // The engine keeps a pointer to this local object, so it has to be taken back before the test
    // returns. The checks in between are EXPECTs, which do not leave the function early.
    conjugation::SetMainWindowButtons(&buttons);
    search::SearchConjugations(u"ass", quiet);
    // Asseoir and payer have two spellings. Finding their rows shows that the scans did conjugate
    // them, so a count of 0 does not come from having skipped them.
    EXPECT_FALSE(ConjugationRowsOf(FindVerb(u"asseoir")).empty());
    search::SearchConjExact(u"paye");
    EXPECT_FALSE(ConjugationRowsOf(FindVerb(u"payer")).empty());
    conjugation::SetMainWindowButtons(nullptr);
    EXPECT_EQ(buttons.calls, 0);
}

TEST(SearchHeadingsTest, EverySlotHasTheHeadingOfItsTense)
{
    // This test has no fixture, so it makes the preparation call itself.
    EnsureSearchReady();
    struct Case
    {
        int slot;
        const char16_t* heading;
    };
    // The slots are chosen at the borders of the tenses, where a count that is off by one would
    // show: 12 still belongs to the imparfait and 13 begins the passé simple. Beyond the ends, 0
    // and 45 give an empty heading.
    for (const Case& c :
         {Case{1, u"Présent de l'Indicatif"}, Case{12, u"Imparfait de l'Indicatif"},
          Case{13, u"Passé Simple"}, Case{24, u"Futur"}, Case{25, u"Présent du Subjonctif"},
          Case{36, u"Imparfait du Subjonctif"}, Case{37, u"Conditionnel"}, Case{43, u"Participe Présent"},
          Case{44, u"Participe Passé"}, Case{0, u""}, Case{45, u""}})
        EXPECT_EQ(search::getconj(c.slot), c.heading) << c.slot;
}

} // namespace
