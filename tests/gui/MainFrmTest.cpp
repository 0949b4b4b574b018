// The main window driven as a user would: choosing and typing verbs, the pronominal and choice
// buttons with the engine's presses by code, Pronominal Override, the English definition, the
// menu shortcuts from the verb box, the font and printer dialogs and the preferences at close.
#include "MainFrmTestSupport.h"

#include "common/InsertCharWindow.h"
#include "common/WindowPlacement.h"

#include <QPlainTextEdit>

#include <fstream>
#include <sstream>

using namespace mainfrmtest;
using conjugator::MainFrm;

namespace
{

class MainFrmTest : public ::testing::Test
{
protected:
    void SetUp() override { window = &FreshMainWindow(); }

    platform::ComboBox& Combo() { return window->Combo1(); }
    platform::RibbonButton& Ribbon(int number)
    {
        return Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon%1").arg(number));
    }
    QPlainTextEdit& English() { return Find<QPlainTextEdit>(*window, QStringLiteral("EnglishTextBox")); }

    // Picks the verb from the list as the user's choice in the drop-down does.
    void PickFromList(int verb)
    {
        Combo().setCurrentIndex(verb - 1);
        emit Combo().activated(verb - 1);
    }

    MainFrm* window = nullptr;
};

TEST_F(MainFrmTest, PickingAVerbFromTheListDrawsItAndKeepsItForTheNextStart)
{
    const int chanter = FindVerb(u"chanter");
    PickFromList(chanter);
    EXPECT_EQ(conjugation::CurrentVerb, chanter);
    EXPECT_EQ(conjugator::LastVerb, chanter);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CHANTER"));
    EXPECT_EQ(platform::FromQString(English().toPlainText()), lexicon::Definitions[1][chanter]);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je chante");
}

TEST_F(MainFrmTest, TypingSelectsAVerbOnlyWhenTheTextIsExactlyItsInfinitive)
{
    const int parler = FindVerb(u"parler");
    EmptyVerbBox(*window);

    TypeIntoVerbBox(*window, QStringLiteral("parle"));
    EXPECT_EQ(conjugation::CurrentVerb, 1) << "a prefix selects nothing";
    EXPECT_EQ(Combo().ListIndex(), -1);

    TypeIntoVerbBox(*window, QStringLiteral("r"));
    EXPECT_EQ(conjugation::CurrentVerb, parler) << "the last letter selects";
    EXPECT_EQ(Combo().ListIndex(), parler - 1);
    EXPECT_EQ(Combo().Text(), QStringLiteral("parler")) << "no key moves the box on to the next verb";
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PARLER"));

    // The same word with a capital: no verb is spelled so.
    Combo().SetListIndex(0);
    EmptyVerbBox(*window);
    TypeIntoVerbBox(*window, QStringLiteral("Parler"));
    EXPECT_EQ(conjugation::CurrentVerb, 1);
}

TEST_F(MainFrmTest, AccentsCountWhenATypedInfinitiveIsMatched)
{
    EmptyVerbBox(*window);
    TypeIntoVerbBox(*window, QStringLiteral("ecouter"));
    EXPECT_EQ(conjugation::CurrentVerb, 1) << "no verb is spelled without its accent";

    // Putting the accent on the first letter finds the verb in the range its plain letters set.
    QLineEdit* edit = Combo().lineEdit();
    edit->home(false);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    TypeIntoVerbBox(*window, QStringLiteral("é"));
    EXPECT_EQ(Combo().Text(), QStringLiteral("écouter"));
    EXPECT_EQ(conjugation::CurrentVerb, FindVerb(u"écouter"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ÉCOUTER"));
}

TEST_F(MainFrmTest, EmptyingTheVerbBoxKeepsTheCurrentVerb)
{
    const int chanter = FindVerb(u"chanter");
    PickFromList(chanter);

    EmptyVerbBox(*window);
    EXPECT_EQ(conjugation::CurrentVerb, chanter);
    EXPECT_EQ(conjugator::LastVerb, chanter);

    // Before any prefix was found the range is 0 to 0, whose element holds the empty text.
    lexicon::PrefixRangeFirst = 0;
    lexicon::PrefixRangeLast = 0;
    TypeIntoVerbBox(*window, QStringLiteral("x"));
    EmptyVerbBox(*window);
    EXPECT_EQ(conjugation::CurrentVerb, chanter);
    EXPECT_EQ(conjugator::LastVerb, chanter);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CHANTER"));
}

TEST_F(MainFrmTest, InsertedCharacterGoesIntoTheVerbBoxAndCanCompleteAVerb)
{
    EmptyVerbBox(*window);
    TypeIntoVerbBox(*window, QStringLiteral("cr"));
    platform::script::NextModal(
        [](platform::Form& palette) { static_cast<common::insertchar&>(palette).PickCharacter(2); });
    Command(*window, "mnucharacter").trigger();
    EXPECT_EQ(Combo().Text(), QStringLiteral("cré"));
    TypeIntoVerbBox(*window, QStringLiteral("er"));
    EXPECT_EQ(conjugation::CurrentVerb, FindVerb(u"créer"));

    // Cancelled: the box stays as it was.
    platform::script::NextModal([](platform::Form& palette) { palette.Unload(); });
    Command(*window, "mnucharacter").trigger();
    EXPECT_EQ(Combo().Text(), QStringLiteral("créer"));
}

TEST_F(MainFrmTest, PronominalButtonSwitchesTheUseOfTheVerb)
{
    const int laver = FindVerb(u"laver");
    PickFromList(laver);
    ASSERT_TRUE(Ribbon(3).isEnabled());
    EXPECT_FALSE(Ribbon(3).Value());
    EXPECT_FALSE(Command(*window, "mnuoverride").isEnabled());

    QTest::mouseClick(&Ribbon(3), Qt::LeftButton);
    EXPECT_EQ(conjugation::PronominalMode, 1);
    EXPECT_TRUE(Ribbon(3).Value());
    EXPECT_EQ(conjugation::SimpleForms[1], u"je me lave");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SE LAVER"));
    EXPECT_EQ(platform::FromQString(English().toPlainText()), lexicon::Definitions[2][laver]);

    QTest::mouseClick(&Ribbon(3), Qt::LeftButton);
    EXPECT_EQ(conjugation::PronominalMode, 0);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je lave");

    // A verb without a pronominal use turns the button off and the override on.
    QTest::mouseClick(&Ribbon(3), Qt::LeftButton);
    PickFromList(FindVerb(u"chanter"));
    EXPECT_FALSE(Ribbon(3).isEnabled());
    EXPECT_EQ(conjugation::PronominalMode, 0);
    EXPECT_TRUE(Command(*window, "mnuoverride").isEnabled());
    EXPECT_EQ(conjugation::SimpleForms[1], u"je chante");
}

TEST_F(MainFrmTest, EngineSettingThePronominalButtonIsNoUsersClick)
{
    // The pronominal use is stored; the engine puts the button down to match, which must not
    // turn the use over again.
    conjugation::PronominalMode = 1;
    PickFromList(FindVerb(u"laver"));
    EXPECT_TRUE(Ribbon(3).Value());
    EXPECT_EQ(conjugation::PronominalMode, 1);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je me lave");
}

TEST_F(MainFrmTest, ChoiceButtonOfTheStoredAuxiliaryIsPressedByCodeAndItsRunStands)
{
    const int accoucher = FindVerb(u"accoucher");
    PickFromList(accoucher);
    ASSERT_TRUE(Ribbon(4).isEnabled());
    ASSERT_TRUE(Ribbon(5).isEnabled());
    EXPECT_TRUE(Ribbon(4).Value());
    EXPECT_FALSE(Ribbon(5).icon().isNull());

    // The user takes être.
    QTest::mouseClick(&Ribbon(5), Qt::LeftButton);
    EXPECT_EQ(conjugation::AuxiliaryChoice, 1);
    EXPECT_TRUE(Ribbon(5).Value());
    EXPECT_FALSE(Ribbon(4).Value());
    EXPECT_EQ(conjugation::CompoundForms[1], u"je suis accouché");

    // Another verb turns the buttons off and leaves them as they are.
    PickFromList(FindVerb(u"chanter"));
    EXPECT_FALSE(Ribbon(4).isEnabled());
    EXPECT_TRUE(Ribbon(4).icon().isNull());

    // Back to avoir as the stored choice: the engine presses the first button by code, and
    // the conjugation that the button's click ran is the one on the screen.
    conjugation::AuxiliaryChoice = 0;
    PickFromList(accoucher);
    EXPECT_TRUE(Ribbon(4).Value());
    EXPECT_FALSE(Ribbon(5).Value());
    EXPECT_EQ(conjugation::AuxiliaryChoice, 0);
    EXPECT_EQ(conjugation::CompoundForms[1], u"j'ai accouché");
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'accouche");
    const auto& composed = Find<platform::PictureBox>(*window, QStringLiteral("TabContainerPic_1"));
    EXPECT_TRUE(WasDrawn(composed, u"j'ai accouché"));
    EXPECT_FALSE(WasDrawn(composed, u"je suis accouché"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ACCOUCHER"));
}

TEST_F(MainFrmTest, ChoiceButtonsChooseTheSpellingOfTheTwoSpellingVerbs)
{
    conjugation::SpellingVariant = 1;
    PickFromList(FindVerb(u"payer"));
    EXPECT_EQ(conjugation::ChoiceButtonTarget, 1);
    EXPECT_TRUE(Ribbon(5).Value());
    EXPECT_EQ(conjugation::SimpleForms[1], u"je paye");

    QTest::mouseClick(&Ribbon(4), Qt::LeftButton);
    EXPECT_EQ(conjugation::SpellingVariant, 0);
    EXPECT_EQ(conjugation::AuxiliaryChoice, 0);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je paie");

    PickFromList(FindVerb(u"asseoir"));
    EXPECT_TRUE(Ribbon(4).Value());
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'assieds");
    QTest::mouseClick(&Ribbon(5), Qt::LeftButton);
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'assois");
}

TEST_F(MainFrmTest, PronominalOverrideShowsAPlainVerbAsPronominalOnce)
{
    const int chanter = FindVerb(u"chanter");
    PickFromList(chanter);
    ASSERT_EQ(lexicon::UsageClass(chanter), 0);

    Command(*window, "mnuoverride").trigger();
    EXPECT_EQ(conjugation::PronominalMode, 1);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je me chante");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SE CHANTER"));
    EXPECT_EQ(lexicon::UsageClass(chanter), 0) << "the lexicon keeps the verb's class";
}

TEST_F(MainFrmTest, EnglishDefinitionCommandShowsTheDefinitionOrSaysThereIsNone)
{
    PickFromList(FindVerb(u"abdiquer"));
    Command(*window, "mnuenglishdefinition").trigger();
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text,
              u"There is no English Definition\navailable for the current verb.");
    EXPECT_EQ(platform::script::Messages()[0].title, u"Vorlane");

    const int aller = FindVerb(u"aller");
    PickFromList(aller);
    QTest::mouseClick(&Ribbon(3), Qt::LeftButton);
    Command(*window, "mnuenglishdefinition").trigger();
    ASSERT_EQ(platform::script::Messages().size(), 2u);
    EXPECT_EQ(platform::script::Messages()[1].text, lexicon::Definitions[2][aller]);
    EXPECT_EQ(platform::script::Messages()[1].title, u"English Definition of: s'en aller");

    // The pronominal use stays on from verb to verb; a mute h elides, an aspirated one does not.
    for (const std::u16string& infinitive : {std::u16string(u"habiller"), std::u16string(u"hâter")})
    {
        PickFromList(FindVerb(infinitive));
        ASSERT_EQ(conjugation::PronominalMode, 1);
        Command(*window, "mnuenglishdefinition").trigger();
    }
    ASSERT_EQ(platform::script::Messages().size(), 4u);
    EXPECT_EQ(platform::script::Messages()[2].title, u"English Definition of: s'habiller");
    EXPECT_EQ(platform::script::Messages()[3].title, u"English Definition of: se hâter");
}

TEST_F(MainFrmTest, MenuShortcutsWorkWhileTheVerbBoxHasTheFocus)
{
    // Shortcuts reach only the active window; an earlier test may have left another one active.
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* edit = Combo().lineEdit();
    edit->setFocus();
    PickFromList(FindVerb(u"abdiquer"));

    // Ctrl+E is also the line edit's own "end of line" key.
    QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(platform::script::Messages().size(), 1u);

    platform::script::NextModal(
        [](platform::Form& palette) { static_cast<common::insertchar&>(palette).PickCharacter(0); });
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Combo().Text(), QStringLiteral("abdiquerà"));

    // Which control keys a line edit claims depends on the desktop (X11 claims Ctrl+E); Ctrl+A
    // it claims everywhere. Given to a menu command, the key goes to the command.
    QAction& english = Command(*window, "mnuenglishdefinition");
    const QKeySequence own = english.shortcut();
    english.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    english.setShortcut(own);
    EXPECT_EQ(platform::script::Messages().size(), 2u);
    EXPECT_FALSE(edit->hasSelectedText());
}

TEST_F(MainFrmTest, DefinitionBoxGivesWayToTheVerbBoxInANarrowWindow)
{
    auto& english = English();
    const auto comboLeft = [&] { return platform::PixelsToTwipsX(Combo().x()); };

    window->resize(platform::TwipsToPixelsX(6840), 500); // at most 6858 twips
    EXPECT_FALSE(english.isVisible());
    EXPECT_NEAR(comboLeft(), 2952, 15);

    window->resize(platform::TwipsToPixelsX(6900), 500);
    EXPECT_TRUE(english.isVisible());
    const double w = window->WidthTwips();
    EXPECT_NEAR(comboLeft(), w - 2136 - 270, 15);
    EXPECT_NEAR(platform::PixelsToTwipsX(english.x() + english.width()), comboLeft() - 120, 15);
}

TEST_F(MainFrmTest, ResizingRecordsTheWindowRectangleExceptWhileStarting)
{
    window->setGeometry(40, 30, 700, 520);
    EXPECT_EQ(conjugator::MainWindowPlacement.Width, conjugator::RoundToInt16(window->WidthTwips()));
    EXPECT_EQ(conjugator::MainWindowPlacement.Height, conjugator::RoundToInt16(window->HeightTwips()));
    EXPECT_EQ(conjugator::MainWindowPlacement.Left, conjugator::RoundToInt16(window->LeftTwips()));

    const conjugator::WindowRectangle kept = conjugator::MainWindowPlacement;
    conjugator::StartingUp = true;
    window->resize(760, 560);
    conjugator::StartingUp = false;
    EXPECT_EQ(conjugator::MainWindowPlacement, kept);
}

TEST_F(MainFrmTest, ClosingWritesThePreferencesOnlyWhenSavePreferencesIsOn)
{
    const auto file = TestFolder() / "vorlane.ini";
    std::filesystem::remove(file);
    PickFromList(FindVerb(u"chanter"));
    QAction& save = Command(*window, "mnusavepreferences");
    ASSERT_TRUE(save.isChecked());

    // While the program starts, closing the main window does not end it.
    conjugator::StartingUp = true;
    window->close();
    EXPECT_FALSE(window->IsLoaded());
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file);
    std::string header, lastVerb;
    std::getline(in, header);
    std::getline(in, lastVerb);
    EXPECT_EQ(header, "[Vorlane]\r");
    EXPECT_EQ(std::stoi(lastVerb), FindVerb(u"chanter"));
    in.close();

