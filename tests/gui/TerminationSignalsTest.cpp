// A logout that comes while a program is still starting, before its handler is in place: the
// signal waits, held back from the first line of main, and is then handled as any later one.
#include "SignalTestSupport.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace
{

bool IsPending(int signal)
{
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    return sigismember(&pending, signal) == 1;
}

// In this process: a signal raised while the signals are held back neither kills it nor is
// lost; once the handler is in place, the handler gets it through the event loop.
TEST(TerminationSignalsTest, ASignalHeldBackUntilTheHandlerIsInPlaceIsHandledThen)
{
    for (const int signal : {SIGTERM, SIGHUP})
    {
        SCOPED_TRACE(signal);
        std::signal(signal, SIG_DFL);
        platform::HoldTerminationSignals();
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(IsPending(signal)) << "the signal waits";

        int handled = 0;
        ASSERT_TRUE(platform::OnTerminationSignal([&handled] { ++handled; }));
        EXPECT_FALSE(IsPending(signal)) << "the signal is let go of";
        EXPECT_TRUE(QTest::qWaitFor([&handled] { return handled > 0; }, 5000));
        EXPECT_EQ(handled, 1);
        signaltest::EndSignalCase();
    }
}

// The real programs, each started with the signal already come and waiting (as one sent in the
// first milliseconds would, before main has run far): each ends by itself with status 0, from a
// folder of its own, where it may save what it has.
TEST(TerminationSignalsTest, AProgramGivenTheSignalAtItsStartEndsNormally)
{
    const struct
    {
        const char* name;
        std::filesystem::path program;
    } programs[] = {{"vorlane", VORLANE_PROGRAM}, {"memorel", MEMOREL_PROGRAM}};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("early-signal-test-" + std::to_string(::getpid()));
    for (const auto& p : programs)
        for (const int signal : {SIGTERM, SIGHUP})
        {
            SCOPED_TRACE(std::string(p.name) + " " + std::to_string(signal));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            const std::filesystem::path copy = folder / p.name;
            std::filesystem::copy_file(p.program, copy);

            const pid_t child = childtest::StartChild([&] {
                sigset_t held;
                sigemptyset(&held);
                sigaddset(&held, signal);
                ::sigprocmask(SIG_BLOCK, &held, nullptr);
                ::kill(::getpid(), signal);
                ::execl(copy.c_str(), copy.c_str(), static_cast<char*>(nullptr));
                return 127;
            });
            ASSERT_GT(child, 0);
            std::optional<childtest::ChildEnd> end;
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!(end = childtest::EndOfChild(child, false)) && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!end)
            {
                ::kill(child, SIGKILL);
                childtest::EndOfChild(child);
                ADD_FAILURE() << "the program did not end";
                continue;
            }
            EXPECT_EQ(end->signal, 0) << "killed by the signal";
            EXPECT_EQ(end->exitCode, 0);
        }
    std::filesystem::remove_all(folder);
}

} // namespace
