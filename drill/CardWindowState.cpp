// The card window's state as the core leaves it, and the window's services the core calls.
#include "drill/CardWindowState.h"

namespace drill
{

CardWindowState CardWindow;

namespace
{

CardWindowServices DefaultServices;
CardWindowServices* InstalledServices = &DefaultServices;

} // namespace

CardWindowServices& Services()
{
    return *InstalledServices;
}

void SetCardWindowServices(CardWindowServices* services)
{
    InstalledServices = services != nullptr ? services : &DefaultServices;
}

} // namespace drill
