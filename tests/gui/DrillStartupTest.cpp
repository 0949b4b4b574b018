// The drill's start-up: a first start without files, a start on damaged files, the splash's
// texts and picture, its hold, and the card window shown with its first card.
#include "MemorelTestSupport.h"

#include "common/HelpCalls.h"
#include "common/ResourceStrings.h"
#include "drill/DialogBackground.h"
#include "drill/Form7.h"

using namespace memoreltest;
using namespace std::chrono_literals;

namespace
{

class DrillStartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Closed as at the end of a run; the start-up then begins from nothing in a folder of
        // its own.
        FreshCardWindow();
        drill::CardWindowForm().Unload();
        platform::script::Reset();
        drill::SetRandomSource({});
        drill::ClearAllStats();
    }

    // Runs the whole start-up as the program does and waits for the card window.
    void StartUp()
    {
        drill::Form7 splash(TestFolder(), folder_, 0ms);
        splash_ = &splash;
        splash.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return splash.StartupDone(); }, 30000));
        EXPECT_FALSE(splash.isVisible());
        EXPECT_TRUE(splash.IsLoaded());
        EXPECT_FALSE(drill::StartingUp);
        drill::Form1& window = drill::CardWindowForm();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(Shown(window, "Command1"));
        // The splash goes with the card window; here the test closes it.
        window.SetSplash(nullptr);
    }

    std::filesystem::path folder_ = TestFolder() / ("startup-" + std::to_string(::getpid()));
    const QWidget* splash_ = nullptr; // the last start-up's splash, only to compare with

public:
    DrillStartupTest() { std::filesystem::create_directories(folder_); }
    ~DrillStartupTest() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
};

TEST_F(DrillStartupTest, AFirstStartShowsACardOfTheBuiltInSetWithTheDefaultOptions)
{
    StartUp();
    drill::Form1& window = drill::CardWindowForm();
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 65);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"default.mrl");
    EXPECT_EQ(drill::CardSet.CardSetPath, PathText(folder_ / "default.mrl"));
    EXPECT_TRUE(drill::RandomOrder);
    EXPECT_TRUE(drill::ShowAllCards);
    EXPECT_EQ(drill::CorrectStreakLimit, 3);
    EXPECT_EQ(drill::CardsPerSession, 20);
    EXPECT_EQ(drill::CardDirection, drill::ForwardDirection);
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Show Other Side"));
    EXPECT_FALSE(Text(window, "Label2").isEmpty());
    EXPECT_EQ(common::HelpFile(), TestFolder() / "memorel.hlp");
    EXPECT_TRUE(platform::script::Messages().empty());
}

// Once the card window shows, what the learner types goes into the first card's answer box;
// a first card without a box has its main button focused, so that Enter turns it.
TEST_F(DrillStartupTest, TheFirstCardTakesWhatIsTypedAtOnce)
{
    // A fixed draw, so that the first card is always one that asks for a form, with its answer
    // box (a card asking for a definition has none), whatever the clock seeds.
    drill::SetRandomSource([] { return 0.5; });
    for (const bool inputAnswers : {true, false})
    {
        WriteBytes(folder_ / "memorel.cfg",
                   "\"" + (folder_ / "default.mrl").string() + "\"\r\n\"default.mrl\"\r\n#TRUE#\r\n3\r\n" +
                       (inputAnswers ? "#TRUE#" : "#FALSE#") +
                       "\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n20\r\n");
        StartUp();
        drill::Form1& window = drill::CardWindowForm();
        ASSERT_EQ(drill::InputAnswers, inputAnswers);
        auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
        if (inputAnswers)
        {
            ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
            EXPECT_EQ(box.text(), QStringLiteral("xy"));
        }
        else
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return Find<QWidget>(window, QStringLiteral("Command1")).hasFocus(); }));
        // Closed before the next options are written, since closing writes the options too.
        window.Unload();
    }
}

