// The window life cycle.
#include "platform/Form.h"

#include "platform/CommandButton.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

#include <deque>

namespace platform
{

namespace
{
std::deque<std::function<void(Form&)>> ModalActions;
} // namespace

Form::Form(QWidget* owner) : QWidget(owner, Qt::Window)
{
    LeaveEnterToTheWindow();
}

Form::~Form() = default;

void Form::Load()
{
    if (loaded_)
        return;
    loaded_ = true;
    OnLoad();
}

bool Form::Unload()
{
    if (!loaded_)
        return true;
    if (!OnQueryUnload())
        return false;
    loaded_ = false;
    OnUnload();
    hide();
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
    return true;
}

void Form::Show()
{
    Load();
    if (loaded_)
        show();
}

void Form::ShowModal()
{
    // While a shut-down waits for the modal windows to close, none opens: as if cancelled.
    if (ShutDownPending())
        return;
    Load();
    if (!loaded_)
        return;
    if (script::IsScripted())
    {
        if (!ModalActions.empty())
        {
            auto action = std::move(ModalActions.front());
            ModalActions.pop_front();
            action(*this);
        }
        Unload();
        return;
    }
    QEventLoop loop;
    modalLoop_ = &loop;
    {
        // Known to a shut-down before the window shows, since showing can already run events.
        const NestedLoop nested([this] { LeaveForShutDown(); });
        setWindowModality(Qt::ApplicationModal);
        show();
        while (loaded_ && !StopRequested())
            loop.exec();
    }
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    // A window whose QueryUnload kept it goes out of sight all the same; its owner destroys it
    // when the code that showed it returns.
    if (loaded_)
        hide();
}

void Form::LeaveForShutDown()
{
    if (loaded_)
        CloseAsCloseBox();
    if (modalLoop_ != nullptr)
        modalLoop_->quit();
}

void Form::MoveTwips(double left, double top, double width, double height)
{
    setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

void Form::MoveTwips(double left, double top)
{
    // setGeometry places the client area, as LeftTwips and TopTwips read it; move() would place
    // the frame.
    setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), width(), height());
}

double Form::LeftTwips() const
{
    return PixelsToTwipsX(geometry().x());
}

double Form::TopTwips() const
{
    return PixelsToTwipsY(geometry().y());
}

double Form::WidthTwips() const
{
    return PixelsToTwipsX(width());
}

double Form::HeightTwips() const
{
    return PixelsToTwipsY(height());
}

void Form::closeEvent(QCloseEvent* event)
{
    // The window is never destroyed by closing: closing unloads it, unless its QueryUnload
    // handler keeps it.
    event->ignore();
    CloseAsCloseBox();
}

void Form::CloseAsCloseBox()
{
    // A window with a Cancel button is closed by that button, so that the close box (and a
    // shut-down) undoes what Cancel undoes.
    if (CommandButton* cancel = CancelButtonOf(*this))
        cancel->click();
    else
        Unload();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (loaded_)
        OnResize();
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimising, maximising and restoring are Resize events of the window, whether or not the
    // window system also reports a new size.
    if (event->type() == QEvent::WindowStateChange && loaded_)
        OnResize();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // Escape presses the window's Cancel button; a window without one stays as it is.
    if (event->key() == Qt::Key_Escape)
    {
        event->accept();
        if (CommandButton* cancel = CancelButtonOf(*this))
            cancel->click();
        return;
    }
    // Enter that the focused control left alone (a check box, a list) presses the default button;
    // a focused command button has already taken it.
    if (IsEnterKey(*event))
        if (CommandButton* chosen = DefaultButtonOf(*this))
        {
            event->accept();
            if (!event->isAutoRepeat())
                chosen->click();
            return;
        }
    QWidget::keyPressEvent(event);
}

namespace script
{

void NextModal(std::function<void(Form&)> action)
{
    ModalActions.push_back(std::move(action));
}

void ClearModals()
{
    ModalActions.clear();
}

} // namespace script

bool Form::LetCommandTakeShortcut(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : findChildren<QAction*>())
    {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
        {
            event->ignore();
            return true;
        }
    }
    return false;
}

} // namespace platform
