// The keys every dialog of both programs honours: Enter presses the focused button, and Escape
// is the dialog's Cancel, whatever control has the focus.
#include "MainFrmTestSupport.h"
#include "MemorelTestSupport.h"

#include "common/AboutWindow.h"
#include "common/InsertCharWindow.h"
#include "drill/DrillOptions.h"
#include "drill/Form1.h"
#include "drill/Form2.h"
#include "drill/Form3.h"
#include "drill/Form4.h"
#include "platform/CommandButton.h"
#include "platform/EventLoop.h"
#include "platform/PrinterSetup.h"
#include "search/ResultColours.h"
#include "search/ResultsWindow.h"
#include "search/SearchCommand.h"
#include "search/SearchFrm.h"
#include "search/SearchResults.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{

using Act = std::function<void(platform::Form&)>;

// One dialog: how it is opened (running `act` while it is open), the control that has the
// focus when the key is pressed, and what must hold afterwards.
struct KeyCase
{
    // Goes into the trace scope of RunCases, so a failed check in the shared loop names its case.
    const char* name;
    // Has to call the act it is given while the dialog is open. Some cases do so directly, others
    // queue the act for a modal window.
    std::function<void(const Act&)> open;
    // Object name of the control, as findChild looks it up, not its caption.
    const char* focus;
    Qt::Key key;
    // May be null. It runs before PressIn shows the form and sends the key, so it can fill in or
    // change something for the key to keep or drop.
    std::function<void(platform::Form&)> before;
    // Called without a null check, so a case has to supply it. It gets the same form reference
    // even when the key has unloaded the form.
    std::function<void(platform::Form&)> after;
};

// Shows the dialog as the user sees it, puts the focus on one of its controls and presses the
// key there.
void PressIn(platform::Form& form, const char* control, Qt::Key key)
{
    // Showing comes before setFocus, since a widget in a hidden window does not take the focus
    // until the window appears.
    form.show();
    auto* target = form.findChild<QWidget*>(QString::fromLatin1(control));
    ASSERT_NE(target, nullptr) << control;
    target->setFocus();
    // keyClick delivers the press and the release before it returns, so the caller can check the
    // outcome at once.
    QTest::keyClick(target, key);
}

// Runs the cases in order: reset with `fresh`, open the dialog, prepare it, press the key, check.
// The checks sit inside the lambda handed to `open`, so they run while the opening command may
// still be on the stack.
void RunCases(const std::vector<KeyCase>& cases, const std::function<void()>& fresh)
{
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        fresh();
        // Without this flag, a command that opened nothing would skip the checks in the lambda and
        // the case would pass.
        bool opened = false;
        c.open([&](platform::Form& form) {
            opened = true;
            if (c.before)
                c.before(form);
            PressIn(form, c.focus, c.key);
            c.after(form);
        });
        EXPECT_TRUE(opened);
    }
}

// A modal window opened by a command, with `act` run in place of the user.
std::function<void(const Act&)> Modal(std::function<void()> command)
{
    // `command` is captured by value, because the returned function is stored in a KeyCase and
    // runs long after the call to Modal has ended.
    return [command](const Act& act) {
        // The act is queued before the command, because a modal window holds the command until it
        // closes and there is no later moment to reach it.
        platform::script::NextModal(act);
        command();
    };
}

// Has the signature of KeyCase::after, so a case that needs no further check passes it by name. It
// asks for an unloaded form, not just a hidden one.
void ExpectUnloaded(platform::Form& form)
{
    EXPECT_FALSE(form.IsLoaded());
}

// The conjugator's windows, over its main window.
class ConjugatorDialogKeysTest : public ::testing::Test
{
protected:
    // The first case of a RunCases test gets a second reset on top of this one. Tests that do not
    // use RunCases rely on this call alone.
    void SetUp() override { Fresh(); }

