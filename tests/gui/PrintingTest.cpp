// Printing and its preview through the real windows: a sheet printed to a PDF file and read
// back, the printer message, the set-up dialog, and the preview window's zooms, layouts,
// scrolling, printing and closing.
#include "CommandOutput.h"
#include "MainFrmTestSupport.h"
#include "ScriptedDestinations.h"

#include "common/AboutWindow.h"
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"
#include "platform/CommandButton.h"
#include "platform/EventLoop.h"
#include "platform/FileDialogs.h"
#include "platform/OldFonts.h"
#include "platform/PrintDestinations.h"
#include "platform/PrinterSetup.h"
#include "printing/PaperFit.h"
#include "printing/PrintOutput.h"
#include "printing/PrintVerbPage.h"
#include "printing/PrinterFrm.h"
#include "printing/VerbSheet.h"
#include "search/ResultsWindow.h"
#include "search/SearchFrm.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QWheelEvent>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

using namespace mainfrmtest;
using filetest::FolderEntries;
using filetest::ReadBytes;
using printtest::CommandOutput;

namespace
{

std::filesystem::path PdfPath(const char* name)
{
    return TestFolder() / name;
}

// The text of a PDF file as pdftotext reads it, in reading order; with bbox, as words with
// their boxes in points from the page's top-left corner.
std::string PdfText(const std::filesystem::path& pdf, bool bbox = false)
{
    return CommandOutput(std::string("pdftotext -enc UTF-8 ") + (bbox ? "-bbox " : "") + "'" + pdf.string() +
                         "' -");
}

// What pdfinfo says of a PDF file: its title, its page size and more, a line each.
std::string PdfInfo(const std::filesystem::path& pdf)
{
    return CommandOutput("pdfinfo '" + pdf.string() + "'");
}

// A paper as a printer names it, its size and margins in points: left, top, right, bottom. Its
// key is its name unless it has one of its own.
platform::DestinationPaper OwnPaper(const char* name, int width, int height, QMarginsF margins,
                                    const char* key = nullptr)
{
    return {QString::fromLatin1(key != nullptr ? key : name),
            QPageSize(QSize(width, height), QString::fromLatin1(name), QPageSize::ExactMatch), margins};
}

using printtest::ScriptedDestinations;

// The printers the tests print on.
std::vector<ScriptedDestinations::Printer> TestPrinters()
{
    const QMarginsF quarter(18, 18, 18, 18);
    const QMarginsF twelve(12, 12, 12, 12);
    return {
        {"Office",
         {OwnPaper("US Letter", 612, 792, quarter), OwnPaper("A4", 595, 842, quarter),
          OwnPaper("US Legal", 612, 1008, quarter), OwnPaper("A5", 420, 595, quarter),
          OwnPaper("Executive", 522, 756, twelve)},
         "US Letter"},
        // Only Letter, A4 and A5, and Letter printable from 1.19 inches on the left.
        {"Narrow",
         {OwnPaper("US Letter", 612, 792, QMarginsF(86, 12, 12, 12)), OwnPaper("A4", 595, 842, twelve),
          OwnPaper("A5", 420, 595, twelve)},
         "US Letter"},
        {"Tiny", {OwnPaper("A5", 420, 595, twelve), OwnPaper("A6", 297, 420, twelve)}, "A5"},
        {"Refusing", {OwnPaper("US Letter", 612, 792, twelve)}, "US Letter", false},
    };
}

class PrintingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = &FreshMainWindow();
        platform::SetDestinations(&printers);
        // No printer and no file until a test chooses one, on Letter paper.
        platform::ChooseDefaultPrinter();
        QPrinter& printer = platform::ProgramPrinter();
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    }
    void TearDown() override
    {
        printers.defaultPrinter.clear();
        platform::ChooseDefaultPrinter();
        platform::SetDestinations(&printtest::NoPrinters());
    }

    // The set-up dialog over the program's printer, measuring papers as the sheet does.
    static std::unique_ptr<platform::PrinterSetupDialog> OpenSetup()
    {
        return std::make_unique<platform::PrinterSetupDialog>(nullptr, printing::SheetFitsPrinterPaper);
    }
    template <typename Control>
    static Control& InSetup(platform::PrinterSetupDialog& dialog, const char* name)
    {
        auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    static QStringList Entries(const QComboBox& box)
    {
        QStringList entries;
        for (int entry = 0; entry < box.count(); ++entry)
            entries << box.itemText(entry);
        return entries;
    }
    static std::string Listed(const QStringList& entries)
    {
        return entries.join(QStringLiteral(", ")).toStdString();
    }
    static QString CurrentPrinter() { return platform::ProgramPrinterName(); }
    static QString CurrentPaper() { return platform::ProgramPrinter().pageLayout().pageSize().name(); }

    // Chooses a PDF file on Letter paper through the main window's Printer Setup.
    void PrintToFile(const std::filesystem::path& pdf)
    {
        std::filesystem::remove(pdf);
        platform::script::NextPrinterSetupAnswer({true, u"", pdf, u"Letter"});
        Command(*window, "mnuprintersetup").trigger();
    }

    void Pick(std::u16string_view infinitive) { window->Combo1().SetListIndex(FindVerb(infinitive) - 1); }

    // Opens the preview as the user does, waits until its first drawing is shown, and runs the
    // test inside it; the preview is closed afterwards if the test left it open.
    void InPreview(const std::function<void(printing::PrinterFrm&)>& test)
    {
        bool ran = false;
        platform::script::NextModal([&](platform::Form& form) {
            auto& preview = dynamic_cast<printing::PrinterFrm&>(form);
            preview.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return Page(preview).isVisible(); }, 5000));
            ran = true;
            test(preview);
        });
        Command(*window, "mnuprintpreview").trigger();
        EXPECT_TRUE(ran) << "the preview did not open";
    }

    template <typename Control> static Control& In(printing::PrinterFrm& preview, const char* name)
    {
        auto* control = preview.findChild<Control*>(QString::fromLatin1(name));
        if (control == nullptr)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }
    static platform::PictureBox& Page(printing::PrinterFrm& preview)
    {
        return In<platform::PictureBox>(preview, "Picture1");
    }
    static platform::ComboBox& Zoom(printing::PrinterFrm& preview)
    {
        return In<platform::ComboBox>(preview, "Combo1");
    }

    static void ChooseZoom(printing::PrinterFrm& preview, int entry)
    {
        Zoom(preview).setCurrentIndex(entry);
        emit Zoom(preview).activated(entry);
    }
    static void TypeZoom(printing::PrinterFrm& preview, const QString& text)
    {
        QLineEdit* edit = Zoom(preview).lineEdit();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The page picture's height and width in pixels for a page of that many twips high.
    static QSize PagePixels(double heightTwips)
    {
        return {platform::TwipsToPixelsX(heightTwips * 8.5 / 11), platform::TwipsToPixelsY(heightTwips)};
    }

    conjugator::MainFrm* window = nullptr;
    ScriptedDestinations printers{TestPrinters()};
};

