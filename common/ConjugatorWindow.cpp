// The registered conjugator main window.
#include "common/ConjugatorWindow.h"

namespace common
{

namespace
{
ConjugatorWindow* Registered = nullptr;
}

ConjugatorWindow* TheConjugatorWindow()
{
    return Registered;
}

void SetConjugatorWindow(ConjugatorWindow* window)
{
    Registered = window;
}

} // namespace common