    window->Load();
    window->Show();
    save.trigger();
    EXPECT_EQ(conjugator::SavePreferencesOnExit, 0);
    std::filesystem::remove(file);
    window->close();
    EXPECT_FALSE(std::filesystem::exists(file));

    window->Load();
    EXPECT_FALSE(save.isChecked()) << "the check mark follows the setting when the window loads";
    save.trigger();
    EXPECT_EQ(conjugator::SavePreferencesOnExit, -1);
    conjugator::StartingUp = false;
}

TEST_F(MainFrmTest, FontDialogSetsTheTableFontUnderTheChosenName)
{
    platform::script::NextFontAnswer({true, u"Times New Roman", 12});
    Command(*window, "mnufonts").trigger();
    EXPECT_EQ(conjugator::TableFontName, u"Times New Roman");
    EXPECT_FLOAT_EQ(conjugator::TableFontSize, 12.0f);
    const auto& container = Find<platform::PictureBox>(*window, QStringLiteral("TabContainerPic_0"));
    EXPECT_EQ(container.font().family(), platform::InstalledFamily(QStringLiteral("Times New Roman")));
    EXPECT_DOUBLE_EQ(container.font().pointSizeF(), 12.0);

    // Cancelled: the font stays.
    Command(*window, "mnufonts").trigger();
    EXPECT_EQ(conjugator::TableFontName, u"Times New Roman");
    EXPECT_FLOAT_EQ(conjugator::TableFontSize, 12.0f);
}