TEST_F(PrintingTest, TheSheetPrintedToAPdfFileReadsBackInOrder)
{
    const auto pdf = PdfPath("parler.pdf");
    PrintToFile(pdf);
    // Unequal margins: the sheet is still placed from the paper's corner.
    platform::ProgramPrinter().setPageMargins(QMarginsF(0.5, 0.3, 0.2, 0.4), QPageLayout::Inch);
    Pick(u"parler");
    Command(*window, "mnuprintverb").trigger();

    EXPECT_TRUE(platform::script::Messages().empty());
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) read nothing";
    std::size_t at = 0;
    for (const char* expected : {"PARLER", "Présent de l'Indicatif", "je parle", "tu parles", "il parle",
                                 "nous parlons", "Futur Simple", "Participe Présent", "parlant"})
    {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " missing or out of order in:\n" << text;
        at = found;
    }
    EXPECT_NE(text.find("j'ai parlé"), std::string::npos);
    EXPECT_NE(text.find("Plus-que-parfait du Subjonctif"), std::string::npos);

    // Measured on the paper, not the printable area: the title centred on 8.5 inches with its
    // top at 0.6 inch, the first heading 1 inch from the left edge.
    const std::string words = PdfText(pdf, true);
    const auto box = [&](const std::string& word) {
        const std::regex pattern("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                 "yMax=\"[0-9.]+\">" +
                                 word + "</word>");
        std::smatch match;
        EXPECT_TRUE(std::regex_search(words, match, pattern)) << word;
        return match.empty()
                   ? std::array<double, 3>{}
                   : std::array<double, 3>{std::stod(match[1]), std::stod(match[2]), std::stod(match[3])};
    };
    const auto title = box("PARLER");
    EXPECT_NEAR((title[0] + title[2]) / 2, 4.25 * 72, 2);
    EXPECT_NEAR(title[1], 0.6 * 72, 3);
    EXPECT_NEAR(box("Présent")[0], 72, 2) << "the first heading, at the left column";

    // Printing neither opens the preview nor hides the main window, and leaves the arrow.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_NE(top->objectName(), QStringLiteral("PrinterFrm"));
}

TEST_F(PrintingTest, ThePrintButtonPrintsOncePerPressAndComesBackUp)
{
    const auto pdf = PdfPath("button.pdf");
    PrintToFile(pdf);
    Pick(u"finir");
    auto& button = Find<platform::RibbonButton>(*window, QStringLiteral("SSRibbon1"));
    ASSERT_TRUE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.Value());
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    EXPECT_NE(PdfText(pdf).find("FINIR"), std::string::npos);
    EXPECT_TRUE(platform::script::Messages().empty());
}

TEST_F(PrintingTest, NoPrinterAndNoFileOrAFileThatCannotBeWrittenShowTheOneMessage)
{
    const std::filesystem::path unwritable = TestFolder() / "no-such-folder" / "sheet.pdf";
    for (const bool named : {false, true})
    {
        platform::script::Messages().clear();
        if (named)
            platform::ProgramPrinter().setOutputFileName(QString::fromStdString(unwritable.string()));
        Command(*window, "mnuprintverb").trigger();
        ASSERT_EQ(platform::script::Messages().size(), 1u) << named;
        const platform::ShownMessage& message = platform::script::Messages()[0];
        EXPECT_EQ(message.text,
                  u"There has been an error with the printer.  Please check that you have a printer "
                  u"driver installed and selected.");
        EXPECT_EQ(message.title, common::AppTitle);
        EXPECT_EQ(message.icon, platform::MessageIcon::None);
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    }
    EXPECT_FALSE(std::filesystem::exists(unwritable.parent_path()));
}

TEST_F(PrintingTest, AFullDiskKeepsTheOldPdfAndSaysSo)
{
    // A sheet printed earlier, and a user's own file named as a side file once was.
    const std::filesystem::path folder = TestFolder() / "full";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto pdf = folder / "old.pdf";
    PrintToFile(pdf);
    Pick(u"finir");
    Command(*window, "mnuprintverb").trigger();
    ASSERT_TRUE(platform::script::Messages().empty());
    const std::string old = ReadBytes(pdf);
    ASSERT_GT(old.size(), 4096u);
    std::ofstream(folder / "old.pdf.part", std::ios::binary) << "mine";

    // The new sheet is printed by a child whose files may not grow past 4 KB, as on a full disk;
    // it exits with 0 when it showed the printer message once and nothing else.
    Pick(u"parler");
    const childtest::ChildEnd end = childtest::RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit tiny{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &tiny) != 0)
            return 2;
        platform::script::Messages().clear();
        Command(*window, "mnuprintverb").trigger();
        const auto& shown = platform::script::Messages();
        return shown.size() == 1 && shown[0].text == printing::PrinterErrorMessage ? 0 : 1;
    });
    ASSERT_NE(end.exitCode, -1) << "the child died of signal " << end.signal;
    EXPECT_EQ(end.exitCode, 0) << "the printer message was not shown once";

    EXPECT_TRUE(ReadBytes(pdf) == old) << "the old sheet was changed";
    EXPECT_EQ(ReadBytes(folder / "old.pdf.part"), "mine");
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"old.pdf", "old.pdf.part"}))
        << "a side file was left";
}

TEST_F(PrintingTest, OnlyARegularFileIsReplacedAndItKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    const fs::path folder = TestFolder() / "targets";
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> make; // makes "sheet.pdf" (and more) in the folder
        bool printed;                              // else the printer message, the target kept
    };
    const std::vector<Case> cases = {
        {"a named pipe", [](const fs::path& pdf) { ASSERT_EQ(::mkfifo(pdf.c_str(), 0644), 0); }, false},
        {"a directory", [](const fs::path& pdf) { fs::create_directory(pdf); }, false},
        {"a read-only file",
         [](const fs::path& pdf) {
             std::ofstream(pdf) << "old";
             fs::permissions(pdf, fs::perms::owner_read | fs::perms::group_read);
         },
         false},
        {"a file only its owner may read",
         [](const fs::path& pdf) {
             std::ofstream(pdf) << "old";
             fs::permissions(pdf, fs::perms::owner_read | fs::perms::owner_write);
         },
         true},
        {"a new file beside a folder and a file named as side files were",
         [](const fs::path& pdf) {
             fs::create_directory(pdf.string() + ".part");
             std::ofstream(pdf.string() + ".tmp") << "mine";
         },
         true},
        {"a link to a file elsewhere",
         [](const fs::path& pdf) {
             fs::create_directory(pdf.parent_path() / "elsewhere");
             std::ofstream(pdf.parent_path() / "elsewhere" / "real.pdf") << "old";
             fs::create_symlink("elsewhere/real.pdf", pdf);
         },
         true},
    };
    Pick(u"venir");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path pdf = folder / "sheet.pdf";
        c.make(pdf);
        const auto before = FolderEntries(folder);
        const auto type = fs::symlink_status(pdf).type();
        const auto mode = fs::exists(pdf) ? fs::status(pdf).permissions() : fs::perms::unknown;
        const std::string old = fs::is_regular_file(pdf) ? ReadBytes(pdf) : std::string();

        platform::script::Messages().clear();
        platform::ProgramPrinter().setOutputFileName(QString::fromStdString(pdf.string()));
        Command(*window, "mnuprintverb").trigger();

        EXPECT_EQ(platform::script::Messages().size(), c.printed ? 0u : 1u);
        auto expected = before;
        if (c.printed)
            expected.insert("sheet.pdf");
        EXPECT_EQ(FolderEntries(folder), expected) << "a side file was left, or a file was removed";
        if (type != fs::file_type::not_found)
        {
            EXPECT_EQ(fs::symlink_status(pdf).type(), type) << "the target was replaced by another kind";
        }
        if (!c.printed)
        {
            if (type == fs::file_type::regular)
            {
                EXPECT_EQ(ReadBytes(pdf), old);
            }
            continue;
        }
        EXPECT_NE(PdfText(pdf).find("VENIR"), std::string::npos);
        if (mode != fs::perms::unknown)
        {
            EXPECT_EQ(fs::status(pdf).permissions(), mode);
        }
        if (fs::exists(folder / "sheet.pdf.tmp"))
        {
            EXPECT_EQ(ReadBytes(folder / "sheet.pdf.tmp"), "mine");
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
}

