// Event-loop services.
#include "platform/EventLoop.h"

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

} // namespace platform
