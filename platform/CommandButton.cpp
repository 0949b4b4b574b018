// Push buttons with a mouse-down event.
#include "platform/CommandButton.h"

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

} // namespace platform
