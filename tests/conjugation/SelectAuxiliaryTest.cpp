// Auxiliary selection against a set of buttons that behaves like the main window's: the
// pronominal button, the override command, the choice buttons and the hand-over after a press.
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace conjugation;
using enginetest::FindVerb;
using enginetest::RecordingButtons;
using enginetest::ScopedButtons;
using enginetest::ScopedUsageClass;
using enginetest::Utf8;

namespace
{

void Show(const std::u16string& infinitive, int pronominal, int choice)
{
    CurrentVerb = FindVerb(infinitive);
    ASSERT_NE(CurrentVerb, 0) << Utf8(infinitive);
    PronominalMode = pronominal;
    AuxiliaryChoice = choice;
    ConjugateVerb();
}

} // namespace

TEST(SelectAuxiliaryTest, AVerbWithoutPronominalUseResetsTheModeAndTheButtons)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    Show(u"abaisser", 1, 0);
    EXPECT_TRUE(buttons.pronominalDown);
    Show(u"abdiquer", 1, 0); // usage class 0
    EXPECT_EQ(PronominalMode, 0);
    EXPECT_FALSE(buttons.pronominalEnabled);
    EXPECT_TRUE(buttons.overrideEnabled);
    EXPECT_FALSE(buttons.choiceEnabled[0]);
    EXPECT_FALSE(buttons.choiceEnabled[1]);
    EXPECT_EQ(buttons.pictures[0], ChoicePicture::None);
    EXPECT_EQ(buttons.pictures[1], ChoicePicture::None);
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'abdique");
}

TEST(SelectAuxiliaryTest, SettingThePronominalButtonDoesNotToggleTheMode)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    Show(u"abaisser", 1, 0);
    EXPECT_TRUE(buttons.pronominalEnabled);
    EXPECT_TRUE(buttons.pronominalDown);
    EXPECT_FALSE(buttons.overrideEnabled);
    EXPECT_EQ(buttons.events, std::vector<std::string>{"toggle ignored"});
    EXPECT_EQ(SettingPronominalButton, 0);
    EXPECT_EQ(PronominalMode, 1);
    EXPECT_EQ(Utf8(CompoundForms[1]), "je me suis abaissé");
}

TEST(SelectAuxiliaryTest, AClassOneVerbPressesTheStoredChoiceAndHandsOver)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    Show(u"accoucher", 0, 1);
    EXPECT_EQ(buttons.events, std::vector<std::string>{"press second"});
    EXPECT_EQ(buttons.redraws, 1);
    EXPECT_EQ(AuxiliaryChoice, 1);
    EXPECT_EQ(buttons.pictures[0], ChoicePicture::A);
    EXPECT_EQ(buttons.pictures[1], ChoicePicture::E);
    EXPECT_EQ(Utf8(CompoundForms[1]), "je suis accouché");
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'accouche");
    const auto nested = SimpleForms;
    const auto nestedCompound = CompoundForms;

    // The button is down now: a second redraw presses nothing and gives the same tables.
    ConjugateVerb();
    EXPECT_EQ(buttons.redraws, 1);
    EXPECT_EQ(SimpleForms, nested);
    EXPECT_EQ(CompoundForms, nestedCompound);
    for (int cell = 0; cell <= 15; ++cell)
        EXPECT_EQ(FormRestrictions[cell], 0);

    // The user's other choice: the avoir table.
    buttons.PressChoice(ChoiceButton::First);
    EXPECT_EQ(AuxiliaryChoice, 0);
    EXPECT_EQ(Utf8(CompoundForms[1]), "j'ai accouché");
}

TEST(SelectAuxiliaryTest, AnAuxiliaryPressAfterASpellingVerbKeepsTheUsersSpelling)
{
    // "é" on apparaître, "i" on payer, then both again: the auxiliary press for apparaître must
    // store the auxiliary choice, not flip payer's spelling to "y".
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    SpellingVariant = 0;
    Show(u"apparaître", 0, 1);
    EXPECT_EQ(Utf8(CompoundForms[1]), "je suis apparu");
    Show(u"payer", 0, 1);
    EXPECT_EQ(ChoiceButtonTarget, 1);
    EXPECT_EQ(Utf8(SimpleForms[1]), "je paie");

    buttons.events.clear();
    Show(u"apparaître", 0, 1);
    EXPECT_EQ(buttons.events, std::vector<std::string>{"press second"});
    EXPECT_EQ(AuxiliaryChoice, 1);
    EXPECT_EQ(SpellingVariant, 0);
    EXPECT_EQ(Utf8(CompoundForms[1]), "je suis apparu");
    Show(u"payer", 0, 1);
    EXPECT_EQ(SpellingVariant, 0);
    EXPECT_EQ(Utf8(SimpleForms[1]), "je paie");
    EXPECT_TRUE(buttons.choiceDown[0]);
}

