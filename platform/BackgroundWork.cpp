// The window thread's wait for work on another thread.
#include "platform/BackgroundWork.h"

#include "platform/EventLoop.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace platform
{

namespace
{

// How often the wait looks whether the work is done, the deadline has passed or the program is
// to stop: well within a second, so that a shut-down never waits on it.
constexpr int PollMilliseconds = 10;

bool WaitIsOver(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline)
{
    return done() || StopRequested() || std::chrono::steady_clock::now() >= deadline;
}

} // namespace

bool WaitInEventLoop(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline)
{
    if (WaitIsOver(done, deadline))
        return done();
    QEventLoop loop;
    // Known to a shut-down before the loop runs: it ends the wait, and runs once the wait has
    // returned and the code that waited has gone back to the program's loop.
    const NestedLoop nested([&loop] { loop.quit(); });
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (WaitIsOver(done, deadline))
            loop.quit();
    });
    poll.start();
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The user's input stays queued: what was typed or clicked meanwhile comes when the wait is
    // over, so that no command begins inside another's wait.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    return done();
}

} // namespace platform
