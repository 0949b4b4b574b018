// The card choice driven as the card window drives it: fixed and random order, the session
// limit, the end of a pass, retired cards, the history back and forth, and the fall-back to
// the default set when no card can be chosen.
#include "drill/CardChoice.h"

#include "drill/CardFaces.h"

#include "CardTestSupport.h"

#include <algorithm>
#include <map>

using namespace drill;
using cardtest::CardTest;
using cardtest::Utf8;
using cardtest::FindVerb;

namespace
{

const std::u16string UnexpectedError = u"Unexpected Error; Loading Defaults";

class CardChoiceTest : public CardTest
{
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        // Answers are graded with Yes and No; the engine choices are always the first ones.
        InputAnswers = false;
        SetRandomSource([] { return 0.0; });
    }

    // Turns the shown card over and grades it, which shows the next card.
    void Grade(bool right)
    {
        ASSERT_EQ(CardWindow.MainButtonCaption, u"Show Other Side");
        AdvanceCard();
        ASSERT_TRUE(CardWindow.GradingVisible);
        if (right)
            GradeAnswerRight();
        else
            GradeAnswerWrong();
    }

    // Grades cards until the session ends; the codes of the cards shown, in order.
    std::vector<std::int32_t> GradeUntilTheEnd(bool right, int most = 200)
    {
        std::vector<std::int32_t> codes;
        for (int i = 0; i < most && CardWindow.MainButtonCaption == u"Show Other Side"; ++i)
        {
            codes.push_back(ShownCode());
            Grade(right);
        }
        return codes;
    }

    void RetireEveryCard(int verb, std::initializer_list<int> tenses)
    {
        for (int tense : tenses)
            for (int person = 1; person <= 6; ++person)
                SetStat(verb, tense, person, RightInARow, CorrectStreakLimit);
        SetStat(verb, DefinitionTenseSlot, 6, RightInARow, CorrectStreakLimit);
    }

    std::u16string OnlyMessage() const
    {
        if (window.Messages.size() == 1)
            return window.Messages[0].Text;
        const std::string count = std::to_string(window.Messages.size()) + " messages";
        return std::u16string(count.begin(), count.end());
    }
};

std::u16string FinishedWithAccuracy(int percent)
{
    const std::string digits = std::to_string(percent);
    return u"You have finished this group of cards with an accuracy of " +
           std::u16string(digits.begin(), digits.end()) + u"%.";
}

} // namespace

TEST_F(CardChoiceTest, FixedOrderGoesVerbByVerbAndEndsAfterThePass)
{
    RandomOrder = false;
    UseCardSet({u"parler", u"finir"}, {1, 8});
    ShowNextCard();
    EXPECT_EQ(CardDirection, ForwardDirection);
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "parler");

    const std::vector<std::int32_t> expected{10101, 10102, 10103, 10104, 10105, 10106, 10207,
                                             20101, 20102, 20103, 20104, 20105, 20106, 20207};
    EXPECT_EQ(GradeUntilTheEnd(true), expected);
    EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(100));
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Start");
    EXPECT_EQ(HistoryEntryCount(), 15);
    EXPECT_EQ(CardHistory[15], 0) << "the entry of the card that was being chosen";

    // Start begins the next session from the first card.
    AdvanceCard();
    EXPECT_EQ(HistoryEntryCount(), 1);
    EXPECT_EQ(ShownCode(), 10101);
    EXPECT_EQ(RightCount, 0);
}

TEST_F(CardChoiceTest, FixedOrderAsksEachVerbsDefinitionsAfterItsForms)
{
    RandomOrder = false;
    // Both definitions; only a pronominal one; only a plain one; none at all.
    UseCardSet({u"abaisser", u"abstenir", u"abasourdir", u"boumer"}, {16}, true, true);
    ShowNextCard();
    std::vector<std::pair<std::int32_t, int>> shown;
    for (int i = 0; i < 20 && CardWindow.MainButtonCaption == u"Show Other Side"; ++i)
    {
        shown.emplace_back(ShownCode(), HistoryPronominal[HistoryPos]);
        Grade(true);
    }
    const std::vector<std::pair<std::int32_t, int>> expected{{10107, 0}, {10110, 0}, {10110, 1}, {20107, 0},
                                                             {20110, 1}, {30107, 0}, {30110, 0}, {40107, 0}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(100));

    // Definitions only: the first card is the first verb's plain definition, or its
    // pronominal one when it has no plain one.
    UseCardSet({u"abstenir", u"abaisser"}, {}, false, true);
    ResetSession();
    ShowNextCard();
    EXPECT_EQ(ShownCode(), 10110);
    EXPECT_EQ(HistoryPronominal[1], 1);
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "s'abstenir");
}