TEST_F(DrillStartupTest, DamagedFilesFallBackToTheDefaults)
{
    // Options cut short after the limit, and a set naming a verb outside the lexicon.
    WriteBytes(folder_ / "memorel.cfg",
               "\"" + (folder_ / "mine.mrl").string() + "\"\r\n\"mine.mrl\"\r\n#FALSE#\r\n");
    WriteBytes(folder_ / "mine.mrl", "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n1\r\n9999\r\n");
    StartUp();
    EXPECT_EQ(drill::LimitCorrectlyAnswered, -1);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"default.mrl");
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 65);

    // Whole options naming a damaged set: the options stay, the set is the built-in one.
    drill::CardWindowForm().Unload();
    WriteBytes(folder_ / "memorel.cfg",
               "\"" + (folder_ / "mine.mrl").string() +
                   "\"\r\n\"mine.mrl\"\r\n#FALSE#\r\n5\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n"
                   "#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n30\r\n");
    StartUp();
    EXPECT_EQ(drill::LimitCorrectlyAnswered, 0);
    EXPECT_EQ(drill::CorrectStreakLimit, 5);
    EXPECT_FALSE(drill::RandomOrder);
    EXPECT_FALSE(drill::ShowAllCards);
    EXPECT_EQ(drill::CardsPerSession, 30);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"default.mrl");
    // A fixed-order session on the built-in set starts at its first verb, je.
    EXPECT_EQ(drill::CardVerbPos, 1);
}

TEST_F(DrillStartupTest, ASetWithNoCardSaysSoBeforeTheCardWindowShows)
{
    WriteBytes(folder_ / "memorel.cfg",
               "\"" + (folder_ / "none.mrl").string() +
                   "\"\r\n\"none.mrl\"\r\n#TRUE#\r\n3\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n"
                   "#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n20\r\n");
    WriteBytes(folder_ / "none.mrl", "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n0\r\n1\r\n1\r\n");
    StartUp();
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text,
              u"You have finished this group of cards with an accuracy of 0%.");
    // Over the splash, which stays on top: anywhere else the message would open beneath it.
    EXPECT_EQ(platform::script::Messages()[0].owner, splash_);
    EXPECT_EQ(Text(drill::CardWindowForm(), "Command1"), QStringLiteral("Start"));
}

TEST_F(DrillStartupTest, TheSplashNamesTheProgramAndHoldsFiveSeconds)
{
    drill::Form7 splash(TestFolder(), folder_);
    splash.Load();
    EXPECT_EQ(Text(splash, "Label1"), QStringLiteral("Memorel "));
    EXPECT_EQ(Text(splash, "Label6"), QStringLiteral("for Vorlane"));
    EXPECT_EQ(Text(splash, "Label7"), QStringLiteral("Loading... "));
    auto& title = Find<QLabel>(splash, QStringLiteral("Label1"));
    EXPECT_NEAR(title.x() + title.width() / 2.0, splash.width() / 2.0, 1);
    splash.Unload();
    EXPECT_EQ(drill::DrillSplashHold, 5000ms);
}

TEST_F(DrillStartupTest, TheCardWindowWaitsOutTheHoldBehindTheSplash)
{
    const auto hold = 400ms;
    drill::Form7 splash(TestFolder(), folder_, hold);
    const auto start = std::chrono::steady_clock::now();
    splash.Show();
    drill::Form1& window = drill::CardWindowForm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }, 30000));
    EXPECT_GE(std::chrono::steady_clock::now() - start, hold);
    EXPECT_FALSE(splash.isVisible());
    // The first card was drawn while the window was hidden.
    EXPECT_EQ(Text(window, "Command1"), QStringLiteral("Show Other Side"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.StartupDone(); }, 30000));
    window.SetSplash(nullptr);
}

TEST(DrillSplashPictureTest, TwoHundredFiftySixColoursTakeTheSixteenColourPicture)
{
    for (const auto& [colours, indexed] : {std::pair{256ull, true}, std::pair{65536ull, false}})
    {
        const QImage picture = drill::DrillSplashPicture(colours);
        EXPECT_EQ(picture.format() == QImage::Format_Indexed8, indexed) << colours;
        if (indexed)
        {
            EXPECT_LE(picture.colorCount(), 16);
        }
    }
    EXPECT_EQ(drill::ScreenColorsForDepth(8), 256u);
    EXPECT_EQ(drill::ScreenColorsForDepth(16), 65536u);
}

} // namespace
