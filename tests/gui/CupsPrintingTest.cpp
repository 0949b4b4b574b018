// The sheet printed through a real print service: a private cupsd of the test's own, with its
// configuration, spool and socket in a temporary folder, and a cups-pdf queue whose PDF files
// land there too; and a print service that never answers. The machine's own print service is
// never asked.
#include "CommandOutput.h"
#include "MainFrmTestSupport.h"
#include "ScriptedDestinations.h"

#include "platform/PrinterSetup.h"
#include "printing/PrintVerbPage.h"

#include <QComboBox>
#include <QPrinter>

#include <cups/cups.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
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

// Points libcups, for the program and the commands a test runs, at a print service of the
// test's own, and back at the one it found when it ends.
class ScopedPrintServer
{
public:
    explicit ScopedPrintServer(const fs::path& socket)
    {
        if (const char* earlier = std::getenv("CUPS_SERVER"))
            previous_ = earlier;
        ::setenv("CUPS_SERVER", socket.c_str(), 1);
        cupsSetServer(nullptr);
    }
    ~ScopedPrintServer()
    {
        if (previous_)
            ::setenv("CUPS_SERVER", previous_->c_str(), 1);
        else
            ::unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    ScopedPrintServer(const ScopedPrintServer&) = delete;
    ScopedPrintServer& operator=(const ScopedPrintServer&) = delete;

private:
    std::optional<std::string> previous_;
};

// A test's own folder under /tmp, named from the pattern; empty when it could not be made.
fs::path MakeTemporaryFolder(std::string pattern)
{
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// Removes the cups-pdf settings that a test killed before its end left for its queue, named
// after its process, which is gone.
void RemoveStaleCupsPdfSettings()
{
    const std::string_view prefix = "cups-pdf-vorlane-test-", suffix = ".conf";
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator("/etc/cups", missing))
    {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
            !name.ends_with(suffix))
            continue;
        const char* const first = name.data() + prefix.size();
        const char* const last = name.data() + name.size() - suffix.size();
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(first, last, pid);
        if (error != std::errc() || end != last || pid <= 0)
            continue;
        if (::kill(pid, 0) != 0 && errno == ESRCH)
        {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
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

        RemoveStaleCupsPdfSettings();
        // The test asks the system's print service, which is its own from here on.
        platform::SetDestinations(nullptr);
        folder = MakeTemporaryFolder("/tmp/vorlane-cups-XXXXXX");
        ASSERT_FALSE(folder.empty());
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
        server.emplace(socket);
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
        server.reset();
        platform::SetDestinations(&printtest::NoPrinters());
        if (!folder.empty())
        {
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
    std::optional<ScopedPrintServer> server;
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

// A print service that takes connections and never answers, as one that has hung.
class FrozenPrintServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder("/tmp/vorlane-frozen-XXXXXX");
        ASSERT_FALSE(folder.empty());
        const std::string socket = (folder / "cups.sock").string();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(socket.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener, 0);
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, SOMAXCONN), 0);
        server.emplace(socket);
        platform::SetDestinations(nullptr);
    }

    void TearDown() override
    {
        platform::SetDestinations(&printtest::NoPrinters());
        server.reset();
        if (listener >= 0)
            ::close(listener);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    int listener = -1;
    std::optional<ScopedPrintServer> server;
};

TEST_F(FrozenPrintServiceTest, TheProgramGivesThePrinterUpAndSaysSo)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);
    // In a child, so that a wait for the service fails the test instead of hanging it. Run alone,
    // as ctest runs it, the child makes the program's printer too.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // No default printer to be had: the PDF file.
        if (!platform::ProgramPrinterName().isEmpty())
            ::_exit(1);
        platform::ApplyPrinterChoice({u"Office", {}, u"US Letter"});
        platform::script::Messages().clear();
        Command(window, "mnuprintverb").trigger();
        const auto& shown = platform::script::Messages();
        ::_exit(shown.size() == 1 && shown[0].text == printing::PrinterErrorMessage ? 0 : 2);
    }
    int status = 0;
    // Each request is given up after 5 seconds; a wait for the service lasts minutes.
    const bool ended =
        WaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, std::chrono::seconds(60));
    if (!ended)
    {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ASSERT_TRUE(ended) << "the program waited for a print service that does not answer";
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a printer was chosen; 2: the printer message was not shown once";
}

} // namespace
