// A logout (SIGTERM) while one of Vorlane's modal windows is up, each opened for real, with the
// boxes Qt's own dialogs open, and during a running search: the conjugator leaves every modal
// loop, writes its preferences as the windows' Cancel leaves them, and ends normally.
#include "MainFrmTestSupport.h"
#include "SignalTestSupport.h"

#include "common/HelpCalls.h"
#include "conjugation/EngineState.h"
#include "conjugator/SessionEnd.h"
#include "platform/CommandButton.h"
#include "platform/EventLoop.h"
#include "platform/PrinterSetup.h"
#include "platform/TerminationSignals.h"
#include "search/ResultColours.h"
#include "search/ResultsWindow.h"
#include "search/SearchFrm.h"
#include "search/SearchResults.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <fstream>

using namespace mainfrmtest;
using namespace signaltest;

namespace
{

class ConjugatorSignalShutDownTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EndSignalCase();
        window = &FreshMainWindow();
    }

    // A fresh main window on "parler", no preferences file on disk, no search results, the
    // signals caught.
    void StartCase()
    {
        platform::script::SetScripted(true);
        platform::ResumeProgramForTests();
        window = &FreshMainWindow();
        common::SetHelpFile(TestFolder() / "vorlane.hlp");
        std::filesystem::remove(TestFolder() / "vorlane.hlp");
        if (search::ResultsWindowLoaded)
            search::ResultsWindow().Unload();
        if (search::SearchWindow().IsLoaded())
            search::SearchWindow().Unload();
        search::ClearSearchResults();
        search::SearchOption = 0;
        search::FindWhatColor = search::DefaultFindWhatColor;
        search::AndColor = search::DefaultAndColor;
        window->Combo1().setCurrentIndex(FindVerb(u"parler") - 1);
        emit window->Combo1().activated(FindVerb(u"parler") - 1);
        printerFile = platform::ProgramPrinter().outputFileName();
        std::filesystem::remove(File());
        shutDownNested = false;
        ASSERT_TRUE(platform::OnTerminationSignal(NotingWhereItRuns(conjugator::EndSession, shutDownNested)));
    }

    static std::filesystem::path File() { return TestFolder() / "vorlane.ini"; }

    // The shut-down runs from the program's loop once every modal loop has returned and ends it
    // normally: the main window closed, and the preferences written as they were before the
    // window the signal came to was opened.
    void ExpectSavedAndEnded()
    {
        EXPECT_EQ(RunProgramLoop(), 0);
        EXPECT_TRUE(platform::ProgramEnding());
        EXPECT_FALSE(shutDownNested) << "the shut-down ran before every modal loop had returned";
        EXPECT_FALSE(window->IsLoaded());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(search::ResultsWindowLoaded && search::ResultsWindow().isVisible());

        conjugator::SetDefaultPreferences(12000, 9000);
        conjugator::LastVerb = 0;
        ASSERT_TRUE(conjugator::LoadPreferences(TestFolder(), u"Vorlane", 12000, 9000));
        EXPECT_EQ(conjugator::LastVerb, FindVerb(u"parler"));
        EXPECT_EQ(conjugator::TableFontName, conjugator::DefaultPreferenceValues.TableFontName);
        EXPECT_EQ(search::FindWhatColor, search::DefaultFindWhatColor);
        EXPECT_EQ(search::AndColor, search::DefaultAndColor);
        EXPECT_EQ(platform::ProgramPrinter().outputFileName(), printerFile);
    }

    conjugator::MainFrm* window = nullptr;
    QString printerFile;
    bool shutDownNested = false;
};

