// The programs' icons, drawn by code: a coloured tile with the program's letter and an "é".
#pragma once

#include "common/ResourceStrings.h"

#include <QIcon>
#include <QPixmap>

namespace common
{

// The icon as a square picture of the given side in pixels.
QPixmap ProgramIcon(Program program = Program::Vorlane, int side = 32);

// The icon at the sizes a window manager asks for (16 to 64 pixels).
QIcon ProgramWindowIcon(Program program = Program::Vorlane);

} // namespace common
