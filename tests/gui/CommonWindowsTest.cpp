// The windows both programs share, driven as a user would: the About box, the accented-letter
// palette, the help calls and the placement of dialogs over their owner and onto the screen.
#include "common/AboutWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/InsertCharWindow.h"
#include "common/ResourceStrings.h"
#include "common/SystemFacts.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

using namespace common;
using platform::Form;

namespace
{

// Opens the shared dialogs over a test window and works their buttons while they are open. A test
// queues a handler with NextModal, then calls the function that shows the dialog; the handler
// clicks and checks on the open form, and what the dialog leaves behind, such as InsertedChar or
// the recorded help calls, is checked once that function returns. The fixture resets the scripted
// platform and loads the strings, but not InsertedChar, which the palette tests set themselves.
// The last tests call the placement and metrics functions directly, without a dialog.
class CommonWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::script::Reset();
        platform::script::ClearModals();
        LoadResourceStrings(Program::Vorlane);
        platform::SetApplicationTitle(AppTitle);
        // No file is expected at this path, so a help call that is not given another file must
        // raise a message; the palette help test counts on that.
        SetHelpFile("/nonexistent/vorlane.hlp");
        // This rectangle puts the owner's middle at 1500 + 3000 = 4500 across and 1500 + 2250 =
        // 3750 down, the point the About test expects the box to be centred on.
        owner.MoveTwips(1500, 1500, 6000, 4500);
        owner.Show();
    }
    // Queued handlers refer to locals of their test, so one left unused must not outlive it.
    void TearDown() override { platform::script::ClearModals(); }

    // The usable screen area in pixels.
    static QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    static void Click(QWidget* target, Qt::MouseButton button = Qt::LeftButton)
    {
        // A failed ASSERT leaves Click alone, not the test that called it, but it does keep a null
        // widget from reaching QTest.
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, button);
    }

    Form owner;
};

QString ButtonCaption(Form& form, const char* name)
{
    // A button that is not found gives a text no real caption has, so the comparison fails
    // readably instead of reading through null.
    auto* button = form.findChild<QPushButton*>(name);
    return button != nullptr ? button->text() : QStringLiteral("<missing>");
}

} // namespace

TEST_F(CommonWindowsTest, SystemInfoShowsAndHidesThePanel)
{
    bool ran = false;
    platform::script::NextModal([&](Form& box) {
        ran = true;
        box.show();
        auto* panel = box.findChild<platform::PictureBox*>("Picture1");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isHidden());
        // The caption names what the next click will bring up, so it reads System Info while the
        // panel is hidden and User Info while it is shown.
        EXPECT_EQ(ButtonCaption(box, "Command2"), "System Info");

        Click(box.findChild<QPushButton*>("Command2"));
        EXPECT_FALSE(panel->isHidden());
        EXPECT_EQ(ButtonCaption(box, "Command2"), "User Info");

        Click(box.findChild<QPushButton*>("Command2"));
        EXPECT_TRUE(panel->isHidden());
        EXPECT_EQ(ButtonCaption(box, "Command2"), "System Info");

        Click(box.findChild<QPushButton*>("Command1"));
        EXPECT_FALSE(box.IsLoaded());
    });
    ShowAbout(owner);
    EXPECT_TRUE(ran);
}

TEST_F(CommonWindowsTest, AboutPanelLinesUpTheValuesAndNamesTheSystem)
{
    platform::script::NextModal([&](Form& box) {
        auto* panel = box.findChild<platform::PictureBox*>("Picture1");
        ASSERT_NE(panel, nullptr);
        const auto& drawn = panel->Drawn();
        // Four label and value pairs fill entries 0 to 7, entry 8 is an empty line and the system
        // text starts at 9, so fewer than 10 entries would break the indexing below.
        ASSERT_GE(drawn.size(), 10u);

        const char* labels[] = {"System Virtual Memory", "Physical Memory Available", "Total Physical Memory",
                                "System Resources Available"};
        const double panelWidth = platform::PixelsToTwipsX(panel->width());
        for (int row = 0; row < 4; ++row)
        {
            const auto& label = drawn[2 * row];
            const auto& value = drawn[2 * row + 1];
            EXPECT_EQ(label.text, labels[row]);
            EXPECT_EQ(label.x, 0);
            EXPECT_EQ(value.y, label.y) << "a value stands on its label's line";
            EXPECT_EQ(value.x, drawn[1].x) << "one value column";
            EXPECT_GT(value.x, panel->TextWidth(label.text)) << "values clear of the labels";
            EXPECT_LE(value.x + panel->TextWidth(value.text), panelWidth) << value.text.toStdString();
        }
        EXPECT_TRUE(drawn[1].text.endsWith(" Free"));
        EXPECT_TRUE(drawn[3].text.endsWith(" KBytes"));
        EXPECT_EQ(drawn[8].text, "");

        // The system line, broken into lines at blanks when it is wider than the panel.
        QStringList system;
        // Breaking at a blank drops that blank, so joining the lines with one must give the whole
        // text back: "a b c" split into "a b" and "c" loses no word.
        for (std::size_t i = 9; i < drawn.size(); ++i)
        {
            EXPECT_EQ(drawn[i].x, 0);
            EXPECT_LE(panel->TextWidth(drawn[i].text), panelWidth) << drawn[i].text.toStdString();
            system << drawn[i].text;
        }
        EXPECT_EQ(system.join(' '), platform::ToQString(DescribeSystemVersion()));
    });
    ShowAbout(owner);
}

