// A logout (SIGTERM) while one of Memorel's modal windows is up, each opened for real, and
// during the start-up's splash: the drill leaves every modal loop, saves the card set and the
// options, and ends normally.
#include "MemorelTestSupport.h"
#include "SignalTestSupport.h"

#include "drill/CardSetEditorState.h"
#include "drill/Form4.h"
#include "drill/Form7.h"
#include "drill/SessionEnd.h"
#include "platform/EventLoop.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <csignal>

using namespace memoreltest;
using namespace signaltest;
using namespace std::chrono_literals;

namespace
{

class SignalShutDownTest : public ::testing::Test
{
protected:
    void TearDown() override { EndSignalCase(); }

    // A fresh card window on the set "small.mrl", neither file on disk, the signals caught.
    void StartCase()
    {
        platform::script::SetScripted(true);
        platform::ResumeProgramForTests();
        window = &FreshCardWindow();
        drill::GroupModified = false;
        std::filesystem::remove(SetFile());
        std::filesystem::remove(TestFolder() / "memorel.cfg");
        shutDownNested = false;
        ASSERT_TRUE(platform::OnTerminationSignal(NotingWhereItRuns(drill::EndDrillSession, shutDownNested)));
    }

    static std::filesystem::path SetFile() { return TestFolder() / "small.mrl"; }

