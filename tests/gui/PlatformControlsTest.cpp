// The platform layer's event rules: values set by code raise their events synchronously and
// once; grouped ribbon buttons; the combo box; modal windows and dialogs under scripting.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/OldFonts.h"
#include "platform/Twips.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace platform;

// SetValue runs onClick before it returns, so the list can be compared without turning the event
// loop. The handler gets the button's new value.
TEST(PlatformControlsTest, RibbonButtonValueByCodeRunsTheClickHandlerOnce)
{
    QWidget parent;
    RibbonButton button(&parent, "SSRibbon3");
    std::vector<bool> clicks;
    button.onClick = [&](bool value) { clicks.push_back(value); };
    button.SetValue(true);
    button.SetValue(true); // unchanged: no event
    button.SetValue(false);
    EXPECT_EQ(clicks, (std::vector<bool>{true, false}));

    parent.show();
    // SetValue(false) left the button up and false as the last entry, so the true checked below
    // can only come from this click turning it down.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.Value());
    EXPECT_EQ(clicks.back(), true);
}

TEST(PlatformControlsTest, GroupedRibbonButtonsRaiseEachOther)
{
    QWidget parent;
    RibbonButton first(&parent, "SSRibbon4"), second(&parent, "SSRibbon5");
    // The link is set on both buttons, as each is given only its own partner.
    first.SetGroupPartner(&second);
    second.SetGroupPartner(&first);
    std::vector<std::string> events;
    first.onClick = [&](bool v) { events.push_back(v ? "first down" : "first up"); };
    second.onClick = [&](bool v) {
        // By the time the handler runs, the partner is already up.
        events.push_back(v ? (first.Value() ? "second down, first still down" : "second down") : "second up");
    };
    first.SetValue(true);
    second.SetValue(true);
    // The first call adds one entry, as the second button was already up. The second call adds
    // two: the partner goes up before the pressed button reports itself down. The other order
    // would record "first still down".
    EXPECT_EQ(events, (std::vector<std::string>{"first down", "first up", "second down"}));

    parent.show();
    events.clear();
    QTest::mouseClick(&second, Qt::LeftButton); // already down: stays down, no event
    EXPECT_TRUE(second.Value());
    EXPECT_TRUE(events.empty());
}

TEST(PlatformControlsTest, RightMouseButtonReachesTheMouseDownHandlerOnly)
{
    QWidget parent;
    RibbonButton button(&parent, "SSRibbon1");
    std::vector<Qt::MouseButton> downs;
    int clicks = 0;
    button.onMouseDown = [&](Qt::MouseButton b) { downs.push_back(b); };
    button.onClick = [&](bool) { ++clicks; };
    parent.show();
    // This sends a press and a release. The press gives the one entry in downs, and clicks at 0
    // shows that the release did not count as a click.
    QTest::mouseClick(&button, Qt::RightButton);
    EXPECT_EQ(downs, std::vector<Qt::MouseButton>{Qt::RightButton});
    EXPECT_EQ(clicks, 0);
}

TEST(PlatformControlsTest, ComboListIndexAlwaysRaisesClickAndTextRaisesChangeWhenItDiffers)
{
    QWidget parent;
    ComboBox combo(&parent, "Combo1");
    combo.addItems({"abaisser", "abandonner", "abasourdir"});
    int clicks = 0, changes = 0;
    combo.onClick = [&] { ++clicks; };
    combo.onChange = [&] { ++changes; };
    combo.SetListIndex(1);
    combo.SetListIndex(1);
    // Choosing entry 1 again counts as a second click, unlike a ribbon button set to the value it
    // already has.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(combo.Text(), "abandonner");

    combo.SetText("abandonner");
    EXPECT_EQ(changes, 0);
    combo.SetText("aba");
    EXPECT_EQ(changes, 1);
    // "aba" begins all three entries, yet none is selected: an entry has to match the whole text.
    EXPECT_EQ(combo.ListIndex(), -1); // no entry has that text

    // Typing raises Change for every key; Enter inserts nothing into the list.
    parent.show();
    combo.setFocus();
    combo.lineEdit()->clear();
    // Zeroed after the clear, so that only the three keys are counted, whatever clearing the text
    // raised.
    changes = 0;
    QTest::keyClicks(combo.lineEdit(), "zzz");
    EXPECT_EQ(changes, 3);
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    // An editable Qt combo box by default appends the typed text on Enter, which would make this
    // 4.
    EXPECT_EQ(combo.count(), 3);
}

TEST(PlatformControlsTest, PictureBoxPrintMovesDownOneLineHeightAndKeepsWhatItDrew)
{
    QWidget parent;
    PictureBox box(&parent, "FullContainer");
    box.resize(300, 200);
    box.Cls();
    box.currentX = 45;
    box.currentY = 45;
    box.Print("Futur");
    // Print starts at (45, 45) and leaves the position at the start of the next line: x back to 0,
    // not to 45. The record below keeps the x where the text was drawn.
    EXPECT_DOUBLE_EQ(box.currentY, 45 + box.TextHeight("Futur"));
    EXPECT_EQ(box.currentX, 0);
    ASSERT_EQ(box.Drawn().size(), 1u);
    EXPECT_EQ(box.Drawn()[0].text, "Futur");
    EXPECT_EQ(box.Drawn()[0].x, 45);
    box.Cls();
    EXPECT_TRUE(box.Drawn().empty());
}

TEST(PlatformControlsTest, ScrollBarSetByCodeRaisesChangeOnlyWhenTheValueChanges)
{
    QWidget parent;
    ScrollBar bar(Qt::Vertical, &parent, "VScroll2");
    bar.setRange(0, 100);
    int changes = 0, scrolls = 0;
    bar.onChange = [&] { ++changes; };
    bar.onScroll = [&] { ++scrolls; };
    // The bar starts at 0, so the first 10 is a change and the second is not. Neither counts as a
    // scroll.
    bar.SetValue(10);
    bar.SetValue(10);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(scrolls, 0);
}

