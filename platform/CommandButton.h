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

} // namespace platform
