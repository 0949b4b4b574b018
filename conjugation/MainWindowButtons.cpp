// The engine's link to the main window's buttons, and the hand-over after a press by code.
#include "conjugation/MainWindowButtons.h"

namespace conjugation
{

namespace
{
NoButtons NoWindowButtons;
MainWindowButtons* InstalledButtons = &NoWindowButtons;
bool HandOverPending = false;
} // namespace

MainWindowButtons& Buttons()
{
    return *InstalledButtons;
}

void SetMainWindowButtons(MainWindowButtons* buttons)
{
    InstalledButtons = buttons != nullptr ? buttons : &NoWindowButtons;
}

void PressChoiceButton(ChoiceButton button)
{
    Buttons().PressChoice(button);
    // Set after the press returns, so the nested conjugation the press ran does not see it.
    HandOverPending = true;
}

bool TakeHandOver()
{
    const bool pending = HandOverPending;
    HandOverPending = false;
    return pending;
}

} // namespace conjugation