    // The shut-down runs from the program's loop once every modal loop has returned, and ends
    // that loop normally: the card window is closed, the editor gone, and both files written.
    void ExpectSavedAndEnded()
    {
        EXPECT_EQ(RunProgramLoop(), 0);
        EXPECT_TRUE(platform::ProgramEnding());
        EXPECT_FALSE(shutDownNested) << "the shut-down ran before every modal loop had returned";
        EXPECT_FALSE(window->IsLoaded());
        EXPECT_EQ(window->Editor(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const std::string header = "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n1\r\n" +
                                   std::to_string(FindVerb(u"parler")) + "\r\n";
        EXPECT_EQ(ReadBytes(SetFile()).substr(0, header.size()), header);
        const std::string options = ReadBytes(TestFolder() / "memorel.cfg");
        EXPECT_EQ(options.substr(0, options.find("\r\n")), "\"" + SetFile().string() + "\"");
    }

    drill::Form1* window = nullptr;
    bool shutDownNested = false;
};

struct ModalCase
{
    const char* name;
    bool inEditor;
    std::vector<Step> steps;
    std::function<void(drill::Form1&, drill::Form3*)> open;
};

void Trigger(QWidget& window, const char* command)
{
    Command(window, command).trigger();
}

void OkInCardSetOptions(QWidget& options)
{
    Click(options, "Command1");
}

// A set chosen in the save dialog by code, not by keys: the dialog goes on to ask whether to
// replace it when it exists.
void ChooseInCode(QWidget& dialog, const std::filesystem::path& file)
{
    auto& files = static_cast<QFileDialog&>(dialog);
    files.selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog&>(files).accept();
}

void NoTenseThenOk(QWidget& form)
{
    auto& options = static_cast<drill::Form4&>(form);
    for (int box = 0; box < 16; ++box)
        options.TenseBox(box).setChecked(false);
    Click(options, "Command1");
}

TEST_F(SignalShutDownTest, ASignalInsideAnyModalWindowSavesAndEndsNormally)
{
    const auto inCards = [](const char* command) {
        return [command](drill::Form1& cards, drill::Form3*) { Trigger(cards, command); };
    };
    const auto inEditor = [](const char* command) {
        return [command](drill::Form1&, drill::Form3* editor) { Trigger(*editor, command); };
    };
    const ModalCase cases[] = {
        {"card options", false, {{"Form2"}}, inCards("mnucardoptions")},
        {"statistics", false, {{"Form6"}}, inCards("mnustats")},
        {"accented letters", false, {{"insertchar"}}, inCards("mnuinsertcharacter")},
        {"About box", false, {{"About"}}, inCards("mnuabout")},
        {"open dialog", false, {{"QFileDialog"}}, inCards("mnuopen")},
        {"missing help", false, {{"QMessageBox"}}, inCards("mnucontents")},
        {"correct box",
         false,
         {{"Form5"}},
         [](drill::Form1& cards, drill::Form3*) { Answer(cards, QStringLiteral("parle")); }},
        {"card-set options from Save", true, {{"Form4"}}, inEditor("mnusave")},
        {"card-set options from Verb Options", true, {{"Form4"}}, inEditor("mnuverboptions")},
        {"card-set options from Close, Yes",
         true,
         {{"QMessageBox", [](QWidget& box) { PressButton(box, QMessageBox::Yes); }}, {"Form4"}},
         [](drill::Form1&, drill::Form3* editor) {
             drill::GroupModified = true;
             Trigger(*editor, "mnuclose");
         }},
        {"card-set options' refusal",
         true,
         {{"Form4", NoTenseThenOk}, {"QMessageBox"}},
         inEditor("mnuverboptions")},
        {"save question",
         true,
         {{"QMessageBox"}},
         [](drill::Form1&, drill::Form3* editor) {
             drill::GroupModified = true;
             Trigger(*editor, "mnuclose");
         }},
        {"editor's save dialog", true, {{"Form4", OkInCardSetOptions}, {"QFileDialog"}}, inEditor("mnusave")},
        {"editor's open dialog", true, {{"QFileDialog"}}, inEditor("mnuload")},
        {"save dialog's replace question",
         true,
         {{"Form4", OkInCardSetOptions}, {"QFileDialog", TypeFileName(TestFolder() / "x.mrl")}, {"QMessageBox"}},
         inEditor("mnusave")},
        // The set is chosen in code after the signal: the replace question opens while the
        // shut-down waits, and is left too.
        {"save dialog answered after the signal",
         true,
         {{"Form4", OkInCardSetOptions},
          {"QFileDialog", {}, [](QWidget& dialog) { ChooseInCode(dialog, TestFolder() / "x.mrl"); }}},
         inEditor("mnusave")},
        {"replace question answered Yes after the signal",
         true,
         {{"Form4", OkInCardSetOptions},
          {"QFileDialog", TypeFileName(TestFolder() / "x.mrl")},
          {"QMessageBox", {}, [](QWidget& box) { PressButton(box, QMessageBox::Yes); }}},
         inEditor("mnusave")},
        {"open dialog's file-not-found box",
         false,
         {{"QFileDialog", TypeFileName(TestFolder() / "missing.mrl")}, {"QMessageBox"}},
         inCards("mnuopen")},
        {"editor's open dialog's file-not-found box",
         true,
         {{"QFileDialog", TypeFileName(TestFolder() / "missing.mrl")}, {"QMessageBox"}},
         inEditor("mnuload")},
        {"editor's About box", true, {{"About"}}, inEditor("mnuabout")},
        {"editor's missing help", true, {{"QMessageBox"}}, inEditor("mnucontents")},
    };
    for (const ModalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartCase();
        // A set that a save dialog's replace question is about: left unanswered, it stays.
        WriteBytes(TestFolder() / "x.mrl", "kept");
        std::filesystem::remove(TestFolder() / "missing.mrl");
        drill::Form3* editor = nullptr;
        if (c.inEditor)
        {
            Trigger(*window, "mnuchangecards");
            editor = window->Editor();
            ASSERT_NE(editor, nullptr);
        }
        platform::script::SetScripted(false);

        ModalPlayer player(c.steps);
        c.open(*window, editor);
        EXPECT_TRUE(player.SignalRaised()) << "seen: " << player.Seen().join(u' ').toStdString();
        // The signal closed every window, not the player giving up.
        EXPECT_FALSE(player.GaveUp());
        ExpectSavedAndEnded();
        EXPECT_EQ(ReadBytes(TestFolder() / "x.mrl"), "kept");
        EndSignalCase();
    }
}

// A signal noticed while a modal window is still being shown, before its loop has begun: the
// window closes as its Cancel would (the card-set options store nothing), and the drill saves and
// ends. Qt's own dialogs count: a dialog left that early runs its loop hidden.
TEST_F(SignalShutDownTest, ASignalNoticedWhileAModalWindowIsBeingShownClosesIt)
{
    const struct
    {
        const char* window;
        bool inEditor;
        const char* command;
    } cases[] = {
        {"Form2", false, "mnucardoptions"},
        {"Form4", true, "mnuverboptions"},
        {"QFileDialog", true, "mnuload"},
        {"QMessageBox", false, "mnucontents"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.window);
        StartCase();
        QWidget* commands = window;
        if (c.inEditor)
        {
            Trigger(*window, "mnuchangecards");
            ASSERT_NE(window->Editor(), nullptr);
            commands = window->Editor();
            drill::GroupModified = false;
        }
        platform::script::SetScripted(false);
        {
            SignalWhileShown signal{QString::fromLatin1(c.window)};
            Trigger(*commands, c.command);
            EXPECT_TRUE(signal.SignalRaised());
            EXPECT_FALSE(signal.GaveUp()) << "the window's loop did not end";
        }
        EXPECT_FALSE(drill::GroupModified) << "the window was left as Cancel leaves it";
        ExpectSavedAndEnded();
        EndSignalCase();
    }
}

// Once the signal has come, a modal window asked for while the shut-down waits for the open one
// to close is neither loaded nor shown, nor is a message box or a file dialog, and the drill
// still saves and ends.
TEST_F(SignalShutDownTest, AModalWindowAskedForWhileTheShutDownWaitsDoesNotOpen)
{
    StartCase();
    Trigger(*window, "mnuchangecards");
    drill::Form3* editor = window->Editor();
    ASSERT_NE(editor, nullptr);
    drill::CardSetOptionsSeen = false;
    platform::script::SetScripted(false);

    QStringList shownLate;
    platform::MessageAnswer answer = platform::MessageAnswer::Yes;
    std::optional<std::u16string> file = u"";
    std::size_t fileDialogs = 0;
    const auto askForMore = [&](QWidget&) {
        // Every window shown from now on.
        struct ShowRecorder : QObject
        {
            QStringList* shown;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->isWidgetType() &&
                    static_cast<QWidget*>(watched)->isWindow())
                    *shown << NameOf(*static_cast<QWidget*>(watched));
                return false;
            }
        } recorder;
        recorder.shown = &shownLate;
        QApplication::instance()->installEventFilter(&recorder);
        Trigger(*editor, "mnuverboptions");
        answer =
            platform::MessageBox(u"Save the changes?", u"Memorel", platform::MessageButtons::YesNoCancel);
        fileDialogs = platform::script::FileDialogs().size();
        file = platform::OpenFileDialog(u"Memorel Files(*.mrl)|*.mrl", PathText(TestFolder()));
        QApplication::instance()->removeEventFilter(&recorder);
    };
    ModalPlayer player({{"QFileDialog", {}, askForMore}});
    Trigger(*editor, "mnuload");
    EXPECT_TRUE(player.SignalRaised());
    EXPECT_FALSE(player.GaveUp());

