// The card-set record, its built-in default, and the "*.mrl" reader and writer with the
// statistics section.
#include "drill/CardSetFile.h"

#include "common/ProgramFiles.h"
#include "drill/DrillFiles.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

namespace drill
{

CardSetRecord CardSet;

namespace
{

// Set when SetDefaultCardSet made the built-in set current without reading "default.mrl": a
// save must then not replace a "default.mrl" on disk unseen. Cleared once the record comes
// from a file or has been saved.
bool BuiltInSetNotYetSaved = false;

// The file whose statistics section the last read did not take in whole: a save must not
// replace it unseen. Empty when there is none; cleared once that file has been replaced.
std::u16string ReadInPartPath;

constexpr int DefaultCardSetTenses[] = {1, 2, 3, 4, 5, 6, 8, 9, 16};
constexpr int ParticiplePresentTense = 8;
constexpr int DefaultSaveAttempts = 3;
constexpr int MostKeptFiles = 10000;
constexpr std::size_t LongestFileName = 255;

// How a tense of the set is counted: one line for the participe présent, and for the 16th
// tense of a set of all 16; else six lines, one per person.
struct StatLines
{
    int tenseSlot;
    int firstPerson;
    int lastPerson;
};

StatLines StatLinesFor(const CardSetRecord& set, int tenseIndex)
{
    const int tense = set.GroupTenses[tenseIndex];
    if (tense == ParticiplePresentTense)
        return {ParticiplePresentTense, 6, 6};
    if (tenseIndex == DrillTenseCount)
        return {DrillTenseCount, 6, 6};
    return {tense, 1, 6};
}

// The counts the record's arrays can back; a record built by hand with short arrays is written
// as far as it goes.
int UsableVerbCount(const CardSetRecord& set)
{
    return std::clamp(set.GroupVerbCount, 0, static_cast<int>(set.GroupVerbs.size()) - 1);
}

int UsableTenseCount(const CardSetRecord& set)
{
    return std::clamp(static_cast<int>(set.GroupTenseCount), 0, static_cast<int>(set.GroupTenses.size()) - 1);
}

std::u16string FileNameOf(std::u16string_view path)
{
    const std::size_t slash = path.find_last_of(u"/\\");
    return std::u16string(slash == path.npos ? path : path.substr(slash + 1));
}

bool IsPlainFileName(std::u16string_view name)
{
    return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == name.npos;
}

bool FileExists(const std::u16string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(PathFromText(path), error);
}

// A path from another system (or a moved folder) is looked up by its file name in the data
// folder before the set falls back to the default.
void FindMovedCardSet()
{
    if (FileExists(CardSet.CardSetPath) || !IsPlainFileName(CardSet.CardSetTitle))
        return;
    const std::u16string nearby = TextFromPath(DataFolder / PathFromText(CardSet.CardSetTitle));
    if (FileExists(nearby))
        CardSet.CardSetPath = nearby;
}

// Lines 1 to 6 and the tense and verb lines, into a record of their own, so that a bad file
// changes nothing of the current one.
std::optional<CardSetRecord> ReadCardSetHeader(DelimitedReader& reader)
{
    CardSetRecord set;
    const auto total = reader.NextNumberOrEmpty(0, INT_MAX);
    const auto definitions = reader.NextBoolean();
    const auto tenses = reader.NextBoolean();
    const auto direction = reader.NextBoolean();
    const auto verbCount = reader.NextNumber(0, lexicon::VerbCount);
    const auto tenseCount = reader.NextNumber(0, DrillTenseCount);
    if (!total || !definitions || !tenses || !direction || !verbCount || !tenseCount)
        return std::nullopt;
    set.SessionCardTotal = *total;
    set.AskDefinitions = *definitions;
    set.AskTenses = *tenses;
    set.RandomDirection = *direction ? -1 : 0;
    set.GroupVerbCount = static_cast<int>(*verbCount);
    set.GroupTenseCount = static_cast<std::int16_t>(*tenseCount);

    set.GroupTenses.assign(static_cast<std::size_t>(set.GroupTenseCount) + 1, 0);
    for (int t = 1; t <= set.GroupTenseCount; ++t)
    {
        const auto tense = reader.NextNumber(1, DrillTenseCount);
        if (!tense)
            return std::nullopt;
        set.GroupTenses[t] = static_cast<std::int16_t>(*tense);
    }
    set.GroupVerbs.assign(static_cast<std::size_t>(set.GroupVerbCount) + 1, 0);
    for (int i = 1; i <= set.GroupVerbCount; ++i)
    {
        const auto verb = reader.NextNumber(1, lexicon::VerbCount);
        if (!verb)
            return std::nullopt;
        set.GroupVerbs[i] = static_cast<std::int16_t>(*verb);
    }
    return set;
}

// "<name>-kept-N<extension>" beside the file, "default-kept-3.mrl" for "default.mrl"; the name
// is cut short, at the start of a character, where it would pass the usual length limit.
std::filesystem::path KeptName(const std::filesystem::path& file, int n)
{
    std::string stem = file.stem().native();
    const std::string tail = "-kept-" + std::to_string(n) + file.extension().native();
    const std::size_t room = LongestFileName > tail.size() ? LongestFileName - tail.size() : 0;
    if (stem.size() > room)
    {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut;
        stem.resize(cut);
    }
    return file.parent_path() / (stem + tail);
}

// The first N whose kept name nothing has, looked up name by name (a folder of mode 0300 cannot
// be listed).
int FirstFreeKeptNumber(const std::filesystem::path& file)
{
    std::error_code error;
    int n = 1;
    while (n < MostKeptFiles &&
           std::filesystem::exists(std::filesystem::symlink_status(KeptName(file, n), error)))
        ++n;
    return n;
}

// Writes the bytes under the first free kept name of `file`, claiming the name so that a file
// that took it meanwhile is never replaced; nothing when no copy could be made.
std::optional<std::filesystem::path>
KeepCopy(const std::filesystem::path& file, std::string_view bytes,
         std::optional<std::filesystem::perms> permissions = std::nullopt)
{
    for (int n = 1; n < MostKeptFiles; ++n)
    {
        const std::filesystem::path kept = KeptName(file, n);
        const common::NewFileResult made = common::CreateFileSafely(kept, bytes, permissions);
        if (common::Saved(made))
            return kept;
        if (made != common::NewFileResult::NameTaken)
            return std::nullopt;
    }
    return std::nullopt;
}

// Keeps what `file` holds (for a symbolic link, its target, which the save writes through) under
// the first free kept name beside it before a save replaces it. The kept file is a second name
// of the same file, so nothing is read: a file of any size, or one this user may not read, is
// kept all the same; only where the file system has no such names are the bytes copied. No copy
// is needed when there is no file, when the save would refuse to replace it (anything but a
// regular file, or a read-only one), or when it holds the bytes about to be written or those of
// the newest kept file (the one numbered just below the first free number: the last one made,
// unless some were removed); a file that cannot be read is never the same. Returns the kept
// name, or an empty path when there was nothing to keep; nothing when the file could not be
// kept, and the save must not go on.
std::optional<std::filesystem::path> KeepFileAside(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
        return std::filesystem::path();
    const std::filesystem::file_status target = std::filesystem::status(file, error);
    using std::filesystem::perms;
    if (!std::filesystem::is_regular_file(target) ||
        (target.permissions() & (perms::owner_write | perms::group_write | perms::others_write)) ==
            perms::none)
        return std::filesystem::path();

    const int firstFree = FirstFreeKeptNumber(file);
    const std::optional<std::string> old = ReadDrillFile(file);
    if (old && (*old == bytes || (firstFree > 1 && ReadDrillFile(KeptName(file, firstFree - 1)) == old)))
        return std::filesystem::path();

    for (int n = firstFree; n < MostKeptFiles; ++n)
    {
        const std::filesystem::path kept = KeptName(file, n);
        const common::NewFileResult linked = common::LinkFileSafely(file, kept);
        if (common::Saved(linked))
            return kept;
        if (linked != common::NewFileResult::NameTaken)
            break;
    }
    if (!old)
        return std::nullopt;
    return KeepCopy(file, *old, target.permissions());
}

// Saves the bytes over a card-set file, trying up to `attempts` times. When keepOld, what the
// file held is first kept aside (KeepFileAside), and the kept name goes again should every try
// fail, since the file is then as it was. A file that follows one kept aside holds another set,
// which the program must be able to read back: it gets the old file's permissions and its
// owner's read and write.
bool ReplaceCardSetFile(const std::filesystem::path& file, std::string_view bytes, bool keepOld, int attempts)
{
    const std::optional<std::filesystem::path> kept =
        keepOld ? KeepFileAside(file, bytes) : std::filesystem::path();
    if (!kept)
        return false;
    std::optional<std::filesystem::perms> permissions;
    std::error_code error;
    if (!kept->empty())
        permissions = std::filesystem::status(*kept, error).permissions() |
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    for (int attempt = 1; attempt <= attempts; ++attempt)
        if (SaveDrillFile(file, bytes, permissions))
            return true;
    if (!kept->empty())
        std::filesystem::remove(*kept, error);
    return false;
}

// Whether the file at `path` is one whose statistics the last read did not take in whole.
bool WasReadInPart(const std::u16string& path)
{
    return !ReadInPartPath.empty() && SameCardSetFile(path, ReadInPartPath);
}

// Saves the bytes to the set's own file at `path`, first keeping that file aside when its
// statistics were not read whole.
bool SaveToOwnFile(const std::u16string& path, std::string_view bytes)
{
    const bool readInPart = WasReadInPart(path);
    if (!ReplaceCardSetFile(PathFromText(path), bytes, readInPart, 1))
        return false;
    if (readInPart)
        ReadInPartPath.clear();
    return true;
}

// Writes the set to "default.mrl" a bounded number of times, first keeping the file there aside
// when keepOld or when its statistics were not read whole.
bool SaveToDefaultFile(bool keepOld, std::string_view bytes)
{
    const std::u16string path = DefaultCardSetPath();
    const bool readInPart = WasReadInPart(path);
    EnsureDataFolder();
    if (!ReplaceCardSetFile(PathFromText(path), bytes, keepOld || readInPart, DefaultSaveAttempts))
        return false;
    if (readInPart)
        ReadInPartPath.clear();
    return true;
}

} // namespace

void SetDefaultCardSet()
{
    CardSet.GroupVerbs.assign(static_cast<std::size_t>(std::max<int>(lexicon::VerbCount, 0)) + 1, 0);
    int count = 0;
    for (int verb = 1; verb <= lexicon::VerbCount; verb += 100)
        CardSet.GroupVerbs[++count] = static_cast<std::int16_t>(verb);
    CardSet.GroupVerbCount = count;

    CardSet.GroupTenses.assign(DrillTenseCount + 1, 0);
    int t = 0;
    for (int tense : DefaultCardSetTenses)
        CardSet.GroupTenses[++t] = static_cast<std::int16_t>(tense);
    CardSet.GroupTenseCount = static_cast<std::int16_t>(t);

    CardSet.AskDefinitions = true;
    CardSet.AskTenses = true;
    CardSet.RandomDirection = 0;
    CardSet.CardSetPath = DefaultCardSetPath();
    CardSet.CardSetTitle = std::u16string(DefaultCardSetTitle);
    BuiltInSetNotYetSaved = true;
}

bool LoadCardSet()
{
    FindMovedCardSet();
    const std::optional<std::string> bytes = ReadDrillFile(PathFromText(CardSet.CardSetPath));
    if (!bytes)
    {
        SetDefaultCardSet();
        return false;
    }
    return ReadCardSetText(*bytes);
}

bool ReadCardSetText(std::string_view bytes)
{
    DelimitedReader reader(DecodeDrillText(bytes));
    std::optional<CardSetRecord> set = ReadCardSetHeader(reader);
    if (!set)
    {
        SetDefaultCardSet();
        return false;
    }
    set->CardSetPath = std::move(CardSet.CardSetPath);
    set->CardSetTitle = std::move(CardSet.CardSetTitle);
    CardSet = *std::move(set);
    BuiltInSetNotYetSaved = false;
    ReadInPartPath = ReadCardSetStats(reader) ? u"" : CardSet.CardSetPath;
    return true;
}

bool ReadCardSetStats(DelimitedReader& reader)
{
    const int verbCount = UsableVerbCount(CardSet);
    const int tenseCount = UsableTenseCount(CardSet);
    for (int i = 1; i <= verbCount; ++i)
        for (int t = 1; t <= tenseCount; ++t)
        {
            const StatLines lines = StatLinesFor(CardSet, t);
            for (int person = lines.firstPerson; person <= lines.lastPerson; ++person)
            {
                // A section that ends early (a file written without statistics) is read whole.
                if (reader.RestIsBlank())
                    return true;
                const auto right = reader.NextNumberOrEmpty(-32768, 32767);
                const auto inARow = reader.NextNumberOrEmpty(-32768, 32767);
                const auto wrong = reader.NextNumberOrEmpty(-32768, 32767);
                if (!right || !inARow || !wrong)
                    return false;
                const int verb = CardSet.GroupVerbs[i];
                SetStat(verb, lines.tenseSlot, person, RightAnswers,
                        static_cast<std::int16_t>(right->value_or(0)));
                SetStat(verb, lines.tenseSlot, person, RightInARow,
                        static_cast<std::int16_t>(inARow->value_or(0)));
                SetStat(verb, lines.tenseSlot, person, WrongAnswers,
                        static_cast<std::int16_t>(wrong->value_or(0)));
            }
        }
    return reader.RestIsBlank();
}

std::string WriteCardSetStats(const WriteProgress& progress)
{
    DelimitedWriter out;
    const int verbCount = UsableVerbCount(CardSet);
    const int tenseCount = UsableTenseCount(CardSet);
    if (progress)
        progress(0);
    for (int i = 1; i <= verbCount; ++i)
    {
        const int verb = CardSet.GroupVerbs[i];
        for (int t = 1; t <= tenseCount; ++t)
        {
            const StatLines lines = StatLinesFor(CardSet, t);
            for (int person = lines.firstPerson; person <= lines.lastPerson; ++person)
                out.WriteLine(
                    {DelimitedWriter::NumberItem(GetStat(verb, lines.tenseSlot, person, RightAnswers)),
                     DelimitedWriter::NumberItem(GetStat(verb, lines.tenseSlot, person, RightInARow)),
                     DelimitedWriter::NumberItem(GetStat(verb, lines.tenseSlot, person, WrongAnswers))});
        }
        if (progress)
            progress(100 * i / verbCount);
    }
    return out.Bytes();
}

std::string CardSetFileText(const WriteProgress& progress)
{
    DelimitedWriter out;
    const int verbCount = UsableVerbCount(CardSet);
    const int tenseCount = UsableTenseCount(CardSet);
    out.WriteLine({CardSet.SessionCardTotal ? DelimitedWriter::NumberItem(*CardSet.SessionCardTotal) : ""});
    out.WriteLine({DelimitedWriter::BooleanItem(CardSet.AskDefinitions)});
    out.WriteLine({DelimitedWriter::BooleanItem(CardSet.AskTenses)});
    out.WriteLine({DelimitedWriter::BooleanItem(CardSet.RandomDirection != 0)});
    out.WriteLine({DelimitedWriter::NumberItem(verbCount)});
    out.WriteLine({DelimitedWriter::NumberItem(tenseCount)});
    for (int t = 1; t <= tenseCount; ++t)
        out.WriteLine({DelimitedWriter::NumberItem(CardSet.GroupTenses[t])});
    for (int i = 1; i <= verbCount; ++i)
        out.WriteLine({DelimitedWriter::NumberItem(CardSet.GroupVerbs[i])});
    return out.Bytes() + WriteCardSetStats(progress);
}

CardSetSaveResult WriteCardSet(const WriteProgress& progress)
{
    const std::u16string defaultPath = DefaultCardSetPath();
    const bool isDefaultFile = CardSet.CardSetPath == defaultPath;
    const std::string bytes = CardSetFileText(progress);

    if (!isDefaultFile && SaveToOwnFile(CardSet.CardSetPath, bytes))
    {
        BuiltInSetNotYetSaved = false;
        return CardSetSaveResult::Saved;
    }

    // The default file is written when it is the current file, or in place of a file that
    // could not be written; in that case it becomes the current file.
    const bool keepOld = !isDefaultFile || BuiltInSetNotYetSaved;
    const std::u16string oldPath = CardSet.CardSetPath;
    const std::u16string oldTitle = CardSet.CardSetTitle;
    CardSet.CardSetPath = defaultPath;
    CardSet.CardSetTitle = std::u16string(DefaultCardSetTitle);
    if (SaveToDefaultFile(keepOld, bytes))
    {
        BuiltInSetNotYetSaved = false;
        return isDefaultFile ? CardSetSaveResult::Saved : CardSetSaveResult::SavedToDefault;
    }
    // Nothing was written: the set keeps naming its own file, which still holds what was last
    // saved there.
    CardSet.CardSetPath = oldPath;
    CardSet.CardSetTitle = oldTitle;
    return CardSetSaveResult::Failed;
}

bool SameCardSetFile(const std::u16string& first, const std::u16string& second)
{
    if (first == second)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(PathFromText(first), PathFromText(second), error);
}

namespace
{

// What happens to the current set before another is loaded.
CardSetSaveResult SaveBeforeLoading(const std::u16string& path, const WriteProgress& progress)
{
    // The built-in set stands in for a "default.mrl" it has not read: when that very file is
    // to be loaded, the file is loaded as it is on disk, and the built-in set (with the
    // statistics of this run) is kept aside instead of being saved over it.
    std::error_code error;
    const bool defaultFileThere =
        std::filesystem::exists(std::filesystem::symlink_status(PathFromText(DefaultCardSetPath()), error));
    if (!BuiltInSetNotYetSaved || !defaultFileThere || !SameCardSetFile(path, DefaultCardSetPath()))
        return WriteCardSet(progress);
    EnsureDataFolder();
    if (!KeepCopy(PathFromText(DefaultCardSetPath()), CardSetFileText(progress)))
        return CardSetSaveResult::Failed;
    BuiltInSetNotYetSaved = false;
    return CardSetSaveResult::Saved;
}

void LoadCardSetFrom(const std::u16string& path)
{
    CardSet.CardSetPath = path;
    CardSet.CardSetTitle = FileNameOf(path);
    LoadCardSet();
}

} // namespace

CardSetSaveResult LoadAnotherCardSet(const std::u16string& path, const WriteProgress& progress)
{
    const CardSetSaveResult saved = SaveBeforeLoading(path, progress);
    if (saved != CardSetSaveResult::Failed)
        LoadCardSetFrom(path);
    return saved;
}

} // namespace drill
