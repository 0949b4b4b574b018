// Event-loop services.
#include "platform/EventLoop.h"

#include <QEventLoop>

#include <algorithm>

#include <QCoreApplication>

namespace platform
{

namespace
{
bool Ending = false;
} // namespace

void YieldToEventLoop()
{
    if (!Ending)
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
    while (!ProgramEnding())
    {
        const std::chrono::milliseconds left = RemainingHold(start, std::chrono::steady_clock::now(), hold);
        if (left <= std::chrono::milliseconds::zero())
            return;
        QEventLoop wait;
        QTimer::singleShot(left, Qt::PreciseTimer, &wait, &QEventLoop::quit);
        wait.exec();
    }
}

} // namespace platform
