// The Options dialog: what it shows of the options, the pair rule and the dependent enabling,
// OK and Cancel, the session length against the history, the change to fixed order, the
// refusal of lists that hold no number, and its help topics.
#include "MemorelTestSupport.h"

#include "drill/Form2.h"

#include <QCheckBox>
#include <QComboBox>

using namespace memoreltest;
using drill::CheckBoxPair;

namespace
{

constexpr int Yes = CheckBoxPair::Yes;
constexpr int No = CheckBoxPair::No;

// Opens the dialog from the card window and runs `act` on it while it is open.
void WithOptions(drill::Form1& window, const std::function<void(drill::Form2&)>& act)
{
    bool acted = false;
    platform::script::NextModal([&](platform::Form& form) {
        act(static_cast<drill::Form2&>(form));
        acted = true;
    });
    Command(window, "mnucardoptions").trigger();
    EXPECT_TRUE(acted);
}

void ClickBox(drill::Form2& dialog, int pair, int index)
{
    QTest::mouseClick(&dialog.Pair(pair).Box(index), Qt::LeftButton);
}

bool Enabled(drill::Form2& dialog, const char* name)
{
    return Find<QWidget>(dialog, QString::fromLatin1(name)).isEnabled();
}

TEST(OptionsDialogTest, ShowsTheOptionsAndKeepsOneBoxOfEachPairChecked)
{
    drill::Form1& window = FreshCardWindow();
    WithOptions(window, [](drill::Form2& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Memorel Options"));
        EXPECT_EQ(Text(dialog, "Label9"), QStringLiteral("Query Incorrect Answers"));
        // Fixed order (the tests' set-up), every other option at its default.
        EXPECT_TRUE(dialog.Pair(1).IsChecked(No));
        for (int pair : {2, 4, 5, 6, 7, 8, 9})
        {
            EXPECT_TRUE(dialog.Pair(pair).IsChecked(Yes)) << pair;
            EXPECT_FALSE(dialog.Pair(pair).IsChecked(No)) << pair;
        }
        EXPECT_EQ(Find<QComboBox>(dialog, QStringLiteral("Combo1")).currentText(), QStringLiteral("20"));
        EXPECT_FALSE(Enabled(dialog, "Combo1"));
        EXPECT_EQ(Find<QComboBox>(dialog, QStringLiteral("Combo3")).currentText(), QStringLiteral("3"));
        EXPECT_TRUE(Enabled(dialog, "Combo3"));

        // A click on the checked box turns the pair over.
        ClickBox(dialog, 2, Yes);
        EXPECT_TRUE(dialog.Pair(2).IsChecked(No));
        EXPECT_FALSE(dialog.Pair(2).IsChecked(Yes));
        EXPECT_TRUE(Enabled(dialog, "Combo1"));
        ClickBox(dialog, 2, Yes);
        EXPECT_FALSE(dialog.Pair(2).IsChecked(No));
        EXPECT_FALSE(Enabled(dialog, "Combo1"));
        ClickBox(dialog, 5, No);
        EXPECT_FALSE(Enabled(dialog, "Combo3"));
    });
}

TEST(OptionsDialogTest, KeepStatisticsAndInputAnswersEnableTheRowsBelowThem)
{
    drill::Form1& window = FreshCardWindow();
    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 6, No);
        for (const char* name : {"Label9", "Label10", "Check7_0", "Check7_1", "Check8_0", "Check8_1"})
            EXPECT_FALSE(Enabled(dialog, name)) << name;
        EXPECT_TRUE(Enabled(dialog, "Check6_0"));

        ClickBox(dialog, 4, No);
        for (const char* name : {"Label8", "Check6_0", "Check6_1", "Label9", "Check7_0", "Check8_1"})
            EXPECT_FALSE(Enabled(dialog, name)) << name;

        // Statistics back on: Input Answers again, but its rows stay off while it reads No.
        ClickBox(dialog, 4, Yes);
        EXPECT_TRUE(Enabled(dialog, "Check6_1"));
        EXPECT_FALSE(Enabled(dialog, "Label9"));
        ClickBox(dialog, 6, Yes);
        EXPECT_TRUE(Enabled(dialog, "Check7_0"));
        EXPECT_TRUE(Enabled(dialog, "Label10"));
    });
}

