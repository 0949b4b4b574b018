// A push button that reports every mouse press as well as its click, so that a right press can
// open a help topic without pressing the button.
#pragma once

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

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace platform