TEST_F(CommonWindowsTest, AboutWordingOfBothPrograms)
{
    struct Case
    {
        bool drill;
        const char* title;
        const char* caption;
        double height;
    };
    const Case cases[] = {
        {false, "Vorlane 1.0", "About Vorlane", 3420},
        {true, "Memorel for Vorlane 1.0", "About Memorel for Vorlane", 3720},
    };
    for (const Case& c : cases)
    {
        platform::script::NextModal([&](Form& box) {
            auto* title = box.findChild<QLabel*>("Label3");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), c.title);
            EXPECT_EQ(box.windowTitle(), c.caption);
            EXPECT_NEAR(box.HeightTwips(), c.height, platform::TwipsPerPixelY());
            auto* icon = box.findChild<QLabel*>("Picture3");
            ASSERT_NE(icon, nullptr);
            EXPECT_FALSE(icon->pixmap().isNull());
            EXPECT_FALSE(box.windowIcon().isNull());
            // Centred over the owner, which stands wholly on the screen.
            EXPECT_NEAR(box.LeftTwips() + box.WidthTwips() / 2, 1500 + 3000, platform::TwipsPerPixelX());
            EXPECT_NEAR(box.TopTwips() + box.HeightTwips() / 2, 1500 + 2250, platform::TwipsPerPixelY());
        });
        if (c.drill)
            ShowAboutForDrill(owner);
        else
            ShowAbout(owner);
    }
}

TEST_F(CommonWindowsTest, EachLabelOfThePaletteInsertsItsLetterAlone)
{
    struct Case
    {
        int index;
        const char16_t* letter;
    };
    // Index 10 is skipped because the palette has no such label; the Cancel test checks that too.
    const Case cases[] = {{0, u"à"}, {1, u"â"}, {2, u"é"}, {3, u"è"}, {4, u"ê"},  {5, u"ò"},
                          {6, u"ç"}, {7, u"ï"}, {8, u"î"}, {9, u"ô"}, {11, u"û"}, {12, u"ü"}};
    for (const Case& c : cases)
    {
        // A letter that no label has, so a click that inserted nothing could not pass on the
        // previous round's result.
        InsertedChar = u"x";
        platform::script::NextModal([&](Form& palette) {
            palette.show();
            Click(palette.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(c.index)));
            EXPECT_FALSE(palette.IsLoaded()) << "a letter closes the palette";
        });
        ShowInsertChar(owner);
        EXPECT_EQ(InsertedChar, c.letter) << "Label1_" << c.index;
    }
}

TEST_F(CommonWindowsTest, CancelLeavesNoLetter)
{
    InsertedChar = u"é";
    platform::script::NextModal([&](Form& palette) {
        palette.show();
        EXPECT_EQ(palette.findChild<QLabel*>("Label1_10"), nullptr);
        Click(palette.findChild<QPushButton*>("Command1"));
        EXPECT_FALSE(palette.IsLoaded());
    });
    ShowInsertChar(owner);
    EXPECT_EQ(InsertedChar, u"");
}

TEST_F(CommonWindowsTest, PaletteHelpOpensTopic700AndKeepsThePaletteOpen)
{
    platform::script::NextModal([&](Form& palette) {
        palette.show();
        // Four clicks, three of them help calls: left and right on Command2 and right on Command1.
        // The middle button does nothing, and a left click on Command1 is what cancels.
        Click(palette.findChild<QPushButton*>("Command2"));
        Click(palette.findChild<QPushButton*>("Command2"), Qt::RightButton);
        Click(palette.findChild<QPushButton*>("Command1"), Qt::RightButton); // help, not Cancel
        Click(palette.findChild<QPushButton*>("Command1"), Qt::MiddleButton);
        EXPECT_TRUE(palette.IsLoaded());
    });
    InsertedChar = u"x";
    ShowInsertChar(owner);

    const auto& calls = platform::script::HelpCalls();
    ASSERT_EQ(calls.size(), 3u);
    for (const platform::HelpCall& call : calls)
    {
        EXPECT_EQ(call.command, platform::HelpCommand::Topic);
        EXPECT_EQ(call.topic, 700);
        EXPECT_EQ(call.file, "/nonexistent/vorlane.hlp");
    }
    // The help file is missing here: one message per call names it.
    ASSERT_EQ(platform::script::Messages().size(), 3u);
    EXPECT_NE(platform::script::Messages()[0].text.find(u"vorlane.hlp"), std::u16string::npos);
    // The palette was closed without a letter.
    EXPECT_EQ(InsertedChar, u"");
}