    void Fresh()
    {
        // `window` is replaced at each reset. The openers therefore capture `this` and read the
        // pointer when they run, not when the table of cases is built.
        window = &mainfrmtest::FreshMainWindow();
        // The colours and search settings are namespace variables that outlive the windows, so a
        // value changed by one case would otherwise reach the next.
        search::FindWhatColor = search::DefaultFindWhatColor;
        search::AndColor = search::DefaultAndColor;
        search::SearchMoreDetail = false;
        search::SearchOption = 0;
        if (search::SearchWindow().IsLoaded())
            search::SearchWindow().Unload();
    }

    std::function<void(const Act&)> SearchDialog()
    {
        // The search dialog does not hold up the command that opens it, so the act is called
        // directly after the trigger and Modal is not needed.
        return [this](const Act& act) {
            mainfrmtest::Command(*window, "mnuverbsearch").trigger();
            act(search::SearchWindow());
        };
    }

    std::function<void(const Act&)> ResultColours()
    {
        // Gets to the colours by way of a real search: open the search dialog, enter a pattern,
        // press Enter, then use the results window's colour command. The act is already queued
        // while this runs, so the steps before the last must not open a modal window.
        return Modal([this] {
            mainfrmtest::Command(*window, "mnuverbsearch").trigger();
            auto& dialog = search::SearchWindow();
            dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("parl"));
            QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("Text1")), Qt::Key_Return);
            // A fatal check, because the next line uses the results window. On failure the lambda
            // returns, the act does not run, and RunCases reports the case as not opened.
            ASSERT_TRUE(search::ResultsWindowLoaded);
            search::ResultsWindow().findChild<QAction*>(QStringLiteral("mnucolors"))->trigger();
        });
    }

    std::function<void(const Act&)> Palette()
    {
        return Modal([this] { mainfrmtest::Command(*window, "mnucharacter").trigger(); });
    }

    std::function<void(const Act&)> About()
    {
        return Modal([this] { common::ShowAbout(*window); });
    }

    // Changes the first result colour through its "Change Color" button.
    static void ChangeFirstColour(platform::Form& colours)
    {
        // The answer is queued before the click, since the colour is asked for during the click.
        platform::script::NextColorAnswer(true, 0x00FF00);
        QTest::mouseClick(colours.findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
        // The new colour is in the shared variable before OK is pressed, so Cancel and Escape have
        // something to put back. The check also keeps a click without effect from passing as a
        // colour restored.
        ASSERT_EQ(search::FindWhatColor, 0x00FF00u);
    }

    // Not owned: the address of the window that the test support hands out, valid until the next
    // reset.
    conjugator::MainFrm* window = nullptr;
};

TEST_F(ConjugatorDialogKeysTest, EscapeIsCancelInEveryDialog)
{
    // Read from the window made by SetUp but compared after the loop with the one made for the
    // last case, so it relies on fresh windows starting on the same verb.
    const QString verb = window->Combo1().Text();
    RunCases(
        {
            {"search dialog, in a pattern box", SearchDialog(), "Text1", Qt::Key_Escape, nullptr,
             [this](platform::Form& dialog) {
                 ExpectUnloaded(dialog);
                 EXPECT_TRUE(window->isVisible());
             }},
            {"result colours, on a button", ResultColours(), "Command5", Qt::Key_Escape, ChangeFirstColour,
             [](platform::Form& colours) {
                 ExpectUnloaded(colours);
                 EXPECT_EQ(search::FindWhatColor, search::DefaultFindWhatColor) << "the colour is put back";
             }},
            {"accented-letter palette, on Help", Palette(), "Command2", Qt::Key_Escape, nullptr,
             [&](platform::Form& palette) {
                 ExpectUnloaded(palette);
                 // An empty InsertedChar is how the palette tells that no letter was picked.
                 EXPECT_TRUE(common::InsertedChar.empty());
             }},
        },
        [this] { Fresh(); });
    EXPECT_EQ(window->Combo1().Text(), verb) << "nothing was inserted";
    EXPECT_TRUE(platform::script::HelpCalls().empty()) << "Escape is not Help";
}