namespace
{

// Counts its loads and unloads, and refuses to close while keep is true.
class CountingForm : public Form
{
public:
    int loads = 0, unloads = 0;
    bool keep = false;

protected:
    void OnLoad() override { ++loads; }
    // False refuses the unload, hence the negation.
    bool OnQueryUnload() override { return !keep; }
    void OnUnload() override { ++unloads; }
};

} // namespace

TEST(PlatformControlsTest, FormsLoadOnceAndUnloadThroughTheirQueryUnloadHandler)
{
    CountingForm form;
    form.Show();
    form.Show();
    EXPECT_EQ(form.loads, 1);
    form.keep = true;
    form.close(); // the close box asks QueryUnload, which keeps the window
    EXPECT_TRUE(form.IsLoaded());
    form.keep = false;
    form.close();
    EXPECT_FALSE(form.IsLoaded());
    // Two closes but one unload: the refused close never reached OnUnload.
    EXPECT_EQ(form.unloads, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(PlatformControlsTest, ModalWindowsAndMessageBoxesNeverBlockUnderScripting)
{
    script::Reset();
    CountingForm form;
    bool acted = false;
    // Must be set before ShowModal, which runs this action while the window is open and then
    // returns without waiting for a user.
    script::NextModal([&](Form& shown) {
        acted = true;
        EXPECT_TRUE(shown.IsLoaded());
    });
    form.ShowModal();
    EXPECT_TRUE(acted);
    // The action did not close the window; ShowModal unloads it once the action has run.
    EXPECT_FALSE(form.IsLoaded());

    script::NextMessageAnswer(MessageAnswer::No);
    EXPECT_EQ(MessageBox(u"Do You Want To Save Changes?", u"Memorel", MessageButtons::YesNoCancel), MessageAnswer::No);
    // The one scripted answer is used up by the first box, so this one falls back to Cancel. Both
    // boxes are still recorded.
    EXPECT_EQ(MessageBox(u"again", u"Memorel", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
    ASSERT_EQ(script::Messages().size(), 2u);
    EXPECT_EQ(script::Messages()[0].title, u"Memorel");

    std::u16string font = u"Arial";
    double size = 10;
    // With no answer scripted, the dialog counts as cancelled.
    EXPECT_FALSE(ChooseFont(font, size));
    script::NextFontAnswer({true, u"Times New Roman", 12.5});
    EXPECT_TRUE(ChooseFont(font, size));
    EXPECT_EQ(font, u"Times New Roman");
    EXPECT_EQ(size, 12.5);
}

TEST(PlatformControlsTest, HelpForAMissingFileSaysWhichFileAndTopic)
{
    script::Reset();
    SetApplicationTitle(u"Vorlane");
    ShowHelp("/nonexistent/vorlane.hlp", HelpCommand::Topic, 400);
    // The call is recorded although the file does not exist, and the message comes in addition to
    // it.
    ASSERT_EQ(script::HelpCalls().size(), 1u);
    EXPECT_EQ(script::HelpCalls()[0].topic, 400);
    ASSERT_EQ(script::Messages().size(), 1u);
    EXPECT_NE(script::Messages()[0].text.find(u"vorlane.hlp"), std::u16string::npos);
    EXPECT_NE(script::Messages()[0].text.find(u"400"), std::u16string::npos);
    EXPECT_EQ(script::Messages()[0].title, u"Vorlane");
}

TEST(PlatformControlsTest, HelpFileWithNoViewerSaysSoToo)
{
    script::Reset();
    SetApplicationTitle(u"Vorlane");
    // The process number keeps test processes that run at the same time off each other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("vorlane-help-" + std::to_string(::getpid()) + ".hlp");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // help is asked for.
    std::ofstream(file) << "help";
    ShowHelp(file, HelpCommand::Topic, 400);
    EXPECT_TRUE(script::Messages().empty()) << "a viewer opens it";

    script::SetHelpViewerAvailable(false);
    // The same call as before; only the viewer setting differs, so the message is due to that
    // alone.
    ShowHelp(file, HelpCommand::Topic, 400);
    ASSERT_EQ(script::Messages().size(), 1u);
    EXPECT_NE(script::Messages()[0].text.find(u"could not be opened"), std::u16string::npos);
    EXPECT_NE(script::Messages()[0].text.find(u"400"), std::u16string::npos);
    EXPECT_EQ(script::Messages()[0].icon, MessageIcon::Exclamation);
    std::filesystem::remove(file);
    // The script's state is shared by the tests of a process, so the viewer setting must not be
    // left behind.
    script::Reset();
}

TEST(PlatformControlsTest, FontDialogOpensOnTheFamilyActuallyDrawn)
{
    const QFont start = FontDialogStart(u"MS Sans Serif", 9);
    // QFont::family() gives the name asked for, while QFontInfo gives the family Qt really uses,
    // which the dialog has to open on.
    EXPECT_EQ(start.family(), QFontInfo(OldFont(QStringLiteral("MS Sans Serif"), 9)).family());
    EXPECT_NE(start.family(), QStringLiteral("MS Sans Serif")) << "no font of that name is installed here";
    EXPECT_EQ(start.pointSizeF(), 9);
}

TEST(PlatformControlsTest, OldColoursHaveRedInTheLowByte)
{
    // In 0xFF0000 the low byte, red, is 0 and the high byte, blue, is 255. The grey below reads
    // the same in either order, so the first two colours are what prove the order.
    EXPECT_EQ(OldColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(OldColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(OldColor(0xC0C0C0), QColor(192, 192, 192));
}