TEST_F(CardChoiceTest, ALimitedSessionEndsAfterItsCardsAndPassesStartAgain)
{
    RandomOrder = false;
    ShowAllCards = false;
    CardsPerSession = 20;
    UseCardSet({u"parler"}, {1, 16}); // seven cards a pass
    ShowNextCard();
    const std::vector<std::int32_t> codes = GradeUntilTheEnd(true);
    ASSERT_EQ(codes.size(), 20u);
    EXPECT_EQ(codes[7], 10101) << "the second pass starts at the first verb again";
    EXPECT_EQ(codes[19], 10106);
    EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(100));
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Start");
    EXPECT_EQ(HistoryEntryCount(), 21);
    EXPECT_EQ(CardHistory[21], 0);
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "0 Cards Remaining");
}

TEST_F(CardChoiceTest, ThePassEndsWithTheRetiredMessageOnlyWhenEveryCardIsRetired)
{
    RandomOrder = false;
    UseCardSet({u"parler"}, {16});

    // Every answer wrong: no right answer in the pass, but nothing is retired.
    ShowNextCard();
    GradeUntilTheEnd(false);
    EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(0));

    // Every card retired: the pass finds nothing and says so.
    window.Messages.clear();
    RetireEveryCard(FindVerb(u"parler"), {16});
    ResetSession();
    ShowNextCard();
    EXPECT_EQ(OnlyMessage(), SessionEndText(1));
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Start");

    // The same counters with the limit off: the cards are asked again.
    window.Messages.clear();
    LimitCorrectlyAnswered = 0;
    ResetSession();
    ShowNextCard();
    EXPECT_TRUE(window.Messages.empty());
    EXPECT_EQ(ShownCode(), 10107);
}

// agir, pouvoir and suffire have all six persons in their plain use and only the third in their
// pronominal one ("il s'agit", "ça se peut"); both uses share the counters. Cards retired in the
// pronominal use only leave the plain use's other persons live, whichever use is drawn.
TEST_F(CardChoiceTest, CardsRetiredInOneUseLeaveTheOtherUsesCardsLive)
{
    CorrectStreakLimit = 1;
    for (const char16_t* infinitive : {u"agir", u"pouvoir", u"suffire"})
        for (const bool randomOrder : {false, true})
        {
            const std::string what = Utf8(infinitive) + (randomOrder ? ", random" : ", fixed");
            ClearAllStats();
            window.Messages.clear();
            RandomOrder = randomOrder;
            UseCardSet({infinitive}, {1, 9});
            const int verb = FindVerb(infinitive);
            // The pronominal use: the third person of each tense only.
            conjugation::PronominalMode = 1;
            for (const int tense : {1, 9})
                for (int person = 1; person <= 6; ++person)
                    if (!GetConjugatedForm(verb, tense, person).empty())
                    {
                        EXPECT_EQ(person, 3) << what;
                        SetStat(verb, tense, person, RightInARow, CorrectStreakLimit);
                    }
            for (const int use : {0, 1})
            {
                conjugation::PronominalMode = use;
                EXPECT_FALSE(EveryCardRetired()) << what << ", use " << use;
            }

            // Every number 0.6 draws the pronominal use, and person 4 in random order.
            SetRandomSource([] { return 0.6; });
            ResetSession();
            ShowNextCard();
            ASSERT_TRUE(window.Messages.empty()) << what;
            EXPECT_EQ(HistoryPronominal[1], 0) << what << ": asked in the plain use";
            std::vector<std::int32_t> codes = GradeUntilTheEnd(true);
            std::sort(codes.begin(), codes.end());
            const std::vector<std::int32_t> expected{10101, 10102, 10104, 10105, 10106,
                                                     10201, 10202, 10204, 10205, 10206};
            EXPECT_EQ(codes, expected) << what;

            // Now every card is retired, in both uses.
            EXPECT_TRUE(EveryCardRetired()) << what;
            window.Messages.clear();
            ResetSession();
            ShowNextCard();
            EXPECT_EQ(OnlyMessage(), SessionEndText(1)) << what;
        }
}