TEST_F(PrintingTest, PrintAndPreviewWaitWhileASearchRuns)
{
    const auto pdf = PdfPath("during-search.pdf");
    PrintToFile(pdf);
    bool opened = false;
    platform::script::NextModal([&](platform::Form&) { opened = true; });
    {
        const conjugation::ScopedSearchRunning search;
        Command(*window, "mnuprintverb").trigger();
        Command(*window, "mnuprintpreview").trigger();
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(opened);
    platform::script::ClearModals();
}

TEST_F(PrintingTest, TheSetupDialogChoosesAPdfFileAndPaperAndDoesNotPrint)
{
    QPrinter& printer = platform::ProgramPrinter();
    platform::PrinterSetupDialog dialog(nullptr);
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_FALSE(button->text().contains(QStringLiteral("Print"))) << button->text().toStdString();

    auto* destination = dialog.findChild<QComboBox*>(QStringLiteral("Destination"));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("PdfFile"));
    auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("Paper"));
    ASSERT_TRUE(destination && file && paper);
    EXPECT_EQ(Entries(*destination), (QStringList{"Office", "Narrow", "Tiny", "Refusing", "PDF file"}));
    EXPECT_EQ(destination->currentText(), QStringLiteral("PDF file")) << "the printer prints to a file";
    EXPECT_EQ(paper->currentText(), QStringLiteral("Letter"));
    EXPECT_FALSE(ok->isEnabled()) << "a PDF file needs a name";

    // A name typed with blanks around it is used without them; a blank name is no name.
    const auto pdf = PdfPath("chosen.pdf");
    const QString name = QString::fromStdString(pdf.string());
    const std::pair<QString, bool> typed[] = {
        {QStringLiteral("   "), false},
        {QStringLiteral("\t"), false},
        {name, true},
        {QStringLiteral("  ") + name + QStringLiteral(" \t"), true},
    };
    for (const auto& [text, accepted] : typed)
    {
        file->setText(text);
        EXPECT_EQ(ok->isEnabled(), accepted) << text.toStdString();
        if (accepted)
        {
            EXPECT_EQ(dialog.Choice().PdfFile, pdf) << text.toStdString();
        }
    }
    paper->setCurrentText(QStringLiteral("A4"));
    const platform::PrinterChoice choice = dialog.Choice();
    EXPECT_TRUE(choice.PrinterName.empty());
    EXPECT_EQ(choice.PaperName, u"A4");

    dialog.ApplyChoice();
    EXPECT_EQ(printer.outputFileName().toStdString(), pdf.string());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_FALSE(std::filesystem::exists(pdf));

    // A paper the list does not offer is kept when the dialog is confirmed as it opens.
    printer.setPageSize(QPageSize(QPageSize::B5));
    const platform::PrinterSetupDialog again(nullptr);
    again.ApplyChoice();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::B5);
}

TEST_F(PrintingTest, TheSetupListsTheChosenPrintersOwnPapersThatTheSheetFitsOn)
{
    // Half-inch margins on the file, where Executive's 10 inches are too short.
    platform::ProgramPrinter().setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    const auto dialog = OpenSetup();
    auto& destination = InSetup<QComboBox>(*dialog, "Destination");
    auto& paper = InSetup<QComboBox>(*dialog, "Paper");
    auto& note = InSetup<QLabel>(*dialog, "PaperNote");
    dialog->show();

    // Worked out again at each switch, back and forth; the paper chosen stays chosen where the
    // next destination has it.
    struct Case
    {
        const char* destination;
        QStringList papers;
        const char* chosen; // "" when no paper fits
    } const cases[] = {
        {"Office", {"US Letter", "A4", "US Legal", "Executive"}, "US Letter"},
        // Letter is printable only from 1.19 inches, where the sheet's lines start at 1; no Legal.
        {"Narrow", {"A4"}, "A4"},
        {"Office", {"US Letter", "A4", "US Legal", "Executive"}, "A4"},
        {"Tiny", {}, ""},
        {"PDF file", {"Letter", "A4", "Legal"}, "Letter"},
        {"Refusing", {"US Letter"}, "US Letter"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.destination);
        destination.setCurrentText(QString::fromLatin1(c.destination));
        EXPECT_EQ(Entries(paper), c.papers);
        EXPECT_EQ(paper.currentText(), QString::fromLatin1(c.chosen));
        EXPECT_EQ(paper.isEnabled(), !c.papers.isEmpty());
        EXPECT_EQ(note.isVisible(), c.papers.isEmpty()) << "an empty list is always said";
        if (note.isVisible())
        {
            EXPECT_GE(note.height(), note.heightForWidth(note.width())) << "the note is shown whole";
        }
    }
}

