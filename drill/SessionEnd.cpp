// Ending the drill at the session's request, through the card window's own close.
#include "drill/SessionEnd.h"

#include "drill/Form1.h"
#include "platform/EventLoop.h"

namespace drill
{

void EndDrillSession()
{
    Form1& cards = CardWindowForm();
    // The close box's path: Unload saves the card set, then the options, then ends the program.
    if (cards.IsLoaded())
        cards.Unload();
    // Before the card window was loaded there is nothing to save.
    if (!platform::ProgramEnding())
        platform::EndProgram();
}

} // namespace drill
