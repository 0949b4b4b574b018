// SIGTERM and SIGHUP through a self-pipe: the signal handler only writes a byte, and a socket
// notifier on the pipe's other end asks the event loop for the program's shut-down.
#include "platform/TerminationSignals.h"

#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform
{

namespace
{

int SignalPipe[2] = {-1, -1};
std::function<void()> Handler;

// Only async-signal-safe calls here; a full pipe already holds a wake-up, so a lost byte is
// harmless.
extern "C" void NoteSignal(int signal)
{
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
    errno = saved;
}

void DrainPipeAndHandle()
{
    char bytes[64];
    while (::read(SignalPipe[0], bytes, sizeof bytes) > 0)
    {
    }
    if (Handler)
        RequestShutDown(Handler);
}

// The pipe and its notifier once; the signals' handler at every call, since someone may have put
// the default back in between.
bool Install()
{
    if (SignalPipe[0] < 0)
    {
        if (::pipe2(SignalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
            return false;
        auto* notifier =
            new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { DrainPipeAndHandle(); });
    }

    struct sigaction action
    {
    };
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0 && ::sigaction(SIGHUP, &action, nullptr) == 0;
}

sigset_t TerminationSignals()
{
    sigset_t caught;
    sigemptyset(&caught);
    sigaddset(&caught, SIGTERM);
    sigaddset(&caught, SIGHUP);
    return caught;
}

} // namespace

void HoldTerminationSignals()
{
    const sigset_t caught = TerminationSignals();
    ::pthread_sigmask(SIG_BLOCK, &caught, nullptr);
}

bool OnTerminationSignal(std::function<void()> handler)
{
    Handler = std::move(handler);
    const bool installed = Install();
    // A signal held back until now is delivered here, to the handler just installed (or, when
    // none could be, with its default action).
    const sigset_t caught = TerminationSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
    return installed;
}

} // namespace platform
