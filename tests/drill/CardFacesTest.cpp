// The card texts (forms, descriptions, pronoun prefixes, pronominal infinitives, masked
// definitions), turning a card over with its right, wrong and grading paths, the status bar
// and the closing messages.
#include "drill/CardFaces.h"

#include "CardTestSupport.h"

using namespace drill;
using cardtest::CardTest;
using cardtest::Utf8;
using cardtest::FindVerb;

namespace
{

class CardFacesTest : public CardTest
{
};

} // namespace

TEST_F(CardFacesTest, GetConjugatedFormReadsTheCellOfEachDrillTense)
{
    struct Case
    {
        const char16_t* verb;
        int tense;
        int person;
        const char16_t* form;
    };
    const Case cases[] = {
        {u"parler", 1, 1, u"je parle"},
        {u"parler", 2, 4, u"nous parlions"},
        {u"parler", 3, 6, u"ils parlèrent"},
        {u"parler", 4, 2, u"tu parleras"},
        {u"parler", 5, 1, u"je parlerais"}, // the conditionnel is the engine's last block
        {u"parler", 6, 3, u"qu'il parle"},
        {u"parler", 7, 5, u"que vous parlassiez"},
        {u"parler", 8, 4, u"parlant"}, // the participles ignore the person
        {u"parler", 9, 1, u"j'ai parlé"},
        {u"parler", 10, 6, u"ils avaient parlé"},
        {u"parler", 11, 3, u"il eut parlé"},
        {u"parler", 12, 4, u"nous aurons parlé"},
        {u"parler", 13, 2, u"tu aurais parlé"},
        {u"parler", 14, 1, u"que j'aie parlé"},
        {u"parler", 15, 6, u"qu'ils eussent parlé"},
        {u"parler", 16, 1, u"parlé"},
        {u"parler", 0, 1, u""},
        {u"parler", 17, 1, u""},
        {u"parler", 1, 0, u""},
        {u"parler", 1, 7, u""},
        {u"aller", 9, 4, u"nous sommes allés"},
        {u"boumer", 1, 3, u"ça boume"},
        {u"boumer", 1, 1, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(c.verb), c.tense, c.person)), Utf8(c.form))
            << Utf8(c.verb) << " tense " << c.tense << " person " << c.person;

    EXPECT_EQ(GetConjugatedForm(0, 1, 1), u"");
    EXPECT_EQ(GetConjugatedForm(lexicon::VerbCount + 1, 1, 1), u"");

    conjugation::PronominalMode = 1;
    EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(u"laver"), 9, 1)), "je me suis lavé");
    // A verb without a pronominal use is conjugated plainly, and the card reads that back.
    EXPECT_EQ(Utf8(GetConjugatedForm(FindVerb(u"finir"), 1, 1)), "je finis");
    EXPECT_EQ(conjugation::PronominalMode, 0);
}

