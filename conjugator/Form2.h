// The conjugator's splash window Form2 and its start-up: it loads the strings, the system facts
// and the preferences, then builds the main window behind the splash and hands over to it.
#pragma once

#include "platform/EventLoop.h"
#include "platform/Form.h"

#include <QImage>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class QLabel;

namespace platform
{
class PictureBox;
}

namespace conjugator
{

// The operating system's version as " major.minor" (a blank, then the numbers), read at
// start-up; the search windows compare it. On this system it is the kernel's version.
extern std::u16string WindowsVersion;

// The version text of a kernel release such as "6.1.0-18-amd64": " 6.1". A release without a
// minor number gives ".0"; one that does not start with a number gives " 0.0".
std::u16string VersionTextFromRelease(std::string_view release);

// Sets WindowsVersion from the running kernel.
void ReadWindowsVersion();

// The number of colours of a display: planes × 2^bits per pixel. It saturates rather than
// wrapping, so 32 bits per pixel gives 4294967296 and nothing gives 0.
std::uint64_t ScreenColorsForDepth(int bitsPerPixel, int planes = 1);

// The splash pictures, drawn by the program itself: the full-colour picture (the first
// resource bitmap) above 256 colours, else the same scene reduced to 16 colours.
inline constexpr int SplashPictureWidth = 375;
inline constexpr int SplashPictureHeight = 233;
QImage SplashPicture(std::uint64_t screenColors);

// How long the splash stays up at least, counted from the start of the start-up work.
inline constexpr std::chrono::milliseconds DefaultSplashHold{5000};

class Form2 : public platform::Form
{
public:
    // programFolder holds the help file and, when writable, the preferences file; the
    // splash stays up for `hold` (tests pass 0).
    explicit Form2(std::filesystem::path programFolder, std::chrono::milliseconds hold = DefaultSplashHold);

    // The timer handler: builds the main window, fills the lexicon and the verb list, draws the
    // saved verb, waits out the hold, then shows the main window and unloads the splash.
    void RunStartup();

protected:
    void OnLoad() override; // PrepareSplash
    void OnUnload() override;

private:
    void PrepareSplash();

    std::filesystem::path programFolder_;
    std::chrono::milliseconds hold_;

    QLabel* Image1 = nullptr;
    std::array<platform::PictureBox*, 9> Picture{}; // Picture[1] .. Picture[8]: the etched frame
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    platform::Timer Timer1;
};

} // namespace conjugator
