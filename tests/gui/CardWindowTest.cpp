// The card window driven as a user would: typed answers right and wrong, turning and grading,
// the end of a session, stepping back through the history, the palette, loading a card set and
// closing with the save.
#include "MemorelTestSupport.h"

#include "common/InsertCharWindow.h"
#include "drill/SessionEnd.h"
#include "platform/EventLoop.h"

#include <QApplication>

using namespace memoreltest;

namespace
{

// Runs the drill window through typed answers, clicks and menu commands, then checks what it shows
// against the drill core's counters and the files it saves. A test starts from FreshCardWindow,
// which asks je of parler in the present first, or swaps in another set and then resets the
// session and draws a card. Answer enters a form, after which the window has moved on or asks for
// a grade, so the steps of a test build on one another. Dialogs, file choices and messages go
// through platform::script, where a handler or reply is queued before the command that needs it.
int Parler()
{
    return FindVerb(u"parler");
}

TEST(CardWindowTest, TypedAnswersAreCheckedExactlyAndWrongOnesAreGraded)
{
    // The three blocks below share one session: je is answered right, tu is wrong and graded No,
    // il is turned and claimed with Yes. A step left out would shift the person asked in the later
    // ones.
    drill::Form1& window = FreshCardWindow();
    EXPECT_EQ(
        Text(window, "Label2"),
        QStringLiteral("Quelle est la première personne du singulier du présent de l'indicatif du verbe:"));
    EXPECT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("parler")});
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Show Other Side"));

    // Right: the Correct box, the counters, and at once the next person.
    Answer(window, QStringLiteral("parle"));
    EXPECT_EQ(drill::GetStat(Parler(), 1, 1, drill::RightAnswers), 1);
    EXPECT_EQ(drill::GetStat(Parler(), 1, 1, drill::RightInARow), 1);
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("tu "));
    EXPECT_EQ(Text(window, "Text2"), QStringLiteral("1 Cards Completed"));
    EXPECT_EQ(Text(window, "Text4"), QStringLiteral("Correct: 100%"));

    // Wrong by one letter: the right form in red under the box, and the grading question.
    Answer(window, QStringLiteral("parle"));
    EXPECT_TRUE(Drawn(window, "BackCard").contains(QStringLiteral("tu parles")));
    EXPECT_TRUE(Shown(window, "Label1"));
    EXPECT_TRUE(Shown(window, "Command2"));
    EXPECT_FALSE(Shown(window, "Command1"));
    EXPECT_FALSE(Command(window, "mnupreviouscard").isEnabled());
    Click(window, "Command3"); // No
    EXPECT_EQ(drill::GetStat(Parler(), 1, 2, drill::WrongAnswers), 1);
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("il "));
    EXPECT_EQ(Text(window, "Text4"), QStringLiteral("Correct: 50%"));

    // Turned without typing: judged wrong, then claimed right with Yes.
    Click(window, "Command1");
    Click(window, "Command2");
    EXPECT_EQ(drill::GetStat(Parler(), 1, 3, drill::RightAnswers), 1);
    // The judgement made on turning was provisional: Yes replaces it, so no wrong answer stays in
    // the store for il.
    EXPECT_EQ(drill::GetStat(Parler(), 1, 3, drill::WrongAnswers), 0);
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("nous "));
    EXPECT_EQ(Text(window, "Text2"), QStringLiteral("3 Cards Completed"));
}

// The corrected answer is a further judged answer; the wrong one it replaces, left ungraded,
// counts as wrong, so the status bar and the store tell the same.
TEST(CardWindowTest, EnterAfterAWrongAnswerChecksTheCorrectedOneAgain)
{
    drill::Form1& window = FreshCardWindow();
    // A capital P is enough to make the answer wrong, as case counts in the comparison.
    Answer(window, QStringLiteral("Parle"));
    ASSERT_TRUE(Shown(window, "Command2"));
    Answer(window, QStringLiteral("parle"));
    EXPECT_EQ(drill::RightCount, 1);
    EXPECT_EQ(drill::AskedCount, 2);
    EXPECT_EQ(drill::GetStat(Parler(), 1, 1, drill::RightAnswers), 1);
    EXPECT_EQ(drill::GetStat(Parler(), 1, 1, drill::WrongAnswers), 1);
    EXPECT_EQ(Text(window, "Text4"), QStringLiteral("Correct: 50%"));
    EXPECT_FALSE(Shown(window, "Command2"));
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("tu "));
}

