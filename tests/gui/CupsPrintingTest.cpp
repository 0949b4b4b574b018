// The sheet printed through a real print service: a private cupsd of the test's own, with its
// configuration, spool and socket in a temporary folder, and cups-pdf queues whose PDF files land
// there too; a print service that stalls after its first answers, and one that never answers.
// The machine's own print service is never asked.
#include "CommandOutput.h"
#include "MainFrmTestSupport.h"
#include "ScriptedDestinations.h"
#include "SignalTestSupport.h"

#include "conjugator/Preferences.h"
#include "conjugator/SessionEnd.h"
#include "platform/EventLoop.h"
#include "platform/PrinterSetup.h"
#include "platform/TerminationSignals.h"
#include "printing/OutputDevices.h"
#include "printing/PrintOutput.h"
#include "printing/PrintVerbPage.h"

#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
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

// A test's own folder under /tmp, named after the pattern and this process, which lets a later
// run tell a folder of a run that was killed; empty when it could not be made.
fs::path MakeTemporaryFolder(const std::string& prefix)
{
    std::string pattern = prefix + std::to_string(::getpid()) + "-XXXXXX";
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// Whether the name is the prefix, the id of a process that is gone, then "-" or "." and more.
bool NamesADeadRun(const std::string& name, std::string_view prefix)
{
    if (!name.starts_with(prefix))
        return false;
    const char* const first = name.data() + prefix.size();
    const char* const last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(first, last, pid);
    if (error != std::errc() || end == last || (*end != '-' && *end != '.') || pid <= 0)
        return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what a test killed before its end left: the cups-pdf settings of its queues, and its
// temporary folders. Its print service ended with it.
void RemoveLeftoversOfDeadRuns()
{
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator("/etc/cups", missing))
    {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".conf") && NamesADeadRun(name, "cups-pdf-vorlane-test-"))
        {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
    for (const auto& entry : fs::directory_iterator("/tmp", missing))
    {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
            (NamesADeadRun(name, "vorlane-cups-") || NamesADeadRun(name, "vorlane-frozen-")))
            fs::remove_all(entry.path(), ignored);
    }
}

// A print service in front of the test's own: it passes connections through until Stall(), and
// from then on takes connections and never answers, as a remote service whose link has just
// dropped, or one busy building a queue.
class StallingProxy
{
public:
    StallingProxy(const fs::path& socket, const fs::path& service) : service_(service)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressOf(socket);
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, SOMAXCONN) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
            return;
        relay_ = std::thread([this] { Run(); });
    }
    ~StallingProxy()
    {
        if (relay_.joinable())
        {
            [[maybe_unused]] const ssize_t woken = ::write(wake_[1], "x", 1);
            relay_.join();
        }
        for (const int fd : {listener_, wake_[0], wake_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    bool Listening() const { return relay_.joinable(); }
    void Stall()
    {
        stalled_ = true;
        [[maybe_unused]] const ssize_t woken = ::write(wake_[1], "s", 1);
    }

private:
    static sockaddr_un AddressOf(const fs::path& socket)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        return address;
    }

    int ConnectToService() const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = AddressOf(service_);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }

    // Copies what came in on one end to the other; false when that end closed or failed.
    static bool Pass(int from, int to)
    {
        char buffer[65536];
        const ssize_t read = ::read(from, buffer, sizeof buffer);
        if (read <= 0)
            return false;
        for (ssize_t sent = 0; sent < read;)
        {
            const ssize_t now =
                ::send(to, buffer + sent, static_cast<std::size_t>(read - sent), MSG_NOSIGNAL);
            if (now <= 0)
                return false;
            sent += now;
        }
        return true;
    }

    void Run()
    {
        std::vector<std::pair<int, int>> passing; // the program's end, the service's end
        std::vector<int> held;
        for (;;)
        {
            std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            if (!stalled_)
                for (const auto& [program, service] : passing)
                {
                    watched.push_back({program, POLLIN, 0});
                    watched.push_back({service, POLLIN, 0});
                }
            if (::poll(watched.data(), watched.size(), -1) < 0)
            {
                if (errno == EINTR)
                    continue;
                break;
            }
            if (watched[0].revents != 0)
            {
                char why = 0;
                if (::read(wake_[0], &why, 1) == 1 && why == 'x')
                    break;
                continue;
            }
            if ((watched[1].revents & POLLIN) != 0)
                if (const int program = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); program >= 0)
                {
                    const int service = stalled_ ? -1 : ConnectToService();
                    if (service >= 0)
                        passing.push_back({program, service});
                    else
                        held.push_back(program);
                }
            std::vector<std::pair<int, int>> open;
            for (std::size_t i = 0; i < passing.size(); ++i)
            {
                const auto [program, service] = passing[i];
                const std::size_t at = 2 + 2 * i;
                const bool alive =
                    at + 1 >= watched.size() ||
                    (((watched[at].revents & (POLLIN | POLLHUP | POLLERR)) == 0 || Pass(program, service)) &&
                     ((watched[at + 1].revents & (POLLIN | POLLHUP | POLLERR)) == 0 ||
                      Pass(service, program)));
                if (alive)
                    open.push_back(passing[i]);
                else
                {
                    ::close(program);
                    ::close(service);
                }
            }
            passing = std::move(open);
        }
        for (const auto& [program, service] : passing)
        {
            ::close(program);
            ::close(service);
        }
        for (const int program : held)
            ::close(program);
    }

    fs::path service_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stalled_{false};
    std::thread relay_;
};