TEST_F(ConjugatorDialogKeysTest, EnterPressesTheFocusedButton)
{
    RunCases(
        {
            {"More Detail", SearchDialog(), "Command4", Qt::Key_Return, nullptr,
             [](platform::Form& dialog) {
                 // The reset set this to false, so true shows that the key pressed the button.
                 EXPECT_TRUE(search::SearchMoreDetail);
                 EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("Command4"))->text(),
                           QStringLiteral("Less Detail ..."));
             }},
            {"Search, with the keypad's Enter", SearchDialog(), "Command1", Qt::Key_Enter,
             [](platform::Form& dialog) {
                 // Fills the pattern and unloads any results window left by an earlier case, so
                 // that a loaded one afterwards can come only from this key press.
                 dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("parl"));
                 if (search::ResultsWindowLoaded)
                     search::ResultsWindow().Unload();
             },
             [](platform::Form&) { EXPECT_TRUE(search::ResultsWindowLoaded); }},
            {"Cancel of the search dialog", SearchDialog(), "Command2", Qt::Key_Return, nullptr,
             ExpectUnloaded},
            {"OK of the result colours", ResultColours(), "Command3", Qt::Key_Return, ChangeFirstColour,
             [](platform::Form& colours) {
                 ExpectUnloaded(colours);
                 // The counterpart of the Escape case: the same colour change, here kept. 0x00FF00
                 // is the value that ChangeFirstColour queued.
                 EXPECT_EQ(search::FindWhatColor, 0x00FF00u) << "OK keeps the colour";
             }},
            {"Cancel of the result colours", ResultColours(), "Command4", Qt::Key_Return, ChangeFirstColour,
             [](platform::Form& colours) {
                 ExpectUnloaded(colours);
                 EXPECT_EQ(search::FindWhatColor, search::DefaultFindWhatColor);
             }},
            {"Cancel of the palette", Palette(), "Command1", Qt::Key_Return, nullptr, ExpectUnloaded},
            {"OK of the About box", About(), "Command1", Qt::Key_Return, nullptr, ExpectUnloaded},
            // The search dialog has no default button: Enter on an option leaves it unchosen.
            {"an option of the search dialog", SearchDialog(), "Option1_2", Qt::Key_Return,
             [](platform::Form&) {
                 // A results window left open by an earlier case would make the last check below
                 // fail although Enter had started no search.
                 if (search::ResultsWindowLoaded)
                     search::ResultsWindow().Unload();
             },
             [](platform::Form& dialog) {
                 EXPECT_TRUE(dialog.IsLoaded());
                 // The reset chose option 0 and the focus is on another one, so 0 shows that
                 // neither the focus nor Enter selected it.
                 EXPECT_EQ(search::SearchOption, 0);
                 EXPECT_FALSE(search::ResultsWindowLoaded);
             }},
        },
        [this] { Fresh(); });
}

// The main window has no Cancel and no default button: Escape and Enter leave it as it is, and its
// close box goes straight to the shut-down, which writes the preferences. Its push buttons are
// plain ones; none may be taken for a command button.
TEST_F(ConjugatorDialogKeysTest, MainWindowKeysAndCloseBox)
{
    const auto ini = mainfrmtest::TestFolder() / "vorlane.ini";
    // An old file would hide whether this run wrote one: the test expects no file after the keys
    // and a file after the close.
    std::filesystem::remove(ini);
    // FindVerb counts from 1 and the list from 0. A verb that FindVerb reports as 9 is row 8 here,
    // while the preferences hold 9, which is why the last check has no subtraction.
    window->Combo1().SetListIndex(mainfrmtest::FindVerb(u"chanter") - 1);
    const QString caption = window->windowTitle();
    // Both passes use the same window, so the full-screen pass starts from one that has already
    // taken the three keys.
    for (const bool fullScreen : {false, true})
    {
        SCOPED_TRACE(fullScreen ? "full screen" : "tabbed screen");
        if (fullScreen)
            window->fullit();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window, key);
        EXPECT_TRUE(window->IsLoaded());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), caption);
    }
    // None of the six key presses may have started the shut-down, which would have written the
    // file.
    EXPECT_FALSE(std::filesystem::exists(ini));

    window->close();
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_TRUE(platform::ProgramEnding());
    // Takes back the ending state that the close has just set, as later tests share the process.
    // It stands before the fatal check below, so a missing file cannot skip it.
    platform::ResumeProgramForTests();
    ASSERT_TRUE(std::filesystem::exists(ini));
    std::ifstream in(ini);
    std::string header, lastVerb;
    // The first line is read only to step over it; the second holds the number of the last verb.
    std::getline(in, header);
    std::getline(in, lastVerb);
    EXPECT_EQ(std::stoi(lastVerb), mainfrmtest::FindVerb(u"chanter"));
}

