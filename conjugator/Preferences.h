// Vorlane's settings and its preferences file "vorlane.ini": 17 lines, read once at start-up
// and written once when the main window closes while "Save Preferences" is on. Any problem
// with the file gives the built-in defaults for every value, silently.
#pragma once

#include "common/WindowPlacement.h"
#include "search/ResultColours.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace conjugator
{

inline constexpr std::string_view PreferencesFileName = "vorlane.ini";
inline constexpr int PreferencesLineCount = 17;

// The smallest main window in twips (240 × 180 pixels at 96 dots per inch): the tool strip and
// a few cells of a table still show. The main window cannot be made smaller, and a stored size
// below it is out of range.
inline constexpr std::int16_t MainWindowMinimumWidth = 3600;
inline constexpr std::int16_t MainWindowMinimumHeight = 2700;

// The table font sizes the font dialog offers, in points; a stored size outside is out of range.
inline constexpr float SmallestTableFontSize = 4;
inline constexpr float LargestTableFontSize = 72;

// The main window's rectangle in twips, in the file's order: left, width, top, height.
struct WindowRectangle
{
    std::int16_t Left = 0;
    std::int16_t Width = 0;
    std::int16_t Top = 0;
    std::int16_t Height = 0;

    friend bool operator==(const WindowRectangle&, const WindowRectangle&) = default;
};

// The settings the file keeps. Lines 3 to 5 are the engine's conjugation::SpellingVariant,
// conjugation::PronominalMode and conjugation::AuxiliaryChoice, read and written in place.
extern std::int16_t LastVerb;              // verb shown at start-up, 1 to the lexicon's size
extern std::int16_t SavePreferencesOnExit; // -1 on, 0 off: the check mark of "Save Preferences"
extern WindowRectangle MainWindowPlacement;
extern std::int16_t ScreenMode; // 1 tabbed screen, anything else full screen (the program sets 2)
extern std::u16string TableFontName;
extern float TableFontSize;         // points; fractional after the font dialog
extern bool SpareFlagA; // kept in the file and written back unchanged; nothing else uses them
extern bool SpareFlagB;

// The defaults that do not depend on the screen. The values above start from these, and a
// missing or bad file gives them back.
struct PreferenceDefaults
{
    std::int16_t LastVerb = 1;
    int SpellingVariant = 0;
    int PronominalMode = 0;
    int AuxiliaryChoice = 0;
    std::int16_t SavePreferencesOnExit = -1;
    std::int16_t ScreenMode = 1;
    std::u16string_view TableFontName = u"MS Sans Serif";
    float TableFontSize = 9;
    std::uint32_t FindWhatColor = search::DefaultFindWhatColor;
    std::uint32_t AndColor = search::DefaultAndColor;
    bool SpareFlagA = true;
    bool SpareFlagB = false;
};
inline constexpr PreferenceDefaults DefaultPreferenceValues;

// Every value above and the three engine choices to its default. The default main window is
// 1000 twips smaller than the screen each way (but no smaller than the minimum) and centred on
// it, clamped to the 16-bit fields.
void SetDefaultPreferences(double screenWidth, double screenHeight);

// Reads the text of a preferences file into the values. Returns true when every line read
// cleanly and every value is one the program can use; otherwise sets every value to its default
// (also those read before the fault) and returns false. The header line must be exactly
// "[" + appTitle + "]".
bool ReadPreferencesText(std::string_view text, std::u16string_view appTitle, double screenWidth,
                         double screenHeight);

// The file's 17 lines from the values, each ending with CR LF, in UTF-8.
std::string WritePreferencesText(std::u16string_view appTitle);

// Reads folder / "vorlane.ini" as ReadPreferencesText does. Only a regular file of at most a few
// kilobytes is read, opened so that a pipe or device in its place cannot block the start-up;
// anything else, like a missing or unreadable file, gives the defaults and false.
bool LoadPreferences(const std::filesystem::path& folder, std::u16string_view appTitle, double screenWidth,
                     double screenHeight);

// Writes folder / "vorlane.ini" (creating the folder when needed) through a temporary file of
// its own beside it ("vorlane.ini.<random>.tmp"), which then replaces it, so a failed save
// leaves the old file as it was and no other file is touched. A symbolic link is followed
// and its target replaced, with the temporary file beside the target. A file the user made
// read-only, or one that is not a regular file, is left alone. Returns false when the file was
// not written.
bool SavePreferences(const std::filesystem::path& folder, std::u16string_view appTitle);

// The folder of the preferences file: the executable's folder when the program may write
// there, else $XDG_CONFIG_HOME/vorlane, or ~/.config/vorlane when that variable is unset or
// not an absolute path. Reading and writing both use it.
std::filesystem::path PreferencesFolder(const std::filesystem::path& executableFolder);

// A twip length rounded to the nearest integer (halves to even) and clamped to the 16-bit
// range, so that a window larger than the file's fields allow is kept at the largest size
// rather than lost.
std::int16_t RoundToInt16(double twips);

// Records the main window's rectangle, each value rounded and clamped.
void RecordMainWindowPlacement(double left, double width, double top, double height);

// A font size the font dialog gave, brought into the sizes the file keeps.
float ClampTableFontSize(double points);

// MainWindowPlacement as a rectangle for the placement helpers; the splash is centred on it.
common::FormRect MainWindowRect();

} // namespace conjugator