TEST(CardWindowTest, AReverseDefinitionCardTakesThePronominalInfinitiveItsFormsUse)
{
    // FreshCardWindow has already put a parler card up, so the set, direction and random source
    // are changed first and the session is then reset and a new card drawn from them.
    // ShowCardState brings the window in line with it.
    drill::Form1& window = FreshCardWindow();
    UseCardSet({u"habiller"}, {}, true);
    drill::CardSet.RandomDirection = -1;
    drill::RandomOrder = true;
    drill::SetRandomSource([] { return 0.6; }); // the pronominal use, the reverse direction
    drill::ResetSession();
    drill::UpdateStatusBar(0);
    drill::ShowNextCard();
    window.ShowCardState();
    // The two hard checks make sure the constant 0.6 led to a reverse card with the pronominal
    // use; otherwise the answers typed below would test a different card.
    ASSERT_EQ(Text(window, "Label2"), QStringLiteral("Quel est le verbe de la définition d'anglais:"));
    ASSERT_EQ(conjugation::PronominalMode, 1);
    const int habiller = FindVerb(u"habiller");

    Answer(window, QStringLiteral("s'habiller"));
    EXPECT_EQ(drill::GetStat(habiller, drill::DefinitionTenseSlot, 6, drill::RightAnswers), 1);
    EXPECT_EQ(Text(window, "Text4"), QStringLiteral("Correct: 100%"));

    // The verb starts with a mute h, so se must elide to s'. The fixed random source brings the
    // same kind of card up again, and the unelided form has to be refused.
    Answer(window, QStringLiteral("se habiller"));
    EXPECT_TRUE(Drawn(window, "BackCard").contains(QStringLiteral("s'habiller")));
    EXPECT_TRUE(Shown(window, "Command2")) << "a wrong answer is graded";
}

TEST(CardWindowTest, EnterAfterTheSessionsEndJudgesNothing)
{
    drill::Form1& window = FreshCardWindow();
    // One verb with tense 16 makes a one-card session, so the first right answer is also its end.
    // The participle has no person, and its statistics are read at index 7.
    UseCardSet({u"parler"}, {16}); // one card: "parlé"
    drill::ResetSession();
    drill::ShowNextCard();
    window.ShowCardState();
    auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
    const auto answer = [&box](const char* typed) {
        box.setText(QString::fromUtf8(typed)); // typed keys reach only ASCII letters
        QTest::keyClick(&box, Qt::Key_Return);
    };
    answer("parlé");
    ASSERT_EQ(Text(window, "Command1"), QStringLiteral("Start"));
    ASSERT_EQ(platform::script::Messages().size(), 1u);

    // A right and a wrong form are both entered after the end: the first would raise the right
    // count and the second the wrong count if Return were still judged.
    for (const char* typed : {"parlé", "parle"})
        answer(typed);
    EXPECT_EQ(platform::script::Messages().size(), 1u) << "no further message";
    EXPECT_EQ(drill::AskedCount, 1);
    EXPECT_EQ(drill::GetStat(Parler(), 16, 7, drill::RightAnswers), 1);
    EXPECT_EQ(drill::GetStat(Parler(), 16, 7, drill::WrongAnswers), 0);
    EXPECT_EQ(Text(window, "Text4"), QStringLiteral("Correct: 100%"));
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Start"));
}

TEST(CardWindowTest, PassingTheLastCardEndsTheSessionAndStartBeginsAnother)
{
    drill::Form1& window = FreshCardWindow();
    // Five right answers take je to vous, and parlez for ils is the sixth, wrong: 5 / 6 = 83.3%,
    // shown as 83%.
    for (const char* form : {"parle", "parles", "parle", "parlons", "parlez"})
        Answer(window, QString::fromLatin1(form));
    Answer(window, QStringLiteral("parlez")); // ils: wrong, graded No
    Click(window, "Command3");

    ASSERT_FALSE(platform::script::Messages().empty());
    EXPECT_EQ(platform::script::Messages().back().text,
              u"You have finished this group of cards with an accuracy of 83%.");
    EXPECT_EQ(platform::script::Messages().back().title, u"Memorel");
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Start"));

    Click(window, "Command1");
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Show Other Side"));
    EXPECT_EQ(Text(window, "Text2"), QStringLiteral("0 Cards Completed"));
}