TEST_F(ConjugatorDialogKeysTest, EscapeDuringAScanStopsIt)
{
    mainfrmtest::Command(*window, "mnuverbsearch").trigger();
    search::SearchFrm& dialog = search::SearchWindow();
    dialog.SelectOption(search::ConjugationsOption);
    auto* text1 = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    text1->setText(QStringLiteral("abai")); // also in "rabaisser", far beyond verb 9
    // The first yield comes before the scan; the panel shows at the second.
    QTimer::singleShot(0, &dialog, [&] {
        // The outer timer fires at the first yield and only then starts the inner one, which
        // therefore fires at the second, when the stop button can take the key.
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClick(dialog.findChild<QWidget*>(QStringLiteral("Command5")), Qt::Key_Escape);
        });
    });
    // The scan runs inside this call and handles events as it goes, so the timers must be set
    // beforehand. The call returns once the scan has ended, which keeps the locals captured by
    // reference alive.
    QTest::keyClick(text1, Qt::Key_Return);
    // Fatal, because back() on an empty result list is undefined.
    ASSERT_GT(search::ResultRowCount(), 0u);
    // A scan that ran to its end would have "rabaisser" among its results, and the last number
    // would be far above 9.
    EXPECT_LE(search::ResultVerbs.back(), 9) << "stopped at the tenth verb";
    EXPECT_TRUE(dialog.IsLoaded()) << "Escape stopped the scan, not the dialog";
}

// The printer set-up is the platform's own dialog: Escape and Enter on its buttons work too.
TEST(PrinterSetupKeysTest, EscapeCancelsAndEnterPressesTheFocusedButton)
{
    struct Case
    {
        const char* name;
        const char* focus;
        Qt::Key key;
        int result;
    };
    const Case cases[] = {
        {"Escape on the paper list", "Paper", Qt::Key_Escape, QDialog::Rejected},
        {"Enter on Cancel", "Cancel", Qt::Key_Return, QDialog::Rejected},
        {"Enter on OK", "OK", Qt::Key_Return, QDialog::Accepted},
    };
    platform::ApplyPrinterChoice({u"", "/tmp/printer-setup-keys.pdf", u""});
    for (const Case& c : cases)
    {
        // A new dialog for each case, since a closed one keeps its result and hidden state.
        platform::PrinterSetupDialog dialog(nullptr);
        // Opened with show() and not exec(), so the test keeps control and can send the key
        // itself.
        dialog.show();
        auto* target = dialog.findChild<QWidget*>(QString::fromLatin1(c.focus));
        ASSERT_NE(target, nullptr) << c.name;
        target->setFocus();
        QTest::keyClick(target, c.key);
        // Needed beside the result check: a QDialog starts with result 0, which equals Rejected,
        // so the result alone would not show that the two cancelling cases closed anything.
        EXPECT_FALSE(dialog.isVisible()) << c.name;
        EXPECT_EQ(dialog.result(), c.result) << c.name;
    }
}