    EXPECT_TRUE(shownLate.isEmpty()) << shownLate.join(u' ').toStdString();
    EXPECT_FALSE(drill::CardSetOptionsSeen) << "the card-set options were not loaded";
    EXPECT_EQ(answer, platform::MessageAnswer::Cancel);
    EXPECT_FALSE(file.has_value());
    EXPECT_EQ(platform::script::FileDialogs().size(), fileDialogs) << "no file dialog was shown";
    ExpectSavedAndEnded();
}

// The set's own file cannot be written: the signal's shut-down saves it to "default.mrl" and
// ends, without a box that waits for an answer (the session is going away), and the options
// name the default file for the next start.
TEST_F(SignalShutDownTest, ASetThatCannotBeSavedInPlaceGoesToTheDefaultFileWithoutAQuestion)
{
    StartCase();
    const std::filesystem::path gone = TestFolder() / "gone" / "small.mrl";
    drill::CardSet.CardSetPath = PathText(gone);
    std::filesystem::remove(TestFolder() / "default.mrl");
    platform::script::SetScripted(false);
    bool boxShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        {
            boxShown = true;
            box->reject();
        }
    });
    watch.start(10);

    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(RunProgramLoop(), 0);
    EXPECT_TRUE(platform::ProgramEnding());
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(std::filesystem::exists(gone));
    EXPECT_TRUE(std::filesystem::is_regular_file(TestFolder() / "default.mrl"));
    const std::string options = ReadBytes(TestFolder() / "memorel.cfg");
    EXPECT_EQ(options.substr(0, options.find("\r\n")), "\"" + (TestFolder() / "default.mrl").string() + "\"");
}

// A logout while the splash is up, with the start-up run inside the splash's own showing as
// the X11 platform runs it: the start-up stops before the card window shows, the shut-down
// saves both files, and the program's loop then returns at once.
TEST_F(SignalShutDownTest, ASignalDuringTheSplashSavesAndEndsWithoutShowingTheCardWindow)
{
    StartCase();
    window->Unload();
    window->SetProgramEnder([] { platform::EndProgram(); });
    const std::filesystem::path folder = TestFolder() / "splash";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "default.mrl");
    std::filesystem::remove(folder / "memorel.cfg");

    // As the X11 platform does, the splash runs the start-up while it is being shown, before the
    // program's loop has started.
    drill::Form7 splash(TestFolder(), folder, 3000ms);
    QTimer::singleShot(300, [] { std::raise(SIGTERM); });
    splash.Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return splash.StartupDone(); }, 10000));
    EXPECT_FALSE(window->isVisible());

    EXPECT_EQ(RunProgramLoop(), 0);
    EXPECT_TRUE(platform::ProgramEnding());
    EXPECT_FALSE(window->IsLoaded());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "default.mrl"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "memorel.cfg"));
    // Started after the end: the program's loop returns at once.
    EXPECT_EQ(platform::RunEventLoop(), 0);

    window->SetSplash(nullptr);
    window->SetProgramEnder([] {});
    drill::DataFolder = TestFolder();
}

} // namespace
