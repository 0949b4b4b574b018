// A text label with the old platform's mouse events: Click for a left press released over it,
// and MouseDown for every button.
#pragma once

#include <QLabel>

#include <functional>

namespace platform
{

class Label : public QLabel
{
public:
    Label(QWidget* parent, const QString& name, const QString& caption = QString());

    std::function<void()> onClick;
    std::function<void(Qt::MouseButton)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool leftPressed_ = false;
};

} // namespace platform
