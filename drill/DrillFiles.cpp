// The drill's file helpers: the data folder, bounded reads, safe saves, decoding and the
// delimited line form shared by "memorel.cfg" and the card-set files.
#include "drill/DrillFiles.h"

#include "common/Utf8Text.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace drill
{

std::filesystem::path DataFolder;

namespace
{

bool IsWritableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a save must replace: the end of a chain of symbolic links, so the link stays.
std::filesystem::path SaveTarget(const std::filesystem::path& path)
{
    std::filesystem::path target = path;
    std::error_code error;
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(target, error); ++hops)
    {
        const std::filesystem::path link = std::filesystem::read_symlink(target, error);
        if (error)
            break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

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
    if (IsWritableFolder(executableFolder))
        return executableFolder;

    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && std::filesystem::path(configHome).is_absolute())
        return std::filesystem::path(configHome) / "memorel";

    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0')
        home = variable;
    else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        home = user->pw_dir;
    if (!home.empty())
        return std::filesystem::path(home) / ".config" / "memorel";

    // Nowhere better to go: saving there fails and the defaults apply next time.
    return executableFolder;
}

bool EnsureDataFolder()
{
    std::error_code error;
    std::filesystem::create_directories(DataFolder, error);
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info
    {
    };
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) <= LargestDrillFileSize)
    {
        std::string text;
        char buffer[65536];
        bool failed = false;
        while (text.size() <= LargestDrillFileSize)
        {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
            {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            text.append(buffer, static_cast<std::size_t>(got));
        }
        if (!failed && text.size() <= LargestDrillFileSize)
            bytes = std::move(text);
    }
    ::close(fd);
    return bytes;
}

bool SaveDrillFile(const std::filesystem::path& path, std::string_view bytes)
{
    const std::filesystem::path target = SaveTarget(path);
    if (target.filename().empty())
        return false;

    // A read-only file is the user's wish to keep it as it is, for root as well.
    struct stat old
    {
    };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0))
        return false;

    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    const std::filesystem::path temporary =
        folder / ("." + target.filename().string() + "." + std::to_string(::getpid()) + ".tmp");

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST)
    {
        // Left behind by an earlier run with the same process id that did not finish.
        ::unlink(temporary.c_str());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return false;
    if (exists)
        ::fchmod(fd, old.st_mode & 07777);

    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::u16string DecodeDrillText(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    if (std::optional<std::u16string> text = common::DecodeUtf8(bytes))
        return *std::move(text);
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
    {
        const auto code = static_cast<unsigned char>(byte);
        text.push_back(code >= 0x80 && code <= 0x9F ? Windows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

// ---- DelimitedReader ----

DelimitedReader::DelimitedReader(std::u16string text) : text_(std::move(text)) {}

bool DelimitedReader::AtEnd() const
{
    return !lineHasMoreItems_ && position_ >= text_.size();
}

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
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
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
