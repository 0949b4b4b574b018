// Event-loop services, and the way a shut-down leaves every modal window before it runs.
#include "platform/EventLoop.h"

#include <QApplication>
#include <QDialog>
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
// Set from the request until the shut-down has run, so that nothing it does waits for the user.
std::function<void()> PendingShutDown;
bool ShutDownRunning = false;

// How often a pending shut-down asks again: a window that was on its way to the screen when the
// signal came (Qt's dialogs show before their loop begins) is left by the next round.
constexpr int RetryMilliseconds = 50;

bool IsUserInput(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// Drops the input that was queued when the signal came (Enter on its way to a question, a click
// on the window behind it), so that the windows left behind do not act on it.
class InputBlocker final : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return IsUserInput(event->type()) || QObject::eventFilter(watched, event);
    }
};

InputBlocker* Blocker = nullptr;
QTimer* Retry = nullptr;

void RunPendingShutDown();

// Rejects the modal dialogs that Qt has up, from the one shown last down (a file dialog's own
// replace question before the file dialog), then asks each nested loop, innermost first, to end
// as its Cancel would.
void LeaveModalWindows()
{
    std::vector<const QWidget*> rejected;
    while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
    {
        if (std::find(rejected.begin(), rejected.end(), dialog) != rejected.end())
            break;
        rejected.push_back(dialog);
        dialog->reject();
    }
    // A copy, since leaving a loop may run code that ends another.
    const std::vector<const std::function<void()>*> running = NestedLeaves;
    for (auto loop = running.rbegin(); loop != running.rend(); ++loop)
        if (std::find(NestedLeaves.begin(), NestedLeaves.end(), *loop) != NestedLeaves.end() && **loop)
            (**loop)();
}

// Until the shut-down has run: no input, and the windows asked again every round.
void GuardPendingShutDown()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (Blocker == nullptr)
    {
        Blocker = new InputBlocker;
        application->installEventFilter(Blocker);
    }
    if (Retry == nullptr)
    {
        Retry = new QTimer(application);
        Retry->setInterval(RetryMilliseconds);
        QObject::connect(Retry, &QTimer::timeout, [] {
            LeaveModalWindows();
            RunPendingShutDown();
        });
    }
    Retry->start();
}

void EndShutDownGuard()
{
    if (Retry != nullptr)
        Retry->stop();
    delete Blocker;
    Blocker = nullptr;
}

void RunPendingShutDown()
{
    // Only from the program's own loop: a nested loop still running posts this again when it
    // returns.
    if (!NestedLeaves.empty() || !PendingShutDown || ShutDownRunning)
        return;
    if (Retry != nullptr)
        Retry->stop();
    const std::function<void()> shutDown = PendingShutDown;
    ShutDownRunning = true;
    if (!Ending)
        shutDown();
    ShutDownRunning = false;
    PendingShutDown = nullptr;
    EndShutDownGuard();
}

} // namespace

void YieldToEventLoop()
{
    if (StopRequested())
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
    ShutDownRunning = false;
    EndShutDownGuard();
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
    if (Ending || ShutDownRunning || !shutDown)
        return;
    PendingShutDown = std::move(shutDown);
    if (NestedLeaves.empty())
    {
        RunPendingShutDown();
        return;
    }
    GuardPendingShutDown();
    LeaveModalWindows();
}

bool ShutDownPending()
{
    return static_cast<bool>(PendingShutDown);
}

bool StopRequested()
{
    return Ending || ShutDownPending();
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
    while (!StopRequested())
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
