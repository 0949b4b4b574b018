// Yielding to the event loop, ending the program, and timers that never re-enter.
#pragma once

#include <QTimer>

#include <functional>

namespace platform
{

// Handles pending window events, as the old platform's yield did. Does nothing once the
// program is ending.
void YieldToEventLoop();

// Leaves the event loop; every pending yield loop and modal window stops.
void EndProgram();
bool ProgramEnding();
// For tests that end the program: takes EndProgram back so that the next test has a live one.
void ResumeProgramForTests();

// A timer whose handler is never entered again while it runs, even through a yield inside it.
class Timer
{
public:
    explicit Timer(QObject* parent = nullptr);
    void SetInterval(int milliseconds);
    void SetEnabled(bool enabled);
    bool Enabled() const;

    std::function<void()> onTimer;

private:
    QTimer timer_;
    bool running_ = false;
};

} // namespace platform
