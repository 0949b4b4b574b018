// The window tests' main: one application object for all tests, every dialog scripted, and no
// printer installed unless a test gives its own.
#include "ScriptedDestinations.h"

#include "platform/Dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::script::SetScripted(true);
    platform::SetDestinations(&printtest::NoPrinters());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