TEST_F(CommonWindowsTest, HelpCallsUseTheProgramsHelpFile)
{
    // The process id in the name keeps test runs side by side from deleting each other's file. The
    // temporary stream closes at the end of the next statement, and the file has to exist until
    // the last help call.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("commonwindows-test-" + std::to_string(::getpid()) + ".hlp");
    std::ofstream(file) << "help";
    SetHelpFile(file);
    ShowHelpContents();
    SearchHelpTopics();
    ShowHelpTopic(400);
    std::filesystem::remove(file);

    const auto& calls = platform::script::HelpCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].command, platform::HelpCommand::Contents);
    EXPECT_EQ(calls[1].command, platform::HelpCommand::Search);
    EXPECT_EQ(calls[2].command, platform::HelpCommand::Topic);
    EXPECT_EQ(calls[2].topic, 400);
    for (const platform::HelpCall& call : calls)
        EXPECT_EQ(call.file, file);
    EXPECT_TRUE(platform::script::Messages().empty()) << "an existing help file raises no message";
}

TEST_F(CommonWindowsTest, PaletteOverAnOwnerNearTheScreenEdgeIsCentredThenKeptOnScreen)
{
    // The owner stands partly off the right edge of the screen, low enough to leave room above.
    // The palette is kept on the screen with its frame: the frame, not the window inside it,
    // meets the screen's edge.
    const QRect screen = ScreenArea();
    // QRect::right() is x + width - 1, one pixel short of the edge, so the edge is taken from x +
    // width.
    const double screenRight = platform::PixelsToTwipsX(screen.x() + screen.width());
    // About 300 of the owner's 400 pixels lie past the right edge, so plain centring would put the
    // palette's middle 100 pixels off the screen.
    owner.setGeometry(screen.right() - 100, screen.top() + 100, 400, 300);
    platform::script::NextModal([&](Form& palette) {
        const QRect placed = palette.geometry();
        const FormRect framed = FramedRectOf(palette);
        EXPECT_NEAR(framed.Left + framed.Width, screenRight, 1) << "pulled back to the right edge";
        EXPECT_LT(placed.right(), screen.right()) << "its border too";
        EXPECT_EQ(placed.top(), owner.geometry().top() + 150 - placed.height() / 2) << "centred vertically";
        EXPECT_TRUE(screen.contains(placed));
    });
    ShowInsertChar(owner);

    // Off the top left corner: the palette's frame lands in that corner.
    owner.setGeometry(screen.left() - 600, screen.top() - 500, 400, 300);
    platform::script::NextModal([&](Form& palette) {
        const FormRect framed = FramedRectOf(palette);
        EXPECT_NEAR(framed.Left, platform::PixelsToTwipsX(screen.left()), 1);
        EXPECT_NEAR(framed.Top, platform::PixelsToTwipsY(screen.top()), 1);
        EXPECT_GT(palette.geometry().top(), screen.top()) << "its caption is on the screen";
    });
    ShowInsertChar(owner);
}

TEST_F(CommonWindowsTest, DrillPlacementCentresOnTheScreenWhenTheWindowIsItsOwnOwner)
{
    Form window;
    window.MoveTwips(0, 0, 3000, 1500);
    // Passing the window as its own owner must not centre it on itself, which would leave it at 0,
    // 0.
    CenterAndKeepFormOnScreen(window, &window);
    const QRect screen = ScreenArea();
    EXPECT_NEAR(window.geometry().center().x(), screen.center().x(), 1);
    EXPECT_NEAR(window.geometry().center().y(), screen.center().y(), 1);

    // Wider than the screen: the right edge on the screen's right edge, the left off the screen.
    window.resize(screen.width() + 200, 100);
    CenterAndKeepFormOnScreen(window, nullptr);
    EXPECT_EQ(window.geometry().right(), screen.right());
    EXPECT_EQ(window.geometry().left(), screen.left() - 200);
}

TEST_F(CommonWindowsTest, MetricsHoldOnlyTheMenuBar)
{
    ReadSystemMetrics();
    QMenuBar bar;
    bar.addMenu("&File");
    EXPECT_GT(MenuHeight, 0);
    EXPECT_DOUBLE_EQ(MenuHeight, bar.sizeHint().height() * platform::TwipsPerPixelY());
    // Checked as a sum: sizes that are not negative add up to 0 when they are 0 one by one.
    EXPECT_EQ(BorderWidth + BorderHeight + CaptionHeight + FrameHeight + FrameWidth, 0);
}