TEST(CardWindowTest, PreviousCardShowsTheFirstCardRevealedAndCountsNothing)
{
    drill::Form1& window = FreshCardWindow();
    // Next is disabled while the newest card is up. After one answer the history holds je and tu,
    // so one step back reaches its oldest entry and the two commands swap states.
    EXPECT_FALSE(Command(window, "mnunextcard").isEnabled());
    Answer(window, QStringLiteral("parle"));
    ASSERT_TRUE(Command(window, "mnupreviouscard").isEnabled());

    Command(window, "mnupreviouscard").trigger();
    EXPECT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("parler")});
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Next Card"));
    EXPECT_TRUE(Command(window, "mnunextcard").isEnabled());
    EXPECT_FALSE(Command(window, "mnupreviouscard").isEnabled());

    // Back on the newest entry: asked again as a fresh front, and counted as usual.
    Command(window, "mnunextcard").trigger();
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("tu "));
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Show Other Side"));
    EXPECT_FALSE(Command(window, "mnunextcard").isEnabled());
    EXPECT_EQ(drill::GetStat(Parler(), 1, 1, drill::RightAnswers), 1);
}

// Enter where the keyboard delivers it: to the focused control, else to the window.
void PressEnter(QWidget& window)
{
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &window, Qt::Key_Return);
}

// A definition card has no answer box. Enter turns it over; while "Did you get it right?" is up,
// Enter, a click that reaches the hidden main button and Previous Card draw no card and count
// nothing; Yes grades the card shown, and Enter then turns the next card without grading it.
TEST(CardWindowTest, TheGradingQuestionHoldsTheCardShownUntilYesOrNo)
{
    drill::Form1& window = FreshCardWindow();
    UseCardSet({u"devenir", u"dîner"}, {}, true); // two plain definitions, devenir's first
    drill::ResetSession();
    drill::UpdateStatusBar(0);
    drill::ShowNextCard();
    window.ShowCardState();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.FocusFirstCard();
    ASSERT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("devenir")});
    const auto definitionStat = [](const char16_t* verb, int field) {
        return drill::GetStat(FindVerb(verb), drill::DefinitionTenseSlot, drill::DefinitionPerson, field);
    };

    PressEnter(window);
    ASSERT_TRUE(Shown(window, "Command2"));
    ASSERT_FALSE(Shown(window, "Command1"));
    const QStringList status = {Text(window, "Text1"), Text(window, "Text2"), Text(window, "Text4")};

    PressEnter(window);
    PressEnter(window);
    Find<QPushButton>(window, QStringLiteral("Command1")).click();
    Command(window, "mnupreviouscard").trigger();
    drill::ShowPreviousCard();
    window.ShowCardState();
    EXPECT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("devenir")});
    EXPECT_EQ(drill::HistoryEntryCount(), 1);
    EXPECT_EQ(drill::AskedCount, 1);
    EXPECT_TRUE(Shown(window, "Command2"));
    EXPECT_FALSE(Command(window, "mnupreviouscard").isEnabled());
    EXPECT_FALSE(Command(window, "mnunextcard").isEnabled());
    EXPECT_EQ((QStringList{Text(window, "Text1"), Text(window, "Text2"), Text(window, "Text4")}), status);
    for (const char16_t* verb : {u"devenir", u"dîner"})
        for (int field : {drill::RightAnswers, drill::WrongAnswers})
            EXPECT_EQ(definitionStat(verb, field), 0) << lexicontest::Utf8(verb) << " field " << field;

    Click(window, "Command2"); // Yes
    EXPECT_EQ(definitionStat(u"devenir", drill::RightAnswers), 1);
    EXPECT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("dîner")});

    // The main button has the focus again: Enter turns dîner over, and only Yes or No grades it.
    PressEnter(window);
    EXPECT_TRUE(Shown(window, "Command2"));
    PressEnter(window);
    EXPECT_EQ(definitionStat(u"dîner", drill::RightAnswers), 0);
    EXPECT_EQ(definitionStat(u"dîner", drill::WrongAnswers), 0);
    EXPECT_EQ(definitionStat(u"devenir", drill::RightAnswers), 1);
    EXPECT_EQ(drill::RightCount, 1);
    EXPECT_EQ(drill::AskedCount, 2);
}