TEST_F(CardFacesTest, DescribeForm)
{
    struct Case
    {
        int tense;
        int person;
        const char16_t* text;
    };
    const Case cases[] = {
        {1, 1, u"la première personne du singulier du présent de l'indicatif"},
        {4, 6, u"la troisième personne du pluriel du futur"},
        {5, 2, u"la seconde personne du singulier du conditionnel"},
        {14, 4, u"la première personne du pluriel du passé du subjonctif"},
        {15, 5, u"la seconde personne du pluriel du plus-que-parfait du subjonctif"},
        {16, 7, u"le participe passé"},
        {8, 7, u"le participe présent"},
        {10, 3, u"la troisième personne du singulier du plus-que-parfait de l'indicatif"},
        {17, 3, u"la troisième personne du singulier "},
        {2, 0, u"de l'imparfait de l'indicatif"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(DescribeForm(c.tense, c.person)), Utf8(c.text)) << c.tense << "/" << c.person;
}

TEST_F(CardFacesTest, PronounPrefixOfAForm)
{
    struct Case
    {
        const char16_t* form;
        int tense;
        int person;
        const char16_t* prefix;
    };
    const Case cases[] = {
        {u"j'aime", 1, 1, u"j'"},
        {u"je me lave", 1, 1, u"je "},
        {u"que j'aime", 6, 1, u"que j'"},
        {u"que je me lave", 7, 1, u"que je "},
        {u"que j'aie aimé", 14, 1, u"que j'"},
        {u"tu aimes", 1, 2, u"tu "},
        {u"il aime", 2, 3, u"il "},
        {u"qu'il aime", 6, 3, u"qu'il "},
        {u"que nous aimions", 6, 4, u"que nous "},
        {u"que vous eussiez aimé", 15, 5, u"que vous "},
        {u"qu'ils aiment", 6, 6, u"qu'ils "},
        {u"ça boume", 1, 3, u"ça "},
        {u"ça a boumé", 9, 3, u"ça "},
        {u"que ça boume", 6, 3, u"que ça "},
        {u"aimé", 16, 7, u""},
        {u"aimant", 8, 7, u""},
        {u"", 1, 1, u"j'"},
        {u"q", 6, 1, u"que j'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(PronounPrefixOf(c.form, c.tense, c.person)), Utf8(c.prefix)) << Utf8(c.form);
}

TEST_F(CardFacesTest, GetPronominalInfinitive)
{
    struct Case
    {
        const char16_t* verb;
        const char16_t* text;
    };
    const Case cases[] = {
        {u"abaisser", u"s'abaisser"},
        {u"écrier", u"s'écrier"},
        {u"ôter", u"s'ôter"},
        {u"habiller", u"s'habiller"},
        {u"hâter", u"se hâter"},
        {u"lever", u"se lever"},
        // Conjugated with "s'en" ("je m'en vais", "il s'en faut"), as their definitions name them.
        {u"aller", u"s'en aller"},
        {u"falloir", u"s'en falloir"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(GetPronominalInfinitive(FindVerb(c.verb))), Utf8(c.text));
    EXPECT_EQ(GetPronominalInfinitive(0), u"se ");
}

TEST_F(CardFacesTest, MaskDefinitionBlanksEveryNamingOfTheVerb)
{
    EXPECT_EQ(Utf8(MaskDefinition(FindVerb(u"cesser"), 1)),
              "to stop, to cease, to end, (... de faire) to stop doing, (faire ...) to put a stop to");
    EXPECT_EQ(Utf8(MaskDefinition(FindVerb(u"abaisser"), 2)),
              "to be lowered,(sail or curtain) to fall, (eyelids) to droop, (s'... à) to stoop to");
    const int finir = FindVerb(u"finir");
    EXPECT_EQ(MaskDefinition(finir, 1), lexicon::Definitions[1][finir]);
    EXPECT_EQ(MaskDefinition(finir, 2), u"");
    EXPECT_EQ(MaskDefinition(finir, 3), u"");
    EXPECT_EQ(MaskDefinition(0, 1), u"");
}

TEST_F(CardFacesTest, FrontFaces)
{
    UseCardSet({u"aimer", u"abaisser"}, {1, 16});

    ShowCard(1, 1, 1);
    EXPECT_EQ(Utf8(CardWindow.Question),
              "Quelle est la première personne du singulier du présent de l'indicatif du verbe:");
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "aimer");
    EXPECT_EQ(Utf8(CardWindow.PronounPrefix), "j'");
    EXPECT_TRUE(CardWindow.PronounPrefixVisible);
    EXPECT_TRUE(CardWindow.AnswerBoxVisible);
    EXPECT_TRUE(CardWindow.AnswerBoxAfterPrefix);
    EXPECT_TRUE(CardWindow.AnswerBoxWantsFocus);

    ShowCard(1, 2, 7);
    EXPECT_EQ(Utf8(CardWindow.Question), "Quel est le participe passé du verbe:");
    EXPECT_EQ(CardWindow.PronounPrefix, u"");

    ShowCard(2, 1, 4, ReverseDirection, 1);
    EXPECT_EQ(Utf8(CardWindow.Question), "Quel est le temps du verbe:");
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "nous nous abaissons");

    ShowCard(2, 1, DefinitionPerson, ForwardDirection, 1);
    EXPECT_EQ(Utf8(CardWindow.Question), "Quelle est la définition du verbe:");
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "s'abaisser");

    StartingUp = true;
    ShowCard(2, 1, DefinitionPerson, ReverseDirection, 1);
    EXPECT_EQ(Utf8(CardWindow.Question), "Quel est le verbe de la définition d'anglais:");
    EXPECT_TRUE(CardWindow.MaskedDefinitionVisible);
    EXPECT_EQ(CardWindow.MaskedDefinition, MaskDefinition(FindVerb(u"abaisser"), 2));
    EXPECT_TRUE(CardWindow.AnswerBoxVisible);
    EXPECT_FALSE(CardWindow.AnswerBoxAfterPrefix);
    EXPECT_FALSE(CardWindow.AnswerBoxWantsFocus) << "no focus while starting up";
    StartingUp = false;

    InputAnswers = false;
    ShowCard(1, 1, 3);
    EXPECT_FALSE(CardWindow.AnswerBoxVisible);
    EXPECT_FALSE(CardWindow.PronounPrefixVisible);
}

TEST_F(CardFacesTest, TypedAnswersAreComparedExactly)
{
    UseCardSet({u"aimer"}, {1, 6});
    struct Case
    {
        int tenseIndex;
        int person;
        const char16_t* typed;
        bool right;
    };
    const Case cases[] = {
        {1, 1, u"aime", true},   {1, 1, u"Aime", false},   {1, 1, u"aime ", false},
        {1, 1, u" aime", false}, {2, 3, u"aime", true},    {2, 1, u"aime", true},
        {1, 4, u"aimons", true}, {1, 4, u"aimôns", false}, {1, 6, u"", false},
    };
    for (const Case& c : cases)
    {
        ResetSession();
        ClearAllStats();
        CorrectAnswerDisplay = true;
        window.CorrectBoxes = 0;
        ShowCard(1, c.tenseIndex, c.person);
        CardWindow.Answer = c.typed;
        RevealCard();
        EXPECT_EQ(window.CorrectBoxes, c.right ? 1 : 0) << Utf8(c.typed);
        EXPECT_EQ(RightCount, c.right ? 1 : 0) << Utf8(c.typed);
        EXPECT_EQ(AskedCount, 1) << Utf8(c.typed);
        if (!c.right)
        {
            ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
            EXPECT_TRUE(CardWindow.BackPrints[0].Red);
            EXPECT_EQ(CardWindow.BackPrints[0].Place, BackPrintPlace::UnderPronounLabel);
            EXPECT_EQ(CardWindow.BackPrints[0].Text,
                      GetConjugatedForm(FindVerb(u"aimer"), GroupTenseAt(c.tenseIndex), c.person));
        }
    }
}

TEST_F(CardFacesTest, ARightTypedAnswerIsCountedAndMovesOn)
{
    UseCardSet({u"aimer"}, {1});
    ShowCard(1, 1, 1);
    CardWindow.Answer = u"aime";
    RevealCard();

    const int aimer = FindVerb(u"aimer");
    EXPECT_EQ(window.CorrectBoxes, 1);
    EXPECT_EQ(AskedCount, 1);
    EXPECT_EQ(RightCount, 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, RightAnswers), 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, RightInARow), 1);
    EXPECT_EQ(GetStat(aimer, 1, 1, WrongAnswers), 0);
    // The next card is already up.
    EXPECT_EQ(HistoryEntryCount(), 2);
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Show Other Side");
    EXPECT_TRUE(CardWindow.MainButtonEnabled);
}

