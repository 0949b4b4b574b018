// Memorel's splash window Form7 and the drill's start-up: it builds the card window behind the
// splash, fills the lexicon, reads the options and the card set, draws the first card and hands
// over to the card window once the splash has been up for five seconds.
#pragma once

#include "platform/EventLoop.h"
#include "platform/Form.h"

#include <QImage>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>

class QLabel;

namespace platform
{
class PictureBox;
}

namespace drill
{

// How long the splash stays up at least, counted from the start of the start-up work.
inline constexpr std::chrono::milliseconds DrillSplashHold{5000};

// The splash picture, drawn by the program: full colour above 256 colours, else the same scene
// in the sixteen colours of a 4-bit display.
QImage DrillSplashPicture(std::uint64_t screenColors);

class Form7 : public platform::Form
{
public:
    // programFolder holds the help file; dataFolder the options and the default card set. The
    // splash stays up for `hold` (tests pass 0).
    Form7(std::filesystem::path programFolder, std::filesystem::path dataFolder,
          std::chrono::milliseconds hold = DrillSplashHold);

    // The timer's handler; runs once.
    void RunDrillStartup();
    bool StartupDone() const { return startupDone_; }

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    void PrepareDrillSplash();

    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    std::chrono::milliseconds hold_;
    bool startupDone_ = false;

    QLabel* Image1 = nullptr;
    std::array<platform::PictureBox*, 9> Picture{}; // Picture[1] .. Picture[8]: the etched frame
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    platform::Timer Timer1;
};

} // namespace drill
