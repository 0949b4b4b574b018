// The sheet printed through a real print service: a private cupsd of the test's own, with its
// configuration, spool and socket in a temporary folder, and a cups-pdf queue whose PDF files
// land there too. The machine's own print service is never asked.
#include "CommandOutput.h"
#include "MainFrmTestSupport.h"
#include "ScriptedDestinations.h"

#include "platform/PrinterSetup.h"
#include "printing/PrintVerbPage.h"

#include <QComboBox>
#include <QPrinter>

#include <cups/cups.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

using namespace mainfrmtest;
using printtest::CommandOutput;

namespace
{

namespace fs = std::filesystem;

const fs::path Cupsd = "/usr/sbin/cupsd";
const fs::path CupsPdfBackend = "/usr/lib/cups/backend/cups-pdf";
const fs::path CupsPdfPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

// The share of a PDF file's first page that is dark, looked at 20 dots an inch.
double InkShare(const fs::path& pdf)
{
    const std::string page =
        CommandOutput("pdftoppm -r 20 -gray -singlefile '" + pdf.string() + "' 2>/dev/null");
    std::istringstream in(page);
    std::string magic;
    int width = 0, height = 0, depth = 0;
    in >> magic >> width >> height >> depth;
    in.get();
    if (magic != "P5" || width <= 0 || height <= 0)
        return 0;
    const std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto dark = std::count_if(pixels.begin(), pixels.end(),
                                    [](char pixel) { return static_cast<unsigned char>(pixel) < 128; });
    return static_cast<double>(dark) / (static_cast<double>(width) * height);
}

bool Succeeds(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Waits up to the limit for the condition; true when it came.
bool WaitFor(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

class CupsPrintingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!fs::exists(Cupsd) || !fs::exists(CupsPdfBackend) || !fs::exists(CupsPdfPpd))
            GTEST_SKIP() << "cupsd or cups-pdf is not installed (scripts/setup.sh installs both)";
        // The print service runs a backend as root only when it runs as root itself.
        if (::geteuid() != 0)
            GTEST_SKIP() << "cups-pdf's backend prints only under a print service run by root";

        // The test asks the system's print service, which is its own from here on.
        platform::SetDestinations(nullptr);
        char name[] = "/tmp/vorlane-cups-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        folder = name;
        // The service's filters run as its own user, which must reach the spool.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        for (const char* below : {"spool/tmp", "cache", "state", "log"})
            fs::create_directories(folder / below);
        socket = folder / "cups.sock";
        queue = "vorlane-test-" + std::to_string(::getpid());
        Write(folder / "cupsd.conf",
              "Listen " + socket.string() +
                  "\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                  "  </Limit>\n</Policy>\n");
        const std::string root = folder.string();
        Write(folder / "cups-files.conf",
              "ServerRoot " + root + "\nRequestRoot " + root + "/spool\nTempDir " + root +
                  "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root + "/state\nErrorLog " + root +
                  "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root +
                  "/log/page_log\nPrintcap " + root + "/printcap\n");
        // cups-pdf reads a queue's own settings from the system's folder only; this file names the
        // test's queue alone and sends its PDF files to the temporary folder.
        cupsPdfSettings = "/etc/cups/cups-pdf-" + queue + ".conf";
        Write(cupsPdfSettings, "Out " + root + "/out\nAnonDirName " + root + "/out\nSpool " + root +
                                   "/cups-pdf-spool\nLog " + root + "/log\nLabel 0\n");

        daemon = ::fork();
        ASSERT_GE(daemon, 0);
        if (daemon == 0)
        {
            const std::string conf = (folder / "cupsd.conf").string();
            const std::string files = (folder / "cups-files.conf").string();
            std::freopen((folder / "log" / "cupsd.out").c_str(), "w", stdout);
            std::freopen((folder / "log" / "cupsd.out").c_str(), "a", stderr);
            ::execl(Cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
            ::_exit(127);
        }

        // From here on the program and the commands reach the test's service only.
        if (const char* earlier = std::getenv("CUPS_SERVER"))
            previousServer = earlier;
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        cupsSetServer(nullptr);
        // lpstat's status is 0 whether the service runs or not; its words tell.
        ASSERT_TRUE(
            WaitFor([] { return CommandOutput("lpstat -r 2>&1").starts_with("scheduler is running"); },
                    std::chrono::seconds(10)))
            << "the test's cupsd did not start:\n"
            << CommandOutput("cat '" + (folder / "log" / "error_log").string() + "'");
        ASSERT_TRUE(
            Succeeds("lpadmin -p " + queue + " -E -v cups-pdf:/" + queue + " -P " + CupsPdfPpd.string()));
        // A printer with only Letter, A4 and A5, whose Letter is printable from 1.19 inches.
        ASSERT_TRUE(Succeeds("lpadmin -p " + queue + "-wide -E -v cups-pdf:/" + queue + "-wide -P " +
                             VORLANE_TEST_FIXTURES "/wide-left-letter.ppd"));
    }

    void TearDown() override
    {
        StopService();
        platform::SetDestinations(&printtest::NoPrinters());
        if (!folder.empty())
        {
            if (previousServer)
                ::setenv("CUPS_SERVER", previousServer->c_str(), 1);
            else
                ::unsetenv("CUPS_SERVER");
            cupsSetServer(nullptr);
            platform::ChooseDefaultPrinter();
            std::error_code ignored;
            fs::remove(cupsPdfSettings, ignored);
            fs::remove_all(folder, ignored);
        }
    }

    void StopService()
    {
        if (daemon <= 0)
            return;
        ::kill(daemon, SIGTERM);
        int status = 0;
        if (!WaitFor([&] { return ::waitpid(daemon, &status, WNOHANG) == daemon; }, std::chrono::seconds(10)))
        {
            ::kill(daemon, SIGKILL);
            ::waitpid(daemon, &status, 0);
        }
        daemon = -1;
    }

    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

    // The PDF files cups-pdf has written.
    std::vector<fs::path> Printed() const
    {
        std::vector<fs::path> files;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(folder / "out", missing))
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        return files;
    }

    // The queue's jobs that are not yet done.
    int ActiveJobs() const
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, jobs);
        return count;
    }

    void PrintSheet(conjugator::MainFrm& window)
    {
        platform::script::Messages().clear();
        Command(window, "mnuprintverb").trigger();
    }

    fs::path folder;
    fs::path socket;
    fs::path cupsPdfSettings;
    std::string queue;
    std::optional<std::string> previousServer;
    pid_t daemon = -1;
};

