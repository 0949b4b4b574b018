// The base of every window: the old platform's load/unload life cycle, twip geometry, and
// modal showing that tests can script.
#pragma once

#include <QWidget>

#include <functional>

class QEventLoop;

namespace platform
{

class Form : public QWidget
{
public:
    explicit Form(QWidget* owner = nullptr);
    ~Form() override;

    // Runs the Load handler once until the next unload.
    void Load();
    // Asks the QueryUnload handler, then runs Unload, hides the window and marks it unloaded.
    // Returns false when the QueryUnload handler kept the window.
    bool Unload();
    bool IsLoaded() const { return loaded_; }

    // Loads if needed and shows the window without blocking.
    void Show();
    // Loads, shows and waits until the window is unloaded. Under scripting, the next scripted
    // action runs instead of waiting, and the window is unloaded afterwards if still loaded.
    // A shut-down asked for meanwhile closes the window as its close box would (its Cancel
    // button, or an unload) and ends the wait; while one is pending the window does not open.
    void ShowModal();

    // Window geometry in twips: the client area's place on the screen and its size.
    void MoveTwips(double left, double top, double width, double height);
    void MoveTwips(double left, double top);
    double LeftTwips() const;
    double TopTwips() const;
    double WidthTwips() const;
    double HeightTwips() const;

protected:
    // For an event filter on a text box: a text box claims some control keys for itself (Ctrl+E,
    // Ctrl+X); where an enabled command of this window owns the key of a ShortcutOverride
    // event, the command wins. Returns true when the event was handed to the command.
    bool LetCommandTakeShortcut(QEvent* event);

    virtual void OnLoad() {}
    virtual bool OnQueryUnload() { return true; }
    virtual void OnUnload() {}
    // A new size or a new window state (minimised, maximised, normal).
    virtual void OnResize() {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LeaveForShutDown();
    void CloseAsCloseBox();

    bool loaded_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

namespace script
{
// The action run in place of the user for the next modal window shown; it gets the window.
void NextModal(std::function<void(Form&)> action);
void ClearModals();
} // namespace script

} // namespace platform