TEST_F(PrintingTest, TheSetupKeepsThePrintersOwnPaperAndNothingThatFitsKeepsTheChoice)
{
    // The printer's own Executive, 7.25 x 10.5 inches, is the one chosen.
    {
        const auto dialog = OpenSetup();
        InSetup<QComboBox>(*dialog, "Destination").setCurrentText(QStringLiteral("Office"));
        InSetup<QComboBox>(*dialog, "Paper").setCurrentText(QStringLiteral("Executive"));
        dialog->ApplyChoice();
    }
    EXPECT_EQ(CurrentPrinter(), QStringLiteral("Office"));
    const QPageLayout executive = platform::ProgramPrinter().pageLayout();
    EXPECT_EQ(executive.fullRect(QPageLayout::Point), QRectF(0, 0, 522, 756));
    EXPECT_EQ(executive.paintRect(QPageLayout::Point), QRectF(12, 12, 498, 732)) << "the printer's margins";

    // The paper with a wide left margin, Narrow's Letter as its default, leaves the other
    // destinations' lists whole, and its own list still offers A4.
    printers.defaultPrinter = QStringLiteral("Narrow");
    platform::ChooseDefaultPrinter();
    ASSERT_EQ(CurrentPaper(), QStringLiteral("US Letter"));
    {
        const auto dialog = OpenSetup();
        auto& destination = InSetup<QComboBox>(*dialog, "Destination");
        auto& paper = InSetup<QComboBox>(*dialog, "Paper");
        EXPECT_EQ(destination.currentText(), QStringLiteral("Narrow")) << "the dialog opens on the choice";
        EXPECT_EQ(Entries(paper), QStringList{"A4"});
        destination.setCurrentText(QStringLiteral("Office"));
        EXPECT_EQ(paper.count(), 4);
        destination.setCurrentText(QStringLiteral("PDF file"));
        EXPECT_TRUE(Entries(paper).contains(QStringLiteral("Letter"))) << "the file's margins, not Narrow's";

        // A printer without a paper that fits: OK keeps Narrow and its Letter.
        destination.setCurrentText(QStringLiteral("Tiny"));
        ASSERT_TRUE(InSetup<QPushButton>(*dialog, "OK").isEnabled());
        dialog->ApplyChoice();
    }
    EXPECT_EQ(CurrentPrinter(), QStringLiteral("Narrow"));
    EXPECT_EQ(CurrentPaper(), QStringLiteral("US Letter"));

    // The PDF file's own paper: one the list does not hold is kept when the sheet fits on it; one
    // it does not fit on is not offered, and a paper it fits on is chosen instead; margins too
    // wide for any paper leave the list empty, and the dialog says so.
    platform::ApplyPrinterChoice({u"", PdfPath("own.pdf"), u"Letter"});
    QPrinter& printer = platform::ProgramPrinter();
    const auto opened = [&] {
        const auto dialog = OpenSetup();
        return std::pair(Entries(InSetup<QComboBox>(*dialog, "Paper")),
                         InSetup<QComboBox>(*dialog, "Paper").currentText());
    };
    printer.setPageSize(QPageSize(QPageSize::A3));
    EXPECT_EQ(opened().second, QStringLiteral("A3"));
    printer.setPageSize(QPageSize(QPageSize::A5));
    const auto [withA5, instead] = opened();
    EXPECT_FALSE(withA5.contains(QStringLiteral("A5")));
    EXPECT_TRUE(withA5.contains(instead)) << instead.toStdString();
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(1.5, 0.25, 1.5, 0.25), QPageLayout::Inch);
    EXPECT_TRUE(opened().first.isEmpty());
}

TEST_F(PrintingTest, EachPrinterIsLookedAtOnceASessionAndAPrintAsksForItsPaperOnly)
{
    // Switched back and forth, each printer is looked at when first shown; OK applies the paper
    // the dialog holds, on its printable area.
    {
        const auto dialog = OpenSetup();
        auto& destination = InSetup<QComboBox>(*dialog, "Destination");
        for (const char* name : {"Office", "Narrow", "PDF file", "Office", "Narrow"})
            destination.setCurrentText(QString::fromLatin1(name));
        ASSERT_EQ(InSetup<QComboBox>(*dialog, "Paper").currentText(), QStringLiteral("A4"));
        dialog->ApplyChoice();
    }
    EXPECT_EQ(Listed(printers.described), "Office, Narrow");
    EXPECT_EQ(CurrentPrinter(), QStringLiteral("Narrow"));
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point),
              QRectF(12, 12, 571, 818));

    printers.described.clear();
    Pick(u"venir");
    Command(*window, "mnuprintverb").trigger();
    EXPECT_TRUE(platform::script::Messages().empty());
    EXPECT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(Listed(printers.described), "");
    EXPECT_EQ(Listed(printers.papersLookedUp), "Narrow: A4");

    // The default printer is looked at once for its papers and its default together.
    printers.defaultPrinter = QStringLiteral("Office");
    platform::ChooseDefaultPrinter();
    EXPECT_EQ(Listed(printers.described), "Office");
}

TEST_F(PrintingTest, APrinterThatCannotBeReachedIsSaidSoUntilItAnswersAgain)
{
    const auto says = [](const QLabel& note, const char* words) {
        return note.isVisible() && note.text().contains(QString::fromLatin1(words));
    };
    {
        const auto dialog = OpenSetup();
        auto& destination = InSetup<QComboBox>(*dialog, "Destination");
        auto& paper = InSetup<QComboBox>(*dialog, "Paper");
        auto& note = InSetup<QLabel>(*dialog, "PaperNote");
        dialog->show();
        destination.setCurrentText(QStringLiteral("Tiny"));
        EXPECT_TRUE(says(note, "does not fit")) << note.text().toStdString();

        // Deleted, or its print service stopped, while the set-up is open.
        printers.printers[1].reachable = false;
        destination.setCurrentText(QStringLiteral("Narrow"));
        EXPECT_EQ(paper.count(), 0);
        EXPECT_TRUE(says(note, "cannot be reached")) << note.text().toStdString();
        EXPECT_FALSE(note.text().contains(QStringLiteral("does not fit")));
        EXPECT_GE(note.height(), note.heightForWidth(note.width())) << "the note is shown whole";

        // Back: the next switch to it finds its papers.
        printers.printers[1].reachable = true;
        destination.setCurrentText(QStringLiteral("Office"));
        destination.setCurrentText(QStringLiteral("Narrow"));
        EXPECT_EQ(Entries(paper), QStringList{"A4"});
        EXPECT_FALSE(note.isVisible());
        EXPECT_EQ(Listed(printers.described), "Tiny, Narrow, Office, Narrow");
    }

    // The printer the program prints on, gone before the set-up opens: the set-up opens on it
    // and says so, and OK keeps it.
    platform::ApplyPrinterChoice({u"Office", {}, u"A4"});
    printers.printers.erase(printers.printers.begin());
    const auto dialog = OpenSetup();
    dialog->show();
    EXPECT_EQ(InSetup<QComboBox>(*dialog, "Destination").currentText(), QStringLiteral("Office"));
    EXPECT_TRUE(says(InSetup<QLabel>(*dialog, "PaperNote"), "cannot be reached"));
    dialog->ApplyChoice();
    EXPECT_EQ(CurrentPrinter(), QStringLiteral("Office"));
    EXPECT_EQ(CurrentPaper(), QStringLiteral("A4"));
}

TEST_F(PrintingTest, APaperIsKnownByItsKeyWhereTwoHaveOneSize)
{
    // A borderless Letter listed before the Letter the printer starts on, which is printable only
    // from 1.19 inches on the left, where the sheet does not fit.
    printers.printers.push_back({"Twin",
                                 {OwnPaper("US Letter (Borderless)", 612, 792, {}, "Letter.Fullbleed"),
                                  OwnPaper("US Letter", 612, 792, QMarginsF(86, 12, 12, 12), "Letter")},
                                 "Letter"});
    printers.defaultPrinter = QStringLiteral("Twin");
    platform::ChooseDefaultPrinter();
    EXPECT_EQ(platform::ProgramPaper().Key, QStringLiteral("Letter"));
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point),
              QRectF(86, 12, 514, 768));

    // The print checks that Letter, and says the sheet does not fit.
    Pick(u"venir");
    Command(*window, "mnuprintverb").trigger();
    EXPECT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(Listed(printers.papersLookedUp), "Twin: Letter");

    // The borderless one asked for by its key is kept through the set-up, and sent by its key.
    platform::ApplyPrinterChoice({u"Twin", {}, u"Letter.Fullbleed"});
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point), QRectF(0, 0, 612, 792));
    {
        const auto dialog = OpenSetup();
        EXPECT_EQ(InSetup<QComboBox>(*dialog, "Paper").currentData().toString(),
                  QStringLiteral("Letter.Fullbleed"));
        dialog->ApplyChoice();
    }
    platform::script::Messages().clear();
    Command(*window, "mnuprintverb").trigger();
    EXPECT_TRUE(platform::script::Messages().empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].paper.Key, QStringLiteral("Letter.Fullbleed"));
}

