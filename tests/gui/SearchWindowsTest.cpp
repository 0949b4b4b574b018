// The verb search driven through its windows: the dialog's patterns, options and Enter, the
// progress panel with its cancel, the results window's layouts and limit, a click on a result,
// the colours dialog, and the main window's search commands.
#include "MainFrmTestSupport.h"

#include "support/LexiconTestSupport.h"

#include "conjugation/EngineState.h"
#include "platform/CommandButton.h"
#include "platform/EventLoop.h"
#include "search/ResultColours.h"
#include "search/ResultColoursDialog.h"
#include "search/ResultsWindow.h"
#include "search/SearchCommand.h"
#include "search/SearchFrm.h"
#include "search/SearchResults.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

using namespace mainfrmtest;

namespace
{

// Each test gets a freshly opened search dialog beside a fresh main window, and works the real
// controls by object name. The search state lives in globals that outlast a test, so whatever a
// test relies on has to be set in SetUp or in the test itself. Verb numbers and result rows both
// count from 1.
class SearchWindowsTest : public ::testing::Test
{
protected:
    // The order matters. The search globals are put back before the menu command loads the dialog,
    // because a load takes over the option, the exact-word state and the detail state it finds.
    // For the same reason a dialog still loaded from the previous test is unloaded first;
    // otherwise it would keep its old controls.
    void SetUp() override
    {
        window = &FreshMainWindow();
        if (search::ResultsWindowLoaded)
            search::ResultsWindow().Unload();
        search::ClearSearchResults();
        search::FindWhatColor = search::DefaultFindWhatColor;
        search::AndColor = search::DefaultAndColor;
        search::SearchMoreDetail = false;
        search::SearchOption = 0;
        search::SearchExactWord = 0;
        if (search::SearchWindow().IsLoaded())
            search::SearchWindow().Unload();
        // The dialog is opened through the main window's menu, as a user would, so each test also
        // depends on that command working.
        Command(*window, "mnuverbsearch").trigger();
        dialog = &search::SearchWindow();
    }

    // Finds a control by object name at any depth below the form. findChild gives nullptr both for
    // a missing name and for a control of another type, so the throw turns either mistake into a
    // failed test that names the control, instead of a null dereference.
    template <typename Control> Control& Child(QWidget& form, const char* name)
    {
        auto* control = form.findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid for the whole lookup. A box that is hidden or disabled is found too, which the
    // tests of the lower rows need.
    QLineEdit& Text(int number)
    {
        return Child<QLineEdit>(*dialog, ("Text" + std::to_string(number)).c_str());
    }
    QRadioButton& Option(int index)
    {
        return Child<QRadioButton>(*dialog, ("Option1_" + std::to_string(index)).c_str());
    }
    QCheckBox& Exact() { return Child<QCheckBox>(*dialog, "Check1"); }
    platform::CommandButton& Button(const char* name)
    {
        return Child<platform::CommandButton>(*dialog, name);
    }

    // Types the pattern into a box and presses Enter there.
    void Search(const QString& pattern, int box = 1)
    {
        // The pattern goes into the first box whichever box is given; `box` picks only where Enter
        // is pressed. The search runs inside keyClick, so on return its results can be checked,
        // while zero timers queued beforehand fire during the scan, when it yields to the event
        // loop.
        Text(1).setText(pattern);
        QTest::keyClick(&Text(box), Qt::Key_Return);
    }

    // Copies the texts of the message boxes shown, in order. The vector is a fresh copy for each
    // call, so a result held from before a search does not grow with that search's messages.
    std::vector<std::u16string> Messages()
    {
        std::vector<std::u16string> texts;
        for (const auto& shown : platform::script::Messages())
            texts.push_back(shown.text);
        return texts;
    }

    search::Form7& Results() { return search::ResultsWindow(); }

    // The drawn pieces of one list row, by its top.
    std::vector<platform::PictureBox::DrawnText> RowPieces(double top)
    {
        // A row has several pieces at one height: the verb, the coloured parts of the form, the
        // tense. Tops are computed as (row - 1) * RowHeight in floating point, hence a tolerance
        // of half a twip rather than equality. The pieces keep their drawing order, which the
        // tests read as left to right.
        std::vector<platform::PictureBox::DrawnText> pieces;
        for (const auto& drawn : Results().List().Drawn())
            if (std::abs(drawn.y - top) < 0.5)
                pieces.push_back(drawn);
        return pieces;
    }

    // The width of a piece of text as the list lays it out, in twips, fractions of a pixel kept.
    double RunWidth(const QString& text)
    {
        // QFontMetricsF is needed here: QFontMetrics would round each advance to whole pixels, and
        // the rounding would exceed the 0.01 twip that the tests allow between neighbouring
        // pieces.
        return QFontMetricsF(Results().List().font()).horizontalAdvance(text) * platform::TwipsPerPixelX();
    }

    // Turns the mouse wheel over the list by `delta` (120 a notch, negative towards the user).
    void TurnWheel(QPoint delta)
    {
        const QPoint at(5, 5);
        // The pixel delta is left empty and the turn given as an angle delta, as a plain wheel
        // mouse reports it. The event is sent straight to the list, so the position of the real
        // pointer plays no part.
        QWheelEvent wheel(at, Results().List().mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Results().List(), &wheel);
    }

    // Both are set again by SetUp and not owned here. The dialog pointer remains usable after
    // Unload, since loading it again shows the same object; tests that close and reopen the dialog
    // count on this.
    conjugator::MainFrm* window = nullptr;
    search::SearchFrm* dialog = nullptr;
};

TEST_F(SearchWindowsTest, EnterInAPatternBoxSearchesAndTheResultsShowBesideTheDialog)
{
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vorlane Search"));
    QTest::mouseClick(&Option(2), Qt::LeftButton);
    EXPECT_EQ(search::SearchOption, 2);
    Search(QStringLiteral("parle"));

    ASSERT_TRUE(search::ResultsWindowLoaded);
    EXPECT_TRUE(Results().isVisible());
    EXPECT_EQ(search::SearchMode(), search::ConjugationSearch);
    EXPECT_EQ(Results().windowTitle(),
              QString::number(search::ResultRowCount()) + QStringLiteral(" matches found"));
    // The flag is 0 when idle and -1 during a scan. A conjugation search uses the same form tables
    // as the main window, so the check after it makes sure they hold the main window's verb again
    // and not the last one scanned.
    EXPECT_EQ(conjugation::SearchRunning, 0);
    // The main window's tables describe its own verb again.
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'abaisse");
    EXPECT_TRUE(Messages().empty());

    // The header has three columns; the second row of parler shows "je parle" with "parle" red.
    EXPECT_EQ(DrawnTexts(Results().Header()),
              (std::vector<std::u16string>{u"Infinitif", u"Conjugaison", u"Temps"}));
    // Rows count from 1, so the row found is drawn at (row - 1) * RowHeight: row 1 at 0, row 2 at
    // one row height. The bound is tested before the form is read, and the assertion after the
    // loop catches a form that was not found.
    std::size_t row = 1;
    while (row <= search::ResultRowCount() && search::ResultForm(row) != u"je parle")
        ++row;
    ASSERT_LE(row, search::ResultRowCount());
    const auto pieces = RowPieces((row - 1) * Results().RowHeight);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, QStringLiteral("parler"));
    EXPECT_EQ(pieces[1].text, QStringLiteral("je "));
    EXPECT_EQ(pieces[2].text, QStringLiteral("parle"));
    EXPECT_EQ(pieces[2].color, platform::OldColor(search::FindWhatColor));
    EXPECT_EQ(pieces[3].text, QStringLiteral("Présent de l'Indicatif"));
    EXPECT_NEAR(pieces[2].x, pieces[1].x + RunWidth(pieces[1].text), 0.01);