TEST(CardWindowTest, ThePaletteReplacesTheSelectedPartOfTheAnswer)
{
    drill::Form1& window = FreshCardWindow();
    auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
    box.setText(QStringLiteral("parlX"));
    // Position 4, length 1 selects the X, so the picked letter must take its place instead of
    // being added at the end: parlX becomes parlé.
    box.setSelection(4, 1);
    // The handler stands in for the user and runs while the palette is open, so it has to be
    // queued before the menu command, which returns after the palette has closed.
    platform::script::NextModal([](platform::Form& palette) {
        static_cast<common::insertchar&>(palette).PickCharacter(2); // é
    });
    Command(window, "mnuinsertcharacter").trigger();
    EXPECT_EQ(box.text(), QStringLiteral("parlé"));

    platform::script::NextModal([](platform::Form& palette) { palette.Unload(); }); // Cancel
    Command(window, "mnuinsertcharacter").trigger();
    EXPECT_EQ(box.text(), QStringLiteral("parlé"));
}

TEST(CardWindowTest, LoadingACardSetStartsANewSessionOnIt)
{
    drill::Form1& window = FreshCardWindow();
    Answer(window, QStringLiteral("parle"));

    // A set of "finir" with the futur, in the file format.
    const std::filesystem::path other = TestFolder() / "other.mrl";
    // Header first, then two counts of one, for the tense and the verb, then tense 4 and the
    // verb's number. No statistics lines follow, so loading must accept a set that has none yet.
    WriteBytes(other, "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n4\r\n" +
                          std::to_string(FindVerb(u"finir")) + "\r\n");

    platform::script::NextFileAnswer(std::nullopt); // Cancel changes nothing
    Command(window, "mnuopen").trigger();
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("tu "));

    platform::script::NextFileAnswer(PathText(other));
    Command(window, "mnuopen").trigger();
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"other.mrl");
    EXPECT_EQ(Drawn(window, "FrontCard"), QStringList{QStringLiteral("finir")});
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(window, "Text2"), QStringLiteral("0 Cards Completed"));
    // The set that was current was saved first, with the answer just counted.
    EXPECT_NE(ReadBytes(TestFolder() / "small.mrl").find("1,1,0\r\n"), std::string::npos);
}

TEST(CardWindowTest, APathWithALineBreakIsRefused)
{
    drill::Form1& window = FreshCardWindow();
    // memorel.cfg holds the set's path on its first line, and a path with a break in it would
    // spread over two. The refusal leaves small.mrl as the current set.
    platform::script::NextFileAnswer(PathText(TestFolder()) + u"/two\nlines.mrl");
    Command(window, "mnuopen").trigger();
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"small.mrl");
}

TEST(CardWindowTest, CtrlXInTheAnswerBoxExitsAndSavesTheSetAndTheOptions)
{
    drill::Form1& window = FreshCardWindow();
    Answer(window, QStringLiteral("parle"));
    bool ended = false;
    // The ender replaces the real end of the program, so the test keeps running after the close
    // and can tell that the end was asked for.
    window.SetProgramEnder([&ended] { ended = true; });
    drill::CardsPerSession = 40;

    auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
    box.setText(QStringLiteral("parles"));
    // Shortcuts reach only the active window; an earlier test may have left another one active.
    window.raise();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);

    EXPECT_TRUE(ended);
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(box.text(), QStringLiteral("parles")); // nothing was cut
    const std::string set = ReadBytes(TestFolder() / "small.mrl");
    const std::string verb = std::to_string(Parler());
    // The header, one tense, one verb, then six statistics lines: je answered right once.
    EXPECT_EQ(set.substr(0, set.find("1,1,0")),
              "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n1\r\n" + verb + "\r\n");
    const std::string options = ReadBytes(TestFolder() / "memorel.cfg");
    EXPECT_EQ(options.substr(0, options.find("\r\n")), "\"" + (TestFolder() / "small.mrl").string() + "\"");
    EXPECT_NE(options.find("\r\n40\r\n"), std::string::npos);
}

TEST(CardWindowTest, TheSessionsEndClosesAsTheCloseBoxDoesAndSaves)
{
    // A logout: the termination signal's handler takes the card window's own close.
    drill::Form1& window = FreshCardWindow();
    Answer(window, QStringLiteral("parle"));
    window.SetProgramEnder([] {});
    // The old options file goes first, so a non-empty one at the end must have been written by
    // this close.
    std::filesystem::remove(TestFolder() / "memorel.cfg");

    drill::EndDrillSession();
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_TRUE(platform::ProgramEnding());
    // EndDrillSession leaves the program marked as ending; the mark is taken back here so that
    // later tests in this process can run.
    platform::ResumeProgramForTests();
    const std::string set = ReadBytes(TestFolder() / "small.mrl");
    EXPECT_NE(set.find("1,1,0"), std::string::npos) << "the answer's statistics were saved";
    EXPECT_FALSE(ReadBytes(TestFolder() / "memorel.cfg").empty());
}

} // namespace

