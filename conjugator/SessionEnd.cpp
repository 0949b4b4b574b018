// Ending the conjugator at the session's request, through the main window's own close.
#include "conjugator/SessionEnd.h"

#include "conjugator/MainFrm.h"
#include "platform/EventLoop.h"

namespace conjugator
{

void EndSession()
{
    MainFrm& main = MainWindow();
    // The close box's path: QueryUnload writes the preferences, Unload ends the program.
    if (main.IsLoaded())
        main.Unload();
    // While starting up, closing the main window does not end the program by itself.
    if (!platform::ProgramEnding())
        platform::EndProgram();
}

} // namespace conjugator