TEST(SelectAuxiliaryTest, TwoConstructionVerbsHaveNoChoiceInThePronominalUse)
{
    // se monter, se convenir: être whatever the choice, so the buttons are off and blank.
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    for (const char16_t* infinitive : {u"monter", u"convenir"})
    {
        Show(infinitive, 0, 1);
        EXPECT_TRUE(buttons.choiceEnabled[0] && buttons.choiceEnabled[1]) << Utf8(infinitive);
        EXPECT_EQ(buttons.pictures[1], ChoicePicture::E);
        buttons.events.clear();
        const int redraws = buttons.redraws;
        Show(infinitive, 1, 0);
        EXPECT_FALSE(buttons.choiceEnabled[0] || buttons.choiceEnabled[1]) << Utf8(infinitive);
        EXPECT_EQ(buttons.pictures[0], ChoicePicture::None);
        EXPECT_EQ(buttons.pictures[1], ChoicePicture::None);
        for (const std::string& event : buttons.events)
            EXPECT_EQ(event.find("press"), std::string::npos) << event;
        EXPECT_EQ(buttons.redraws, redraws);
    }
}

TEST(SelectAuxiliaryTest, AnyNonZeroPronominalModeIsThePronominalUse)
{
    const ScopedUsageClass likePouvoir(FindVerb(u"abaisser"), 14);
    for (const char16_t* infinitive : {u"abaisser", u"laver", u"convenir", u"falloir"})
    {
        Show(infinitive, 1, 0);
        const auto simple = SimpleForms;
        const auto compound = CompoundForms;
        for (int mode : {2, -1})
        {
            Show(infinitive, mode, 0);
            EXPECT_EQ(SimpleForms, simple) << Utf8(infinitive) << " " << mode;
            EXPECT_EQ(CompoundForms, compound) << Utf8(infinitive) << " " << mode;
        }
    }
}

TEST(SelectAuxiliaryTest, ClassFourteenChoosesBetweenCaAndIl)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    const ScopedUsageClass likePouvoir(FindVerb(u"abaisser"), 14);

    Show(u"abaisser", 0, 0);
    EXPECT_FALSE(buttons.choiceEnabled[0]);
    EXPECT_EQ(buttons.pictures[0], ChoicePicture::None);
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'abaisse");

    Show(u"abaisser", 1, 0);
    EXPECT_EQ(buttons.pictures[0], ChoicePicture::Ca);
    EXPECT_EQ(buttons.pictures[1], ChoicePicture::Il);
    EXPECT_EQ(Utf8(SimpleForms[1]), "");
    EXPECT_EQ(Utf8(SimpleForms[3]), "ça s'abaisse");
    EXPECT_EQ(Utf8(SimpleForms[27]), "que ça s'abaisse");

    buttons.PressChoice(ChoiceButton::Second);
    EXPECT_EQ(AuxiliaryChoice, 1);
    EXPECT_EQ(Utf8(SimpleForms[3]), "il s'abaisse");
    EXPECT_EQ(Utf8(SimpleForms[6]), "");
}