// The papers of the set-up's list, by the keys their printer knows them by.
QStringList Keys(const QComboBox& papers)
{
    QStringList keys;
    for (int entry = 0; entry < papers.count(); ++entry)
        keys << papers.itemData(entry).toString();
    return keys;
}

// Counts the ticks of a timer and the paints of a window while it lives, and whether a tick
// came while the program showed that it waits.
class LivenessProbe final : public QObject
{
public:
    explicit LivenessProbe(QWidget& window) : window_(window)
    {
        window.installEventFilter(this);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            ++ticks;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            sawWaitCursor = sawWaitCursor || (cursor != nullptr && cursor->shape() == Qt::WaitCursor);
            window_.update();
        });
        timer_.start(20);
    }
    ~LivenessProbe() override { window_.removeEventFilter(this); }

    int ticks = 0;
    int paints = 0;
    bool sawWaitCursor = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QTimer timer_;
};

// A generous bound on a wait that the program limits to a few seconds: it proves that the wait
// does not last until the service answers.
constexpr qint64 GenerousWaitMilliseconds = 9000;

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

        RemoveLeftoversOfDeadRuns();
        // The test asks the system's print service, which is its own from here on.
        platform::SetDestinations(nullptr);
        folder = MakeTemporaryFolder("/tmp/vorlane-cups-");
        ASSERT_FALSE(folder.empty());
        // The service's filters run as its own user, which must reach the spool.
        fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        for (const char* below : {"spool/tmp", "cache", "state", "log"})
            fs::create_directories(folder / below);
        socket = folder / "cups.sock";
        queue = "vorlane-test-" + std::to_string(::getpid());
        wide = queue + "-wide";
        own = queue + "-own";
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
        // cups-pdf reads a queue's own settings from the system's folder only; these files name
        // the test's queues alone and send their PDF files to the temporary folder.
        for (const std::string& printing : {queue, own})
        {
            cupsPdfSettings.push_back("/etc/cups/cups-pdf-" + printing + ".conf");
            Write(cupsPdfSettings.back(), "Out " + root + "/out\nAnonDirName " + root + "/out\nSpool " +
                                              root + "/cups-pdf-spool\nLog " + root + "/log\nLabel 0\n");
        }

        ASSERT_NO_FATAL_FAILURE(StartService());
        // From here on the program and the commands reach the test's service only.
        server.emplace(socket);
        ASSERT_TRUE(
            Succeeds("lpadmin -p " + queue + " -E -v cups-pdf:/" + queue + " -P " + CupsPdfPpd.string()));
        // A printer with only Letter, A4 and A5, whose Letter is printable from 1.19 inches.
        ASSERT_TRUE(Succeeds("lpadmin -p " + wide + " -E -v cups-pdf:/" + wide + " -P " +
                             VORLANE_TEST_FIXTURES "/wide-left-letter.ppd"));
        // A printer that starts on such a Letter after a borderless one, with sizes of its own.
        ASSERT_TRUE(Succeeds("lpadmin -p " + own + " -E -v cups-pdf:/" + own + " -P " +
                             VORLANE_TEST_FIXTURES "/borderless-first-letter.ppd"));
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
            for (const fs::path& settings : cupsPdfSettings)
                fs::remove(settings, ignored);
            fs::remove_all(folder, ignored);
        }
    }

    // Starts the test's cupsd on its folder, which ends with the test whatever ends the test, and
    // waits until it answers.
    void StartService()
    {
        const pid_t test = ::getpid();
        daemon = ::fork();
        ASSERT_GE(daemon, 0);
        if (daemon == 0)
        {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != test)
                ::_exit(127);
            const std::string conf = (folder / "cupsd.conf").string();
            const std::string files = (folder / "cups-files.conf").string();
            std::freopen((folder / "log" / "cupsd.out").c_str(), "w", stdout);
            std::freopen((folder / "log" / "cupsd.out").c_str(), "a", stderr);
            ::execl(Cupsd.c_str(), "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr);
            ::_exit(127);
        }
        // lpstat's status is 0 whether the service runs or not; its words tell.
        const std::string lpstat = "CUPS_SERVER='" + socket.string() + "' lpstat -r 2>&1";
        ASSERT_TRUE(WaitFor([&] { return CommandOutput(lpstat).starts_with("scheduler is running"); },
                            std::chrono::seconds(10)))
            << "the test's cupsd did not start:\n"
            << CommandOutput("cat '" + (folder / "log" / "error_log").string() + "'");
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
    static int ActiveJobs(const std::string& printer)
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, jobs);
        return count;
    }
    int ActiveJobs() const { return ActiveJobs(queue); }

    // Waits for the one PDF file the printer's job makes, and gives pdfinfo's words on it; the
    // file is removed, so that the next job's is the only one.
    std::string PrintedInfo(const std::string& printer)
    {
        if (!WaitFor([&] { return !Printed().empty() && ActiveJobs(printer) == 0; },
                     std::chrono::seconds(30)))
            return "nothing printed:\n" +
                   CommandOutput("cat '" + (folder / "log" / "error_log").string() + "'");
        const std::vector<fs::path> files = Printed();
        std::string info = CommandOutput("pdfinfo '" + files[0].string() + "'");
        for (const fs::path& file : files)
            fs::remove(file);
        return files.size() == 1 ? info : "more than one file:\n" + info;
    }

    static void PrintSheet(conjugator::MainFrm& window)
    {
        platform::script::Messages().clear();
        Command(window, "mnuprintverb").trigger();
    }

    fs::path folder;
    fs::path socket;
    std::vector<fs::path> cupsPdfSettings;
    std::string queue, wide, own;
    std::optional<ScopedPrintServer> server;
    pid_t daemon = -1;
};

