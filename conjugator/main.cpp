// The vorlane program: the splash window starts everything; the program ends when the main
// window closes, through platform::EndProgram, not when its last window goes.
#include "common/ProgramIcon.h"
#include "common/ResourceStrings.h"
#include "conjugator/Form2.h"
#include "conjugator/SessionEnd.h"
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
    // The splash is unloaded before the main window shows, and the main window may be hidden
    // while the program goes on: neither may end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(common::ProgramWindowIcon(common::Program::Vorlane));
    // A logout (SIGTERM) or a closed terminal (SIGHUP) closes the program as the close box does.
    platform::OnTerminationSignal(conjugator::EndSession);

    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdU16String();
    conjugator::Form2 splash(programFolder);
    splash.Load();
    platform::SetApplicationTitle(common::AppTitle);
    splash.Show();

    // The splash may have run the whole start-up, and a logout during it, inside its showing.
    return platform::RunEventLoop();
}