namespace
{

TEST(CardWindowTest, TheCorrectBoxStandsCentredOverTheCardWindow)
{
    drill::Form1& window = FreshCardWindow();
    window.MoveTwips(1404, 1752);
    bool shown = false;
    platform::script::NextModal([&](platform::Form& box) {
        shown = true;
        EXPECT_EQ(box.objectName(), QStringLiteral("Form5"));
        // Centres are compared within 30 twips, which is 2 pixels at 96 dots per inch (1440 / 96 =
        // 15 twips a pixel), to allow for rounding to whole pixels.
        EXPECT_NEAR(box.LeftTwips() + box.WidthTwips() / 2, window.LeftTwips() + window.WidthTwips() / 2, 30);
        EXPECT_NEAR(box.TopTwips() + box.HeightTwips() / 2, window.TopTwips() + window.HeightTwips() / 2, 30);
        auto& text = Find<QLabel>(box, QStringLiteral("Label1"));
        EXPECT_EQ(text.text(), QStringLiteral("Correct"));
        EXPECT_NEAR(platform::PixelsToTwipsX(text.x() + text.width() / 2), box.WidthTwips() / 2 - 45, 30);
    });
    Answer(window, QStringLiteral("parle"));
    // The checks above stand inside the handler, so without this flag the test would pass even if
    // the box did not open.
    EXPECT_TRUE(shown);

    drill::CorrectAnswerDisplay = false;
    platform::script::ClearModals();
    shown = false;
    platform::script::NextModal([&](platform::Form&) { shown = true; });
    Answer(window, QStringLiteral("parles"));
    EXPECT_FALSE(shown);
    // The unused handler refers to the local shown, so it must be dropped before this test
    // returns.
    platform::script::ClearModals();
}

// The faces the core describes that the session above does not reach, drawn from a state set
// by hand: where each text lands on the card.
TEST(CardWindowTest, ReverseFacesPlaceTheirTextsOnTheCards)
{
    drill::Form1& window = FreshCardWindow();
    auto& front = Find<platform::PictureBox>(window, QStringLiteral("FrontCard"));
    auto& back = Find<platform::PictureBox>(window, QStringLiteral("BackCard"));
    auto& masked = Find<QLabel>(window, QStringLiteral("Label3"));
    auto& answer = Find<QLabel>(window, QStringLiteral("Label4"));

    // ShowCardState draws whatever this state holds. Fields left by the fresh parler card, such as
    // the front word, the answer box and the pronoun, are therefore cleared or switched off by
    // hand along with setting the new ones.
    drill::CardWindowState& state = drill::CardWindow;
    state.Question = u"Quel est le verbe de la définition d'anglais:";
    state.FrontWord.clear();
    state.MaskedDefinition = u"to ... down; to lower";
    state.MaskedDefinitionVisible = true;
    state.AnswerText = u"la troisième personne du singulier du présent de l'indicatif du verbe:";
    state.AnswerTextVisible = true;
    state.AnswerTextPlace = drill::Label4Place::AboveWord;
    state.BackPrints = {{u"finir", false, true, drill::BackPrintPlace::UnderLabel4}};
    state.AnswerBoxVisible = false;
    state.PronounPrefixVisible = false;
    window.ShowCardState();

    EXPECT_FALSE(masked.isHidden());
    EXPECT_EQ(masked.text(), QStringLiteral("to ... down; to lower"));
    EXPECT_NEAR(masked.x() + masked.width() / 2.0, front.width() / 2.0, 2);
    EXPECT_GT(masked.y(), Find<QLabel>(window, QStringLiteral("Label2")).geometry().bottom());
    EXPECT_LT(masked.geometry().bottom(), front.height());

    EXPECT_FALSE(answer.isHidden());
    // A single print shows that nothing of an earlier face is left, and makes index 0 valid. The y
    // values are kept in twips and need converting before they are compared with widget pixels.
    ASSERT_EQ(back.Drawn().size(), 1u);
    const auto& word = back.Drawn()[0];
    EXPECT_TRUE(word.bold);
    EXPECT_GT(platform::TwipsToPixelsY(word.y), answer.geometry().bottom());
    EXPECT_LT(platform::TwipsToPixelsY(word.y), back.height());
    EXPECT_FALSE(Shown(window, "BackCardText"));
}

} // namespace