TEST_F(CupsPrintingTest, TheSheetReachesACupsPdfQueueAndAJobItDoesNotTakeIsTold)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);

    // The printer with the wide left margin as the system's default: the program starts on its
    // default Letter, which the sheet does not fit, so printing says so and prints nothing.
    const std::string wide = queue + "-wide";
    ASSERT_TRUE(Succeeds("lpadmin -d " + wide));
    platform::ChooseDefaultPrinter();
    EXPECT_EQ(platform::ProgramPrinterName().toStdString(), wide);
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().pageSize().key(), QStringLiteral("Letter"));
    PrintSheet(window);
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);

    // The set-up offers each queue's own papers that the sheet fits on, within each paper's own
    // printable area; on the cups-pdf queue US Legal, which the default printer lacks, is chosen.
    {
        platform::PrinterSetupDialog dialog(nullptr, printing::SheetFitsPrinterPaper);
        auto* destination = dialog.findChild<QComboBox*>(QStringLiteral("Destination"));
        auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("Paper"));
        ASSERT_TRUE(destination && paper);
        ASSERT_EQ(destination->currentText().toStdString(), wide);
        EXPECT_EQ(paper->count(), 1);
        EXPECT_EQ(paper->currentText(), QStringLiteral("A4"));
        destination->setCurrentText(QString::fromStdString(queue));
        ASSERT_EQ(destination->currentText().toStdString(), queue);
        EXPECT_GE(paper->findText(QStringLiteral("US Letter")), 0);
        EXPECT_LT(paper->findText(QStringLiteral("A5")), 0) << "the sheet does not fit on A5";
        paper->setCurrentText(QStringLiteral("US Legal"));
        ASSERT_EQ(paper->currentText(), QStringLiteral("US Legal"));
        dialog.ApplyChoice();
    }

    PrintSheet(window);
    EXPECT_TRUE(platform::script::Messages().empty());
    ASSERT_TRUE(WaitFor([&] { return !Printed().empty() && ActiveJobs() == 0; }, std::chrono::seconds(30)))
        << CommandOutput("cat '" + (folder / "log" / "error_log").string() + "'");
    const std::vector<fs::path> files = Printed();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].filename().string().find("Vorlane_-_VENIR"), std::string::npos)
        << files[0] << ": the job's name";
    const std::string info = CommandOutput("pdfinfo '" + files[0].string() + "'");
    EXPECT_NE(info.find("Page size:       612 x 1008 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Vorlane - VENIR"), std::string::npos) << info << ": the title";
    // The print service's filters turn the text into pictures of letters, so the page is looked at.
    EXPECT_GT(InkShare(files[0]), 0.01) << "the page came out blank";

    // A held queue still takes the job: no message.
    ASSERT_TRUE(Succeeds("cupsdisable " + queue));
    PrintSheet(window);
    EXPECT_TRUE(platform::script::Messages().empty());
    EXPECT_EQ(ActiveJobs(), 1) << "the job waits in the held queue";

    // A queue that refuses jobs, and a print service that has stopped: the message, once.
    ASSERT_TRUE(Succeeds("cupsreject " + queue));
    PrintSheet(window);
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);
    EXPECT_EQ(ActiveJobs(), 1) << "no job was added";
    StopService();
    PrintSheet(window);
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);
    EXPECT_EQ(Printed().size(), 1u);
}

} // namespace