// The drill's dialogs, over its card window.
class DrillDialogKeysTest : public ::testing::Test
{
protected:
    void SetUp() override { Fresh(); }

    void Fresh() { window = &memoreltest::FreshCardWindow(); }

    std::function<void(const Act&)> Options()
    {
        return Modal([this] { memoreltest::Command(*window, "mnucardoptions").trigger(); });
    }

    // The card-set options, from the card-set editor, which closes again afterwards.
    std::function<void(const Act&)> CardSetOptions()
    {
        // Modal does not fit here, since the editor has to be open before the act is queued and
        // has to be closed after the options have gone.
        return [this](const Act& act) {
            memoreltest::Command(*window, "mnuchangecards").trigger();
            drill::Form3* editor = window->Editor();
            ASSERT_NE(editor, nullptr);
            platform::script::NextModal(act);
            memoreltest::Command(*editor, "mnuverboptions").trigger();
            // Cleared before the unload so that the editor closes as if the card set were
            // unchanged, also after a case in which OK stored new options.
            drill::GroupModified = false;
            editor->Unload();
        };
    }

    // Turns "Random Order" on in the options dialog, not yet stored.
    static void TurnRandomOrderOn(platform::Form& form)
    {
        // An unchecked cast, so this helper belongs only with cases opened through Options().
        // TurnDirectionOver has the same tie to CardSetOptions().
        auto& options = static_cast<drill::Form2&>(form);
        QTest::mouseClick(&options.Pair(1).Box(drill::CheckBoxPair::Yes), Qt::LeftButton);
        // Shows that the setting starts off and that the click alone does not store it. Later,
        // true can only come from OK, and false means that the choice was dropped.
        ASSERT_FALSE(drill::RandomOrder);
    }

    // Turns "Random Card Direction" over in the card-set options, not yet stored.
    static void TurnDirectionOver(platform::Form& form)
    {
        auto& options = static_cast<drill::Form4&>(form);
        // Picks whichever box of the pair is not checked. If Yes is checked, No is clicked, and
        // the other way round, so the click is a change whatever the card set started with.
        const int unchecked = options.Pair(3).IsChecked(drill::CheckBoxPair::Yes) ? drill::CheckBoxPair::No
                                                                                  : drill::CheckBoxPair::Yes;
        QTest::mouseClick(&options.Pair(3).Box(unchecked), Qt::LeftButton);
    }

    drill::Form1* window = nullptr;
};

TEST_F(DrillDialogKeysTest, EscapeIsCancelAndEnterPressesTheFocusedOrDefaultButton)
{
    // Carries the stored direction from `before` to `after`, which both capture it by reference.
    // It lives outside the table because the two lambdas share no other state.
    int direction = 0;
    RunCases(
        {
            {"Escape in the options' session list", Options(), "Combo1", Qt::Key_Escape, TurnRandomOrderOn,
             [](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_FALSE(drill::RandomOrder) << "nothing stored";
             }},
            {"Enter on the options' Cancel", Options(), "Command2", Qt::Key_Return, TurnRandomOrderOn,
             [](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_FALSE(drill::RandomOrder);
             }},
            {"Enter on the options' OK", Options(), "Command1", Qt::Key_Return, TurnRandomOrderOn,
             [](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_TRUE(drill::RandomOrder);
             }},
            {"Escape in the card-set options", CardSetOptions(), "Check4_0", Qt::Key_Escape,
             [&](platform::Form& options) {
                 direction = drill::CardSet.RandomDirection;
                 TurnDirectionOver(options);
             },
             [&](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_EQ(drill::CardSet.RandomDirection, direction) << "nothing stored";
             }},
            {"Enter on the card-set options' Cancel", CardSetOptions(), "Command2", Qt::Key_Return, nullptr,
             ExpectUnloaded},
            // Enter that the focused control leaves alone presses the button drawn as the default.
            {"Enter in the options' session list", Options(), "Combo1", Qt::Key_Return, TurnRandomOrderOn,
             [](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_TRUE(drill::RandomOrder) << "OK stored it";
             }},
            {"Enter on a Yes box of the options", Options(), "Check1_0", Qt::Key_Return, TurnRandomOrderOn,
             [](platform::Form& options) {
                 ExpectUnloaded(options);
                 EXPECT_TRUE(drill::RandomOrder) << "OK stored it, and the box was not turned over";
             }},
            {"Enter on a tense box of the card-set options", CardSetOptions(), "Check4_0", Qt::Key_Return,
             [&](platform::Form& options) {
                 direction = drill::CardSet.RandomDirection;
                 TurnDirectionOver(options);
             },
             [&](platform::Form& options) {
                 ExpectUnloaded(options);
                 // Comparing with the remembered value is enough, as the starting direction is not
                 // fixed and the click turned it over.
                 EXPECT_NE(drill::CardSet.RandomDirection, direction) << "OK stored it";
             }},
        },
        [this] { Fresh(); });
}

