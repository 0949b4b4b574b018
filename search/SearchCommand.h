// The search command's work between the dialog and the results window: the scan of the chosen
// option over the whole lexicon and the filters that narrow its rows.
#pragma once

#include "search/SearchScans.h"

#include <string>

namespace search
{

// The search options, as the dialog's option buttons number them (there is no option 1).
inline constexpr int InfinitivesOption = 0;
inline constexpr int ConjugationsOption = 2;
inline constexpr int DefinitionsOption = 3;
inline constexpr int ConjugatedLikeOption = 4;

struct SearchRequest
{
    std::u16string FindWhat;
    std::u16string And;
    std::u16string ButNot;
    int Option = InfinitivesOption;
    bool ExactWord = false;
};

enum class SearchOutcome
{
    RowsFound,     // the results window shows the rows (possibly none left by the filter)
    NoMatches,     // "Sorry, no matches were found."
    NoDefinitions, // "Sorry, no definitions were found.  "
    VerbNotFound,  // "Verbs Conjugated Like ..." with a verb that is not in the lexicon
};

// Runs the scan of the request's option with SearchRunning set, puts the search code into
// element 0 of ResultVerbs and runs the filters that the option takes. The first pattern must
// not be empty.
SearchOutcome PerformSearch(const SearchRequest& request, ScanCallbacks& callbacks);

// Whether the option uses the engine's tables, which the main window must draw again after.
inline bool ConjugatesVerbs(int option)
{
    return option == ConjugationsOption;
}

} // namespace search
