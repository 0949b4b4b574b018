// The main window's place and size across runs: its minimum size, the rectangle written when it
// closes (also after a move alone or while maximised), a saved rectangle brought back onto the
// screen, and SIGTERM and SIGHUP closing it as the close box does.
#include "MainFrmTestSupport.h"

#include "conjugator/SessionEnd.h"
#include "platform/EventLoop.h"
#include "platform/TerminationSignals.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <csignal>

using namespace mainfrmtest;
using conjugator::MainFrm;
using conjugator::WindowRectangle;

namespace
{

class MainWindowPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = &FreshMainWindow();
        std::filesystem::remove(File());
    }

    void TearDown() override
    {
        conjugator::StartingUp = false;
        if (!window->IsLoaded())
            FreshMainWindow();
    }

    static std::filesystem::path File() { return TestFolder() / "vorlane.ini"; }

    // Closes the window through its close box without ending the test program (closing while
    // starting up does not end it), and returns the rectangle the file was written with.
    WindowRectangle CloseAndReadBack()
    {
        conjugator::StartingUp = true;
        window->close();
        conjugator::StartingUp = false;
        EXPECT_FALSE(window->IsLoaded());
        return ReadBack();
    }

    static WindowRectangle ReadBack()
    {
        conjugator::SetDefaultPreferences(12000, 9000);
        EXPECT_TRUE(conjugator::LoadPreferences(TestFolder(), u"Vorlane", 12000, 9000));
        return conjugator::MainWindowPlacement;
    }

    // The rectangle in twips of a window placed at this pixel rectangle, as it is recorded.
    static WindowRectangle Twips(const QRect& pixels)
    {
        return WindowRectangle{conjugator::RoundToInt16(platform::PixelsToTwipsX(pixels.x())),
                               conjugator::RoundToInt16(platform::PixelsToTwipsX(pixels.width())),
                               conjugator::RoundToInt16(platform::PixelsToTwipsY(pixels.y())),
                               conjugator::RoundToInt16(platform::PixelsToTwipsY(pixels.height()))};
    }

    MainFrm* window = nullptr;
};

} // namespace

TEST_F(MainWindowPlacementTest, WindowCannotShrinkBelowTheMinimumAndItsSmallestSizeReadsBack)
{
    const int minimumWidth = platform::TwipsToPixelsX(conjugator::MainWindowMinimumWidth);
    const int minimumHeight = platform::TwipsToPixelsY(conjugator::MainWindowMinimumHeight);
    window->resize(1, 1);
    EXPECT_EQ(window->size(), QSize(minimumWidth, minimumHeight));

    const WindowRectangle saved = CloseAndReadBack();
    EXPECT_EQ(saved.Width, conjugator::MainWindowMinimumWidth);
    EXPECT_EQ(saved.Height, conjugator::MainWindowMinimumHeight);
}

TEST_F(MainWindowPlacementTest, ClosingWritesWhereTheWindowIsNowNotWhereItLastResized)
{
    window->setGeometry(40, 30, 700, 520);
    // A move alone brings no Resize, as after a resize from the top-left corner.
    window->setGeometry(130, 95, 700, 520);
    EXPECT_EQ(CloseAndReadBack(), Twips(QRect(130, 95, 700, 520)));
}

TEST_F(MainWindowPlacementTest, MaximisedWindowIsWrittenWithItsNormalRectangle)
{
    const QRect normal(60, 50, 640, 480);
    window->setGeometry(normal);
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() != normal; }, 2000))
        << "this platform does not maximise windows";
    EXPECT_EQ(CloseAndReadBack(), Twips(normal));
}

// A rectangle saved on a larger screen, or at a smaller scale factor, comes back whole on the
// usable part of this screen.
TEST_F(MainWindowPlacementTest, SavedRectangleIsBroughtWhollyOntoTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const double screenWidth = platform::PixelsToTwipsX(screen.width());
    const double screenHeight = platform::PixelsToTwipsY(screen.height());
    const auto rect = [](double left, double width, double top, double height) {
        return WindowRectangle{conjugator::RoundToInt16(left), conjugator::RoundToInt16(width),
                               conjugator::RoundToInt16(top), conjugator::RoundToInt16(height)};
    };
    const WindowRectangle cases[] = {
        rect(screenWidth / 2, 2 * screenWidth, screenHeight / 2, 2 * screenHeight), // twice the screen
        rect(screenWidth - 1000, 6000, screenHeight - 500, 4000),                   // off the far edges
        rect(-20000, 6000, -20000, 4000),                                           // off the near edges
    };
    for (const WindowRectangle& saved : cases)
    {
        conjugator::StartingUp = true;
        window->Unload();
        conjugator::MainWindowPlacement = saved;
        window->Load();
        window->Show();
        conjugator::StartingUp = false;
        // The frame too, since the platform puts it outside the window's rectangle.
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << saved.Left << " " << saved.Width;
        EXPECT_GE(window->width(), std::min(screen.width(), platform::TwipsToPixelsX(4000)));
    }
}

TEST_F(MainWindowPlacementTest, TerminationSignalsCloseAsTheCloseBoxDoes)
{
    ASSERT_TRUE(platform::OnTerminationSignal(conjugator::EndSession));
    for (const int signal : {SIGTERM, SIGHUP})
    {
        window = &FreshMainWindow();
        std::filesystem::remove(File());
        window->Combo1().setCurrentIndex(FindVerb(u"chanter") - 1);
        emit window->Combo1().activated(FindVerb(u"chanter") - 1);
        window->setGeometry(110, 70, 660, 500);

        // In the program's own event loop, as it runs; the signal must end it.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        giveUp.start(5000);
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "signal " << signal << " did not end the program";
        EXPECT_FALSE(window->IsLoaded());
        EXPECT_TRUE(platform::ProgramEnding());
        platform::ResumeProgramForTests();

        EXPECT_EQ(ReadBack(), Twips(QRect(110, 70, 660, 500))) << signal;
        EXPECT_EQ(conjugator::LastVerb, FindVerb(u"chanter"));
    }
    platform::OnTerminationSignal({});
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}
