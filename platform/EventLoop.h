// Yielding to the event loop, ending the program, and timers that never re-enter.
#pragma once

#include <QTimer>

#include <chrono>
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

// What is left at `now` of a hold that began at `start`, both read from a monotonic clock, so a
// start just before midnight (or a change of the wall clock) neither prolongs nor cuts the wait.
// Never negative, never more than the hold.
std::chrono::milliseconds RemainingHold(std::chrono::steady_clock::time_point start,
                                        std::chrono::steady_clock::time_point now, std::chrono::milliseconds hold);

// Waits until the hold that began at `start` has passed, sleeping in the event loop rather than
// spinning: windows keep painting, and ending the program cuts the wait short. A splash window
// holds itself on the screen this way.
void WaitOutHold(std::chrono::steady_clock::time_point start, std::chrono::milliseconds hold);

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