TEST(SelectAuxiliaryTest, AdvenirAndAgirClassesShowNothingOfThePreviousVerb)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    Show(u"accoucher", 0, 0); // a, e pictures
    ASSERT_EQ(buttons.pictures[0], ChoicePicture::A);

    const std::int16_t verb = FindVerb(u"abaisser");
    {
        const ScopedUsageClass likeAdvenir(verb, 15);
        Show(u"abaisser", 0, 0);
        EXPECT_EQ(buttons.pictures[0], ChoicePicture::None);
        EXPECT_EQ(buttons.pictures[1], ChoicePicture::None);
        EXPECT_EQ(Utf8(SimpleForms[3]), "il abaisse");
        EXPECT_EQ(Utf8(SimpleForms[6]), "ils abaissent");
        EXPECT_EQ(Utf8(SimpleForms[1]), "");
        EXPECT_EQ(Utf8(CompoundForms[3]), "il est abaissé");
        EXPECT_EQ(Utf8(CompoundForms[6]), "ils sont abaissés");
    }
    {
        const ScopedUsageClass likeAgir(verb, 16);
        Show(u"abaisser", 0, 0);
        EXPECT_EQ(Utf8(SimpleForms[1]), "j'abaisse");
        EXPECT_EQ(Utf8(CompoundForms[1]), "j'ai abaissé");
        Show(u"abaisser", 1, 0);
        EXPECT_EQ(Utf8(SimpleForms[3]), "il s'abaisse");
        EXPECT_EQ(Utf8(SimpleForms[1]), "");
        EXPECT_EQ(Utf8(CompoundForms[3]), "il s'est abaissé");
    }
}

// convenir (class 10) has a pronominal use and, in the plain one, a choice of auxiliary. Its
// person code 5 keeps the participle invariable after avoir and in the pronominal use; after
// être it agrees (nous sommes convenus de partir).
TEST(SelectAuxiliaryTest, ConvenirChoosesItsAuxiliaryInThePlainUseAndKeepsItsParticipleInvariable)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    struct
    {
        int pronominal, choice;
        AuxiliaryTable table;
        const char16_t *je, *nous, *ils, *conditionalPast2;
    } const cases[] = {
        {0, 0, AuxiliaryTable::Avoir, u"j'ai convenu", u"nous avons convenu", u"ils ont convenu",
         u"ils eussent convenu"},
        {0, 1, AuxiliaryTable::Etre, u"je suis convenu", u"nous sommes convenus", u"ils sont convenus",
         u"ils fussent convenus"},
        {1, 0, AuxiliaryTable::Pronominal, u"je me suis convenu", u"nous nous sommes convenu",
         u"ils se sont convenu", u"ils se fussent convenu"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "pronominal " << c.pronominal << ", choice " << c.choice);
        buttons.pictures[0] = buttons.pictures[1] = ChoicePicture::Ca;
        Show(u"convenir", c.pronominal, c.choice);
        EXPECT_EQ(LoadedAuxiliary, c.table);
        EXPECT_EQ(AuxiliaryChoice, c.choice);
        EXPECT_EQ(PronominalMode, c.pronominal);
        // The choice applies to the plain use only; in the pronominal one the buttons are off.
        EXPECT_EQ(buttons.choiceEnabled[0], c.pronominal == 0);
        EXPECT_EQ(buttons.choiceEnabled[1], c.pronominal == 0);
        EXPECT_TRUE(c.pronominal != 0 || buttons.choiceDown[c.choice]);
        EXPECT_TRUE(buttons.pronominalEnabled);
        EXPECT_EQ(buttons.pronominalDown, c.pronominal == 1);
        EXPECT_FALSE(buttons.overrideEnabled);
        // The a / e pictures belong to the plain use; the pronominal one shows none.
        EXPECT_EQ(buttons.pictures[0], c.pronominal == 0 ? ChoicePicture::A : ChoicePicture::None);
        EXPECT_EQ(buttons.pictures[1], c.pronominal == 0 ? ChoicePicture::E : ChoicePicture::None);
        EXPECT_EQ(ChoiceButtonTarget, 0);
        EXPECT_EQ(Utf8(CompoundForms[1]), Utf8(c.je));
        EXPECT_EQ(Utf8(CompoundForms[4]), Utf8(c.nous));
        EXPECT_EQ(Utf8(CompoundForms[6]), Utf8(c.ils));
        EXPECT_EQ(Utf8(CompoundForms[50]), Utf8(c.conditionalPast2));
        EXPECT_EQ(Utf8(SimpleForms[3]), c.pronominal == 0 ? "il convient" : "il se convient");

        // The person code itself, from the selection step alone; the stored choice is down now,
        // so nothing is pressed.
        SelectAuxiliary();
        EXPECT_EQ(PersonCode(), 5);
        FormRestrictions.fill(0);
    }
}
