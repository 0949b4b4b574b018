// The conjugator's start-up: the saved verb shown with its tables and definition, bad saved
// verbs falling back to verb 1, the splash's place, colour count and picture, its wait, and the
// version text.
#include "conjugator/Form2.h"

#include "common/HelpCalls.h"
#include "conjugation/EngineState.h"
#include "conjugator/MainFrm.h"
#include "conjugator/Preferences.h"
#include "conjugator/SessionEnd.h"
#include "conjugator/StartupState.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/TerminationSignals.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "support/LexiconTestSupport.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <functional>
#include <set>

using namespace std::chrono_literals;
using lexicontest::FindVerb;

namespace
{

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        platform::script::Reset();
        lexicon::LoadVerbLexicon();
        UnloadMainWindow();
    }

    void TearDown() override { UnloadMainWindow(); }

    // Puts the one main window back as the program starts with it, hidden and unloaded, without
    // ending the program (as during a start-up) and without writing preferences.
    static void UnloadMainWindow()
    {
        conjugator::SavePreferencesOnExit = 0;
        conjugator::StartingUp = true;
        conjugator::MainWindow().Unload();
        conjugator::MainWindow().hide();
        conjugator::StartingUp = false;
    }

    std::filesystem::path Folder() const { return folder_.path().toStdU16String(); }

    // A preferences file in the program folder with these values and the defaults for the rest.
    void WritePreferences(std::int16_t lastVerb, std::int16_t screenMode,
                          std::optional<conjugator::WindowRectangle> placement = std::nullopt)
    {
        conjugator::SetDefaultPreferences(12000, 9000);
        conjugator::LastVerb = lastVerb;
        conjugator::ScreenMode = screenMode;
        if (placement)
            conjugator::MainWindowPlacement = *placement;
        ASSERT_TRUE(conjugator::SavePreferences(Folder(), u"Vorlane"));
        // Other values in memory, so that only reading the file can give the ones above.
        conjugator::SetDefaultPreferences(3000, 3000);
        conjugator::LastVerb = 4000;
        conjugator::ScreenMode = 7;
    }

    // Runs the whole start-up as the program does: load and show the splash, then let its timer
    // run until the splash has unloaded itself. `loaded` looks at the splash before it starts.
    void StartUp(std::chrono::milliseconds hold = 0ms,
                 const std::function<void(conjugator::Form2&)>& loaded = {})
    {
        conjugator::Form2 splash(Folder(), hold);
        splash.Load();
        if (loaded)
            loaded(splash);
        splash.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.IsLoaded(); }, 30000));
        EXPECT_FALSE(conjugator::StartingUp);
        EXPECT_FALSE(splash.isVisible());
        EXPECT_FALSE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    template <typename T> static T* Find(const char* name)
    {
        T* found = conjugator::MainWindow().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Every text drawn into the picture box since it was last cleared, one per line.
    static QString DrawnTexts(const char* container)
    {
        QStringList texts;
        if (const auto* box = Find<platform::PictureBox>(container))
            for (const platform::PictureBox::DrawnText& drawn : box->Drawn())
                texts << drawn.text;
        return texts.join(u'\n');
    }

    // The main window after start-up: on this verb, with its definition, drawn in the mode
    // ScreenMode names, which is screenMode when given.
    static void ExpectShowing(int verb, std::optional<std::int16_t> screenMode)
    {
        conjugator::MainFrm& main = conjugator::MainWindow();
        const QString infinitive = platform::ToQString(lexicon::Infinitives[verb]);
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(conjugation::CurrentVerb, verb);
        EXPECT_EQ(main.Combo1().count(), lexicon::LexiconSize);
        EXPECT_EQ(main.Combo1().Text(), infinitive);
        EXPECT_EQ(main.Combo1().ListIndex(), verb - 1);
        EXPECT_EQ(main.windowTitle(), infinitive.toUpper());
        if (screenMode)
        {
            EXPECT_EQ(conjugator::ScreenMode, *screenMode);
        }
        if (const auto* english = Find<QPlainTextEdit>("EnglishTextBox"))
        {
            EXPECT_EQ(english->toPlainText(), platform::ToQString(lexicon::Definitions[1][verb]));
        }
        const bool tabbed = conjugator::ScreenMode == 1;
        if (const auto* tabs = Find<QWidget>("TabStrip1"))
        {
            EXPECT_EQ(tabs->isVisible(), tabbed);
        }
        if (const auto* full = Find<QWidget>("FullContainer"))
        {
            EXPECT_EQ(full->isVisible(), !tabbed);
        }
    }

    QTemporaryDir folder_;
};