TEST_F(CardFacesTest, AWrongTypedAnswerIsCountedOnceWhetherGradedOrCheckedAgain)
{
    UseCardSet({u"aimer"}, {1});
    const int aimer = FindVerb(u"aimer");
    SetStat(aimer, 1, 2, RightInARow, 2);

    // Queried: the grading question comes up and the card is one asked answer.
    ShowCard(1, 1, 2);
    CardWindow.Answer = u"aime";
    RevealCard();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_TRUE(CardWindow.GradingVisible);
    EXPECT_FALSE(CardWindow.MainButtonVisible);
    EXPECT_FALSE(CardWindow.PreviousCardEnabled);
    EXPECT_EQ(GetStat(aimer, 1, 2, WrongAnswers), 0) << "nothing recorded before the grading";
    GradeAnswerRight();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_EQ(RightCount, 1);
    EXPECT_EQ(GetStat(aimer, 1, 2, RightInARow), 3);
    EXPECT_FALSE(CardWindow.GradingVisible);
    EXPECT_TRUE(CardWindow.MainButtonVisible);

    // Not queried: recorded wrong at once; a corrected answer checked again with Enter is
    // right, still one asked card.
    ResetSession();
    QueryIncorrectAnswers = false;
    ShowCard(1, 1, 2);
    CardWindow.Answer = u"aime";
    RevealCard();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_FALSE(CardWindow.GradingVisible);
    EXPECT_EQ(GetStat(aimer, 1, 2, WrongAnswers), 1);
    EXPECT_EQ(GetStat(aimer, 1, 2, RightInARow), 0);
    EXPECT_EQ(CardWindow.MainButtonCaption, u"Next Card");
    CardWindow.Answer = u"aimes";
    RevealCard();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_EQ(RightCount, 1);
    EXPECT_EQ(GetStat(aimer, 1, 2, RightAnswers), 2);

    // A right answer typed while the grading question is up settles the card and takes the
    // question down.
    ResetSession();
    QueryIncorrectAnswers = true;
    ShowCard(1, 1, 4);
    CardWindow.Answer = u"aimez";
    RevealCard();
    ASSERT_TRUE(CardWindow.GradingVisible);
    CardWindow.Answer = u"aimons";
    RevealCard();
    EXPECT_EQ(AskedCount, 1);
    EXPECT_FALSE(CardWindow.GradingVisible);
    EXPECT_TRUE(CardWindow.MainButtonVisible);
}