// With the limit on, the fixed order walks past every retired verb: in a set of 300 verbs whose
// first 250 are retired the last 50 are asked, and only a whole pass without a card ends it.
TEST_F(CardChoiceTest, FixedOrderOverALargeSetAsksTheVerbsAfterTheRetiredOnes)
{
    RandomOrder = false;
    ShowAllCards = false;
    CardsPerSession = 1000;
    CorrectStreakLimit = 1;
    const int model = lexicon::ConjugationModel(FindVerb(u"parler"));
    CardSetRecord set;
    for (int verb = 1; verb <= lexicon::VerbCount && set.GroupVerbs.size() <= 300; ++verb)
        if (lexicon::ConjugationModel(verb) == model)
            set.GroupVerbs.push_back(static_cast<std::int16_t>(verb));
    ASSERT_EQ(set.GroupVerbs.size(), 301u);
    set.GroupVerbCount = 300;
    set.GroupTenses.push_back(16); // one card a verb: the participe passé
    set.GroupTenseCount = 1;
    set.AskTenses = true;
    set.AskDefinitions = false;
    CardSet = set;
    for (int pos = 1; pos <= 250; ++pos)
        SetStat(set.GroupVerbs[pos], 16, ParticiplePerson, RightInARow, 1);

    ResetSession();
    ShowNextCard();
    ASSERT_TRUE(window.Messages.empty()) << Utf8(OnlyMessage());
    std::vector<std::int32_t> expected;
    for (int pos = 251; pos <= 300; ++pos)
        expected.push_back(CardCode(pos, 1, ParticiplePerson, ForwardDirection));
    EXPECT_EQ(GradeUntilTheEnd(true, 400), expected);
    // Past the last verb the pass starts again, finds nothing and gives up.
    EXPECT_EQ(OnlyMessage(), SessionEndText(1));
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Start");
}

TEST_F(CardChoiceTest, RandomOrderSkipsRetiredCardsAndEndsWhenAllAre)
{
    SetRandomSource([this] { return random(); });
    UseCardSet({u"parler", u"abaisser"}, {1}, true, true);
    const int parler = FindVerb(u"parler");
    const int abaisser = FindVerb(u"abaisser");
    RetireEveryCard(parler, {1});
    RetireEveryCard(abaisser, {1});
    SetStat(abaisser, 1, 4, RightInARow, 0); // one card left: nous abaissons

    ShowNextCard();
    ASSERT_TRUE(window.Messages.empty());
    EXPECT_EQ(ShownCode(), 20104);
    Grade(true);
    Grade(true);
    Grade(true);
    EXPECT_EQ(OnlyMessage(), SessionEndText(1));
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Start");
}

TEST_F(CardChoiceTest, ASetWithoutFormsEndsWithTheFinishedMessage)
{
    struct Case
    {
        const char* what;
        std::initializer_list<std::u16string_view> verbs;
        std::initializer_list<int> tenses;
        std::int16_t limit;
    };
    const Case cases[] = {
        {"no tenses, limit off", {u"parler"}, {}, 0},
        {"no tenses, limit on", {u"parler"}, {}, -1},
        {"no verbs", {}, {1, 2}, -1},
        {"only missing forms", {u"boumer"}, {16}, 0},
    };
    for (bool randomOrder : {true, false})
        for (const Case& c : cases)
        {
            window.Messages.clear();
            RandomOrder = randomOrder;
            LimitCorrectlyAnswered = c.limit;
            UseCardSet(c.verbs, c.tenses);
            if (c.tenses.size() == 1)
                CardSet.GroupTenses[1] = 0; // a tense number the reader would never let through
            ResetSession();
            ShowNextCard();
            EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(0))
                << c.what << (randomOrder ? ", random" : ", fixed");
            EXPECT_EQ(CardWindow.MainButtonCaption, u"Start") << c.what;
        }
}

TEST_F(CardChoiceTest, ASetWithoutCardKindsLoadsTheDefaultSet)
{
    for (bool randomOrder : {true, false})
    {
        window.Messages.clear();
        RandomOrder = randomOrder;
        UseCardSet({u"parler"}, {1}, false, false);
        ResetSession();
        ShowNextCard();
        ASSERT_EQ(window.Messages.size(), 1u);
        EXPECT_EQ(window.Messages[0].Text, UnexpectedError);
        EXPECT_TRUE(window.Messages[0].Exclamation);
        EXPECT_EQ(CardSet.GroupVerbCount, 65);
        EXPECT_EQ(CardSet.CardSetTitle, u"default.mrl");
        EXPECT_EQ(HistoryEntryCount(), 0);
        EXPECT_EQ(CardWindow.MainButtonCaption, u"Next Card");
    }
}

