// Push buttons with a mouse-down event, Enter, and the Cancel role.
#include "platform/CommandButton.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform
{

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick();
    });
}

void CommandButton::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown(event->button());
    // Only the left button presses the button; the others stop here.
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button once per key press, as the space bar does; a key held
    // down does not repeat the command.
    if (IsEnterKey(*event))
    {
        event->accept();
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace
{

template <typename Role> CommandButton* PressableButtonOf(QWidget& window, Role hasRole)
{
    // This class has no meta-object of its own, so findChildren<CommandButton*> would also return
    // the window's plain push buttons; the real type is checked instead.
    for (QPushButton* child : window.findChildren<QPushButton*>())
    {
        auto* button = dynamic_cast<CommandButton*>(child);
        if (button != nullptr && hasRole(*button) && button->window() == &window &&
            button->isVisibleTo(&window) && button->isEnabled())
            return button;
    }
    return nullptr;
}

} // namespace

CommandButton* CancelButtonOf(QWidget& window)
{
    return PressableButtonOf(window, [](const CommandButton& button) { return button.IsCancel(); });
}

CommandButton* DefaultButtonOf(QWidget& window)
{
    return PressableButtonOf(window, [](const CommandButton& button) { return button.isDefault(); });
}

bool IsEnterKey(const QKeyEvent& event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace platform