template <typename Control> Control& Child(QWidget& form, const char* name)
{
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

// Input that was on its way when the signal came: a verb typed into the main window's verb box.
void TypeAVerbInTheMainWindow()
{
    conjugator::MainWindow().Combo1().lineEdit()->selectAll();
    TypeIntoVerbBox(conjugator::MainWindow(), QStringLiteral("chanter"));
    QTest::keyClick(conjugator::MainWindow().Combo1().lineEdit(), Qt::Key_Return);
}

// The printer set-up's "Browse..." for a PDF file.
void BrowseForPdf(QWidget& setup)
{
    auto& destination = Child<QComboBox>(setup, "Destination");
    destination.setCurrentIndex(destination.count() - 1);
    Child<QPushButton>(setup, "Browse").click();
}

// A file chosen in the file dialog by code, not by keys: the dialog goes on to ask whether to
// replace it when it exists.
void ChooseInCode(QWidget& dialog, const std::filesystem::path& file)
{
    auto& files = static_cast<QFileDialog&>(dialog);
    files.selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog&>(files).accept();
}

void ChooseALargeSerif(QWidget& dialog)
{
    auto& fonts = static_cast<QFontDialog&>(dialog);
    fonts.setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 20));
    fonts.accept();
}

// "Change Color" of the result colours, and a colour chosen in the dialog it opens.
void ChangeFindWhatColor(QWidget& colours)
{
    Child<platform::CommandButton>(colours, "Command1").click();
}

void ChooseGreen(QWidget& dialog)
{
    auto& colours = static_cast<QColorDialog&>(dialog);
    colours.setCurrentColor(QColor(0, 128, 0));
    colours.accept();
}

void Trigger(QWidget& window, const char* command)
{
    Child<QAction>(window, command).trigger();
}

// The search dialog, opened from the main window, with this option and pattern.
search::SearchFrm& SearchFor(int option, const QString& pattern)
{
    Trigger(conjugator::MainWindow(), "mnuverbsearch");
    search::SearchFrm& dialog = search::SearchWindow();
    dialog.SelectOption(option);
    Child<QLineEdit>(dialog, "Text1").setText(pattern);
    return dialog;
}

struct ModalCase
{
    const char* name;
    std::vector<Step> steps;
    std::function<void()> open;
};

TEST_F(ConjugatorSignalShutDownTest, ASignalInsideAnyModalWindowSavesAndEndsNormally)
{
    const auto inMain = [](const char* command) {
        return [command] { Trigger(conjugator::MainWindow(), command); };
    };
    const auto inResults = [](const char* command) {
        return [command] {
            SearchFor(0, QStringLiteral("parl")).RunSearch();
            Trigger(search::ResultsWindow(), command);
        };
    };
    const std::filesystem::path pdf = TestFolder() / "sheet.pdf";
    const ModalCase cases[] = {
        {"About box", {{"About"}}, inMain("mnuabout")},
        {"accented letters", {{"insertchar"}}, inMain("mnucharacter")},
        {"font dialog", {{"QFontDialog"}}, inMain("mnufonts")},
        {"font dialog answered after the signal",
         {{"QFontDialog", {}, ChooseALargeSerif}},
         inMain("mnufonts")},
        {"printer set-up", {{"PrinterSetup"}}, inMain("mnuprintersetup")},
        {"printer set-up's file dialog",
         {{"PrinterSetup", BrowseForPdf}, {"QFileDialog"}},
         inMain("mnuprintersetup")},
        // The file is chosen in code after the signal: the dialog's replace question opens while
        // the shut-down waits, and is left too.
        {"printer set-up's file dialog answered after the signal",
         {{"PrinterSetup", BrowseForPdf},
          {"QFileDialog", {}, [pdf](QWidget& dialog) { ChooseInCode(dialog, pdf); }}},
         inMain("mnuprintersetup")},
        {"printer set-up's replace question",
         {{"PrinterSetup", BrowseForPdf}, {"QFileDialog", TypeFileName(pdf)}, {"QMessageBox"}},
         inMain("mnuprintersetup")},
        {"print preview", {{"PrinterFrm"}}, inMain("mnuprintpreview")},
        {"print preview's printer set-up",
         {{"PrinterFrm", [](QWidget& preview) { Trigger(preview, "mnuprintersetup"); }}, {"PrinterSetup"}},
         inMain("mnuprintpreview")},
        {"English definition", {{"QMessageBox"}}, inMain("mnuenglishdefinition")},
        {"no search results", {{"QMessageBox"}}, inMain("mnusearchresults")},
        {"missing help", {{"QMessageBox"}}, inMain("mnuhelpcontents")},
        {"search without a pattern", {{"QMessageBox"}}, [] { SearchFor(0, QString()).RunSearch(); }},
        {"search's About box", {{"About"}}, [] { Trigger(SearchFor(0, QString()), "mnuabout"); }},
        {"result colours", {{"Form8"}}, inResults("mnucolors")},
        // A colour changed and then the dialog left: Cancel puts it back.
        {"result colours after a change",
         {{"Form8", ChangeFindWhatColor}, {"QColorDialog", ChooseGreen}, {"Form8"}},
         inResults("mnucolors")},
        {"colour dialog answered after the signal",
         {{"Form8", ChangeFindWhatColor}, {"QColorDialog", {}, ChooseGreen}},
         inResults("mnucolors")},
    };
    for (const ModalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartCase();
        std::ofstream(pdf) << "kept";
        platform::script::SetScripted(false);

        // In every case a verb typed after the signal must not become the one saved.
        std::vector<Step> steps = c.steps;
        const std::function<void(QWidget&)> late = steps.back().afterSignal;
        steps.back().afterSignal = [late](QWidget& modal) {
            if (late)
                late(modal);
            TypeAVerbInTheMainWindow();
        };
        ModalPlayer player(steps);
        c.open();
        EXPECT_TRUE(player.SignalRaised()) << "seen: " << player.Seen().join(u' ').toStdString();
        EXPECT_FALSE(player.GaveUp());
        ExpectSavedAndEnded();
        std::ifstream kept(pdf);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
        EndSignalCase();
    }
}