TEST_F(CupsPrintingTest, TheSheetReachesACupsPdfQueueAndAJobItDoesNotTakeIsTold)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);

    // The printer with the wide left margin as the system's default: the program starts on its
    // default Letter, which the sheet does not fit, so printing says so and prints nothing.
    ASSERT_TRUE(Succeeds("lpadmin -d " + wide));
    platform::ChooseDefaultPrinter();
    EXPECT_EQ(platform::ProgramPrinterName().toStdString(), wide);
    EXPECT_EQ(platform::ProgramPaper().Key, QStringLiteral("na_letter_8.5x11in"));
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
        EXPECT_EQ(Keys(*paper), QStringList{"iso_a4_210x297mm"});
        destination->setCurrentText(QString::fromStdString(queue));
        ASSERT_EQ(destination->currentText().toStdString(), queue);
        EXPECT_TRUE(Keys(*paper).contains(QStringLiteral("na_letter_8.5x11in_borderless")));
        EXPECT_FALSE(Keys(*paper).contains(QStringLiteral("iso_a5_148x210mm_borderless")))
            << "the sheet does not fit on A5";
        paper->setCurrentIndex(paper->findData(QStringLiteral("na_legal_8.5x14in_borderless")));
        ASSERT_GE(paper->currentIndex(), 0);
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

