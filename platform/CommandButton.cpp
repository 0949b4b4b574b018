// Push buttons with a mouse-down event, Enter, and the Cancel role; Enter kept for the window.
#include "platform/CommandButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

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

namespace
{

// Whether the button acts on Enter itself in Qt's plain look: a command button, and a push button
// that is its dialog's default or auto-default one. Any other button leaves Enter to its window.
bool TakesEnterItself(const QAbstractButton& button)
{
    if (dynamic_cast<const CommandButton*>(&button) != nullptr)
        return true;
    const auto* push = qobject_cast<const QPushButton*>(&button);
    return push != nullptr && (push->autoDefault() || push->isDefault());
}

class EnterToTheWindow final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        const auto* button = qobject_cast<const QAbstractButton*>(watched);
        if (button == nullptr || TakesEnterItself(*button))
            return false;
        // Kept from the button but left unaccepted, the key goes on to the button's parent and
        // up to the window, as it does when the button ignores it.
        event->ignore();
        return true;
    }
};

} // namespace

void LeaveEnterToTheWindow()
{
    static QPointer<EnterToTheWindow> filter;
    if (filter != nullptr || QCoreApplication::instance() == nullptr)
        return;
    filter = new EnterToTheWindow(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace platform
