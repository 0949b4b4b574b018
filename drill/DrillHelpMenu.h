// The Help menu that the card-set editor and the statistics window share: Contents (F1), the
// keyword search and the drill's About box.
#pragma once

#include <QString>

class QMenuBar;
class QWidget;

namespace platform
{
class Form;
}

namespace drill
{

// Adds the menu to the bar; its commands run in `context`, and About opens over the card window.
void AddDrillHelpMenu(QMenuBar& bar, QWidget& context, const QString& searchCaption,
                      const platform::Form& cardWindow);

} // namespace drill
