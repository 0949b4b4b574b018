// The preferences values, the reader and writer of their 17-line file, and where it lives.
#include "conjugator/Preferences.h"

#include "common/ProgramFiles.h"
#include "common/Utf8Text.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"
#include "search/ResultColours.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace conjugator
{

constexpr const PreferenceDefaults& Default = DefaultPreferenceValues;

std::int16_t LastVerb = Default.LastVerb;
std::int16_t SavePreferencesOnExit = Default.SavePreferencesOnExit;
WindowRectangle MainWindowPlacement;
std::int16_t ScreenMode = Default.ScreenMode;
std::u16string TableFontName{Default.TableFontName};
float TableFontSize = Default.TableFontSize;
bool SpareFlagA = Default.SpareFlagA;
bool SpareFlagB = Default.SpareFlagB;

namespace
{

constexpr std::uint32_t LargestColor = 0xFFFFFF;
// A preferences file is a few hundred bytes; a far larger file is not one of ours.
constexpr std::size_t LargestFileSize = 64 * 1024;

// Everything the file holds, gathered before any module value changes so that a fault on a
// late line still leaves every value at its default.
struct PreferenceValues
{
    std::int16_t LastVerb = Default.LastVerb;
    int SpellingVariant = Default.SpellingVariant;
    int PronominalMode = Default.PronominalMode;
    int AuxiliaryChoice = Default.AuxiliaryChoice;
    std::int16_t SavePreferencesOnExit = Default.SavePreferencesOnExit;
    WindowRectangle Placement;
    std::int16_t ScreenMode = Default.ScreenMode;
    std::u16string TableFontName{Default.TableFontName};
    float TableFontSize = Default.TableFontSize;
    std::uint32_t FindWhatColor = Default.FindWhatColor;
    std::uint32_t AndColor = Default.AndColor;
    bool SpareFlagA = Default.SpareFlagA;
    bool SpareFlagB = Default.SpareFlagB;
};

PreferenceValues DefaultValues(double screenWidth, double screenHeight)
{
    PreferenceValues values;
    const std::int16_t width = std::max(MainWindowMinimumWidth, RoundToInt16(screenWidth - 1000));
    const std::int16_t height = std::max(MainWindowMinimumHeight, RoundToInt16(screenHeight - 1000));
    values.Placement.Width = width;
    values.Placement.Height = height;
    values.Placement.Left = RoundToInt16(screenWidth / 2 - width / 2.0);
    values.Placement.Top = RoundToInt16(screenHeight / 2 - height / 2.0);
    return values;
}

void StoreValues(const PreferenceValues& values)
{
    LastVerb = values.LastVerb;
    conjugation::SpellingVariant = values.SpellingVariant;
    conjugation::PronominalMode = values.PronominalMode;
    conjugation::AuxiliaryChoice = values.AuxiliaryChoice;
    SavePreferencesOnExit = values.SavePreferencesOnExit;
    MainWindowPlacement = values.Placement;
    ScreenMode = values.ScreenMode;
    TableFontName = values.TableFontName;
    TableFontSize = values.TableFontSize;
    search::FindWhatColor = values.FindWhatColor;
    search::AndColor = values.AndColor;
    SpareFlagA = values.SpareFlagA;
    SpareFlagB = values.SpareFlagB;
}

// The lines of the text without their ends; CR LF, LF and CR all end a line.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const std::size_t next =
            (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The value of a line: blanks around it are ignored and a comma ends it. A value that begins
// with a double quote runs to the next lone double quote, with two double quotes standing for
// one, so a quoted text may hold commas, quotes and outer blanks.
std::string FieldOf(std::string_view line)
{
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '"')
        return std::string(TrimBlanks(line.substr(0, line.find(','))));
    std::string value;
    for (std::size_t i = 1; i < line.size(); ++i)
    {
        if (line[i] != '"')
            value += line[i];
        else if (i + 1 < line.size() && line[i + 1] == '"')
            value += line[i++];
        else
            break;
    }
    return value;
}

// A decimal number, read the same way in every locale. Nothing for an empty field or one with
// anything after the number.
template <typename Number> std::optional<Number> ParseNumber(std::string_view field)
{
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    Number value{};
    const char* const last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number within [lowest, highest]; "3.0" counts as whole.
std::optional<long> ParseWhole(std::string_view field, long lowest, long highest)
{
    const std::optional<double> value = ParseNumber<double>(field);
    if (!value || *value != std::trunc(*value) || *value < lowest || *value > highest)
        return std::nullopt;
    return static_cast<long>(*value);
}

std::optional<std::int16_t> ParseInt16(std::string_view field, long lowest = -32768, long highest = 32767)
{
    const std::optional<long> value = ParseWhole(field, lowest, highest);
    if (!value)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

// The first line: the program's title in brackets.
std::string HeaderLine(std::u16string_view appTitle)
{
    std::string line(1, '[');
    line.append(common::EncodeUtf8(appTitle));
    line.push_back(']');
    return line;
}

std::optional<PreferenceValues> ParsePreferences(std::string_view text, std::u16string_view appTitle)
{
    // An editor may have put a byte-order mark in front.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());

    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() < PreferencesLineCount)
        return std::nullopt;
    // Lines are numbered from 1 as in the file.
    const auto field = [&](int line) { return FieldOf(lines[line - 1]); };

    if (lines[0] != HeaderLine(appTitle))
        return std::nullopt;

    PreferenceValues values;
    const auto verb = ParseInt16(field(2), 1, lexicon::LexiconSize);
    const auto spelling = ParseWhole(field(3), 0, 1);
    const auto pronominal = ParseWhole(field(4), 0, 1);
    const auto auxiliary = ParseWhole(field(5), 0, 1);
    const auto width = ParseInt16(field(7), MainWindowMinimumWidth);
    const auto height = ParseInt16(field(8), MainWindowMinimumHeight);
    const auto left = ParseInt16(field(9));
    const auto top = ParseInt16(field(10));
    const auto screenMode = ParseInt16(field(11));
    const auto fontName = common::DecodeUtf8(field(12));
    const auto fontSize = ParseNumber<float>(field(13));
    const bool fontSizeInRange =
        fontSize && *fontSize >= SmallestTableFontSize && *fontSize <= LargestTableFontSize;
    const auto findColor = ParseWhole(field(14), 0, LargestColor);
    const auto andColor = ParseWhole(field(15), 0, LargestColor);
    if (!verb || !spelling || !pronominal || !auxiliary || !width || !height || !left || !top ||
        !screenMode || !fontName || !fontSizeInRange || !findColor || !andColor)
        return std::nullopt;

    values.LastVerb = *verb;
    values.SpellingVariant = static_cast<int>(*spelling);
    values.PronominalMode = static_cast<int>(*pronominal);
    values.AuxiliaryChoice = static_cast<int>(*auxiliary);
    values.SavePreferencesOnExit = field(6) == "1" ? -1 : 0;
    values.Placement = WindowRectangle{*left, *width, *top, *height};
    values.ScreenMode = *screenMode;
    values.TableFontName = *fontName;
    values.TableFontSize = *fontSize;
    values.FindWhatColor = static_cast<std::uint32_t>(*findColor);
    values.AndColor = static_cast<std::uint32_t>(*andColor);
    values.SpareFlagA = field(16) == "1";
    values.SpareFlagB = field(17) == "1";
    return values;
}

// Numbers as the file has always held them: a leading blank unless negative.
std::string NumberText(long value)
{
    // Appended rather than joined with operator+, whose inlined copy GCC 12 misreads at -O3.
    std::string text(value < 0 ? "" : " ");
    text.append(std::to_string(value));
    return text;
}

std::string NumberText(float value)
{
    char buffer[64];
    // Fixed notation with the fewest digits that read back as the same value: 9.75, 9.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    const std::string digits = error == std::errc() ? std::string(buffer, end) : std::string("9");
    return (value < 0 ? "" : " ") + digits;
}

// A text as the reader gives it back: quoted when it holds a comma, begins with a double quote
// or has blanks at either end, which the plain form would lose. A line end cannot be kept in a
// one-line value and becomes a blank.
std::string TextLine(std::u16string_view text)
{
    std::string plain = common::EncodeUtf8(text);
    std::replace_if(
        plain.begin(), plain.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const bool needsQuotes = plain.find(',') != std::string::npos || plain.starts_with('"') ||
                             (!plain.empty() && (IsBlank(plain.front()) || IsBlank(plain.back())));
    if (!needsQuotes)
        return plain;
    std::string quoted = "\"";
    for (const char c : plain)
    {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::string FlagText(bool on)
{
    return on ? "1" : "0";
}

} // namespace

std::int16_t RoundToInt16(double twips)
{
    if (std::isnan(twips))
        return 0;
    return static_cast<std::int16_t>(std::nearbyint(std::clamp(twips, -32768.0, 32767.0)));
}

void SetDefaultPreferences(double screenWidth, double screenHeight)
{
    StoreValues(DefaultValues(screenWidth, screenHeight));
}

bool ReadPreferencesText(std::string_view text, std::u16string_view appTitle, double screenWidth,
                         double screenHeight)
{
    const std::optional<PreferenceValues> values = ParsePreferences(text, appTitle);
    StoreValues(values ? *values : DefaultValues(screenWidth, screenHeight));
    return values.has_value();
}

std::string WritePreferencesText(std::u16string_view appTitle)
{
    const std::string lines[PreferencesLineCount] = {
        HeaderLine(appTitle),
        NumberText(long{LastVerb}),
        NumberText(long{conjugation::SpellingVariant}),
        NumberText(long{conjugation::PronominalMode}),
        NumberText(long{conjugation::AuxiliaryChoice}),
        FlagText(SavePreferencesOnExit != 0),
        NumberText(long{MainWindowPlacement.Width}),
        NumberText(long{MainWindowPlacement.Height}),
        NumberText(long{MainWindowPlacement.Left}),
        NumberText(long{MainWindowPlacement.Top}),
        NumberText(long{ScreenMode}),
        TextLine(TableFontName),
        NumberText(TableFontSize),
        NumberText(static_cast<long>(search::FindWhatColor)),
        NumberText(static_cast<long>(search::AndColor)),
        FlagText(SpareFlagA),
        FlagText(SpareFlagB),
    };
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

bool LoadPreferences(const std::filesystem::path& folder, std::u16string_view appTitle, double screenWidth,
                     double screenHeight)
{
    const std::optional<std::string> text = common::ReadRegularFile(folder / PreferencesFileName, LargestFileSize);
    if (!text)
    {
        SetDefaultPreferences(screenWidth, screenHeight);
        return false;
    }
    return ReadPreferencesText(*text, appTitle, screenWidth, screenHeight);
}

bool SavePreferences(const std::filesystem::path& folder, std::u16string_view appTitle)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return common::Saved(
        common::ReplaceFileSafely(folder / PreferencesFileName, WritePreferencesText(appTitle)));
}

std::filesystem::path PreferencesFolder(const std::filesystem::path& executableFolder)
{
    return common::ProgramDataFolder(executableFolder, "vorlane");
}

void RecordMainWindowPlacement(double left, double width, double top, double height)
{
    // A window at its minimum size may measure a fraction of a twip less after rounding to
    // pixels; it is still the minimum, not a size the reader would refuse.
    MainWindowPlacement =
        WindowRectangle{RoundToInt16(left), std::max(MainWindowMinimumWidth, RoundToInt16(width)),
                        RoundToInt16(top), std::max(MainWindowMinimumHeight, RoundToInt16(height))};
}

float ClampTableFontSize(double points)
{
    if (std::isnan(points))
        return DefaultPreferenceValues.TableFontSize;
    return static_cast<float>(
        std::clamp(points, double{SmallestTableFontSize}, double{LargestTableFontSize}));
}

common::FormRect MainWindowRect()
{
    return common::FormRect{double(MainWindowPlacement.Left), double(MainWindowPlacement.Top),
                            double(MainWindowPlacement.Width), double(MainWindowPlacement.Height)};
}

} // namespace conjugator