TEST_F(PrintingTest, TheStartingPaperIsTheDefaultPrintersDefault)
{
    struct Case
    {
        const char* printer; // the system's default, "" for none
        const char* paper;   // that printer's default
        QRectF points;       // the paper and its printable area as the printer has them
        QRectF printable;
    } const cases[] = {
        {"Office", "US Letter", {0, 0, 612, 792}, {18, 18, 576, 756}},
        {"Office", "Executive", {0, 0, 522, 756}, {12, 12, 498, 732}},
        // The default even where the sheet does not fit: printing says so.
        {"Narrow", "US Letter", {0, 0, 612, 792}, {86, 12, 514, 768}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.printer) + " on " + c.paper);
        printers.defaultPrinter = QString::fromLatin1(c.printer);
        for (auto& printer : printers.printers)
            if (printer.name == printers.defaultPrinter)
                printer.defaultPaper = QString::fromLatin1(c.paper);
        platform::ChooseDefaultPrinter();
        EXPECT_EQ(CurrentPrinter(), printers.defaultPrinter);
        EXPECT_EQ(CurrentPaper(), QString::fromLatin1(c.paper));
        EXPECT_EQ(platform::ProgramPrinter().pageLayout().fullRect(QPageLayout::Point), c.points);
        EXPECT_EQ(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point), c.printable);
    }

    // No default printer: the PDF file, with no name yet, on the system's paper.
    printers.defaultPrinter.clear();
    platform::ChooseDefaultPrinter();
    EXPECT_TRUE(CurrentPrinter().isEmpty());
    EXPECT_TRUE(platform::ProgramPrinter().outputFileName().isEmpty());
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().pageSize().id(),
              platform::SystemPaper("/etc/papersize", QLocale::system().measurementSystem()).id());
}

TEST(SystemPaperTest, ThePapersizeFileNamesTheSystemsPaperElseTheLocaleDoes)
{
    const std::filesystem::path file = TestFolder() / "papersize";
    struct Case
    {
        const char* contents; // nullptr: no file
        QLocale::MeasurementSystem measurement;
        QPageSize::PageSizeId paper;
    } const cases[] = {
        {"letter", QLocale::MetricSystem, QPageSize::Letter},
        {"A4\n", QLocale::ImperialUSSystem, QPageSize::A4},
        {"  Letter \n", QLocale::MetricSystem, QPageSize::Letter},
        {"legal\n", QLocale::MetricSystem, QPageSize::A4},
        {"a4 letter\n", QLocale::ImperialUSSystem, QPageSize::Letter},
        {"", QLocale::ImperialUSSystem, QPageSize::Letter},
        {nullptr, QLocale::ImperialUSSystem, QPageSize::Letter},
        {nullptr, QLocale::MetricSystem, QPageSize::A4},
        {nullptr, QLocale::ImperialUKSystem, QPageSize::A4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.contents != nullptr ? std::string("\"") + c.contents + "\"" : "no file");
        std::filesystem::remove(file);
        if (c.contents != nullptr)
            std::ofstream(file) << c.contents;
        EXPECT_EQ(platform::SystemPaper(file, c.measurement).id(), c.paper) << c.measurement;
    }
    std::filesystem::remove(file);
}

TEST_F(PrintingTest, APrinterIsSentTheSheetAsTheFileHasItNamedAfterTheSheet)
{
    // The same sheet on the same Letter paper and margins, to the file and to a printer.
    Pick(u"venir");
    const auto file = PdfPath("to-file.pdf");
    PrintToFile(file);
    Command(*window, "mnuprintverb").trigger();
    platform::script::NextPrinterSetupAnswer({true, u"Office", {}, u"US Letter"});
    Command(*window, "mnuprintersetup").trigger();
    ASSERT_EQ(CurrentPrinter(), QStringLiteral("Office"));
    Command(*window, "mnuprintverb").trigger();

    EXPECT_TRUE(platform::script::Messages().empty());
    ASSERT_EQ(printers.jobs.size(), 1u);
    const ScriptedDestinations::Job& job = printers.jobs.front();
    EXPECT_EQ(job.printer, QStringLiteral("Office"));
    EXPECT_EQ(job.title, QStringLiteral("Vorlane - VENIR"));
    EXPECT_EQ(job.paper.Key, QStringLiteral("US Letter"));
    EXPECT_EQ(job.paper.Size.size(QPageSize::Point), QSizeF(612, 792));
    const auto sent = PdfPath("sent.pdf");
    std::ofstream(sent, std::ios::binary).write(job.pdf.constData(), job.pdf.size());
    // The pages only: the head holds each document's time of making, which may differ by a second.
    const auto pages = [](const std::filesystem::path& pdf) {
        const std::string words = PdfText(pdf, true);
        return words.substr(std::min(words.find("<doc>"), words.size()));
    };
    ASSERT_NE(pages(file), "") << "pdftotext read no pages";
    EXPECT_EQ(pages(sent), pages(file)) << "the printer's sheet is the file's, word for word";
    EXPECT_NE(PdfText(sent).find("VENIR"), std::string::npos);

    // On the printer's own Executive, the job carries that paper.
    platform::script::NextPrinterSetupAnswer({true, u"Office", {}, u"Executive"});
    Command(*window, "mnuprintersetup").trigger();
    Command(*window, "mnuprintverb").trigger();
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs.back().paper.Size.size(QPageSize::Point), QSizeF(522, 756));
    std::ofstream(sent, std::ios::binary)
        .write(printers.jobs.back().pdf.constData(), printers.jobs.back().pdf.size());
    const std::string info = PdfInfo(sent);
    EXPECT_NE(info.find("Page size:       522 x 756 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Vorlane - VENIR"), std::string::npos) << info;
    EXPECT_TRUE(platform::script::Messages().empty());
}

