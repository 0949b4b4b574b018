// The drill's card set: the record of what is asked (verbs, tenses, card kinds, session
// length) and its file "*.mrl", which also carries the statistics counters of the set's verbs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill
{

inline constexpr int DrillTenseCount = 16;

struct CardSetRecord
{
    // 1-based; element 0 holds nothing. The vectors may be longer than the counts; only
    // entries 1 to GroupVerbCount and 1 to GroupTenseCount count.
    std::vector<std::int16_t> GroupVerbs{0}; // lexicon verb indexes, in group order
    int GroupVerbCount = 0;
    std::vector<std::int16_t> GroupTenses{0}; // DrillTense numbers 1 to 16
    std::int16_t GroupTenseCount = 0;
    bool AskDefinitions = true;           // English-definition cards are asked
    bool AskTenses = true;                // conjugation cards are asked
    std::int16_t RandomDirection = 0;     // -1: each card's direction drawn at random; 0: French side asked
    std::optional<long> SessionCardTotal; // empty until the Options dialog or a file sets it
    std::u16string CardSetPath;           // full path of the current card-set file
    std::u16string CardSetTitle;          // the file name alone, for captions
};

// The drill's current card set.
extern CardSetRecord CardSet;

// The built-in set: every hundredth lexicon verb from the first (1, 101, ..., 6401), tenses
// 1, 2, 3, 4, 5, 6, 8, 9, 16, both card kinds, fixed direction; the current file becomes
// "default.mrl" in DataFolder. SessionCardTotal is kept. Writes nothing to disk.
void SetDefaultCardSet();

// Reads the file named by CardSet.CardSetPath into the record and its statistics lines into the
// store. When that file does not exist, DataFolder joined with CardSetTitle is tried instead
// (a path remembered from another system), and becomes the current path when it exists.
// A missing, unreadable or bad file (a wrong count, a tense outside 1 to 16, a verb outside 1
// to VerbCount, a count above 16 tenses or above the lexicon, a short file) makes the record
// the default set; the store then keeps what it held. Returns true when the set came from the
// file.
bool LoadCardSet();

// LoadCardSet's reading of a file's bytes, for the current path and title.
bool ReadCardSetText(std::string_view bytes);

// Reads the statistics section that follows the verb lines, for the record's verbs and tenses,
// into the store; stops silently at the first bad or missing line, keeping what it stored.
// Returns whether it took in the whole of what follows the verb lines: false when it stopped at
// a line it could not read, or left more than blank lines after the section. A section that
// ends early at a line's end (a file written without statistics, or cut short) is read whole.
class DelimitedReader;
bool ReadCardSetStats(DelimitedReader& reader);

// The whole file for the record and the store: header, tense and verb lines, then the
// statistics section, which is written whatever KeepStatistics says so that the stored counters
// are never thrown away. progress, when given, is called with 0 before the section and with
// 100 * i / N after verb i, so a window can show progress and yield.
using WriteProgress = std::function<void(int percent)>;
std::string CardSetFileText(const WriteProgress& progress = {});
// The statistics section alone.
std::string WriteCardSetStats(const WriteProgress& progress = {});

enum class CardSetSaveResult
{
    Saved,          // written to CardSetPath
    SavedToDefault, // CardSetPath could not be written; saved to "default.mrl", now current
    Failed,         // not even the default file could be written; nothing on disk changed and
                    // CardSetPath still names the set's own file
};

// Saves the record and the store to CardSet.CardSetPath, safely (a temporary file renamed over
// the old one). When that fails and it is not the default file, the set is saved to
// "default.mrl" in DataFolder instead, which becomes the current file; an existing "default.mrl"
// (for a symbolic link, which the save writes through, its target) is first kept aside as
// "default-kept-N.mrl" (the first free N, never over a file that took the name meanwhile) so
// that it is not lost, unless it holds the very bytes to be written or those of the newest kept
// file. The kept file is the old file under a second name, so a file that cannot be read, or
// one too large for the reader, is kept too. A file whose statistics the last read did not take
// in whole is kept aside the same way, as "<name>-kept-N.mrl" beside it, before it is replaced.
// A "default.mrl" that is not a regular file is never replaced. The default file is tried a few
// times, never without end. A file that was replaced counts as saved, also when the sync of its
// folder then reported a failed write.
CardSetSaveResult WriteCardSet(const WriteProgress& progress = {});

// The two paths name one file: the same text, or two names of one existing file.
bool SameCardSetFile(const std::u16string& first, const std::u16string& second);

// Another set becomes current. The current set is saved first, as at closing; but when it is
// the built-in set standing in for a "default.mrl" it never read and that file is the one to
// load, it is kept aside as "default-kept-N.mrl" instead, so that the file is loaded as it is on
// disk. Then the set at `path` is loaded (LoadCardSet, with its fall-back to the default set).
// Returns what the save of the old set gave; when it Failed the new set is not loaded, so the
// caller can tell the user before anything is lost.
CardSetSaveResult LoadAnotherCardSet(const std::u16string& path, const WriteProgress& progress = {});

} // namespace drill
