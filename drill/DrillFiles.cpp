// The drill's file helpers: the data folder, bounded reads, safe saves, decoding and the
// delimited line form shared by "memorel.cfg" and the card-set files.
#include "drill/DrillFiles.h"

#include "common/ProgramFiles.h"
#include "common/Utf8Text.h"

#include <system_error>

namespace drill
{

// Locates, reads, writes and parses the drill's data files. Paths are built from DataFolder, a
// shared global that must be set before the default paths are asked for. On the way in, bytes from
// ReadDrillFile go through DecodeDrillText to UTF-16, and a DelimitedReader takes that text apart
// item by item from a moving position. On the way out, a DelimitedWriter gathers finished items
// into CR LF lines, and its Bytes can be handed to SaveDrillFile. EnsureDataFolder has to run
// before a save into a data folder that may not exist yet.
std::filesystem::path DataFolder;

namespace
{

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined keep their C1 code.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

std::filesystem::path DrillDataFolder(const std::filesystem::path& executableFolder)
{
    return common::ProgramDataFolder(executableFolder, "memorel");
}

bool EnsureDataFolder()
{
    std::error_code error;
    std::filesystem::create_directories(DataFolder, error);
    // The folder test alone decides the result, since create_directories also returns false for a
    // folder that is already there. Passing the error code keeps both calls from throwing on
    // file-system errors.
    return std::filesystem::is_directory(DataFolder, error);
}

std::u16string DefaultCardSetPath()
{
    return TextFromPath(DataFolder / PathFromText(DefaultCardSetTitle));
}

std::filesystem::path OptionsFilePath()
{
    return DataFolder / PathFromText(OptionsFileName);
}

std::filesystem::path PathFromText(std::u16string_view text)
{
    return std::filesystem::path(common::EncodeUtf8(text));
}

std::u16string TextFromPath(const std::filesystem::path& path)
{
    return common::DecodeUtf8Lossy(path.native());
}

std::optional<std::string> ReadDrillFile(const std::filesystem::path& path)
{
    return common::ReadRegularFile(path, LargestDrillFileSize);
}

bool SaveDrillFile(const std::filesystem::path& path, std::string_view bytes,
                   std::optional<std::filesystem::perms> permissions)
{
    return common::Saved(common::ReplaceFileSafely(path, bytes, permissions));
}

std::u16string DecodeDrillText(std::string_view bytes)
{
    // The mark is dropped before either decoding is tried, so it never shows up as characters in
    // the first item.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (std::optional<std::u16string> text = common::DecodeUtf8(bytes))
        return *std::move(text);
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
    {
        const auto code = static_cast<unsigned char>(byte);
        // Outside 0x80 to 0x9F, Windows-1252 codes equal their Unicode values, so byte 0xE9
        // becomes U+00E9 directly, while 0x80 takes table entry 0, U+20AC.
        text.push_back(code >= 0x80 && code <= 0x9F ? Windows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

// ---- DelimitedReader ----

DelimitedReader::DelimitedReader(std::u16string text) : text_(std::move(text)) {}

bool DelimitedReader::AtEnd() const
{
    // A comma promises another item even when the text stops there: "a," yields "a" and then an
    // empty item, whereas "a" followed by CR LF yields one item and is at the end.
    return !lineHasMoreItems_ && position_ >= text_.size();
}

// Works on a local position and stores it once the item is complete, so a malformed quoted text
// leaves the reader where it was. The typed readers below, in contrast, have already consumed an
// item that they reject for its type.
std::optional<DelimitedItem> DelimitedReader::Next()
{
    if (AtEnd())
        return std::nullopt;
    const std::size_t size = text_.size();
    std::size_t at = position_;
    while (at < size && IsBlank(text_[at]))
        ++at;

    DelimitedItem item;
    if (at < size && text_[at] == u'"')
    {
        // A quoted text runs to its closing quote, commas and line ends included; a doubled
        // quote stands for one quote.
        item.Quoted = true;
        ++at;
        for (;;)
        {
            if (at >= size)
                return std::nullopt;
            if (text_[at] == u'"')
            {
                // The doubled quote must be tested before the closing one: "a""b" in the file
                // gives a"b, with the scan moving two characters past the pair.
                if (at + 1 < size && text_[at + 1] == u'"')
                {
                    item.Text.push_back(u'"');
                    at += 2;
                    continue;
                }
                ++at;
                break;
            }
            item.Text.push_back(text_[at++]);
        }
        while (at < size && IsBlank(text_[at]))
            ++at;
        if (at < size && text_[at] != u',' && !IsLineEnd(text_[at]))
            return std::nullopt; // something after the closing quote
    }
    else
    {
        const std::size_t start = at;
        while (at < size && text_[at] != u',' && !IsLineEnd(text_[at]))
            ++at;
        std::size_t end = at;
        // Blanks are trimmed at the ends while those inside stay, so an unquoted item of two words
        // keeps its space.
        while (end > start && IsBlank(text_[end - 1]))
            --end;
        item.Text.assign(text_, start, end - start);
    }

    lineHasMoreItems_ = false;
    if (at < size && text_[at] == u',')
    {
        ++at;
        lineHasMoreItems_ = true;
    }
    else if (at < size && text_[at] == u'\r')
    {
        ++at;
        // CR LF is consumed as one line end; leaving the LF behind would make the next call return
        // an extra empty item.
        if (at < size && text_[at] == u'\n')
            ++at;
    }
    else if (at < size && text_[at] == u'\n')
        ++at;
    position_ = at;
    return item;
}

std::optional<std::u16string> DelimitedReader::NextText()
{
    std::optional<DelimitedItem> item = Next();
    if (!item)
        return std::nullopt;
    return std::move(item->Text);
}

std::optional<bool> DelimitedReader::NextBoolean()
{
    const std::optional<DelimitedItem> item = Next();
    if (!item || item->Quoted)
        return std::nullopt;
    if (item->Text == u"#TRUE#")
        return true;
    if (item->Text == u"#FALSE#")
        return false;
    return std::nullopt;
}

std::optional<std::optional<long>> DelimitedReader::NextNumberOrEmpty(long lowest, long highest)
{
    const std::optional<DelimitedItem> item = Next();
    if (!item || item->Quoted)
        return std::nullopt;
    const std::u16string& text = item->Text;
    // An engaged outer optional around an empty inner one says "read, but empty"; nullopt here
    // would report a read error instead.
    if (text.empty())
        return std::optional<long>();

    std::size_t at = 0;
    const bool negative = text[0] == u'-';
    if (negative)
        ++at;
    if (at >= text.size())
        return std::nullopt;
    long long value = 0;
    for (; at < text.size(); ++at)
    {
        const char16_t c = text[at];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // Checked after every digit, so value is at most 10^12 before the next multiplication by
        // ten and cannot overflow a long long, however many digits follow.
        if (value > 1'000'000'000'000LL)
            return std::nullopt; // far outside any range asked for
    }
    if (negative)
        value = -value;
    if (value < lowest || value > highest)
        return std::nullopt;
    return std::optional<long>(static_cast<long>(value));
}

std::optional<long> DelimitedReader::NextNumber(long lowest, long highest)
{
    const std::optional<std::optional<long>> number = NextNumberOrEmpty(lowest, highest);
    if (!number)
        return std::nullopt;
    const long value = number->value_or(0);
    // Repeats the range test for the 0 that replaces an empty item: with a range of 1 to 16, an
    // empty item is refused.
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Looks at the characters alone, so trailing blank lines pass here although AtEnd would still
// report items to read.
bool DelimitedReader::RestIsBlank() const
{
    for (std::size_t at = position_; at < text_.size(); ++at)
        if (!IsBlank(text_[at]) && !IsLineEnd(text_[at]))
            return false;
    return true;
}

// ---- DelimitedWriter ----

void DelimitedWriter::WriteLine(std::initializer_list<std::string_view> items)
{
    bool first = true;
    for (std::string_view item : items)
    {
        if (!first)
            bytes_ += ',';
        bytes_ += item;
        first = false;
    }
    bytes_ += "\r\n";
}

std::string DelimitedWriter::TextItem(std::u16string_view text)
{
    std::string item = "\"";
    // Doubling quotes byte by byte is sound in UTF-8, because no byte of a multi-byte character
    // equals the ASCII quote.
    for (char c : common::EncodeUtf8(text))
    {
        if (c == '"')
            item += '"';
        item += c;
    }
    item += '"';
    return item;
}

std::string DelimitedWriter::BooleanItem(bool value)
{
    return value ? "#TRUE#" : "#FALSE#";
}

std::string DelimitedWriter::NumberItem(long value)
{
    return std::to_string(value);
}

} // namespace drill
