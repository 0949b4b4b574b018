// What the drill's dialogs need of the card window. The card window implements it, so that the
// options dialog and the card-set editor reach it without including its header.
#pragma once

namespace platform
{
class Form;
} // namespace platform

namespace drill
{

class CardWindowLink
{
public:
    // The card window as a form: the owner of the dialogs, with its place and size.
    virtual platform::Form& AsForm() = 0;
    // Draws what the core left in CardWindow.
    virtual void ShowCardState() = 0;
    virtual bool StatusBarVisible() const = 0;
    virtual void SetStatusBarVisible(bool visible) = 0;

protected:
    ~CardWindowLink() = default;
};

} // namespace drill