TEST_F(MainFrmTest, EveryCommandIsOnAndTheToolButtonsAnswer)
{
    for (const char* name : {"mnuprintverb", "mnuprintpreview", "mnusearchresults", "mnuverbsearch"})
        EXPECT_TRUE(Command(*window, name).isEnabled()) << name;
    EXPECT_TRUE(Ribbon(1).isEnabled());
    EXPECT_TRUE(Ribbon(2).isEnabled());

    // Printer set-up: no printer is no error.
    platform::script::NextPrinterSetupAnswer(false);
    Command(*window, "mnuprintersetup").trigger();
    EXPECT_TRUE(platform::script::Messages().empty());

    // The right button on a tool button opens its help topic; the left one opens none.
    PickFromList(FindVerb(u"laver"));
    QTest::mouseClick(&Ribbon(3), Qt::RightButton);
    PickFromList(FindVerb(u"accoucher"));
    QTest::mouseClick(&Ribbon(4), Qt::RightButton);
    QTest::mouseClick(&Ribbon(5), Qt::RightButton);
    QTest::mouseClick(&Ribbon(5), Qt::LeftButton);
    ASSERT_EQ(platform::script::HelpCalls().size(), 3u);
    EXPECT_EQ(platform::script::HelpCalls()[0].topic, 300);
    EXPECT_EQ(platform::script::HelpCalls()[1].topic, 400);
    EXPECT_EQ(platform::script::HelpCalls()[2].topic, 400);

    Command(*window, "mnuhelpcontents").trigger();
    EXPECT_EQ(platform::script::HelpCalls().back().command, platform::HelpCommand::Contents);
}

TEST_F(MainFrmTest, HiddenChoicePicturesAreDrawnLetters)
{
    for (const char* name : {"a", "e", "ca", "il", "i", "y", "ie", "oi"})
    {
        const auto& image = Find<QLabel>(*window, QString::fromLatin1(name));
        EXPECT_FALSE(image.isVisible()) << name;
        const QImage picture = image.pixmap().toImage();
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0)) << name << ": grey ground";
    }
}

} // namespace