// The set that the fall-back replaces is saved first, as when another set is loaded, so the
// answers of this run are not lost with it.
TEST_F(CardChoiceTest, TheFallBackSavesTheSetItReplaces)
{
    const int parler = FindVerb(u"parler");
    UseCardSet({u"parler"}, {1}, false, false);
    CardSet.CardSetPath = TextFromPath(folder / "mine.mrl");
    CardSet.CardSetTitle = u"mine.mrl";
    SetStat(parler, 1, 2, RightAnswers, 4);
    ShowNextCard();
    ASSERT_EQ(OnlyMessage(), UnexpectedError);
    EXPECT_EQ(CardSet.CardSetTitle, u"default.mrl");

    ClearAllStats();
    CardSet.CardSetPath = TextFromPath(folder / "mine.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(CardSet.GroupVerbCount, 1);
    EXPECT_FALSE(CardSet.AskTenses);
    EXPECT_EQ(GetStat(parler, 1, 2, RightAnswers), 4);
}

TEST_F(CardChoiceTest, RandomDefinitionsOnlyWithoutAnyDefinitionEndsTheSession)
{
    UseCardSet({u"boumer", u"clore"}, {}, false, true);
    for (std::int16_t limit : {std::int16_t{-1}, std::int16_t{0}})
    {
        window.Messages.clear();
        LimitCorrectlyAnswered = limit;
        ResetSession();
        ShowNextCard();
        EXPECT_EQ(OnlyMessage(), FinishedWithAccuracy(0)) << "limit " << limit;
        EXPECT_EQ(CardSet.GroupVerbCount, 2) << "the set is kept";
    }
}

TEST_F(CardChoiceTest, RandomDrawsFollowTheirOrder)
{
    SetRandomSource([this] { return random(); });
    UseCardSet({u"parler", u"finir", u"abaisser"}, {1, 9}, true, true, true);

    // Direction, the kind die (1 in 4 * T: a definition), position, row.
    random.Script = {0.6, 0.1, 0.7, 0.2};
    ShowNextCard();
    EXPECT_EQ(ShownCode(), -30110);
    EXPECT_EQ(CardDirection, ReverseDirection);
    EXPECT_EQ(HistoryPronominal[1], 0);

    // Direction, kind die, then the engine choices, person, position and tense index.
    random.Script = {0.1, 0.9, 0.9, 0.0, 0.4, 0.5, 0.6};
    ShowNextCard();
    EXPECT_EQ(ShownCode(), 20203);
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "finir");
    EXPECT_EQ(conjugation::SpellingVariant, 0);
}

TEST_F(CardChoiceTest, AParticipleIsOneCardAndAsLikelyAsAnyOther)
{
    SetRandomSource([this] { return random(); });
    LimitCorrectlyAnswered = 0;
    UseCardSet({u"parler"}, {1, 8});
    std::map<std::int32_t, int> counts;
    for (int i = 0; i < 1400; ++i)
    {
        ShowNextCard();
        ++counts[ShownCode()];
        EXPECT_EQ(CardPerson == ParticiplePerson, ShownCode() == 10207) << ShownCode();
    }
    ASSERT_EQ(counts.size(), 7u);
    for (const auto& [code, count] : counts)
    {
        EXPECT_GT(count, 140) << code;
        EXPECT_LT(count, 260) << code;
    }
}

TEST_F(CardChoiceTest, PreviousCardShowsTheHistoryRevealedAndNextReturns)
{
    RandomOrder = false;
    UseCardSet({u"parler"}, {1});
    ShowNextCard();
    EXPECT_FALSE(CardWindow.PreviousCardEnabled);
    Grade(true);
    ASSERT_EQ(ShownCode(), 10102);
    EXPECT_TRUE(CardWindow.PreviousCardEnabled);

    ShowPreviousCard();
    EXPECT_EQ(HistoryPos, 1);
    EXPECT_EQ(ShownCode(), 10101);
    EXPECT_TRUE(CardWindow.NextCardEnabled);
    EXPECT_FALSE(CardWindow.PreviousCardEnabled) << "disabled on the first entry";
    EXPECT_FALSE(CardWindow.GradingVisible) << "a reviewed card is not graded";
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u) << "shown with its back at once";
    EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "je parle");
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Next Card");
    EXPECT_EQ(AskedCount, 1);

    // Next Card steps onto the last entry, which is asked again as a fresh front.
    AdvanceCard();
    EXPECT_EQ(HistoryPos, 2);
    EXPECT_EQ(ShownCode(), 10102);
    EXPECT_FALSE(CardWindow.NextCardEnabled);
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Show Other Side");
    EXPECT_EQ(HistoryEntryCount(), 2);
    Grade(true);
    EXPECT_EQ(AskedCount, 2);
    EXPECT_EQ(HistoryEntryCount(), 3);
    EXPECT_EQ(ShownCode(), 10103);
}