TEST_F(PrintingTest, AJobThatDoesNotReachThePrinterShowsTheMessageOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(ScriptedDestinations&)> make; // after Office on Letter is chosen
        std::size_t jobs;                                // the jobs sent
    } const cases[] = {
        {"a queue that refuses jobs",
         [](ScriptedDestinations&) {
             platform::ApplyPrinterChoice({u"Refusing", {}, u""});
         },
         1},
        {"a printer deleted meanwhile",
         [](ScriptedDestinations& all) { all.printers.erase(all.printers.begin()); }, 0},
        {"a paper the printer no longer has",
         [](ScriptedDestinations& all) {
             all.printers.front().papers.erase(all.printers.front().papers.begin());
         },
         0},
        {"a default paper the sheet does not fit",
         [](ScriptedDestinations& all) {
             all.defaultPrinter = QStringLiteral("Narrow");
             platform::ChooseDefaultPrinter();
         },
         0},
    };
    Pick(u"venir");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        printers = ScriptedDestinations(TestPrinters());
        platform::ApplyPrinterChoice({u"Office", {}, u"US Letter"});
        c.make(printers);
        platform::script::Messages().clear();
        Command(*window, "mnuprintverb").trigger();
        ASSERT_EQ(platform::script::Messages().size(), 1u);
        EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);
        EXPECT_EQ(printers.jobs.size(), c.jobs);
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(PrintingTest, TheSheetsWidestFormsAreTheWidestOfTheLexicon)
{
    // Every cell the sheet prints, for every verb plain and pronominal with either choice, in
    // the body font as the printer measures it. A form is measured whole only when the sum of
    // its letters' widths comes near the widest: kerning moves a width by far less than that.
    QPrinter& printer = platform::ProgramPrinter();
    const QFontMetricsF metrics(platform::OldFont(QStringLiteral("Arial"), printing::BodyPoints), &printer);
    std::map<char16_t, double> letterWidths;
    const auto width = [&](const std::u16string& form, double widest) {
        double letters = 0;
        for (const char16_t letter : form)
        {
            auto [known, added] = letterWidths.try_emplace(letter, 0);
            if (added)
                known->second = metrics.horizontalAdvance(QChar(letter));
            letters += known->second;
        }
        return letters < 0.9 * widest ? letters : metrics.horizontalAdvance(QString::fromStdU16String(form));
    };
    const std::u16string leftForm = printing::WidestSimpleForm, rightForm = printing::WidestCompoundForm;
    const double leftWidest = metrics.horizontalAdvance(QString::fromStdU16String(leftForm));
    const double rightWidest = metrics.horizontalAdvance(QString::fromStdU16String(rightForm));
    bool leftSeen = false, rightSeen = false;
    const conjugation::ScopedEngineInputs inputs;
    const conjugation::ScopedSearchRunning quiet;
    for (int pronominal = 0; pronominal <= 1; ++pronominal)
        for (int choice = 0; choice <= 1; ++choice)
            for (std::int16_t verb = 1; verb <= lexicon::VerbCount; ++verb)
            {
                conjugation::CurrentVerb = verb;
                conjugation::PronominalMode = pronominal;
                conjugation::AuxiliaryChoice = choice;
                conjugation::SpellingVariant = choice;
                conjugation::ConjugateVerb();
                for (int cell = 1; cell <= 43; ++cell)
                {
                    const std::u16string& form = conjugation::SimpleForms[static_cast<std::size_t>(cell)];
                    leftSeen = leftSeen || form == leftForm;
                    ASSERT_LE(width(form, leftWidest), leftWidest)
                        << QString::fromStdU16String(form).toStdString();
                }
                for (int cell = 1; cell <= 42; ++cell)
                {
                    const std::u16string& form = conjugation::CompoundForms[static_cast<std::size_t>(cell)];
                    rightSeen = rightSeen || form == rightForm;
                    ASSERT_LE(width(form, rightWidest), rightWidest)
                        << QString::fromStdU16String(form).toStdString();
                }
            }
    EXPECT_TRUE(leftSeen && rightSeen) << "the widest forms are forms of the lexicon";
}

TEST_F(PrintingTest, BrowseNamesAPdfFileAndGivesTheFocusBackToOk)
{
    platform::PrinterSetupDialog dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* browse = dialog.findChild<QPushButton*>(QStringLiteral("Browse"));
    auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("PdfFile"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_TRUE(browse && file && ok);

    platform::script::ResetFileDialogs();
    const std::u16string chosen = PdfPath("browsed").u16string();
    for (const std::u16string& answer : {chosen, chosen + u".v2", chosen + u".PDF"})
    {
        platform::script::NextFileAnswer(answer);
        browse->setFocus();
        QTest::mouseClick(browse, Qt::LeftButton);
        const std::u16string shown = file->text().toStdU16String();
        EXPECT_TRUE(shown == answer + u".pdf" || (answer.ends_with(u".PDF") && shown == answer))
            << file->text().toStdString();
        EXPECT_TRUE(ok->hasFocus());
    }
    ASSERT_FALSE(platform::script::FileDialogs().empty());
    EXPECT_TRUE(platform::script::FileDialogs().back().save);
    EXPECT_NE(platform::script::FileDialogs().back().filter.find(u"*.pdf"), std::u16string::npos);

    // Cancelled with no name yet: OK cannot be pressed, so the focus goes to the name.
    file->clear();
    platform::script::NextFileAnswer(std::nullopt);
    QTest::mouseClick(browse, Qt::LeftButton);
    EXPECT_TRUE(file->text().isEmpty());
    EXPECT_TRUE(file->hasFocus());
    platform::script::ResetFileDialogs();
}

TEST_F(PrintingTest, TheFileDialogAsksAboutTheNameWithPdfAdded)
{
    // The real dialog: a name typed without ".pdf" gets it before the dialog asks whether to
    // replace a file, so it asks about the file that would be written.
    const std::filesystem::path folder = TestFolder() / "browse";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "sheet.v2.pdf") << "old";
    std::ofstream(folder / "sheet.v2") << "not a sheet";

    QString question;
    bool typed = false;
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        }
        else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr && !typed)
        {
            typed = true;
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QStringLiteral("sheet.v2"));
            // Later, so that this tick ends and the driver can answer the question it raises.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        }
    });
    driver.start();
    platform::script::SetScripted(false);
    const auto chosen =
        platform::SaveFileDialog(u"PDF Files (*.pdf)|*.pdf", (folder / "first.pdf").u16string(), true);
    platform::script::SetScripted(true);
    driver.stop();

    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), folder / "sheet.v2.pdf");
    EXPECT_TRUE(question.contains(QStringLiteral("sheet.v2.pdf"))) << question.toStdString();
    platform::script::ResetFileDialogs();
}

TEST_F(PrintingTest, ThePreviewTakesTheMainWindowsPlaceAndGivesItBack)
{
    Pick(u"laver");
    window->setGeometry(30, 40, 700, 500); // wholly on the 800 × 600 offscreen screen
    const QRect mainPlace = window->geometry();
    const std::int16_t verb = conjugation::CurrentVerb;
    InPreview([&](printing::PrinterFrm& preview) {
        EXPECT_FALSE(window->isVisible()) << "the main window is hidden while the preview shows";
        EXPECT_EQ(preview.geometry(), mainPlace);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Preview"));
        EXPECT_TRUE(platform::script::Messages().empty()) << "no printer is needed for the preview";
        EXPECT_FALSE(printing::OutputToPrinter);

        // The opening zoom fits the page to the picture's first height.
        const double firstHeight = preview.ClientHeight() - 444 - 100;
        const int percent = static_cast<int>(100 * firstHeight / 15840);
        EXPECT_EQ(Zoom(preview).Text(), QStringLiteral("%1%").arg(percent));
        EXPECT_EQ(Page(preview).size(), PagePixels(percent * 158.4));
        EXPECT_EQ(DrawnTexts(Page(preview)).front(), u"LAVER");
        EXPECT_EQ(Page(preview).Drawn().size(), 101u);
        EXPECT_EQ(Page(preview).DrawnLines().size(), 1u) << "the rule";

        QTest::mouseClick(&In<platform::CommandButton>(preview, "SSCommand1"), Qt::LeftButton);
        EXPECT_FALSE(preview.IsLoaded());
        EXPECT_TRUE(window->isVisible()) << "closing gives the main window back";
    });
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(conjugation::CurrentVerb, verb);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("LAVER"));
}