TEST_F(CupsPrintingTest, EachPaperIsOfferedPreviewedAndSentAtThePrintersOwnSize)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);

    // The sheet fits on all but the Letter printable only from 1.19 inches. Super B and JIS B4
    // are the printer's 936 x 1368 and 727 x 1029 points, which Qt gives other sizes by those
    // names.
    struct Case
    {
        const char* key;
        QRectF points, printable;
    } const cases[] = {
        {"na_super-b_13x19in", {0, 0, 936, 1368}, {18, 18, 900, 1332}},
        {"custom_256.47x363.01mm_256.47x363.01mm", {0, 0, 727, 1029}, {12, 12, 703, 1005}},
        {"na_letter_8.5x11in_borderless", {0, 0, 612, 792}, {0, 0, 612, 792}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        {
            platform::PrinterSetupDialog dialog(nullptr, printing::SheetFitsPrinterPaper);
            auto& destination = *dialog.findChild<QComboBox*>(QStringLiteral("Destination"));
            auto& paper = *dialog.findChild<QComboBox*>(QStringLiteral("Paper"));
            destination.setCurrentText(QString::fromStdString(own));
            ASSERT_EQ(destination.currentText().toStdString(), own);
            EXPECT_EQ(Keys(paper),
                      (QStringList{"iso_a4_210x297mm", "na_letter_8.5x11in_borderless",
                                   "custom_256.47x363.01mm_256.47x363.01mm", "na_super-b_13x19in"}));
            paper.setCurrentIndex(paper.findData(QString::fromLatin1(c.key)));
            ASSERT_GE(paper.currentIndex(), 0);
            dialog.ApplyChoice();
        }
        // To the point; the printable area to a hundredth of a millimetre, as the service has it.
        const QPageLayout layout = platform::ProgramPrinter().pageLayout();
        EXPECT_EQ(layout.fullRect(QPageLayout::Point), c.points);
        const QRectF printable = layout.paintRect(QPageLayout::Point);
        for (const auto& [got, wanted] :
             {std::pair(printable.left(), c.printable.left()), std::pair(printable.top(), c.printable.top()),
              std::pair(printable.width(), c.printable.width()),
              std::pair(printable.height(), c.printable.height())})
            EXPECT_NEAR(got, wanted, 0.05);
        // The preview is drawn on the paper the printer device gives it, which goes through Qt's
        // inches, kept to a hundredth: within half a point.
        printing::PrinterDevice& device = printing::ProgramPrinterDevice();
        EXPECT_NEAR(device.PaperWidthTwips(), c.points.width() * 20, 10);
        EXPECT_NEAR(device.PaperHeightTwips(), c.points.height() * 20, 10);

        PrintSheet(window);
        EXPECT_TRUE(platform::script::Messages().empty());
        const std::string info = PrintedInfo(own);
        std::ostringstream size;
        size << "Page size:       " << c.points.width() << " x " << c.points.height() << " pts";
        EXPECT_NE(info.find(size.str()), std::string::npos) << info;
    }
}

TEST_F(CupsPrintingTest, ThePrinterStartsOnItsDefaultAndKeepsThePaperOfTheKeyAskedFor)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);

    // Its default is neither the first paper it lists (A4) nor the borderless Letter before it.
    ASSERT_TRUE(Succeeds("lpadmin -d " + own));
    platform::ChooseDefaultPrinter();
    EXPECT_EQ(platform::ProgramPrinterName().toStdString(), own);
    EXPECT_EQ(platform::ProgramPaper().Key, QStringLiteral("na_letter_8.5x11in"));
    EXPECT_NEAR(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point).left(), 86, 0.05);

    // The print checks that Letter's printable area, and says the sheet does not fit it.
    PrintSheet(window);
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);

    // The borderless Letter asked for by its key keeps its own printable area and is printed on.
    platform::ApplyPrinterChoice(
        {QString::fromStdString(own).toStdU16String(), {}, u"na_letter_8.5x11in_borderless"});
    EXPECT_EQ(platform::ProgramPaper().Key, QStringLiteral("na_letter_8.5x11in_borderless"));
    EXPECT_EQ(platform::ProgramPrinter().pageLayout().paintRect(QPageLayout::Point), QRectF(0, 0, 612, 792));
    PrintSheet(window);
    EXPECT_TRUE(platform::script::Messages().empty());
    const std::string info = PrintedInfo(own);
    EXPECT_NE(info.find("Page size:       612 x 792 pts"), std::string::npos) << info;
}