TEST_F(CardFacesTest, GradingWrongResetsTheRun)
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

TEST_F(CardFacesTest, AnImpersonalCaFormCanBeAnsweredRight)
{
    UseCardSet({u"boumer"}, {1, 6});
    ShowCard(1, 1, 3);
    EXPECT_EQ(Utf8(CardWindow.PronounPrefix), "ça ");
    CardWindow.Answer = u"boume";
    RevealCard();
    EXPECT_EQ(RightCount, 1);

    ShowCard(1, 2, 3);
    EXPECT_EQ(Utf8(CardWindow.PronounPrefix), "que ça ");
    CardWindow.Answer = u"boume";
    RevealCard();
    EXPECT_EQ(RightCount, 2);
}

TEST_F(CardFacesTest, DefinitionCards)
{
    UseCardSet({u"abaisser"}, {});
    const int abaisser = FindVerb(u"abaisser");

    // Forward: the definition is shown and graded.
    ShowCard(1, 1, DefinitionPerson);
    RevealCard();
    EXPECT_EQ(CardWindow.AnswerText, lexicon::Definitions[1][abaisser]);
    EXPECT_TRUE(CardWindow.AnswerTextVisible);
    EXPECT_TRUE(CardWindow.GradingVisible);
    GradeAnswerRight();
    EXPECT_EQ(GetStat(abaisser, DefinitionTenseSlot, 6, RightAnswers), 1)
        << "a set without tenses counts too";

    // Reverse, typed: the card's word, here the pronominal one.
    ShowCard(1, 1, DefinitionPerson, ReverseDirection, 1);
    CardWindow.Answer = u"abaisser";
    RevealCard();
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
    EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "s'abaisser");
    EXPECT_EQ(CardWindow.BackPrints[0].Place, BackPrintPlace::UnderAnswerBox);
    GradeAnswerWrong();
    EXPECT_EQ(GetStat(abaisser, 17, 10, WrongAnswers), 1);

    ShowCard(1, 1, DefinitionPerson, ReverseDirection, 1);
    CardWindow.Answer = u"s'abaisser";
    RevealCard();
    EXPECT_EQ(GetStat(abaisser, 17, 6, RightAnswers), 2);
}

TEST_F(CardFacesTest, AReverseDefinitionCardExpectsThePronominalInfinitiveItsFormsUse)
{
    UseCardSet({u"habiller"}, {});
    const int habiller = FindVerb(u"habiller");
    ShowCard(1, 1, DefinitionPerson, ReverseDirection, 1);
    ASSERT_EQ(Utf8(GetConjugatedForm(habiller, 1, 1)), "je m'habille");
    CardWindow.Answer = u"s'habiller";
    RevealCard();
    EXPECT_EQ(GetStat(habiller, DefinitionTenseSlot, 6, RightAnswers), 1);

    ShowCard(1, 1, DefinitionPerson, ReverseDirection, 1);
    CardWindow.Answer = u"se habiller";
    RevealCard();
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
    EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "s'habiller");
    GradeAnswerWrong();
    EXPECT_EQ(GetStat(habiller, DefinitionTenseSlot, 6, WrongAnswers), 1);
}

TEST_F(CardFacesTest, AReverseCardListsEveryTenseOfTheSetWithTheSameForm)
{
    UseCardSet({u"finir"}, {1, 2, 3});
    ShowCard(1, 1, 3, ReverseDirection);
    EXPECT_EQ(Utf8(CardWindow.FrontWord), "il finit");
    RevealCard();
    EXPECT_EQ(Utf8(CardWindow.AnswerText), "la troisième personne du singulier du présent de l'indicatif, or "
                                           "la troisième personne du singulier du passé simple du verbe:");
    EXPECT_EQ(CardWindow.AnswerTextPlace, Label4Place::AboveWord);
    ASSERT_EQ(CardWindow.BackPrints.size(), 1u);
    EXPECT_EQ(Utf8(CardWindow.BackPrints[0].Text), "finir");
    EXPECT_EQ(CardWindow.BackPrints[0].Place, BackPrintPlace::UnderLabel4);
    EXPECT_TRUE(CardWindow.GradingVisible);

    UseCardSet({u"finir"}, {1, 16});
    ShowCard(1, 2, 7, ReverseDirection);
    RevealCard();
    EXPECT_EQ(Utf8(CardWindow.AnswerText), "le participe passé du verbe:");
}

TEST_F(CardFacesTest, NothingIsCountedWhileReviewingOrWithoutStatistics)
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

TEST_F(CardFacesTest, StatusBar)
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

TEST_F(CardFacesTest, SessionEndTexts)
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