TEST_F(StartupTest, SavedVerbIsShownWithItsTablesAndDefinitionInTheSavedMode)
{
    struct Case
    {
        std::u16string_view infinitive;
        std::int16_t screenMode;
        const char* container; // where the futur "nous ...rons" is drawn
        QString futurePlural;
    };
    const Case cases[] = {
        {u"parler", 1, "TabContainerPic_0", QStringLiteral("nous parlerons")},
        {u"finir", 2, "FullContainer", QStringLiteral("nous finirons")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(platform::ToQString(std::u16string(c.infinitive)).toStdString());
        const int verb = FindVerb(c.infinitive);
        ASSERT_LE(verb, lexicon::LexiconSize);
        ASSERT_FALSE(lexicon::Definitions[1][verb].empty());
        WritePreferences(static_cast<std::int16_t>(verb), c.screenMode);
        StartUp();
        ExpectShowing(verb, c.screenMode);
        EXPECT_TRUE(DrawnTexts(c.container).contains(c.futurePlural))
            << DrawnTexts(c.container).toStdString();
        UnloadMainWindow();
    }
}

TEST_F(StartupTest, SavedVerbOutsideTheListStartsOnVerbOne)
{
    struct Case
    {
        std::int16_t saved;
        int shown;
        bool inList;
    };
    const Case cases[] = {
        {0, 1, false},     {-5, 1, false}, {-32768, 1, false}, {6469, 1, false},
        {32767, 1, false}, {1, 1, true},   {6468, 6468, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved);
        WritePreferences(c.saved, 2);
        StartUp();
        // A verb in the list keeps the file's other values (the full screen here); whether an
        // unusable one costs the others too is the preferences reader's business.
        ExpectShowing(c.shown, c.inList ? std::optional<std::int16_t>(2) : std::nullopt);
        UnloadMainWindow();
    }
    EXPECT_EQ(lexicon::Infinitives[1], u"abaisser");
}

TEST_F(StartupTest, WithoutPreferencesStartsOnVerbOneInTheTabbedScreenWithTheSplashCentred)
{
    StartUp(0ms, [](conjugator::Form2& splash) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        EXPECT_LE((splash.geometry().center() - screen.center()).manhattanLength(), 2);
    });
    ExpectShowing(1, 1);
    EXPECT_TRUE(DrawnTexts("TabContainerPic_0").contains(QStringLiteral("nous abaisserons")));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "vorlane.ini"));
    EXPECT_EQ(common::HelpFile(), Folder() / "vorlane.hlp");
}

TEST_F(StartupTest, SplashIsCentredOnTheSavedMainWindowAndKeptOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case
    {
        conjugator::WindowRectangle placement; // left, width, top, height in twips
        std::function<void(const QRect&)> check;
    };
    const Case cases[] = {
        {{1500, 6000, 1200, 4000},
         [](const QRect& splash) {
             const QPoint centre(platform::TwipsToPixelsX(4500), platform::TwipsToPixelsY(3200));
             EXPECT_LE((splash.center() - centre).manhattanLength(), 2);
         }},
        {{-30000, 4000, -30000, 3000},
         [&](const QRect& splash) { EXPECT_EQ(splash.topLeft(), screen.topLeft()); }},
        {{30000, 4000, 30000, 3000},
         [&](const QRect& splash) { EXPECT_EQ(splash.bottomRight(), screen.bottomRight()); }},
    };
    for (const Case& c : cases)
    {
        WritePreferences(1, 1, c.placement);
        conjugator::Form2 splash(Folder(), 0ms);
        splash.Load();
        c.check(splash.geometry());
        splash.Unload();
        conjugator::StartingUp = false;
    }
}

TEST_F(StartupTest, SplashStaysInFrontOfTheFinishedMainWindowForTheHoldWithoutSpinning)
{
    const int verb = FindVerb(u"aller");
    WritePreferences(static_cast<std::int16_t>(verb), 1);
    constexpr auto Hold = 1200ms;

    bool sampled = false;
    const std::clock_t cpuBefore = std::clock();
    const auto wallBefore = std::chrono::steady_clock::now();
    StartUp(Hold, [&](conjugator::Form2& splash) {
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(conjugator::StartingUp);
        // Halfway through the hold: the main window is complete but still hidden.
        QTimer::singleShot(Hold / 2, &splash, [&] {
            sampled = true;
            EXPECT_TRUE(splash.isVisible());
            EXPECT_FALSE(conjugator::MainWindow().isVisible());
            EXPECT_EQ(conjugation::CurrentVerb, verb);
            EXPECT_EQ(conjugator::MainWindow().windowTitle(), QStringLiteral("ALLER"));
            EXPECT_TRUE(conjugator::StartingUp);
        });
    });
    const auto wall = std::chrono::steady_clock::now() - wallBefore;
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;

    EXPECT_TRUE(sampled);
    EXPECT_GE(wall, Hold);
    EXPECT_LT(wall, Hold + 3s);
    // Waiting in the event loop costs next to nothing; a busy wait would burn the whole hold.
    EXPECT_LT(cpuSeconds, 0.5 * std::chrono::duration<double>(Hold).count());
    ExpectShowing(verb, 1);
}