TEST_F(CupsPrintingTest, APrinterThatCannotBeReachedIsSaidSoUntilTheServiceAnswersAgain)
{
    FreshMainWindow();
    ASSERT_TRUE(Succeeds("lpadmin -d " + queue));
    platform::ChooseDefaultPrinter();
    platform::PrinterSetupDialog dialog(nullptr, printing::SheetFitsPrinterPaper);
    auto& destination = *dialog.findChild<QComboBox*>(QStringLiteral("Destination"));
    auto& paper = *dialog.findChild<QComboBox*>(QStringLiteral("Paper"));
    auto& note = *dialog.findChild<QLabel*>(QStringLiteral("PaperNote"));
    dialog.show();
    const auto choose = [&](const std::string& printer) {
        destination.setCurrentText(QString::fromStdString(printer));
        return destination.currentText().toStdString() == printer;
    };
    const auto saysUnreachable = [&] {
        return paper.count() == 0 && note.isVisible() &&
               note.text().contains(QStringLiteral("cannot be reached")) &&
               !note.text().contains(QStringLiteral("does not fit"));
    };
    ASSERT_TRUE(choose(queue));
    EXPECT_GT(paper.count(), 0);

    // A printer deleted while the set-up is open, and a print service stopped meanwhile.
    ASSERT_TRUE(Succeeds("lpadmin -x " + own));
    ASSERT_TRUE(choose(own));
    EXPECT_TRUE(saysUnreachable()) << note.text().toStdString();
    StopService();
    ASSERT_TRUE(choose(wide));
    EXPECT_TRUE(saysUnreachable()) << note.text().toStdString();

    // The service answers again: the next switch finds the printer's papers.
    ASSERT_NO_FATAL_FAILURE(StartService());
    ASSERT_TRUE(choose(queue));
    ASSERT_TRUE(choose(wide));
    EXPECT_EQ(Keys(paper), QStringList{"iso_a4_210x297mm"});
    EXPECT_FALSE(note.isVisible());
}

TEST_F(CupsPrintingTest, AServiceThatStallsAfterItsFirstAnswersIsGivenUpWithinItsLimit)
{
    conjugator::MainFrm& window = FreshMainWindow();
    window.Combo1().SetListIndex(FindVerb(u"venir") - 1);
    StallingProxy proxy(folder / "proxy.sock", socket);
    ASSERT_TRUE(proxy.Listening());
    const ScopedPrintServer throughProxy(folder / "proxy.sock");

    // A print through the proxy while it passes everything on.
    platform::ApplyPrinterChoice(
        {QString::fromStdString(queue).toStdU16String(), {}, u"na_letter_8.5x11in_borderless"});
    ASSERT_EQ(platform::ProgramPrinterName().toStdString(), queue);
    PrintSheet(window);
    EXPECT_TRUE(platform::script::Messages().empty());

    // Then it stalls: the set-up opens and says the printer cannot be reached, and a print gives
    // the message, each within the program's limit, while the window goes on painting.
    proxy.Stall();
    LivenessProbe probe(window);
    QElapsedTimer elapsed;
    elapsed.start();
    {
        platform::PrinterSetupDialog dialog(nullptr, printing::SheetFitsPrinterPaper);
        EXPECT_LT(elapsed.elapsed(), GenerousWaitMilliseconds) << "the set-up waited for the stalled service";
        EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("Destination"))->currentText().toStdString(),
                  queue);
        EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("PaperNote"))
                        ->text()
                        .contains(QStringLiteral("cannot be reached")));
    }
    elapsed.restart();
    PrintSheet(window);
    EXPECT_LT(elapsed.elapsed(), GenerousWaitMilliseconds) << "the print waited for the stalled service";
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, printing::PrinterErrorMessage);
    EXPECT_GT(probe.ticks, 10) << "the timer did not fire while the program waited";
    EXPECT_GT(probe.paints, 5) << "the window did not paint while the program waited";
    EXPECT_TRUE(probe.sawWaitCursor);
}

// A print service that takes connections and never answers, as one that has hung.
class FrozenPrintServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RemoveLeftoversOfDeadRuns();
        folder = MakeTemporaryFolder("/tmp/vorlane-frozen-");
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

