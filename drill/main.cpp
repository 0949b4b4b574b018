// The memorel program: the splash window starts everything; the program ends when the card
// window closes, through platform::EndProgram, not when its last window goes.
#include "common/ProgramIcon.h"
#include "drill/DrillFiles.h"
#include "drill/Form7.h"
#include "drill/SessionEnd.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/TerminationSignals.h"

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv)
{
    // Until the handler below is in place, a logout waits instead of killing the program.
    platform::HoldTerminationSignals();
    QApplication app(argc, argv);
    // The card window is hidden while the editor or the statistics are open: that must not end
    // the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(common::ProgramWindowIcon(common::Program::Memorel));
    platform::SetApplicationTitle(u"Memorel");
    // A logout (SIGTERM) or a closed terminal (SIGHUP) closes the drill as the close box does,
    // so the card set and its statistics are saved.
    platform::OnTerminationSignal(drill::EndDrillSession);

    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdU16String();
    drill::Form7 splash(programFolder, drill::DrillDataFolder(programFolder));
    splash.Show();

    // The splash may have run the whole start-up, and a logout during it, inside its showing.
    return platform::RunEventLoop();
}