    // Enter in the lower boxes runs the search too; the "and:" pattern is coloured blue.
    QTest::mouseClick(&Button("Command4"), Qt::LeftButton);
    // The first box still holds "parle", so this search keeps the forms that contain both
    // patterns.
    Text(2).setText(QStringLiteral("ons"));
    QTest::keyClick(&Text(2), Qt::Key_Return);
    for (std::size_t r = 1; r <= search::ResultRowCount(); ++r)
        EXPECT_NE(search::ResultForm(r).find(u"ons"), std::u16string_view::npos);
    // The loop above would pass on an empty result; finding a drawn "ons" in the second colour
    // also proves that there were rows.
    bool blue = false;
    for (const auto& drawn : Results().List().Drawn())
        blue = blue ||
               (drawn.text == QStringLiteral("ons") && drawn.color == platform::OldColor(search::AndColor));
    EXPECT_TRUE(blue);
}

// After a search with results the dialog moves sideways, its top kept: right of the main
// window when the screen leaves room for twice its width, else left of it when it fits there,
// else against the screen's right edge. The places are those of the windows' frames, so that
// the frames meet and no border of the dialog lies off the screen.
TEST_F(SearchWindowsTest, TheDialogMovesBesideTheMainWindowAfterResults)
{
    const QRect screen = dialog->screen()->availableGeometry();
    // One past the last pixel column, whereas QRect::right() is the last column itself. A dialog
    // of frame width s placed at x - s therefore ends exactly on screen.right().
    const int x = screen.x() + screen.width();
    const int s = dialog->frameGeometry().width();
    const int margins = window->frameGeometry().width() - window->width();
    const int narrow = window->minimumWidth();
    // The first two places need room for the narrowest main window and twice the dialog side by
    // side, with a few pixels to spare. Without it the cases below would run into each other's
    // rules, so the test is skipped.
    if (narrow + margins + 2 * s >= screen.width() - 4)
        GTEST_SKIP() << "the screen is too narrow for the three places";
    struct Case
    {
        const char* name;
        int frameLeft, width; // of the main window, in pixels
        int expected;         // the dialog frame's left edge
    };
    // With a screen of 1920 from 0, a dialog of 400, a main window of 600 and no borders: at the
    // left, the dialog goes to 600. At the right the window starts at 1320, leaving no room after
    // it, so the dialog goes to 920. In the last case the window is 1320 wide from 0 and leaves
    // 600, less than twice 400, with nothing to its left, so the dialog goes to 1520.
    const Case cases[] = {
        {"right of the main window", screen.x(), narrow, screen.x() + narrow + margins},
        {"left of it", x - narrow - margins, narrow, x - narrow - margins - s},
        {"against the right edge: room for once its width is not enough", screen.x(),
         screen.width() - margins - s - s / 2, x - s},
    };
    for (const Case& c : cases)
    {
        window->showNormal();
        // setGeometry places the area inside the frame, while the cases give the frame's left
        // edge, so the width of the left border is added. The assertion below checks that the
        // window system really put the frame there, as the expected places are worked out from it.
        window->setGeometry(c.frameLeft + (window->geometry().x() - window->frameGeometry().x()), 40, c.width,
                            300);
        ASSERT_EQ(window->frameGeometry().x(), c.frameLeft) << c.name;
        // Takes the dialog away from where the previous case left it, so that each case must move
        // it anew, and gives it a known top to compare with afterwards.
        dialog->MoveTwips(600, 900);
        const double top = dialog->TopTwips();
        Search(QStringLiteral("parl"));
        EXPECT_NEAR(dialog->frameGeometry().x(), c.expected, 2) << c.name;
        // The place itself may be off by two pixels, but the right edge gets no such allowance: a
        // single column off the screen fails.
        EXPECT_LE(dialog->frameGeometry().right(), screen.right()) << c.name;
        EXPECT_DOUBLE_EQ(dialog->TopTwips(), top) << c.name;
    }
}

TEST_F(SearchWindowsTest, OptionsSetTheCaptionsAndWhichRowsApply)
{
    QTest::mouseClick(&Button("Command4"), Qt::LeftButton);
    // SetUp starts without the detail rows, so the click above opened them; this is the full
    // height that Less Detail is measured against further down.
    const double tall = dialog->HeightTwips();
    EXPECT_TRUE(Text(2).isVisible());
    EXPECT_EQ(Button("Command4").text(), QStringLiteral("Less Detail ..."));

    QTest::mouseClick(&Option(2), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*dialog, "Label1").text(), QStringLiteral("Find What:"));
    // In a conjugation search the exact word leaves no use for the further patterns, so ticking it
    // disables the lower rows.
    QTest::mouseClick(&Exact(), Qt::LeftButton);
    EXPECT_EQ(search::SearchExactWord, 1);
    EXPECT_FALSE(Text(2).isEnabled());

    // This option takes a whole verb, so it unticks and disables the exact-word box and clears its
    // global too. That is why the return to option 2 below finds the lower rows enabled again.
    QTest::mouseClick(&Option(4), Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(*dialog, "Label1").text(), QStringLiteral("Verbs Like:"));
    EXPECT_FALSE(Exact().isChecked());
    EXPECT_FALSE(Exact().isEnabled());
    EXPECT_FALSE(Text(2).isEnabled());
    EXPECT_EQ(search::SearchExactWord, 0);

    QTest::mouseClick(&Option(2), Qt::LeftButton);
    EXPECT_TRUE(Text(2).isEnabled());
    EXPECT_TRUE(Child<QLabel>(*dialog, "Label2").isEnabled());