TEST_F(CardChoiceTest, ResetSessionStartsAfresh)
{
    RandomOrder = false;
    UseCardSet({u"parler"}, {1});
    ShowNextCard();
    Grade(true);
    ResetSession();
    EXPECT_EQ(HistoryEntryCount(), 0);
    EXPECT_EQ(HistoryPos, 0);
    EXPECT_EQ(RightCount, 0);
    EXPECT_EQ(AskedCount, 0);
    EXPECT_EQ(CardVerbPos, 1);
    EXPECT_EQ(CardTenseIndex, 1);
    EXPECT_EQ(CardPerson, 0);
    EXPECT_FALSE(CardWindow.NextCardEnabled);
    EXPECT_FALSE(CardWindow.PreviousCardEnabled);
    EXPECT_TRUE(CardWindow.MainButtonVisible);
    EXPECT_TRUE(CardWindow.Question.empty());
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Next Card");

    // While starting up the card window is left as it is.
    CardWindow.MainButtonVisible = false;
    CardWindow.Question = u"kept";
    StartingUp = true;
    ResetSession();
    EXPECT_FALSE(CardWindow.MainButtonVisible);
    EXPECT_EQ(CardWindow.Question, u"kept");
}

TEST(CardCodeTest, CodesCarryPositionTenseAndPerson)
{
    EXPECT_EQ(CardCode(3, 1, 10, ReverseDirection), -30110);
    EXPECT_EQ(CardCode(6468, 16, 7, ForwardDirection), 64681607);
    EXPECT_EQ(CardCode(1, 16, 6, ReverseDirection), -11606);
}

// ---- Turning a card over and counting its answer ----

namespace
{

// Typed answers, as the card window starts: random order off so that the card is known.
class CardAnswerTest : public CardTest
{
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        RandomOrder = false;
    }
};

// One step of the user on the card shown.
enum class Step
{
    Wrong,   // types a wrong answer and presses Enter
    Right,   // types the right answer and presses Enter
    Turn,    // clicks the main button without typing
    Yes,     // grades the card right
    No,      // grades it wrong
};

} // namespace

