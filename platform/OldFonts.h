// Fonts named as the old platform named them ("MS Sans Serif" 8, "Times New Roman" 12), mapped
// to an installed family with the same look when the named one is missing.
#pragma once

#include <QFont>
#include <QString>

namespace platform
{

// The installed family to use for a font name: the name itself when it is installed, else its
// look-alike (a sans-serif for "MS Sans Serif" and "Arial", a serif for "Times New Roman", a
// fixed-pitch one for "Courier New"), else the name unchanged for Qt's own fallback.
QString InstalledFamily(const QString& family);

// The font of that name and size in points.
QFont OldFont(const QString& family, double points, bool bold = false);

} // namespace platform