// The search windows go with the main window while the preview hides it, and those that were
// showing come back after it, so that they stand above it again: shown after their owner.
TEST_F(PrintingTest, TheSearchWindowsThatWereShowingComeBackAboveTheMainWindow)
{
    // Records the order in which the main window and its search windows are shown.
    struct ShowOrder : QObject
    {
        std::vector<QObject*> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                shown.push_back(watched);
            return false;
        }
    };
    for (const bool resultsShowing : {true, false})
    {
        Command(*window, "mnuverbsearch").trigger();
        search::SearchFrm& dialog = search::SearchWindow();
        auto* findWhat = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        ASSERT_NE(findWhat, nullptr);
        findWhat->setText(QStringLiteral("parle"));
        QTest::keyClick(findWhat, Qt::Key_Return);
        search::Form7& results = search::ResultsWindow();
        ASSERT_TRUE(results.isVisible());
        if (!resultsShowing)
            results.hide();

        ShowOrder order;
        for (QObject* watched :
             {static_cast<QObject*>(window), static_cast<QObject*>(&dialog), static_cast<QObject*>(&results)})
            watched->installEventFilter(&order);
        InPreview([&](printing::PrinterFrm& preview) {
            EXPECT_FALSE(dialog.isVisible()) << resultsShowing;
            EXPECT_FALSE(results.isVisible()) << resultsShowing;
            // A new size given to the hidden main window reaches it only as it shows again, before
            // it is visible: the search windows still come back after it.
            window->resize(window->width() + 40, window->height());
            In<QAction>(preview, "mnuclose").trigger();
        });
        const std::vector<QObject*> expected = resultsShowing
                                                   ? std::vector<QObject*>{window, &dialog, &results}
                                                   : std::vector<QObject*>{window, &dialog};
        EXPECT_EQ(order.shown, expected) << resultsShowing;
        EXPECT_TRUE(dialog.isVisible()) << resultsShowing;
        EXPECT_EQ(results.isVisible(), resultsShowing);

        results.Unload();
        dialog.Unload();
    }
}

TEST_F(PrintingTest, ThePreviewOfAPronominalVerbIsTitledWithItsPronominalInfinitive)
{
    conjugation::PronominalMode = 1;
    for (const auto& [infinitive, title] :
         {std::pair<std::u16string_view, std::u16string_view>{u"habiller", u"S'HABILLER"},
          {u"hâter", u"SE HÂTER"}})
    {
        Pick(infinitive);
        ASSERT_EQ(conjugation::PronominalMode, 1);
        InPreview([&](printing::PrinterFrm& preview) {
            EXPECT_EQ(lexicontest::Utf8(DrawnTexts(Page(preview)).front()), lexicontest::Utf8(title));
        });
    }
    conjugation::PronominalMode = 0;
}

TEST_F(PrintingTest, ThePreviewsMenusHoldTheirCommandsAndReachThem)
{
    InPreview([&](printing::PrinterFrm& preview) {
        QStringList titles;
        for (QAction* action : In<QMenuBar>(preview, "MenuBar").actions())
            titles << action->text();
        EXPECT_EQ(titles, (QStringList{"&File", "&Help"}));
        struct
        {
            const char* menu;
            QStringList captions; // "-" a separator
        } const menus[] = {
            {"mnufile", {"&Print Verb", "Printer &Setup", "-", "&Close"}},
            {"mnuhelp", {"&Contents                    F1", "&Search For Help On...", "-", "&About"}},
        };
        for (const auto& menu : menus)
        {
            QStringList captions;
            for (QAction* action : In<QMenu>(preview, menu.menu).actions())
                captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
            EXPECT_EQ(captions, menu.captions) << menu.menu;
        }
        EXPECT_EQ(In<QAction>(preview, "mnuprint").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

        In<QAction>(preview, "mnucontenst").trigger();
        In<QAction>(preview, "mnuhelpsearch").trigger();
        ASSERT_EQ(platform::script::HelpCalls().size(), 2u);
        EXPECT_EQ(platform::script::HelpCalls()[0].command, platform::HelpCommand::Contents);
        EXPECT_EQ(platform::script::HelpCalls()[1].command, platform::HelpCommand::Search);
        bool aboutShown = false;
        platform::script::NextModal([&](platform::Form& form) {
            aboutShown = dynamic_cast<common::About*>(&form) != nullptr;
            form.Unload();
        });
        In<QAction>(preview, "mnuabout").trigger();
        EXPECT_TRUE(aboutShown);
        EXPECT_TRUE(preview.IsLoaded()) << "the About box leaves the preview open";
    });
}

TEST_F(PrintingTest, EachZoomSizesThePageAndABadTextKeepsTheZoom)
{
    InPreview([&](printing::PrinterFrm& preview) {
        const std::pair<int, int> listed[] = {{0, 25}, {1, 50}, {2, 75}, {3, 100}};
        for (const auto& [entry, percent] : listed)
        {
            ChooseZoom(preview, entry);
            EXPECT_EQ(Page(preview).size(), PagePixels(percent * 158.4)) << percent;
            EXPECT_EQ(Page(preview).Drawn().size(), 101u) << "drawn again at " << percent;
        }
        EXPECT_EQ(Page(preview).size(),
                  QSize(platform::TwipsToPixelsX(12240), platform::TwipsToPixelsY(15840)));

        ChooseZoom(preview, 4);
        EXPECT_EQ(Zoom(preview).Text(), QStringLiteral("Full Page"));
        EXPECT_EQ(Page(preview).size(), PagePixels(preview.ClientHeight() - 1170));
        EXPECT_EQ(preview.LastLayoutCase(), printing::PreviewLayoutCase::Fits) << "a full page fits";

        // Typed: with or without "%", the whole percent.
        const std::pair<const char*, int> typed[] = {{"60", 60}, {"60%", 60}, {"33.9%", 33}};
        for (const auto& [text, percent] : typed)
        {
            TypeZoom(preview, QString::fromLatin1(text));
            EXPECT_EQ(Page(preview).size(), PagePixels(percent * 158.4)) << text;
        }
        for (const char* bad : {"abc", "0", "-20", "401", ""})
        {
            TypeZoom(preview, QString::fromLatin1(bad));
            EXPECT_EQ(Page(preview).size(), PagePixels(33 * 158.4)) << bad;
            EXPECT_EQ(Zoom(preview).Text(), QStringLiteral("33.9%")) << "the box shows the zoom on show";
        }
        // A tiny zoom still draws every line, at one point at least.
        TypeZoom(preview, QStringLiteral("1"));
        EXPECT_EQ(Page(preview).Drawn().size(), 101u);
        EXPECT_GE(Page(preview).font().pointSizeF(), 1.0);
        EXPECT_TRUE(platform::script::Messages().empty());
    });
}

TEST_F(PrintingTest, ThePageIsCentredOrScrolledAsTheWindowAllows)
{
    InPreview([&](printing::PrinterFrm& preview) {
        auto& hscroll = In<platform::ScrollBar>(preview, "HScroll1");
        auto& vscroll = In<platform::ScrollBar>(preview, "VScroll1");
        auto& corner = In<QWidget>(preview, "Picture2");
        struct Case
        {
            int width, height;
            const char* zoom;
            printing::PreviewLayoutCase layout;
        } const cases[] = {
            {900, 650, "25%", printing::PreviewLayoutCase::Fits},
            {800, 650, "100%", printing::PreviewLayoutCase::Both},
            {900, 650, "100%", printing::PreviewLayoutCase::TooTall},
            {250, 900, "31%", printing::PreviewLayoutCase::TooWide},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.zoom + std::string(" in ") + std::to_string(c.width) + " x " +
                         std::to_string(c.height));
            preview.resize(c.width, c.height);
            TypeZoom(preview, QString::fromLatin1(c.zoom));
            EXPECT_EQ(preview.LastLayoutCase(), c.layout);
            const bool across = c.layout == printing::PreviewLayoutCase::TooWide ||
                                c.layout == printing::PreviewLayoutCase::Both;
            const bool down = c.layout == printing::PreviewLayoutCase::TooTall ||
                              c.layout == printing::PreviewLayoutCase::Both;
            EXPECT_EQ(hscroll.isVisible(), across);
            EXPECT_EQ(vscroll.isVisible(), down);
            EXPECT_EQ(corner.isVisible(), across && down);
            if (across)
            {
                EXPECT_EQ(Page(preview).x(), platform::TwipsToPixelsX(45));
            }
            if (down)
            {
                EXPECT_EQ(Page(preview).y(), platform::TwipsToPixelsY(495));
            }
        }

        // The bars move the page: left = - the value, top = 510 - the value.
        preview.resize(800, 650);
        TypeZoom(preview, QStringLiteral("100%"));
        hscroll.SetValue(300);
        EXPECT_EQ(Page(preview).x(), platform::TwipsToPixelsX(-300));
        vscroll.SetValue(1000);
        EXPECT_EQ(Page(preview).y(), platform::TwipsToPixelsY(-490));
        // At the maxima the page's far edges come into view.
        hscroll.SetValue(hscroll.maximum());
        EXPECT_NEAR(Page(preview).geometry().right() + 1, vscroll.x() - platform::TwipsToPixelsX(45), 2);
        // The wheel over the page scrolls it down, a quarter of the shown part a notch.
        vscroll.SetValue(vscroll.minimum());
        const QPointF inside(10, 10);
        QWheelEvent wheel(inside, Page(preview).mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Page(preview), &wheel);
        EXPECT_EQ(vscroll.value(),
                  vscroll.minimum() + std::max(vscroll.singleStep(), vscroll.pageStep() / 4));
        EXPECT_GT(vscroll.value() - vscroll.minimum(), 3 * vscroll.singleStep());
        EXPECT_EQ(Page(preview).y(), platform::TwipsToPixelsY(510 - vscroll.value()));

        // Resizing a minimized window lays nothing out.
        const QPoint place = Page(preview).pos();
        preview.setWindowState(Qt::WindowMinimized);
        preview.LayoutPreview();
        EXPECT_EQ(Page(preview).pos(), place);
        preview.setWindowState(Qt::WindowNoState);
    });
}