// Each judged answer counts once, in the status bar and in the store alike: a corrected answer
// checked again is a further one, a wrong one that is then graded is still one, and Enter after
// the session's end judges nothing.
TEST_F(CardAnswerTest, EachJudgedAnswerCountsOnceInTheStatusBarAndTheStore)
{
    struct Case
    {
        const char* what;
        bool query;
        std::vector<Step> steps;
        int asked, right;
        const char* accuracy;
        int storedRight, storedWrong;
        int correctBoxes;
    };
    using enum Step;
    const Case cases[] = {
        {"right at once", true, {Right}, 1, 1, "Correct: 100%", 1, 0, 1},
        {"wrong, then corrected", false, {Wrong, Right}, 2, 1, "Correct: 50%", 1, 1, 1},
        {"wrong twice, then right", false, {Wrong, Wrong, Right}, 3, 1, "Correct: 33%", 1, 2, 1},
        {"wrong, graded right", true, {Wrong, Yes}, 1, 1, "Correct: 100%", 1, 0, 0},
        {"wrong, graded wrong", true, {Wrong, No}, 1, 0, "Correct: 0%", 0, 1, 0},
        {"wrong, then corrected instead of graded", true, {Wrong, Right}, 2, 1, "Correct: 50%", 1, 1, 1},
        {"wrong twice, then graded", true, {Wrong, Wrong, Yes}, 2, 1, "Correct: 50%", 1, 1, 0},
        {"turned, graded right", true, {Turn, Yes}, 1, 1, "Correct: 100%", 1, 0, 0},
        {"turned, not queried", false, {Turn}, 1, 0, "Correct: 0%", 0, 1, 0},
        // The session ends with the right answer; Enter then finds no card to judge.
        {"right, then Enter after the end", true, {Right, Right, Wrong}, 1, 1, "Correct: 100%", 1, 0, 1},
    };
    const int aimer = FindVerb(u"aimer");
    for (const Case& c : cases)
    {
        ClearAllStats();
        window.Messages.clear();
        window.CorrectBoxes = 0;
        QueryIncorrectAnswers = c.query;
        UseCardSet({u"aimer"}, {16}); // one card: the participe passé "aimé"
        ResetSession();
        ShowNextCard();
        for (const Step step : c.steps)
            switch (step)
            {
            case Wrong:
            case Right:
                CardWindow.Answer = step == Right ? u"aimé" : u"aime";
                CheckTypedAnswer();
                if (step == Right)
                {
                    EXPECT_FALSE(CardWindow.GradingVisible) << c.what << ": a right answer settles the card";
                }
                break;
            case Turn:
                AdvanceCard();
                break;
            case Yes:
                ASSERT_TRUE(CardWindow.GradingVisible) << c.what;
                GradeAnswerRight();
                break;
            case No:
                ASSERT_TRUE(CardWindow.GradingVisible) << c.what;
                GradeAnswerWrong();
                break;
            }
        EXPECT_EQ(AskedCount, c.asked) << c.what;
        EXPECT_EQ(RightCount, c.right) << c.what;
        EXPECT_EQ(Utf8(CardWindow.AccuracyText), c.accuracy) << c.what;
        EXPECT_EQ(GetStat(aimer, 16, 7, RightAnswers), c.storedRight) << c.what;
        EXPECT_EQ(GetStat(aimer, 16, 7, WrongAnswers), c.storedWrong) << c.what;
        EXPECT_EQ(window.CorrectBoxes, c.correctBoxes) << c.what;
        if (c.right == 1)
        {
            // A right answer ends this one-card session.
            EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{SessionEndText(0)}) << c.what;
            EXPECT_EQ(CardWindow.MainButtonCaption, u"Start") << c.what;
        }
    }
}

// The judged-answer count stops at the largest 16-bit count; the right answers stop there too,
// so the accuracy stays what the answers make it.
TEST_F(CardAnswerTest, AnAnswerPastTheLargestCountLeavesTheCountAndTheAccuracyRight)
{
    struct Case
    {
        std::u16string_view typed;
        std::int16_t rightBefore;
        std::int16_t rightAfter;
        const char* accuracy;
    };
    const Case cases[] = {
        {u"aimé", 32767, 32767, "Correct: 100%"},
        {u"aimé", 16383, 16384, "Correct: 50%"},
        {u"aime", 16383, 16383, "Correct: 49%"},
    };
    for (const Case& c : cases)
    {
        QueryIncorrectAnswers = false;
        UseCardSet({u"aimer"}, {16});
        ResetSession();
        ShowNextCard();
        AskedCount = 32767;
        RightCount = c.rightBefore;
        CardWindow.Answer = c.typed;
        CheckTypedAnswer();
        const std::string what = Utf8(c.typed) + " after " + std::to_string(c.rightBefore) + " right";
        EXPECT_EQ(AskedCount, 32767) << what;
        EXPECT_EQ(RightCount, c.rightAfter) << what;
        EXPECT_EQ(Utf8(CardWindow.AccuracyText), c.accuracy) << what;
    }
}

TEST_F(CardAnswerTest, ARightTypedAnswerIsCountedAndMovesOn)
{
    UseCardSet({u"aimer"}, {1});
    ShowNextCard();
    CardWindow.Answer = u"aime";
    CheckTypedAnswer();

    const int aimer = FindVerb(u"aimer");
    EXPECT_EQ(window.CorrectBoxes, 1);
    EXPECT_EQ(AskedCount, 1);
    EXPECT_EQ(RightCount, 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, RightAnswers), 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, RightInARow), 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, WrongAnswers), 0);
    // The next card is already up, with an empty box.
    EXPECT_EQ(HistoryEntryCount(), 2);
    EXPECT_EQ(ShownCode(), 10102);
    EXPECT_EQ(CardWindow.Answer, u"");
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Show Other Side");
    EXPECT_TRUE(CardWindow.MainButtonEnabled);
}