// A signal noticed while a modal window is still being shown, before its loop has begun: the
// window closes as its Cancel would, and the program saves and ends. Qt's own dialogs count: a
// dialog left that early runs its loop hidden, where Qt's reject alone never ends it.
TEST_F(ConjugatorSignalShutDownTest, ASignalNoticedWhileAModalWindowIsBeingShownClosesIt)
{
    const struct
    {
        const char* window;
        const char* command;
    } cases[] = {
        {"QFontDialog", "mnufonts"},
        {"PrinterSetup", "mnuprintersetup"},
        {"About", "mnuabout"},
        {"insertchar", "mnucharacter"},
        {"QMessageBox", "mnuenglishdefinition"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.window);
        StartCase();
        platform::script::SetScripted(false);
        {
            SignalWhileShown signal{QString::fromLatin1(c.window)};
            Trigger(conjugator::MainWindow(), c.command);
            EXPECT_TRUE(signal.SignalRaised());
            EXPECT_FALSE(signal.GaveUp()) << "the window's loop did not end";
        }
        for (QWidget* shown : QApplication::topLevelWidgets())
            EXPECT_FALSE(shown->isVisible() && NameOf(*shown) == QString::fromLatin1(c.window));
        ExpectSavedAndEnded();
        EndSignalCase();
    }
}

// A search of every conjugated form that contains "e" (nearly every verb): a signal at the
// first progress step stops the scan at its next one, and no results window opens.
TEST_F(ConjugatorSignalShutDownTest, ASignalDuringAScanStopsItAtItsNextStep)
{
    for (const int signal : {SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(signal);
        StartCase();
        platform::script::SetScripted(false);
        search::SearchFrm& dialog = SearchFor(2, QStringLiteral("e"));
        bool raised = false;
        // The first yield comes before the scan; the second is its first progress step.
        QTimer::singleShot(
            0, &dialog, [&] { QTimer::singleShot(0, &dialog, [&] { raised = std::raise(signal) == 0; }); });
        dialog.RunSearch();
        EXPECT_TRUE(raised);
        ASSERT_GT(search::ResultRowCount(), 0u);
        EXPECT_LT(search::ResultVerbs.back(), 100);
        EXPECT_EQ(conjugation::SearchRunning, 0);
        ExpectSavedAndEnded();
        EXPECT_FALSE(search::ResultsWindowLoaded);
        EndSignalCase();
    }
}

} // namespace