TEST_F(PrintingTest, PrintingFromThePreviewPrintsAndTheNextZoomOnlyRedraws)
{
    const auto pdf = PdfPath("from-preview.pdf");
    PrintToFile(pdf);
    Pick(u"venir");
    InPreview([&](printing::PrinterFrm& preview) {
        In<QAction>(preview, "mnuprint").trigger();
        EXPECT_TRUE(printing::OutputToPrinter);
        ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
        EXPECT_NE(PdfText(pdf).find("VENIR"), std::string::npos);
        std::filesystem::remove(pdf);

        ChooseZoom(preview, 2);
        EXPECT_FALSE(printing::OutputToPrinter);
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "a zoom prints nothing";
        EXPECT_EQ(DrawnTexts(Page(preview)).front(), u"VENIR");

        auto& button = In<platform::RibbonButton>(preview, "SSRibbon1");
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_FALSE(button.Value());
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf));

        // The set-up from the preview only chooses: the paper changes at the next zoom.
        std::filesystem::remove(pdf);
        platform::script::NextPrinterSetupAnswer({true, u"", pdf, u"A4"});
        In<QAction>(preview, "mnuprintersetup").trigger();
        EXPECT_FALSE(std::filesystem::exists(pdf));
        ChooseZoom(preview, 3);
        EXPECT_EQ(Page(preview).height(),
                  platform::TwipsToPixelsY(QPageSize(QPageSize::A4).size(QPageSize::Inch).height() * 1440));
        EXPECT_TRUE(platform::script::Messages().empty());

        In<QAction>(preview, "mnuclose").trigger();
        EXPECT_TRUE(window->isVisible());
    });
    platform::ProgramPrinter().setPageSize(QPageSize(QPageSize::Letter));
}

TEST_F(PrintingTest, WhatRunsWhileTheSheetWaitsForTheEventLoopLeavesItsTargetAlone)
{
    // The sheet lets the event loop turn once before it draws; commands queued by then run
    // inside that turn.
    const auto pdf = PdfPath("typed-ahead.pdf");
    PrintToFile(pdf);
    InPreview([&](printing::PrinterFrm& preview) {
        // A zoom typed ahead of the print redraws the preview, and the print still prints.
        QMetaObject::invokeMethod(
            &preview, [&] { ChooseZoom(preview, 1); }, Qt::QueuedConnection);
        In<QAction>(preview, "mnuprint").trigger();
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf)) << "the print went to the preview";
        EXPECT_EQ(Page(preview).size(), PagePixels(50 * 158.4));
        EXPECT_EQ(Page(preview).Drawn().size(), 101u);

        // A preview closed before its zoom draws leaves nothing to draw on, which is no printer
        // fault.
        QMetaObject::invokeMethod(
            &preview, [&] { preview.Unload(); }, Qt::QueuedConnection);
        ChooseZoom(preview, 2);
        EXPECT_FALSE(preview.IsLoaded());
        EXPECT_TRUE(window->isVisible());
    });
    EXPECT_TRUE(platform::script::Messages().empty());
}

TEST_F(PrintingTest, APrintThatAShutDownOvertakesInItsTurnOfTheEventLoopIsNotSent)
{
    platform::ApplyPrinterChoice({u"Office", {}, u"US Letter"});
    Pick(u"venir");
    // A logout that comes while the print lets the event loop turn.
    bool shutDown = false;
    QMetaObject::invokeMethod(
        window, [&] { platform::RequestShutDown([&] { shutDown = true; }); }, Qt::QueuedConnection);
    Command(*window, "mnuprintverb").trigger();
    EXPECT_TRUE(printers.jobs.empty()) << "the job was sent";
    EXPECT_TRUE(printers.papersLookedUp.isEmpty());
    EXPECT_TRUE(platform::script::Messages().empty());
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shutDown; }, 2000)) << "the shut-down did not run";
    platform::ResumeProgramForTests();
}

} // namespace