TEST_F(CardAnswerTest, AWrongAnswerPrintsTheRightFormAndAsksForGrading)
{
    UseCardSet({u"aimer"}, {1});
    const int aimer = FindVerb(u"aimer");
    SetStat(aimer, 1, 1, RightInARow, 2);
    ShowNextCard();
    CardWindow.Answer = u"aimes";
    CheckTypedAnswer();
    EXPECT_TRUE(CardWindow.GradingVisible);
    EXPECT_FALSE(CardWindow.MainButtonVisible);
    EXPECT_FALSE(CardWindow.PreviousCardEnabled);
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
    EXPECT_EQ(CardWindow.BackPrints[0], (BackPrint{u"j'aime", true, false, BackPrintPlace::UnderPronounLabel}));
    EXPECT_EQ(GetStat(aimer, 1, 1, WrongAnswers), 0) << "nothing recorded before the grading";
    GradeAnswerRight();
    EXPECT_EQ(GetStat(aimer, 1, 1, RightInARow), 3);
    EXPECT_FALSE(CardWindow.GradingVisible);
    EXPECT_TRUE(CardWindow.MainButtonVisible);
    EXPECT_EQ(ShownCode(), 10102);
}

TEST_F(CardAnswerTest, GradingWrongResetsTheRun)
{
    UseCardSet({u"aimer"}, {1});
    InputAnswers = false;
    const int aimer = FindVerb(u"aimer");
    SetStat(aimer, 1, 3, RightInARow, 2);
    ShowCard(1, 1, 3);
    RevealCard();
    ASSERT_TRUE(CardWindow.GradingVisible);
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
    EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "il aime");
    EXPECT_TRUE(CardWindow.BackPrints[0].Bold);
    GradeAnswerWrong();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_EQ(RightCount, 0);
    EXPECT_EQ(GetStat(aimer, 1, 3, WrongAnswers), 1);
    EXPECT_EQ(GetStat(aimer, 1, 3, RightInARow), 0);
}

TEST_F(CardAnswerTest, DefinitionAnswersCountInTheDefinitionSlot)
{
    UseCardSet({u"abaisser"}, {});
    const int abaisser = FindVerb(u"abaisser");

    // Forward: the definition is shown and graded; a set without tenses counts too.
    ShowCard(1, 1, DefinitionPerson);
    RevealCard();
    EXPECT_EQ(CardWindow.AnswerText, lexicon::Definitions[1][abaisser]);
    EXPECT_TRUE(CardWindow.AnswerTextVisible);
    ASSERT_TRUE(CardWindow.GradingVisible);
    GradeAnswerRight();
    EXPECT_EQ(GetStat(abaisser, DefinitionTenseSlot, 6, RightAnswers), 1);
}

// A typed reverse definition card in the pronominal use expects the pronominal infinitive, with
// the pronoun the verb's own forms take ("je m'habille"); a wrong answer shows it and is graded.
TEST_F(CardAnswerTest, AReverseDefinitionCardExpectsThePronominalInfinitiveItsFormsUse)
{
    struct Case
    {
        std::u16string_view verb;
        std::u16string_view typed;
        bool right;
    };
    const Case cases[] = {
        {u"abaisser", u"s'abaisser", true},
        {u"abaisser", u"abaisser", false},
        {u"habiller", u"s'habiller", true},
        {u"habiller", u"se habiller", false},
    };
    for (const Case& c : cases)
    {
        const std::string what = Utf8(c.typed);
        ClearAllStats();
        CardWindow = CardWindowState{};
        ResetSession();
        UseCardSet({c.verb}, {});
        const int verb = FindVerb(c.verb);
        ShowCard(1, 1, DefinitionPerson, ReverseDirection, 1);
        CardWindow.Answer = c.typed;
        RevealCard();
        if (!c.right)
        {
            ASSERT_EQ(CardWindow.BackPrints.size(), 1u) << what;
            EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "s'" + Utf8(c.verb)) << what;
            GradeAnswerWrong();
        }
        // The card counts in the verb's one definition row, which either person slot names.
        EXPECT_EQ(GetStat(verb, DefinitionTenseSlot, DefinitionPerson, RightAnswers), c.right ? 1 : 0)
            << what;
        EXPECT_EQ(GetStat(verb, DefinitionTenseSlot, 6, WrongAnswers), c.right ? 0 : 1) << what;
    }
}

