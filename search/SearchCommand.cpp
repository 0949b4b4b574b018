// The search command's scan and filters.
#include "search/SearchCommand.h"

#include "conjugation/EngineGuards.h"
#include "search/SearchFilters.h"
#include "search/SearchResults.h"

namespace search
{

// Element 0 is written after each scan returns, and stays set even when the outcome is
// NoDefinitions or VerbNotFound.
SearchOutcome PerformSearch(const SearchRequest& request, ScanCallbacks& callbacks)
{
    // Held as a local so that the early returns below end the running state too.
    const conjugation::ScopedSearchRunning running;
    const bool filtered = !request.And.empty() || !request.ButNot.empty();
    switch (request.Option)
    {
    case InfinitivesOption:
        SearchInfinitives(request.FindWhat);
        ResultVerbs[0] = InfinitiveSearch;
        break;
    case ConjugationsOption:
        if (request.ExactWord)
            SearchConjExact(request.FindWhat);
        else
            SearchConjugations(request.FindWhat, callbacks);
        ResultVerbs[0] = ConjugationSearch;
        break;
    case DefinitionsOption:
        SearchEnglish(request.FindWhat, callbacks);
        ResultVerbs.resize(3);
        ResultVerbs[2] = 0;
        ResultVerbs[0] = DefinitionSearch;
        // Both narrowing passes come before the count, so definitions that are all filtered away
        // give NoDefinitions.
        if (filtered)
            ReCheckEnglishSearch(request.And, request.ButNot);
        if (request.ExactWord)
            ExactEnglishSearch(request.FindWhat, request.And);
        if (DefinitionRowCount() == 0)
            return SearchOutcome::NoDefinitions;
        break;
    case ConjugatedLikeOption: {
        const bool found = SearchConjLike(request.FindWhat);
        ResultVerbs[0] = ConjugatedLikeSearch;
        if (!found)
            return SearchOutcome::VerbNotFound;
        break;
    }
    // Option 1, for example, lands here with ResultVerbs untouched.
    default:
        return SearchOutcome::NoMatches;
    }

    // The size test must come first, as element 1 may not exist. A zero there counts as no rows.
    if (ResultVerbs.size() < 2 || ResultVerbs[1] == 0)
        return SearchOutcome::NoMatches;
    // The exact conjugation search and the pattern search take no "and:" / "But not:".
    const bool takesFilter =
        request.Option == InfinitivesOption || (request.Option == ConjugationsOption && !request.ExactWord);
    // This runs after the empty test, so rows all removed here still give RowsFound. With option 2
    // and ExactWord set, a filled And is ignored.
    if (filtered && takesFilter)
        ReCheckSearch(request.And, request.ButNot, request.Option == InfinitivesOption);
    return SearchOutcome::RowsFound;
}

} // namespace search