// A window whose one closing button is OK or Close closes on Escape as that button would,
// wherever the focus is; the statistics window, which has no button, as its Close command.
TEST(OkOnlyWindowKeysTest, EscapeClosesTheWindow)
{
    // Makes a fresh main window for each case, then queues the act and runs the command. As the
    // reset happens here, RunCases gets an empty `fresh` below.
    const auto conjugator = [](std::function<void(conjugator::MainFrm&)> command) {
        return [command](const Act& act) {
            conjugator::MainFrm& window = mainfrmtest::FreshMainWindow();
            platform::script::NextModal(act);
            command(window);
        };
    };
    // The variable has the name of a namespace, yet `drill::Form1` still works inside its own
    // initialiser and below, because lookup of a name before `::` passes over variables.
    const auto drill = [](std::function<void(drill::Form1&)> command) {
        return [command](const Act& act) {
            drill::Form1& window = memoreltest::FreshCardWindow();
            platform::script::NextModal(act);
            command(window);
        };
    };
    const auto aboutClosed = [](platform::Form& about) {
        ExpectUnloaded(about);
        // isHidden() and not isVisible(): a child of a closed window is never visible, so only the
        // explicit hidden state tells whether the picture had been shown.
        EXPECT_TRUE(about.findChild<QWidget*>(QStringLiteral("Picture1"))->isHidden()) << "not System Info";
    };
    // The preview on the printer the program starts with where no printer is installed.
    platform::ChooseDefaultPrinter();

    RunCases(
        {
            {"Vorlane's About box, on System Info",
             conjugator([](conjugator::MainFrm& window) { common::ShowAbout(window); }), "Command2",
             Qt::Key_Escape, nullptr, aboutClosed},
            {"Memorel's About box, on System Info",
             drill([](drill::Form1& window) { memoreltest::Command(window, "mnuabout").trigger(); }),
             "Command2", Qt::Key_Escape, nullptr, aboutClosed},
            {"the Correct box, on OK",
             drill([](drill::Form1& window) { memoreltest::Answer(window, QStringLiteral("parle")); }),
             "Command1", Qt::Key_Escape, nullptr, ExpectUnloaded},
            {"the statistics window, in its grid",
             drill([](drill::Form1& window) { memoreltest::Command(window, "mnustats").trigger(); }), "Grid1",
             Qt::Key_Escape, nullptr, ExpectUnloaded},
            {"the statistics window, in its verb list",
             drill([](drill::Form1& window) { memoreltest::Command(window, "mnustats").trigger(); }), "List1",
             Qt::Key_Escape, nullptr, ExpectUnloaded},
            {"the print preview, in its zoom box", conjugator([](conjugator::MainFrm& window) {
                 mainfrmtest::Command(window, "mnuprintpreview").trigger();
             }),
             "Combo1", Qt::Key_Escape, nullptr, ExpectUnloaded},
        },
        [] {});
}

} // namespace
