// The About box of both programs: icon, title line, and a System Info panel with the memory
// figures and the operating system's version.
#pragma once

#include "common/ResourceStrings.h"
#include "platform/Form.h"

#include <string>

class QLabel;
class QPushButton;

namespace platform
{
class CommandButton;
class PictureBox;
} // namespace platform

namespace common
{

// Shows the About box modally, centred over the owner; returns when it is closed.
void ShowAbout(const platform::Form& owner);

// The drill's About box: its own title wording and a layout 300 twips taller, centred over the
// card window and kept on the screen.
void ShowAboutForDrill(const platform::Form& cardWindow);

// The box itself. The conjugator's and the drill's differ in wording and layout only.
class About : public platform::Form
{
public:
    About(Program program, const platform::Form& owner);

    // The panel's four memory texts, read by memorystats.
    std::u16string VirtualMemoryFree;
    std::u16string PhysicalMemoryAvailable;
    std::u16string TotalPhysicalMemory;
    std::u16string SystemResourcesAvailable;

    void memorystats();
    void ToggleSystemInfo();

protected:
    void OnLoad() override { PrepareAboutBox(); }

private:
    void PrepareAboutBox();
    double FitValueColumn();
    void DrawSystemPanel(double valueColumn);

    Program program_;
    const platform::Form& owner_;
    QLabel* Picture3;
    QLabel* Label3;
    QLabel* Label4;
    QWidget* Line1;
    QWidget* Line2;
    platform::PictureBox* Picture1;
    platform::CommandButton* Command1;
    platform::CommandButton* Command2;
};

} // namespace common
