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

// The program's own event loop, until EndProgram. Returns at once when the program ended before
// the loop began: a splash window may run the whole start-up inside its own showing.
int RunEventLoop();

// A nested event loop while it runs: a modal window's, a yield's, a wait's. `leave` makes the
// loop end as its Cancel would; a shut-down asked for meanwhile calls it and waits for the loop
// to return before it runs. A window registers before it shows, since showing can already run
// events.
class NestedLoop
{
public:
    explicit NestedLoop(std::function<void()> leave = {});
    ~NestedLoop();
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;

private:
    std::function<void()> leave_;
};

// Runs `shutDown` at once when no nested loop is running. Otherwise the modal dialogs that Qt
// shows on its own (a file dialog's replace question) are rejected, innermost first, every nested
// loop is asked to end, and `shutDown` runs from the program's event loop once the last has
// returned, so that no window is destroyed while code of its own is still running below. The
// asking is repeated while loops remain, for a window that was still on its way to the screen.
// Ignored once the program is ending, and while a shut-down runs.
void RequestShutDown(std::function<void()> shutDown);
// From the request until the shut-down has run: modal windows refuse to open (as if cancelled),
// a modal window left meanwhile answers Cancel whatever was pressed in it, yields do nothing,
// and no key, click or wheel turn reaches any window. Code that finds a modal window cancelled
// goes no further with what it was doing.
bool ShutDownPending();
// The program is ending, or a shut-down waits: long work stops at its next step.
bool StopRequested();

// What is left at `now` of a hold that began at `start`, both read from a monotonic clock, so a
// start just before midnight (or a change of the wall clock) neither prolongs nor cuts the wait.
// Never negative, never more than the hold.
std::chrono::milliseconds RemainingHold(std::chrono::steady_clock::time_point start,
                                        std::chrono::steady_clock::time_point now, std::chrono::milliseconds hold);

// Waits until the hold that began at `start` has passed, sleeping in the event loop rather than
// spinning: windows keep painting, and ending the program (or asking it to shut down) cuts the
// wait short. A splash window holds itself on the screen this way.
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