TEST_F(CardAnswerTest, TheAnswerBoxTakesTheFocusExceptWhileStartingUp)
{
    UseCardSet({u"aimer", u"abaisser"}, {1});
    ShowCard(1, 1, 1);
    EXPECT_TRUE(CardWindow.AnswerBoxVisible);
    EXPECT_TRUE(CardWindow.AnswerBoxAfterPrefix);
    EXPECT_TRUE(CardWindow.PronounPrefixVisible);
    EXPECT_TRUE(CardWindow.PronounLabelPlaced);
    EXPECT_TRUE(CardWindow.AnswerBoxWantsFocus);

    CardWindow.AnswerBoxWantsFocus = false;
    StartingUp = true;
    ShowCard(2, 1, DefinitionPerson, ReverseDirection, 1);
    EXPECT_TRUE(CardWindow.AnswerBoxVisible);
    EXPECT_FALSE(CardWindow.AnswerBoxAfterPrefix);
    EXPECT_FALSE(CardWindow.PronounPrefixVisible);
    EXPECT_FALSE(CardWindow.AnswerBoxWantsFocus) << "no focus while starting up";
    StartingUp = false;

    InputAnswers = false;
    ShowCard(1, 1, 3);
    EXPECT_FALSE(CardWindow.AnswerBoxVisible);
    EXPECT_FALSE(CardWindow.PronounPrefixVisible);
}

TEST_F(CardAnswerTest, NothingIsCountedWhileReviewingOrWithoutStatistics)
{
    UseCardSet({u"aimer"}, {1});
    const int aimer = FindVerb(u"aimer");

    CardWindow.NextCardEnabled = true; // reviewing
    ShowCard(1, 1, 1);
    CardWindow.Answer = u"aime";
    RevealCard();
    EXPECT_EQ(window.CorrectBoxes, 1);
    EXPECT_EQ(AskedCount, 0);
    EXPECT_EQ(RightCount, 0);
    EXPECT_EQ(GetStat(aimer, 1, 1, RightAnswers), 0);
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Next Card") << "a reviewed conjugation card stays";
    CardWindow.NextCardEnabled = false;

    KeepStatistics = false;
    ShowCard(1, 1, 2);
    CardWindow.Answer = u"aime";
    RevealCard();
    EXPECT_EQ(AskedCount, 0);
    EXPECT_FALSE(CardWindow.GradingVisible);
    EXPECT_EQ(GetStat(aimer, 1, 2, WrongAnswers), 0);
    EXPECT_FALSE(CardWindow.AccuracyVisible);
}

TEST_F(CardAnswerTest, StatusBar)
{
    ShowAllCards = false;
    CardsPerSession = 20;
    CardHistory.assign(4, 1); // three cards
    FrontShown = false;
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "17 Cards Remaining");
    EXPECT_EQ(Utf8(CardWindow.CompletedText), "3 Cards Completed");
    EXPECT_EQ(Utf8(CardWindow.AccuracyText), "Correct: 0%");

    CardHistory.push_back(1); // the fourth card's front
    FrontShown = true;
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "17 Cards Remaining");
    EXPECT_EQ(Utf8(CardWindow.CompletedText), "3 Cards Completed");

    // While a card is chosen its entry is already in the history.
    FrontShown = false;
    UpdateStatusBar(1);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "17 Cards Remaining");
    EXPECT_EQ(Utf8(CardWindow.CompletedText), "3 Cards Completed");

    RightCount = 2;
    AskedCount = 3;
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.AccuracyText), "Correct: 66%");

    CardsPerSession = 2;
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "0 Cards Remaining") << "never below zero";

    ShowAllCards = true;
    UpdateStatusBar(0);
    EXPECT_EQ(Utf8(CardWindow.RemainingText), "All Cards Remaining");
}

TEST_F(CardAnswerTest, SessionEndTexts)
{
    CorrectStreakLimit = 3;
    EXPECT_EQ(
        Utf8(SessionEndText(1)),
        "You have answered all the Memorel cards in this group correctly 3 times in a row.  To use this "
        "group again either clear the stats, raise the Limit Correctly Answered Cards number, or set Limit "
        "Correctly Answered Cards to No.");
    AskedCount = 0;
    EXPECT_EQ(Utf8(SessionEndText(0)), "You have finished this group of cards with an accuracy of 0%.");
    AskedCount = 3;
    RightCount = 2;
    EXPECT_EQ(Utf8(SessionEndText(0)), "You have finished this group of cards with an accuracy of 66%.");
    KeepStatistics = false;
    EXPECT_EQ(Utf8(SessionEndText(0)), "You have finished this group of cards.");
}
