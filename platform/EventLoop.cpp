// Event-loop services.
#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <vector>

namespace platform
{

namespace
{

bool Ending = false;
// The nested loops running now, outermost first.
std::vector<const std::function<void()>*> NestedLeaves;
std::function<void()> PendingShutDown;

void RunPendingShutDown()
{
    // Only from the program's own loop: a nested loop still running posts this again when it
    // returns.
    if (!NestedLeaves.empty() || !PendingShutDown)
        return;
    const std::function<void()> shutDown = std::move(PendingShutDown);
    PendingShutDown = nullptr;
    if (!Ending)
        shutDown();
}

} // namespace

void YieldToEventLoop()
{
    if (Ending || ShutDownPending())
        return;
    NestedLoop nested;
    QCoreApplication::processEvents();
}

void EndProgram()
{
    Ending = true;
    QCoreApplication::exit(0);
}

bool ProgramEnding()
{
    return Ending;
}

void ResumeProgramForTests()
{
    Ending = false;
    PendingShutDown = nullptr;
}

int RunEventLoop()
{
    if (Ending)
        return 0;
    return QCoreApplication::exec();
}

NestedLoop::NestedLoop(std::function<void()> leave) : leave_(std::move(leave))
{
    NestedLeaves.push_back(&leave_);
}

NestedLoop::~NestedLoop()
{
    NestedLeaves.erase(std::find(NestedLeaves.begin(), NestedLeaves.end(), &leave_));
    if (NestedLeaves.empty() && PendingShutDown)
        QTimer::singleShot(0, QCoreApplication::instance(), [] { RunPendingShutDown(); });
}

void RequestShutDown(std::function<void()> shutDown)
{
    if (Ending || !shutDown)
        return;
    if (NestedLeaves.empty())
    {
        shutDown();
        return;
    }
    PendingShutDown = std::move(shutDown);
    // Innermost first; a copy, since leaving a loop may run code that starts or ends another.
    const std::vector<const std::function<void()>*> running = NestedLeaves;
    for (auto loop = running.rbegin(); loop != running.rend(); ++loop)
        if (**loop)
            (**loop)();
}

bool ShutDownPending()
{
    return static_cast<bool>(PendingShutDown);
}

Timer::Timer(QObject* parent) : timer_(parent)
{
    QObject::connect(&timer_, &QTimer::timeout, [this]() {
        if (running_ || !onTimer)
            return;
        running_ = true;
        onTimer();
        running_ = false;
    });
}

void Timer::SetInterval(int milliseconds)
{
    timer_.setInterval(milliseconds);
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

bool Timer::Enabled() const
{
    return timer_.isActive();
}

std::chrono::milliseconds RemainingHold(std::chrono::steady_clock::time_point start,
                                        std::chrono::steady_clock::time_point now, std::chrono::milliseconds hold)
{
    using std::chrono::milliseconds;
    const auto elapsed = std::max(now - start, std::chrono::steady_clock::duration::zero());
    const milliseconds left = std::chrono::ceil<milliseconds>(hold - elapsed);
    return std::clamp(left, milliseconds::zero(), std::max(hold, milliseconds::zero()));
}

void WaitOutHold(std::chrono::steady_clock::time_point start, std::chrono::milliseconds hold)
{
    QEventLoop* waiting = nullptr;
    const NestedLoop nested([&waiting] {
        if (waiting != nullptr)
            waiting->quit();
    });
    while (!ProgramEnding() && !ShutDownPending())
    {
        const std::chrono::milliseconds left = RemainingHold(start, std::chrono::steady_clock::now(), hold);
        if (left <= std::chrono::milliseconds::zero())
            return;
        QEventLoop wait;
        QTimer::singleShot(left, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        waiting = &wait;
        wait.exec();
        waiting = nullptr;
    }
}

} // namespace platform
