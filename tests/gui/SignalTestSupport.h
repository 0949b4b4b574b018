// What the signal tests of both programs share: a player that goes a user's way through real
// (unscripted) modal windows, from inside their own loops, and raises a termination signal in
// the last one; and the program's loop run to its end.
#pragma once

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/TerminationSignals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

namespace signaltest
{

// What the user does in one modal window before the next opens: the last step's window is the
// one the signal comes to.
struct Step
{
    QString window;                      // the modal window's objectName, or its Qt class
    std::function<void(QWidget&)> act{}; // nothing: the signal comes now
    // In the last step, after the signal has been noticed and before the window's loop returns:
    // what reaches the window too late (a key on its way, an answer given in code).
    std::function<void(QWidget&)> afterSignal{};
};

inline QString NameOf(const QWidget& window)
{
    if (qobject_cast<const QMessageBox*>(&window) != nullptr)
        return QStringLiteral("QMessageBox");
    if (qobject_cast<const QFileDialog*>(&window) != nullptr)
        return QStringLiteral("QFileDialog");
    if (window.objectName().isEmpty())
        return QString::fromLatin1(window.metaObject()->className());
    return window.objectName();
}

inline void PressButton(QWidget& box, QMessageBox::StandardButton which)
{
    static_cast<QMessageBox&>(box).button(which)->click();
}

// Types a file name into a file dialog and presses Enter, as the user does: the dialog may then
// ask a question of its own.
inline std::function<void(QWidget&)> TypeFileName(std::filesystem::path path)
{
    return [path](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->setText(QString::fromStdString(path.string()));
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// The program's shut-down, noting whether it ran from inside a loop of its own or of a window's
// (a modal window, a question Qt asks, a wait) rather than from the program's loop once every other
// had returned.
inline std::function<void()> NotingWhereItRuns(std::function<void()> shutDown, bool& nested)
{
    return [shutDown = std::move(shutDown), &nested] {
        nested = QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() != nullptr;
        shutDown();
    };
}

// Raises the signal from the Show event of the named window and runs the events that follow
// there, so that the signal is noticed while the window is still being shown, before its loop
// has begun. A loop that the signal does not end is ended after a while (with every other), so
// that a fault fails the test instead of hanging it.
class SignalWhileShown final : public QObject
{
public:
    explicit SignalWhileShown(QString window) : window_(std::move(window))
    {
        QApplication::instance()->installEventFilter(this);
        giveUp_.setSingleShot(true);
        QObject::connect(&giveUp_, &QTimer::timeout, [this] {
            gaveUp_ = true;
            QCoreApplication::exit(1);
        });
        giveUp_.start(10000);
    }
    ~SignalWhileShown() override { QApplication::instance()->removeEventFilter(this); }

    bool SignalRaised() const { return raised_; }
    bool GaveUp() const { return gaveUp_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (raised_ || event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* shown = static_cast<QWidget*>(watched);
        if (!shown->isWindow() || NameOf(*shown) != window_)
            return false;
        raised_ = std::raise(SIGTERM) == 0;
        EXPECT_TRUE(QTest::qWaitFor([] { return platform::ShutDownPending(); }, 2000));
        return false;
    }

private:
    QString window_;
    QTimer giveUp_;
    bool raised_ = false;
    bool gaveUp_ = false;
};

// The program's event loop, given up after a while so that a fault fails instead of hanging.
inline int RunProgramLoop()
{
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(10000);
    return platform::RunEventLoop();
}

// After a case: dialogs scripted again, the signals back to their default, the program live.
inline void EndSignalCase()
{
    platform::script::SetScripted(true);
    platform::OnTerminationSignal({});
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    platform::ResumeProgramForTests();
}

// Plays the steps as the modal windows come up. A window that never comes, or a loop that the
// signal does not end, is closed after a while, so that a fault fails the test instead of
// hanging it.
class ModalPlayer
{
public:
    explicit ModalPlayer(std::vector<Step> steps, int signal = SIGTERM)
        : steps_(std::move(steps)), signal_(signal)
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start(10);
        giveUp_.start();
    }

    bool SignalRaised() const { return raised_; }
    QStringList Seen() const { return seen_; }
    // Whether windows were still open when the player gave up.
    bool GaveUp() const { return gaveUp_; }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (giveUp_.elapsed() > 10000)
        {
            GiveUp();
            return;
        }
        if (raised_ || modal == nullptr || next_ >= steps_.size() || NameOf(*modal) != steps_[next_].window ||
            !modal->isVisible() || modal == last_)
            return;
        seen_ << NameOf(*modal);
        last_ = modal;
        const Step& step = steps_[next_++];
        if (step.act)
        {
            // From the window's own loop, not from inside this poll: the act may open the next.
            QTimer::singleShot(0, modal, [act = step.act, modal] { act(*modal); });
            return;
        }
        raised_ = std::raise(signal_) == 0;
        if (step.afterSignal)
        {
            // The window's loop is still below this poll: the window lives until it returns.
            const QPointer<QWidget> window = modal;
            EXPECT_TRUE(QTest::qWaitFor([] { return platform::ShutDownPending(); }, 2000));
            if (window)
                step.afterSignal(*window);
        }
    }

    void GiveUp()
    {
        gaveUp_ = QApplication::activeModalWidget() != nullptr;
        poll_.stop();
        std::vector<QWidget*> closed;
        while (QWidget* open = QApplication::activeModalWidget())
        {
            if (std::find(closed.begin(), closed.end(), open) != closed.end())
                break;
            closed.push_back(open);
            if (auto* dialog = qobject_cast<QDialog*>(open))
                dialog->reject();
            else
                open->close();
        }
    }

    std::vector<Step> steps_;
    int signal_;
    std::size_t next_ = 0;
    QWidget* last_ = nullptr;
    QTimer poll_;
    QElapsedTimer giveUp_;
    QStringList seen_;
    bool raised_ = false;
    bool gaveUp_ = false;
};

} // namespace signaltest