// A logout while the splash is up, with the start-up run inside the splash's own showing as the
// X11 platform runs it: the main window never shows, the preferences are written, and the
// program's loop ends at once.
TEST_F(StartupTest, ASignalDuringTheSplashSavesThePreferencesAndEndsTheProgram)
{
    WritePreferences(FindVerb(u"chanter"), 1);
    ASSERT_TRUE(platform::OnTerminationSignal(conjugator::EndSession));
    const std::filesystem::path file = Folder() / std::filesystem::path(conjugator::PreferencesFileName);
    {
        conjugator::Form2 splash(Folder(), 3000ms);
        splash.Load();
        ASSERT_EQ(conjugator::SavePreferencesOnExit, -1);
        std::filesystem::remove(file);
        QTimer::singleShot(300, [] { std::raise(SIGTERM); });
        splash.Show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !splash.IsLoaded(); }, 10000));
    }
    EXPECT_FALSE(conjugator::MainWindow().isVisible());

    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    EXPECT_EQ(platform::RunEventLoop(), 0);
    EXPECT_TRUE(platform::ProgramEnding());
    EXPECT_FALSE(conjugator::MainWindow().IsLoaded());
    EXPECT_FALSE(conjugator::MainWindow().isVisible());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    conjugator::LastVerb = 0;
    EXPECT_TRUE(conjugator::LoadPreferences(Folder(), u"Vorlane", 12000, 9000));
    EXPECT_EQ(conjugator::LastVerb, FindVerb(u"chanter"));

    platform::OnTerminationSignal({});
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    platform::ResumeProgramForTests();
}

TEST_F(StartupTest, ScreenColorsAndTheSplashPictureFollowTheColourDepth)
{
    struct Case
    {
        int bitsPerPixel;
        std::uint64_t colors;
        bool sixteenColorPicture;
    };
    const Case cases[] = {
        // Exactly 256 colours still gets the 16-colour picture; 32 bits per pixel needs more
        // than 32 bits.
        {4, 16, true}, {8, 256, true}, {15, 32768, false}, {24, 16777216, false}, {32, 4294967296ULL, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bitsPerPixel);
        EXPECT_EQ(conjugator::ScreenColorsForDepth(c.bitsPerPixel), c.colors);
        const QImage picture = conjugator::SplashPicture(c.colors);
        EXPECT_EQ(picture.size(), QSize(375, 233));
        if (c.sixteenColorPicture)
        {
            EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
            EXPECT_LE(picture.colorCount(), 16);
        }
        else
        {
            EXPECT_EQ(picture.depth(), 24);
        }
    }
    // Deeper than the counter: it saturates instead of wrapping to a small number.
    EXPECT_EQ(conjugator::ScreenColorsForDepth(64), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(conjugator::ScreenColorsForDepth(32, 4), 4ULL << 32);
}

TEST_F(StartupTest, SixteenColorPictureUsesSeveralColoursOfThePalette)
{
    // The reduction must keep a picture, not flatten it to one colour.
    const QImage picture = conjugator::SplashPicture(16);
    std::set<int> used;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            used.insert(picture.pixelIndex(x, y));
    EXPECT_GE(used.size(), 4U);
}

TEST_F(StartupTest, SplashWaitCountsMonotonicTimeFromTheStart)
{
    // The start at 23:59:58 as a reading of the monotonic clock: crossing the day's end is no
    // event for it, so the wait ends five seconds after the start.
    const std::chrono::steady_clock::time_point start{86398s};
    struct Case
    {
        std::chrono::milliseconds after;
        std::chrono::milliseconds left;
    };
    const Case cases[] = {
        {0ms, 5000ms}, {1s, 4000ms}, {2500ms, 2500ms}, {4999ms, 1ms}, {5s, 0ms}, {7s, 0ms}, {-3s, 5000ms},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.after.count());
        EXPECT_EQ(platform::RemainingHold(start, start + c.after, 5000ms), c.left);
    }
    // Part of a millisecond left still counts as one: the wait never ends early.
    EXPECT_EQ(platform::RemainingHold(start, start + 4999500us, 5000ms), 1ms);
    EXPECT_EQ(platform::RemainingHold(start, start, 0ms), 0ms);
}

TEST_F(StartupTest, VersionTextIsTheKernelsMajorAndMinorNumber)
{
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"6.1.0-18-amd64", u" 6.1"}, {"4.0", u" 4.0"}, {"3.51", u" 3.51"},   {"5", u" 5.0"},
        {"4.19-rc1", u" 4.19"},      {"", u" 0.0"},    {"unknown", u" 0.0"},
    };
    for (const auto& [release, text] : cases)
        EXPECT_EQ(conjugator::VersionTextFromRelease(release), text) << release;

    conjugator::ReadWindowsVersion();
    const std::string kernel = QSysInfo::kernelVersion().toStdString();
    const std::u16string version = conjugator::WindowsVersion;
    ASSERT_GE(version.size(), 4U);
    EXPECT_EQ(version.substr(1, version.find(u'.') - 1),
              std::u16string(kernel.begin(), kernel.begin() + kernel.find('.')));
}

} // namespace
