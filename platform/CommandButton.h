// A push button that reports every mouse press as well as its click, so that a right press can
// open a help topic without pressing the button. Enter on the focused button presses it, and a
// window's Cancel button also answers Escape and the window manager's close box, as its default
// button answers Enter that no other control takes. Both roles are given where the button is
// made: SetCancel(true) and setDefault(true).
#pragma once

#include <QKeyEvent>
#include <QPushButton>

#include <functional>

namespace platform
{

class CommandButton : public QPushButton
{
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption);

    std::function<void()> onClick;                    // left button released over the button
    std::function<void(Qt::MouseButton)> onMouseDown; // every mouse button, before any click

    // Whether Escape and the close box of the button's window press it: a Cancel button, or the
    // only button (OK, Close) of a window that it closes.
    bool IsCancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cancel_ = false;
};

// The window's Cancel button that the user can press now (shown in the window and enabled);
// nullptr when it has none. Buttons of other windows the window owns do not count.
CommandButton* CancelButtonOf(QWidget& window);

// The window's default button (the one drawn as pressed by Enter) that the user can press now;
// nullptr when it has none.
CommandButton* DefaultButtonOf(QWidget& window);

// Return or the keypad's Enter, without Shift, Ctrl or Alt.
bool IsEnterKey(const QKeyEvent& event);

// From the first call on, Enter on a focused check box, option button, tool button or plain push
// button goes to its window, whatever the platform theme: the window's default button takes it,
// as in Qt's plain look. The GNOME and GTK themes make Enter press whatever button has the focus,
// so that Enter on a focused Yes box would turn it over instead of pressing OK. A push button
// that takes Enter itself (a command button, a dialog's default or auto-default button) keeps it.
// Each window and modal dialog of the platform layer calls this before it shows.
void LeaveEnterToTheWindow();

} // namespace platform