TEST_F(FrozenPrintServiceTest, TheWindowPaintsAndTimersFireWhileTheSetupWaits)
{
    conjugator::MainFrm& window = FreshMainWindow();
    LivenessProbe probe(window);
    QElapsedTimer elapsed;
    elapsed.start();
    {
        const platform::PrinterSetupDialog dialog(nullptr, printing::SheetFitsPrinterPaper);
    }
    EXPECT_LT(elapsed.elapsed(), GenerousWaitMilliseconds) << "the set-up waited for the frozen service";
    EXPECT_GT(probe.ticks, 10) << "the timer did not fire while the program waited";
    EXPECT_GT(probe.paints, 5) << "the window did not paint while the program waited";
    EXPECT_TRUE(probe.sawWaitCursor) << "the pointer did not show the wait";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait left its pointer behind";
}

// Raises the signal once, as soon as the program waits for the print service (its pointer is
// the hourglass), and tells how long ago.
class SignalDuringTheWait
{
public:
    explicit SignalDuringTheWait(int signal)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this, signal] {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            if (raised_ || cursor == nullptr || cursor->shape() != Qt::WaitCursor)
                return;
            raised_ = std::raise(signal) == 0;
            since_.start();
        });
        poll_.start(5);
    }
    bool Raised() const { return raised_; }
    qint64 MillisecondsSince() const { return since_.elapsed(); }

private:
    QTimer poll_;
    QElapsedTimer since_;
    bool raised_ = false;
};

TEST_F(FrozenPrintServiceTest, ASignalWhileTheProgramWaitsForTheServiceSavesAndEndsAtOnce)
{
    const auto inMain = [](const char* command) {
        return [command] { Command(conjugator::MainWindow(), command).trigger(); };
    };
    struct Case
    {
        const char* name;
        int signal;
        std::vector<signaltest::Step> steps; // the modal windows on the way to the wait
        std::function<void()> open;
    } const cases[] = {
        {"printer set-up", SIGHUP, {}, inMain("mnuprintersetup")},
        {"print", SIGTERM, {}, inMain("mnuprintverb")},
        {"print from the preview",
         SIGTERM,
         {{"PrinterFrm",
           [](QWidget& preview) { preview.findChild<QAction*>(QStringLiteral("mnuprint"))->trigger(); }}},
         inMain("mnuprintpreview")},
        // The wait of the printer's first use, which Print Preview or a print makes.
        {"the default printer looked at", SIGTERM, {}, [] { platform::ChooseDefaultPrinter(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        platform::script::SetScripted(true);
        platform::ResumeProgramForTests();
        conjugator::MainFrm& window = FreshMainWindow();
        window.Combo1().setCurrentIndex(FindVerb(u"venir") - 1);
        emit window.Combo1().activated(FindVerb(u"venir") - 1);
        // A printer to print on, which the frozen service cannot describe.
        if (platform::ProgramPrinterName().isEmpty())
            platform::ApplyPrinterChoice({u"Office", {}, u"US Letter"});
        ASSERT_EQ(platform::ProgramPrinterName(), QStringLiteral("Office"));
        std::filesystem::remove(TestFolder() / "vorlane.ini");
        ASSERT_TRUE(platform::OnTerminationSignal(conjugator::EndSession));
        platform::script::SetScripted(false);

        signaltest::ModalPlayer player(c.steps);
        const SignalDuringTheWait signal(c.signal);
        c.open();
        EXPECT_TRUE(signal.Raised()) << "the program did not wait";
        EXPECT_EQ(signaltest::RunProgramLoop(), 0);
        EXPECT_LT(signal.MillisecondsSince(), 3000) << "the wait went on after the signal";
        EXPECT_TRUE(platform::ProgramEnding());
        EXPECT_FALSE(window.IsLoaded());
        EXPECT_FALSE(player.GaveUp());

        conjugator::SetDefaultPreferences(12000, 9000);
        conjugator::LastVerb = 0;
        ASSERT_TRUE(conjugator::LoadPreferences(TestFolder(), u"Vorlane", 12000, 9000));
        EXPECT_EQ(conjugator::LastVerb, FindVerb(u"venir"));
        signaltest::EndSignalCase();
    }
    FreshMainWindow();
}

} // namespace