TEST(OptionsDialogTest, OkWithoutStatisticsTurnsTheAnswerOptionsOffAndHidesTheAnswerBox)
{
    drill::Form1& window = FreshCardWindow();
    ASSERT_TRUE(Shown(window, "BackCardText"));
    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 4, No);
        ClickBox(dialog, 9, No);
        Click(dialog, "Command1");
        EXPECT_FALSE(dialog.IsLoaded());
    });
    EXPECT_FALSE(drill::KeepStatistics);
    EXPECT_FALSE(drill::InputAnswers);
    EXPECT_FALSE(drill::QueryIncorrectAnswers);
    EXPECT_FALSE(drill::CorrectAnswerDisplay);
    EXPECT_FALSE(Shown(window, "BackCardText"));
    EXPECT_FALSE(Shown(window, "BackCardLabel"));
    EXPECT_FALSE(window.StatusBarVisible());
}

TEST(OptionsDialogTest, ASessionLengthBelowTheHistoryIsRaisedToIt)
{
    drill::Form1& window = FreshCardWindow();
    UseCardSet({u"parler", u"finir", u"venir"}, {1});
    drill::ResetSession();
    drill::ShowNextCard();
    for (int card = 1; card < 14; ++card)
        Answer(window,
               QString::fromStdU16String(
                   drill::GetConjugatedForm(drill::GroupVerbAt(drill::CardVerbPos), 1, drill::CardPerson))
                   .mid(Text(window, "BackCardLabel").size()));
    ASSERT_EQ(drill::HistoryEntryCount(), 14);

    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 2, No);
        Find<platform::ComboBox>(dialog, QStringLiteral("Combo1")).SetText(QStringLiteral("10"));
        Click(dialog, "Command1");
    });
    EXPECT_FALSE(drill::ShowAllCards);
    EXPECT_EQ(drill::CardSet.SessionCardTotal, 14);
    EXPECT_EQ(drill::CardsPerSession, 10);
    // The count down follows the session's length, which the history has passed already.
    EXPECT_EQ(Text(window, "Text1"), QStringLiteral("0 Cards Remaining"));
}

TEST(OptionsDialogTest, OnlyAChangeToFixedOrderRestartsTheSession)
{
    drill::Form1& window = FreshCardWindow();
    Answer(window, QStringLiteral("parle"));
    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 1, Yes);
        Click(dialog, "Command1");
    });
    EXPECT_TRUE(drill::RandomOrder);
    EXPECT_EQ(drill::HistoryEntryCount(), 2);

    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 1, No);
        Click(dialog, "Command1");
    });
    EXPECT_FALSE(drill::RandomOrder);
    EXPECT_EQ(drill::HistoryEntryCount(), 1);
    EXPECT_EQ(Text(window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(window, "Text2"), QStringLiteral("0 Cards Completed"));
}

// The dialog redraws the card: the answer being typed stays as typed, after OK and after a
// Cancel before it, and goes only with the new card of a restarted session.
TEST(OptionsDialogTest, TheAnswerBeingTypedStaysAsTyped)
{
    struct Step
    {
        const char* typed;  // typed on in the answer box
        const char* button; // then the options are left with this button, unless null
        bool fixedOrder;    // with Show Cards In Random Order at No, else Yes
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        const char* shown;
    };
    const Case cases[] = {
        {"OK", {{"xy", "Command1", true}}, "xy"},
        {"Cancel, then OK", {{"ab", "Command2", true}, {"cd", "Command1", true}}, "abcd"},
        {"OK twice", {{"ab", "Command1", true}, {"cd", "Command1", true}}, "abcd"},
        {"OK to random order", {{"xy", "Command1", false}}, "xy"},
        {"OK back to fixed order, which restarts", {{"ab", "Command1", false}, {"cd", "Command1", true}}, ""},
    };
    for (const Case& c : cases)
    {
        drill::Form1& window = FreshCardWindow();
        auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
        box.clear();
        for (const Step& step : c.steps)
        {
            QTest::keyClicks(&box, QString::fromLatin1(step.typed));
            WithOptions(window, [&](drill::Form2& dialog) {
                dialog.Pair(1).SetValue(step.fixedOrder ? No : Yes, true);
                Click(dialog, step.button);
            });
        }
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.what;
    }
}

