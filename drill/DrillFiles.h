// What the drill's two files share: where they live, reading a bounded regular file, the safe
// save through a temporary file, text decoding, and the delimited line form of their items.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill
{

// ---- Where the files live ----

// The folder of "memorel.cfg" and "default.mrl": set once at start-up (from DrillDataFolder)
// and by tests; every default path below is built from it.
extern std::filesystem::path DataFolder;

// The executable's folder when the program may write there, else $XDG_CONFIG_HOME/memorel, or
// ~/.config/memorel when that variable is unset or not an absolute path.
std::filesystem::path DrillDataFolder(const std::filesystem::path& executableFolder);

inline constexpr std::u16string_view DefaultCardSetTitle = u"default.mrl";
inline constexpr std::u16string_view OptionsFileName = u"memorel.cfg";

// Creates DataFolder when it is missing (the XDG folder on a first start); false when it is
// still not a folder. A save into DataFolder calls this first; SaveDrillFile creates nothing.
bool EnsureDataFolder();

// DataFolder joined with "default.mrl", as the text CardSetPath holds.
std::u16string DefaultCardSetPath();
// DataFolder joined with "memorel.cfg".
std::filesystem::path OptionsFilePath();

// A path held as text (CardSetPath) and back; the file system sees UTF-8 bytes.
std::filesystem::path PathFromText(std::u16string_view text);
std::u16string TextFromPath(const std::filesystem::path& path);

// ---- Reading and saving whole files ----

// Larger files are not the drill's: a card set of every verb with all 16 tenses and its
// statistics stays well below this.
inline constexpr std::size_t LargestDrillFileSize = 16 * 1024 * 1024;

// The bytes of a regular file of at most LargestDrillFileSize bytes, opened so that it cannot
// block (a FIFO or a device is refused); nothing for a missing, unreadable or other file.
std::optional<std::string> ReadDrillFile(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the target (beside the link's target for a
// symbolic link) and renames it over the target, keeping the old file's permissions unless
// others are given. A read-only target, a folder that cannot be written or any write error
// leave the old file untouched and return false. A file that was replaced is saved (true), also
// when the sync of its folder then reported a failed write. The folder is never created here.
bool SaveDrillFile(const std::filesystem::path& path, std::string_view bytes,
                   std::optional<std::filesystem::perms> permissions = std::nullopt);

// ---- Text ----

// The file's text: UTF-8 when its bytes are well-formed UTF-8 (a leading byte-order mark is
// dropped), else Windows-1252, as files written on the old system are.
std::u16string DecodeDrillText(std::string_view bytes);

// ---- The delimited line form ----
// Items on a line are separated by commas; lines end with CR LF when written (LF alone is read
// too). A text is in double quotes (a quote inside it is doubled), a Boolean is "#TRUE#" or
// "#FALSE#", a number plain decimal digits with an optional "-", an empty value nothing.

struct DelimitedItem
{
    std::u16string Text; // without the quotes and the blanks around the item
    bool Quoted = false;
};

// Takes the items of a file's text in order: an item ends at a comma or at the end of a line,
// and a quoted text runs to its closing quote even across commas. Each Next... returns nothing
// at the end of the text or when the item does not fit the type asked for; the caller treats
// that as a read error.
class DelimitedReader
{
public:
    explicit DelimitedReader(std::u16string text);

    std::optional<DelimitedItem> Next();
    // A text, quoted or not.
    std::optional<std::u16string> NextText();
    // "#TRUE#" or "#FALSE#".
    std::optional<bool> NextBoolean();
    // A whole number within [lowest, highest]; an empty item reads as 0 (and must lie there).
    std::optional<long> NextNumber(long lowest, long highest);
    // As NextNumber, but an empty item reads as empty: the outer optional is the read error.
    std::optional<std::optional<long>> NextNumberOrEmpty(long lowest, long highest);

    bool AtEnd() const;
    // Nothing but blanks and line ends is left.
    bool RestIsBlank() const;
    // Where the next item starts, counted in characters of the text.
    std::size_t Position() const { return position_; }

private:
    std::u16string text_;
    std::size_t position_ = 0;
    bool lineHasMoreItems_ = false; // the last item ended at a comma
};

// Builds a file line by line in UTF-8 with CR LF line ends.
class DelimitedWriter
{
public:
    // One line of items, each already formed by the Item helpers below.
    void WriteLine(std::initializer_list<std::string_view> items);
    const std::string& Bytes() const { return bytes_; }

    static std::string TextItem(std::u16string_view text);
    static std::string BooleanItem(bool value);
    static std::string NumberItem(long value);

private:
    std::string bytes_;
};

} // namespace drill