    QTest::mouseClick(&Option(3), Qt::LeftButton);
    Text(2).setText(QStringLiteral("x"));
    // Ticking the box clears the lower boxes even for definitions, where they stay enabled; the
    // "x" typed just before shows the difference between the two effects.
    QTest::mouseClick(&Exact(), Qt::LeftButton);
    EXPECT_TRUE(Text(2).isEnabled()) << "definitions keep the lower rows";
    EXPECT_TRUE(Text(2).text().isEmpty());

    // Less Detail hides the rows, loses their text and shrinks the dialog by 1020 twips.
    Text(2).setText(QStringLiteral("x"));
    QTest::mouseClick(&Button("Command4"), Qt::LeftButton);
    EXPECT_FALSE(Text(2).isVisible());
    EXPECT_TRUE(Text(2).text().isEmpty());
    // Heights are whole pixels on screen, so each of the two may be rounded when turned into
    // twips; the tolerance allows one pixel for each.
    EXPECT_NEAR(tall - dialog->HeightTwips(), 1020, 2 * platform::TwipsPerPixelY());

    // A new load keeps the option, the exact-word state and the detail state, with empty boxes.
    Text(1).setText(QStringLiteral("abc"));
    QTest::mouseClick(&Button("Command2"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(search::SearchWindowLoaded, 0);
    Command(*window, "mnuverbsearch").trigger();
    EXPECT_TRUE(Option(3).isChecked());
    EXPECT_TRUE(Exact().isChecked());
    EXPECT_TRUE(Text(1).text().isEmpty());
    EXPECT_FALSE(Text(2).isVisible());
}

TEST_F(SearchWindowsTest, MessagesForAnEmptyPatternAndForNothingFound)
{
    // Four searches, each ending in its own message: an empty pattern, then nothing found among
    // verbs, among definitions, and for a model verb. The list compared below also proves that
    // none of them showed a second message, and the last one quotes the pattern with its capital
    // as typed.
    Search(QString());
    Search(QStringLiteral("zzz"));
    QTest::mouseClick(&Option(3), Qt::LeftButton);
    Search(QStringLiteral("zzz"));
    QTest::mouseClick(&Option(4), Qt::LeftButton);
    Search(QStringLiteral("Parler"));
    EXPECT_EQ(Messages(),
              (std::vector<std::u16string>{
                  u"Please enter a text to search \nfor in the 'Find What:' field.",
                  u"Sorry, no matches were found.", u"Sorry, no definitions were found.  ",
                  u"Could not find the verb \"Parler\", please make sure that it is spelled correctly."}));
    EXPECT_FALSE(search::ResultsWindowLoaded);
    EXPECT_EQ(conjugation::SearchRunning, 0);

    // None of the searches above loaded a results window, so the command has nothing to show and
    // says so.
    Command(*window, "mnusearchresults").trigger();
    EXPECT_EQ(Messages().back(), u"There are no search results available, please do a search.");
}

TEST_F(SearchWindowsTest, CancelSearchAsTheProgressPanelShowsStopsAtTheTenthVerb)
{
    QTest::mouseClick(&Option(2), Qt::LeftButton);
    const double height = dialog->HeightTwips();
    bool panelShown = false, menusHidden = false, running = false;
    // The first yield comes before the scan; the panel shows at the second.
    QTimer::singleShot(0, dialog, [&] {
        QTimer::singleShot(0, dialog, [&] {
            panelShown = Child<QWidget>(*dialog, "Picture3").isVisible();
            menusHidden = !Child<QMenuBar>(*dialog, "MenuBar").isVisible();
            running = conjugation::SearchRunning == -1;
            // A second search started meanwhile is ignored.
            Text(1).setText(QStringLiteral("zzz"));
            // Had this search been accepted, "zzz" would have found nothing and brought up a
            // message, or replaced the rows; the checks for no messages and for remaining rows
            // below rule out both.
            QTest::keyClick(&Text(1), Qt::Key_Return);
            QTest::mouseClick(&Button("Command5"), Qt::LeftButton);
        });
    });
    Search(QStringLiteral("abai")); // also in "rabaisser", far beyond verb 9
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(menusHidden);
    EXPECT_TRUE(running) << "printing reads this flag";
    ASSERT_GT(search::ResultRowCount(), 0u);
    // The last row belongs to the last verb that matched, so a number of 9 or less shows that the
    // scan did not reach "rabaisser". The rows found before the cancel are kept and shown like
    // those of a finished search.
    EXPECT_LE(search::ResultVerbs.back(), 9);
    EXPECT_TRUE(Messages().empty()) << lexicontest::Utf8(Messages().front());
    EXPECT_TRUE(Results().isVisible());
    EXPECT_FALSE(Child<QWidget>(*dialog, "Picture3").isVisible());
    EXPECT_TRUE(Child<QMenuBar>(*dialog, "MenuBar").isVisible());
    // The dialog must come back from its progress layout completely: panel hidden, menus shown,
    // gauge at zero and the height it had before, so that repeated searches do not make it grow or
    // shrink.
    EXPECT_DOUBLE_EQ(dialog->HeightTwips(), height);
    EXPECT_EQ(Child<QProgressBar>(*dialog, "Gauge1").value(), 0);
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'abaisse");
}

TEST_F(SearchWindowsTest, AVerbChosenDuringAScanGetsItsChoiceButtonsAfterIt)
{
    // asseoir chosen while a definition scan yields is drawn with the search running, when
    // its model leaves the choice buttons alone; the search draws it again at its end.
    QTest::mouseClick(&Option(3), Qt::LeftButton);
    auto& first = Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon4"));
    // Starts as true so that the check after the search fails if the timers never ran.
    bool enabledDuringScan = true;
    QTimer::singleShot(0, dialog, [&] {
        QTimer::singleShot(0, dialog, [&] {
            // List positions count from 0 and verb numbers from 1, hence the subtraction: verb 1
            // is list index 0.
            window->Combo1().SetListIndex(FindVerb(u"asseoir") - 1);
            enabledDuringScan = first.isEnabled();
        });
    });
    Search(QStringLiteral("to"));
    EXPECT_FALSE(enabledDuringScan);
    EXPECT_EQ(conjugation::CurrentVerb, FindVerb(u"asseoir"));
    EXPECT_TRUE(first.isEnabled());
    EXPECT_TRUE(first.Value()) << "the stored spelling's button is down";
    EXPECT_EQ(conjugation::ChoiceButtonTarget, 1);
    EXPECT_EQ(conjugation::SimpleForms[1], u"j'assieds");
}

TEST_F(SearchWindowsTest, ClosingTheDialogDuringAScanEndsItQuietly)
{
    QTest::mouseClick(&Option(3), Qt::LeftButton);
    // The dialog goes away at the first yield, while the scan that it started is still on the call
    // stack. The scan has to notice this and unwind without a results window or a message, and
    // still clear the running flag.
    QTimer::singleShot(0, dialog, [&] { dialog->Unload(); });
    Search(QStringLiteral("to"));
    EXPECT_FALSE(search::ResultsWindowLoaded) << "nothing is shown after the scan";
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(conjugation::SearchRunning, 0);
    // The pattern occurs in definitions as common as "to wash" and "to dress", so a scan that ran
    // on to its end would collect far more rows than this.
    EXPECT_LE(search::DefinitionRowCount(), 18u);
}

TEST_F(SearchWindowsTest, ResultsWindowLaysOutOneTwoAndThreeColumnsWithTheirCaptions)
{
    Search(QStringLiteral("parl"));
    EXPECT_EQ(DrawnTexts(Results().Header()), (std::vector<std::u16string>{u"Infinitif"}));
    EXPECT_EQ(Results().windowTitle(),
              QString::number(search::ResultRowCount()) + QStringLiteral(" verbs found"));
    // A list of a single column reports a width of 0, so width plays no part in deciding on a
    // horizontal scroll bar there.
    EXPECT_DOUBLE_EQ(Results().ListWidth, 0);

    Search(QStringLiteral("reparler"));
    EXPECT_EQ(Results().windowTitle(), QStringLiteral("1 verb found"));

    QTest::mouseClick(&Option(3), Qt::LeftButton);
    Search(QStringLiteral("to wash"));
    EXPECT_EQ(DrawnTexts(Results().Header()),
              (std::vector<std::u16string>{u"Infinitif", u"English Definition"}));
    // The number of definitions depends on the lexicon, so the caption is checked against the
    // count, with the singular for exactly one.
    const std::size_t m = search::DefinitionRowCount();
    EXPECT_EQ(Results().windowTitle(), m == 1 ? QStringLiteral("1 definition found")
                                              : QString::number(m) + QStringLiteral(" definitions found"));

    QTest::mouseClick(&Option(2), Qt::LeftButton);
    QTest::mouseClick(&Exact(), Qt::LeftButton);
    // The form is shared by the imperfect indicative and the present subjunctive of parler, which
    // gives the two matches. The exact word keeps out forms that merely contain it, such as
    // "reparlions" of reparler, a verb the lexicon has.
    Search(QStringLiteral("parlions"));
    EXPECT_EQ(Results().windowTitle(), QStringLiteral("2 matches found"));
}

TEST_F(SearchWindowsTest, AMaximisedMainWindowIsRestoredBeforeTheResultsShow)
{
    window->showMaximized();
    // The window state may change only once events are processed; asking earlier could skip the
    // test on a platform that does maximise.
    QApplication::processEvents();
    if (!window->isMaximized())
        GTEST_SKIP() << "this platform does not maximise windows";
    Search(QStringLiteral("parl"));
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(Results().isVisible());
}

TEST_F(SearchWindowsTest, AnAndPatternThatKeepsNothingOpensAnEmptyList)
{
    QTest::mouseClick(&Button("Command4"), Qt::LeftButton);
    Text(2).setText(QStringLiteral("zzz"));
    Search(QStringLiteral("parl"));
    // Only a first pattern without matches leads to a message. When the first one matches and the
    // second removes every row, the window opens with a count of 0 and an empty list.
    EXPECT_EQ(Results().windowTitle(), QStringLiteral("0 verbs found"));
    EXPECT_TRUE(Results().List().Drawn().empty());
}

// After a search that found nothing the results window keeps its rows until it is redrawn;
// the colours dialog's OK then draws the empty result, not a row for the "no result" mark.
TEST_F(SearchWindowsTest, ARedrawAfterAnEmptySearchShowsNoRows)
{
    // Options 0 and 2 keep different kinds of rows and captions, so both are tried. In each pass a
    // search with results comes first, because rows have to be on the list before it can be seen
    // that they stay.
    for (const auto& [option, caption] : {std::pair{0, "0 verbs found"}, std::pair{2, "0 matches found"}})
    {
        QTest::mouseClick(&Option(option), Qt::LeftButton);
        Search(QStringLiteral("parl"));
        ASSERT_FALSE(Results().List().Drawn().empty());
        Search(QStringLiteral("zzz"));
        EXPECT_FALSE(Results().List().Drawn().empty()) << "the earlier rows stay until a redraw";

        // The answer is registered before the menu command, because trigger() returns only after
        // the modal dialog has closed; the callback runs while it is open and presses OK.
        platform::script::NextModal([&](platform::Form& colours) {
            QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command3"), Qt::LeftButton);
        });
        Child<QAction>(Results(), "mnucolors").trigger();
        EXPECT_EQ(Results().windowTitle(), QString::fromLatin1(caption));
        EXPECT_TRUE(Results().List().Drawn().empty()) << option;
        // The point lies where the first row would be, so it would open a verb if the emptied list
        // still answered for its old rows.
        QTest::mouseClick(&Results().List(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(Results().isVisible()) << "nothing to open";
    }
}

TEST_F(SearchWindowsTest, AListPastTheLimitStopsDrawingWithItsMessage)
{
    // The open window's caption names the new search before the message shows over it.
    Search(QStringLiteral("parl"));
    QString captionBehindMessage;
    // The caption has to be read while the message is up. After Search returns it is correct
    // whether it was set before or after the message, so a later look could not tell the order.
    platform::script::WhenMessageShown(
        [&](const platform::ShownMessage&) { captionBehindMessage = Results().windowTitle(); });
    QTest::mouseClick(&Option(2), Qt::LeftButton);
    Search(QStringLiteral("e"));
    const std::size_t n = search::ResultRowCount();
    EXPECT_GT(n, 100000u);
    EXPECT_EQ(captionBehindMessage, QString::number(n) + QStringLiteral(" matches found"));
    ASSERT_EQ(Messages().size(), 1u);
    const std::u16string message = Messages().front();
    EXPECT_TRUE(message.starts_with(u"Only the first "));
    EXPECT_NE(
        message.find(u" matches out of " + platform::FromQString(QString::number(n)) + u" can be shown, "),
        std::u16string::npos);
    EXPECT_EQ(Results().windowTitle(), QString::number(n) + QStringLiteral(" matches found"));
    // Drawing stops at the first row that passes the limit, so the height lies above it, but by
    // less than two rows.
    EXPECT_GT(Results().ListHeight, search::ListLimit);
    EXPECT_LT(Results().ListHeight, search::ListLimit + 2 * Results().RowHeight);

    // Every row was measured: the columns are those that laying out each text gives.
    const QFontMetrics metrics(Results().List().font());
    const auto width = [&](std::u16string_view text) {
        return platform::PixelsToTwipsX(metrics.horizontalAdvance(platform::ToQString(std::u16string(text))));
    };
    double form = 0, tense = 0;
    for (std::size_t row = 1; row <= n; ++row)
    {
        // The widest form carries its margin of 90 into the next comparison, so a plain maximum
        // would not give the same column. With widths 1000, 1050 and 1100 the value goes to 1090,
        // stays there since 1050 is not above it, and ends at 1190. The tense column uses a true
        // maximum and gets its 90 at the end.
        if (width(search::ResultForm(row)) > form)
            form = width(search::ResultForm(row)) + 90;
        tense = std::max(tense, width(search::ResultTense(row)));
    }
    // The left edge of the third column: a margin of 30, the first column as wide as its fixed
    // sample verb with trailing blanks, then the forms and a gap of 150. The total below adds the
    // wider of the header and the tenses: with a header of 900 and tenses of 1500, 960 is less
    // than 1590, so the list is x3 + 1590 wide.
    const double x3 = 30 + width(u"s'autosuggestionner    ") + form + 150;
    const double header = platform::PixelsToTwipsX(
        QFontMetrics(Results().Header().font()).horizontalAdvance(QStringLiteral("Infinitif  ")));
    EXPECT_DOUBLE_EQ(Results().ListWidth, header + 60 < tense + 90 ? x3 + tense + 90 : x3 + header + 60);

    // Both scroll bars when the list is also wider than the window.
    Results().resize(200, 300);
    QApplication::processEvents();
    EXPECT_TRUE(Child<QWidget>(Results(), "VScroll1").isVisible());
    EXPECT_TRUE(Child<QWidget>(Results(), "HScroll1").isVisible());
    EXPECT_TRUE(Child<QWidget>(Results(), "FillerPic").isVisible());
}

TEST_F(SearchWindowsTest, ScrollBarsFollowWhatTheListNeeds)
{
    Search(QStringLiteral("parl"));
    Results().resize(500, 900);
    QApplication::processEvents();
    auto& vertical = Child<platform::ScrollBar>(Results(), "VScroll1");
    EXPECT_FALSE(vertical.isVisible()) << "a few verbs fit";

    Search(QStringLiteral("en"));
    Results().resize(400, 300);
    QApplication::processEvents();
    ASSERT_TRUE(vertical.isVisible());
    EXPECT_FALSE(Child<QWidget>(Results(), "HScroll1").isVisible());
    // The bar's value is in twips, while the list's position is in pixels. Scrolling down by 300
    // moves the list up by as much, less the constant 12; one pixel is allowed for rounding.
    vertical.SetValue(300);
    EXPECT_NEAR(Results().List().y(), platform::TwipsToPixelsY(Results().ListTop - 300 + 12), 1);

    // Enlarged until the list fits: from its first row, without scroll bars.
    Search(QStringLiteral("parl"));
    Results().resize(500, 900);
    QApplication::processEvents();
    EXPECT_FALSE(vertical.isVisible());
    EXPECT_NEAR(Results().List().y(), platform::TwipsToPixelsY(Results().ListTop), 1);
}

TEST_F(SearchWindowsTest, AClickOnAVerbOpensItInTheMainWindow)
{
    Search(QStringLiteral("lav"));
    std::size_t row = 1;
    while (lexicon::InfinitiveOf(search::ResultVerbs[row]) != u"laver")
        ++row;
    // The middle of the row, so that turning twips into whole pixels cannot move the click to a
    // neighbouring row.
    const double y = (row - 1) * Results().RowHeight + Results().RowHeight / 2;

    // Right of the verb's text nothing opens.
    Results().OpenResultVerb(Results().List().TextWidth(QStringLiteral("laver")) + 30, y);
    EXPECT_EQ(conjugation::CurrentVerb, 1);

    QTest::mouseClick(&Results().List(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(platform::TwipsToPixelsX(30), platform::TwipsToPixelsY(y)));
    EXPECT_EQ(conjugation::CurrentVerb, FindVerb(u"laver"));
    EXPECT_EQ(window->Combo1().Text(), QStringLiteral("laver"));
    EXPECT_FALSE(Results().isVisible());

    // Search Results shows the window again, its drawing unchanged.
    const std::size_t drawn = Results().List().Drawn().size();
    Command(*window, "mnusearchresults").trigger();
    EXPECT_TRUE(Results().isVisible());
    EXPECT_EQ(Results().List().Drawn().size(), drawn);

    // The verb already in the box in its pronominal use: the click draws its plain use.
    conjugation::PronominalMode = 1;
    window->loadtext();
    ASSERT_NE(conjugation::SimpleForms[1].find(u" me "), std::u16string::npos);
    Results().OpenResultVerb(30, y);
    EXPECT_EQ(conjugation::PronominalMode, 0);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je lave");
}

// A click on the last row of a list opens its verb as on any other row; a click under it opens
// nothing.
TEST_F(SearchWindowsTest, AClickOnTheLastRowOpensItsVerb)
{
    struct Case
    {
        int option;
        QString pattern;
    };
    for (const Case& c : {Case{search::InfinitivesOption, QStringLiteral("parle")},
                          Case{search::DefinitionsOption, QStringLiteral("to dress")}})
    {
        QTest::mouseClick(&Option(c.option), Qt::LeftButton);
        Search(c.pattern);
        ASSERT_TRUE(Results().isVisible()) << c.pattern.toStdString();
        const bool definitions = c.option == search::DefinitionsOption;
        const std::size_t last = definitions ? search::DefinitionRowCount() : search::ResultRowCount();
        ASSERT_GE(last, 2u) << c.pattern.toStdString();
        const std::int16_t verb =
            definitions ? search::DefinitionUseOf(last).Verb : search::ResultVerbs[last];
        // If the row's verb were already the current one, neither the click that should do nothing
        // nor the one that should open it would show any difference.
        ASSERT_NE(verb, conjugation::CurrentVerb);
        // Takes a double so that a row after the last can be given. The middle of row r is at r -
        // 0.5 row heights: for a list of two rows the last is clicked at 1.5 and the empty space
        // under it at 2.5.
        const auto clickAtRow = [&](double row) {
            QTest::mouseClick(&Results().List(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(platform::TwipsToPixelsX(30),
                                     platform::TwipsToPixelsY((row - 0.5) * Results().RowHeight)));
        };

        const std::int16_t before = conjugation::CurrentVerb;
        // The click below the list comes first, because the click on the row hides the window that
        // both need.
        clickAtRow(static_cast<double>(last) + 1);
        EXPECT_EQ(conjugation::CurrentVerb, before) << c.pattern.toStdString();
        EXPECT_TRUE(Results().isVisible()) << c.pattern.toStdString();

        clickAtRow(static_cast<double>(last));
        EXPECT_EQ(conjugation::CurrentVerb, verb) << c.pattern.toStdString();
        EXPECT_EQ(window->Combo1().Text(), platform::ToQString(lexicon::InfinitiveOf(verb)));
        EXPECT_FALSE(Results().isVisible()) << c.pattern.toStdString();
    }
}

TEST_F(SearchWindowsTest, ADefinitionRowOpensTheVerbInTheUseItsLabelNames)
{
    struct Case
    {
        QString pattern;
        std::u16string label;
        std::u16string infinitive;
        int pronominal;
        std::u16string firstForm;
        QString caption;
    };
    // The label decides the use, not the verb: "s'habiller" and "habiller" lead to the same
    // infinitive and differ only in the pronominal mode, which also shows in the first form and
    // the caption. In "s'en aller" the label holds more than a reflexive pronoun before the
    // infinitive.
    const Case cases[] = {
        {QStringLiteral("to sit down"), u"s'asseoir", u"asseoir", 1, u"je m'assieds",
         QStringLiteral("S'ASSEOIR")},
        {QStringLiteral("to get dressed"), u"s'habiller", u"habiller", 1, u"je m'habille",
         QStringLiteral("S'HABILLER")},
        {QStringLiteral("to dress"), u"habiller", u"habiller", 0, u"j'habille", QStringLiteral("HABILLER")},
        {QStringLiteral("to make haste"), u"se hâter", u"hâter", 1, u"je me hâte",
         QStringLiteral("SE HÂTER")},
        {QStringLiteral("to go away"), u"s'en aller", u"aller", 1, u"je m'en vais",
         QStringLiteral("S'EN ALLER")},
    };
    QTest::mouseClick(&Option(3), Qt::LeftButton);
    for (const Case& c : cases)
    {
        Search(c.pattern);
        std::size_t row = 1;
        while (row <= search::DefinitionRowCount() && search::DefinitionVerbs[row] != c.label)
            ++row;
        ASSERT_LE(row, search::DefinitionRowCount()) << lexicontest::Utf8(c.label);
        const double y = (row - 0.5) * Results().RowHeight;

        // Right of the label nothing opens.
        conjugation::PronominalMode = 1 - c.pronominal;
        Results().OpenResultVerb(Results().List().TextWidth(platform::ToQString(c.label)) + 30, y);
        EXPECT_EQ(conjugation::PronominalMode, 1 - c.pronominal) << lexicontest::Utf8(c.label);

        Results().OpenResultVerb(30, y);
        EXPECT_EQ(conjugation::CurrentVerb, FindVerb(c.infinitive)) << lexicontest::Utf8(c.label);
        EXPECT_EQ(conjugation::PronominalMode, c.pronominal) << lexicontest::Utf8(c.label);
        EXPECT_EQ(lexicontest::Utf8(conjugation::SimpleForms[1]), lexicontest::Utf8(c.firstForm));
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(window->Combo1().Text(), platform::ToQString(c.infinitive));
        EXPECT_FALSE(Results().isVisible());
    }
    // The mode is a global that outlives the test, so it is put back to the plain use.
    conjugation::PronominalMode = 0;
}

// A search that conjugates draws the main window's verb again: in the use it was shown in, the
// Pronominal Override's included, with its caption, forms and definition.
TEST_F(SearchWindowsTest, TheMainWindowKeepsItsVerbAndItsUseAfterASearch)
{
    struct Case
    {
        const char16_t* infinitive;
        bool overridden; // else pronominal by the "se" button
        std::u16string firstForm;
        QString caption;
    };
    const Case cases[] = {
        {u"être", true, u"je me suis", QStringLiteral("S'ÊTRE")},
        {u"aimer", false, u"je m'aime", QStringLiteral("S'AIMER")},
    };
    // Reads the box anew at each call, so the text from before the searches can be compared with
    // the one after each of them.
    const auto definitionShown = [this] {
        return Find<QPlainTextEdit>(*window, QStringLiteral("EnglishTextBox")).toPlainText();
    };
    for (const Case& c : cases)
    {
        const int verb = FindVerb(c.infinitive);
        conjugation::PronominalMode = 0;
        window->Combo1().SetListIndex(verb - 1);
        // The two ways into the pronominal use: être gets it through the override command, aimer
        // through the button. The caption is asserted next, so that a failed switch is not taken
        // for a fault of the search.
        if (c.overridden)
            Command(*window, "mnuoverride").trigger();
        else
            QTest::mouseClick(&Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon3")),
                              Qt::LeftButton);
        ASSERT_EQ(window->windowTitle(), c.caption);
        const QString definition = definitionShown();

        for (int option : {search::ConjugationsOption, search::DefinitionsOption})
        {
            SCOPED_TRACE(testing::Message() << lexicontest::Utf8(c.infinitive) << " option " << option);
            QTest::mouseClick(&Option(option), Qt::LeftButton);
            Search(QStringLiteral("parl"));
            ASSERT_TRUE(Results().isVisible());
            EXPECT_EQ(conjugation::CurrentVerb, verb);
            EXPECT_EQ(conjugation::PronominalMode, 1);
            EXPECT_EQ(lexicontest::Utf8(conjugation::SimpleForms[1]), lexicontest::Utf8(c.firstForm));
            EXPECT_EQ(window->windowTitle(), c.caption);
            EXPECT_EQ(definitionShown(), definition);
            // The override makes être pronominal for display only. Its class in the lexicon must
            // still be 0 after the redraw, as that of aimer must still be 3; a class left changed
            // would alter how the verb is treated later.
            EXPECT_EQ(lexicon::UsageClass(verb), c.overridden ? 0 : 3) << "the verb keeps its class";
        }
    }
    conjugation::PronominalMode = 0;
}

TEST_F(SearchWindowsTest, TheColoursDialogRedrawsOnOkAndPutsBothBackOnCancel)
{
    Search(QStringLiteral("parl"));
    // Opens the colours dialog and runs `act` while it is modal. The callback is registered first
    // because trigger() returns only once the dialog is closed, so each `act` must end by closing
    // it. The cast holds because this menu command opens that form.
    auto openColours = [&](std::function<void(search::Form8&)> act) {
        platform::script::NextModal([act](platform::Form& form) {
            auto& dialog = static_cast<search::Form8&>(form);
            QTest::qWait(20); // the example is drawn on the first timer tick
            act(dialog);
        });
        Child<QAction>(Results(), "mnucolors").trigger();
    };

    openColours([&](search::Form8& colours) {
        EXPECT_EQ(DrawnTexts(Child<platform::PictureBox>(colours, "Picture5")),
                  (std::vector<std::u16string>{u"parl"}));
        EXPECT_EQ(DrawnTexts(Child<platform::PictureBox>(colours, "Picture3")),
                  (std::vector<std::u16string>{u"parl", u"ais", u"parl", u"er", u"ais"}));
        // The answer to the system's colour dialog is set before the click that opens it. A true
        // first argument stands for OK with that colour, false for Cancel, when the colour given
        // is ignored.
        platform::script::NextColorAnswer(true, 0x00FF00);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command1"), Qt::LeftButton);
        platform::script::NextColorAnswer(false, 0);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command2"), Qt::LeftButton);
        EXPECT_EQ(search::AndColor, search::DefaultAndColor) << "a cancelled colour dialog changes nothing";
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command3"), Qt::LeftButton);
    });
    EXPECT_EQ(search::FindWhatColor, 0x00FF00u);
    bool green = false;
    for (const auto& drawn : Results().List().Drawn())
        green =
            green || (drawn.text == QStringLiteral("parl") && drawn.color == platform::OldColor(0x00FF00));
    EXPECT_TRUE(green) << "OK redraws the results";

    const std::size_t drawn = Results().List().Drawn().size();
    openColours([&](search::Form8& colours) {
        platform::script::NextColorAnswer(true, 0x0000FF);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command1"), Qt::LeftButton);
        platform::script::NextColorAnswer(true, 0x00FFFF);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command2"), Qt::LeftButton);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command4"), Qt::LeftButton);
    });
    // Cancel goes back to the colours in force when the dialog was opened, here the green accepted
    // before, and not to the defaults. Both colours were changed in the dialog, so restoring only
    // one of them would fail.
    EXPECT_EQ(search::FindWhatColor, 0x00FF00u);
    EXPECT_EQ(search::AndColor, search::DefaultAndColor);
    EXPECT_EQ(Results().List().Drawn().size(), drawn);

    // The window manager's close box is Cancel too.
    openColours([&](search::Form8& colours) {
        platform::script::NextColorAnswer(true, 0x0000FF);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command1"), Qt::LeftButton);
        platform::script::NextColorAnswer(true, 0x00FFFF);
        QTest::mouseClick(&Child<platform::CommandButton>(colours, "Command2"), Qt::LeftButton);
        // This both ends the modal dialog and unloads it, so no button is pressed afterwards.
        colours.close();
        EXPECT_FALSE(colours.IsLoaded());
    });
    EXPECT_EQ(search::FindWhatColor, 0x00FF00u);
    EXPECT_EQ(search::AndColor, search::DefaultAndColor);
}

TEST_F(SearchWindowsTest, HelpAndThePaletteAnswerInTheDialog)
{
    QTest::mouseClick(&Option(4), Qt::RightButton);
    EXPECT_FALSE(Option(4).isChecked()) << "a right click only opens help";
    QTest::mouseClick(&Button("Command4"), Qt::RightButton);
    QTest::mouseClick(&Exact(), Qt::RightButton);
    // The calls are recorded in the order of the clicks: the option, the detail button, the
    // exact-word box, each with its own topic.
    ASSERT_EQ(platform::script::HelpCalls().size(), 3u);
    EXPECT_EQ(platform::script::HelpCalls()[0].topic, 250);
    EXPECT_EQ(platform::script::HelpCalls()[1].topic, 210);
    EXPECT_EQ(platform::script::HelpCalls()[2].topic, 260);

    // Ctrl+C in a pattern box opens the palette; with a button focused it says why not.
    // Shortcuts reach only the active window.
    dialog->raise();
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    Text(1).setFocus();
    Text(1).setText(QStringLiteral("parl"));
    // Queued before the key press, because the palette is modal and keyClick returns only after it
    // has closed. setText left the cursor at the end of the text, so the chosen letter is added
    // there and "parl" becomes "parlé".
    platform::script::NextModal([](platform::Form& palette) {
        QTest::mouseClick(palette.findChild<QWidget*>(QStringLiteral("Label1_2")), Qt::LeftButton);
    });
    QTest::keyClick(&Text(1), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Text(1).text(), QStringLiteral("parlé"));

    // The palette needs a text box to insert into and goes by the focus. The command is triggered
    // directly here, so the result depends on the focused control and not on how the shortcut is
    // delivered.
    Button("Command1").setFocus();
    Child<QAction>(*dialog, "mnucharacter").trigger();
    EXPECT_EQ(Messages().back(), u"You have to select a text box to be able to insert a character into it.");
}

TEST_F(SearchWindowsTest, TheSearchButtonOpensTheDialogAndComesBackUp)
{
    // SetUp has already opened the dialog; it is closed so that the button has something to do. A
    // ribbon button can stay down, so its value is checked as well.
    dialog->Unload();
    auto& button = Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon2"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(button.Value());
}

// A search with results brings the results window to the front with the focus, also when it
// was already open and the user has been working in the main window since. Both search
// windows belong to the main window.
TEST_F(SearchWindowsTest, ASecondSearchBringsTheOpenResultsWindowForward)
{
    Search(QStringLiteral("parl"));
    ASSERT_TRUE(Results().isVisible());
    // A window handle exists only once the native window has been created; it is checked before
    // its owner is read through it.
    ASSERT_NE(Results().windowHandle(), nullptr);
    EXPECT_EQ(Results().windowHandle()->transientParent(), window->windowHandle());
    EXPECT_EQ(dialog->windowHandle()->transientParent(), window->windowHandle());
    // X window managers keep only dialog-type windows above their owner.
    EXPECT_EQ(Results().windowType(), Qt::Dialog);
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);

    // The results window must first have been active and then have lost the activation to the main
    // window. Without this detour the second search could leave everything as it was and still
    // pass.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Results()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(window->Combo1().lineEdit(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);

    Search(QStringLiteral("lav"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Results()));
    EXPECT_EQ(QApplication::activeWindow(), &Results());
    EXPECT_TRUE(Results().isVisible());
}

// Minimising the main window takes the search windows with it; restoring brings back those
// that were showing. The window state alone tells, without a resize.
TEST_F(SearchWindowsTest, MinimisingTheMainWindowHidesTheSearchWindowsUntilItIsRestored)
{
    Search(QStringLiteral("parl"));
    ASSERT_TRUE(Results().isVisible());
    ASSERT_TRUE(dialog->isVisible());
    struct Case
    {
        const char* name;
        bool resultsShowing;
        bool managerMinimisesThem; // some window managers minimise owned windows with their owner
    };
    // The order counts: the last case hides the results window, and nothing in the loop shows it
    // again, so a case after it that expects the window would fail.
    const Case cases[] = {
        {"both showing", true, false},
        {"both showing, minimised with the main window", true, true},
        {"results hidden by the user", false, false},
    };
    for (const Case& c : cases)
    {
        if (!c.resultsShowing)
            Results().hide();
        // Taken before minimising and compared after restoring, to make sure that the window came
        // back at its old size and that hiding and showing did not depend on a change of size.
        const QSize size = window->size();
        if (c.managerMinimisesThem)
            for (QWidget* owned : {static_cast<QWidget*>(&Results()), static_cast<QWidget*>(dialog)})
                owned->setWindowState(owned->windowState() | Qt::WindowMinimized);
        window->showMinimized();
        EXPECT_FALSE(Results().isVisible()) << c.name;
        EXPECT_FALSE(dialog->isVisible()) << c.name;
        window->showNormal();
        EXPECT_EQ(window->size(), size) << c.name;
        EXPECT_EQ(Results().isVisible(), c.resultsShowing) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        EXPECT_FALSE(dialog->isMinimized()) << c.name;
        EXPECT_FALSE(Results().isMinimized() && Results().isVisible()) << c.name;
    }
}

// The wheel over the list works its scroll bars: the vertical one a few rows a notch, or the
// horizontal one when only that is shown.
TEST_F(SearchWindowsTest, TheWheelOverTheListScrollsIt)
{
    Search(QStringLiteral("en"));
    Results().resize(400, 300);
    QApplication::processEvents();
    auto& vertical = Child<platform::ScrollBar>(Results(), "VScroll1");
    ASSERT_TRUE(vertical.isVisible());
    // The distance of one notch follows the user's setting for lines per notch: with 3 lines and a
    // single step of 200 it is 600 twips. The value could be zero with an unusual setting, so it
    // is asserted before anything is compared with it.
    const int notch = QApplication::wheelScrollLines() * vertical.singleStep();
    ASSERT_GT(notch, 0);
    TurnWheel(QPoint(0, -120));
    EXPECT_EQ(vertical.value(), notch);
    EXPECT_NEAR(Results().List().y(), platform::TwipsToPixelsY(Results().ListTop - notch + 12), 1);
    // Two notches back after one forward would lead to minus one notch; the bar stops at its
    // minimum instead.
    TurnWheel(QPoint(0, 240));
    EXPECT_EQ(vertical.value(), 0) << "no further than the top";

    QTest::mouseClick(&Option(2), Qt::LeftButton);
    QTest::mouseClick(&Exact(), Qt::LeftButton);
    // Two matches are few enough to fit the height, but their three columns are wider than 200
    // pixels, so the horizontal bar shows alone. The same downward turn must then move the list to
    // the left.
    Search(QStringLiteral("parlions"));
    Results().resize(200, 400);
    QApplication::processEvents();
    auto& horizontal = Child<platform::ScrollBar>(Results(), "HScroll1");
    ASSERT_TRUE(horizontal.isVisible());
    ASSERT_FALSE(vertical.isVisible());
    TurnWheel(QPoint(0, -120));
    EXPECT_GT(horizontal.value(), 0);
    EXPECT_EQ(Results().List().x(), -platform::TwipsToPixelsX(horizontal.value()));
}

// The coloured pieces of a text meet where the laid-out text puts them: each starts where the
// piece before it ends, with no gap or overlap, at any scale of the display.
TEST_F(SearchWindowsTest, HighlightedPiecesMeetWithoutGaps)
{
    QTest::mouseClick(&Option(2), Qt::LeftButton);
    QTest::mouseClick(&Button("Command4"), Qt::LeftButton);
    Text(2).setText(QStringLiteral("ent"));
    Search(QStringLiteral("parle"));
    std::size_t row = 1;
    while (row <= search::ResultRowCount() && search::ResultForm(row) != u"ils parlementent")
        ++row;
    ASSERT_LE(row, search::ResultRowCount());
    // "ils parlementent" divides into "ils ", "parle", "m" and "entent". The second pattern "ent"
    // occurs twice in a row at the end, and the two occurrences are drawn as one coloured piece
    // rather than two.
    auto pieces = RowPieces((row - 1) * Results().RowHeight);
    ASSERT_EQ(pieces.size(), 6u) << "the verb, four pieces of the form and the tense";
    // Drops the verb and the tense. The shorter vector is built completely from the iterators
    // before it replaces the old one, so the elements are copied while they still exist.
    pieces = {pieces.begin() + 1, pieces.end() - 1};
    const QColor black(Qt::black);
    const std::pair<const char*, QColor> expected[] = {
        {"ils ", black},
        {"parle", platform::OldColor(search::FindWhatColor)},
        {"m", black},
        {"entent", platform::OldColor(search::AndColor)},
    };
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        EXPECT_EQ(pieces[i].text, QString::fromLatin1(expected[i].first)) << i;
        EXPECT_EQ(pieces[i].color, expected[i].second) << i;
        // The first piece has none before it; from the second on, each start is compared with the
        // previous start plus the previous width, in twips.
        if (i > 0)
        {
            EXPECT_NEAR(pieces[i].x, pieces[i - 1].x + RunWidth(pieces[i - 1].text), 0.01)
                << "piece " << i << " at a scale of " << Results().devicePixelRatioF();
        }
    }
}

// Printing is refused while a search runs: its commands look disabled for as long, and come
// back afterwards.
TEST_F(SearchWindowsTest, PrintCommandsLookDisabledWhileASearchRuns)
{
    auto& printButton = Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon1"));
    const auto printCommandsEnabled = [&] {
        return std::vector<bool>{Command(*window, "mnuprintverb").isEnabled(),
                                 Command(*window, "mnuprintpreview").isEnabled(), printButton.isEnabled()};
    };
    const std::vector<bool> all(3, true);
    const std::vector<bool> none(3, false);
    ASSERT_EQ(printCommandsEnabled(), all);
    QTest::mouseClick(&Option(3), Qt::LeftButton);
    // Left empty so that it differs from `none`, which has three entries: if the timers never ran,
    // the comparison after the search fails.
    std::vector<bool> duringScan;
    QTimer::singleShot(0, dialog,
                       [&] { QTimer::singleShot(0, dialog, [&] { duringScan = printCommandsEnabled(); }); });
    Search(QStringLiteral("to"));
    EXPECT_EQ(duringScan, none);
    EXPECT_EQ(printCommandsEnabled(), all);
    // Printer setup prints nothing, so it is not among the commands that a search turns off.
    EXPECT_TRUE(Command(*window, "mnuprintersetup").isEnabled());

    // Also after a search that ends with a message.
    std::vector<bool> atMessage;
    // A search without results is still running while its message is up, so the commands must be
    // disabled at that moment too and enabled only after the message is closed.
    platform::script::WhenMessageShown(
        [&](const platform::ShownMessage&) { atMessage = printCommandsEnabled(); });
    Search(QStringLiteral("zzz"));
    EXPECT_EQ(atMessage, none);
    EXPECT_EQ(printCommandsEnabled(), all);
}

} // namespace