TEST(OptionsDialogTest, CancelAndARefusedListLeaveEveryValueAsItWas)
{
    drill::Form1& window = FreshCardWindow();
    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 4, No);
        ClickBox(dialog, 9, No);
        Click(dialog, "Command2");
    });
    EXPECT_TRUE(drill::KeepStatistics);
    EXPECT_TRUE(window.StatusBarVisible());

    for (const char* typed : {"twelve", "0", "40000", ""})
    {
        platform::script::Messages().clear();
        WithOptions(window, [typed](drill::Form2& dialog) {
            ClickBox(dialog, 4, No);
            Find<platform::ComboBox>(dialog, QStringLiteral("Combo3")).SetText(QString::fromLatin1(typed));
            Click(dialog, "Command1");
            EXPECT_TRUE(dialog.IsLoaded()) << typed;
        });
        EXPECT_EQ(platform::script::Messages().size(), 1u) << typed;
        EXPECT_TRUE(drill::KeepStatistics) << typed;
        EXPECT_EQ(drill::CorrectStreakLimit, 3) << typed;
    }
    EXPECT_EQ(drill::ListNumber(QStringLiteral("12.7")), 12);
}

TEST(OptionsDialogTest, ListsLeftAsFilledKeepValuesThatCouldNotBeTyped)
{
    // An options file may hold numbers that the lists refuse when typed; while their lists are
    // off and untouched, OK still stores the other rows.
    drill::Form1& window = FreshCardWindow();
    drill::CardsPerSession = 0;
    drill::LimitCorrectlyAnswered = 0;
    drill::CorrectStreakLimit = -2;
    WithOptions(window, [](drill::Form2& dialog) {
        EXPECT_FALSE(Enabled(dialog, "Combo1"));
        EXPECT_FALSE(Enabled(dialog, "Combo3"));
        ClickBox(dialog, 4, No);
        Click(dialog, "Command1");
        EXPECT_FALSE(dialog.IsLoaded());
    });
    EXPECT_TRUE(platform::script::Messages().empty());
    EXPECT_FALSE(drill::KeepStatistics);
    EXPECT_EQ(drill::CardsPerSession, 0);
    EXPECT_EQ(drill::CorrectStreakLimit, -2);

    // Once its row is on, the list must hold a number that can be typed.
    WithOptions(window, [](drill::Form2& dialog) {
        ClickBox(dialog, 2, No);
        Click(dialog, "Command1");
        EXPECT_TRUE(dialog.IsLoaded());
        Click(dialog, "Command2");
    });
    EXPECT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_TRUE(drill::ShowAllCards);
}

TEST(OptionsDialogTest, ARightPressOnARowOpensItsTopicAndALeftClickOnALabelDoesNothing)
{
    drill::Form1& window = FreshCardWindow();
    WithOptions(window, [](drill::Form2& dialog) {
        QTest::mouseClick(&Find<QWidget>(dialog, QStringLiteral("Label6")), Qt::LeftButton);
        QTest::mousePress(&Find<QWidget>(dialog, QStringLiteral("Label6")), Qt::RightButton);
        QTest::mousePress(&dialog.Pair(4).Box(No), Qt::RightButton);
        QTest::mousePress(&dialog.Pair(1).Box(Yes), Qt::RightButton);
        QTest::mousePress(&Find<QWidget>(dialog, QStringLiteral("Command3")), Qt::RightButton);
        Click(dialog, "Command3");
        EXPECT_TRUE(dialog.Pair(4).IsChecked(Yes)); // a right press toggles nothing
    });
    std::vector<int> topics;
    for (const platform::HelpCall& call : platform::script::HelpCalls())
        topics.push_back(call.topic);
    EXPECT_EQ(topics, (std::vector<int>{1200, 1200, 800, 1700, 1700}));
}

} // namespace
