// Helpers for the search tests: the loaded lexicon and strings, verbs by infinitive, and the
// rows of the last conjugation search as plain triples.
#pragma once

#include "common/ResourceStrings.h"
#include "lexicon/VerbLexicon.h"
#include "search/SearchResults.h"

#include "support/LexiconTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace searchtest
{

using lexicontest::Utf8;

inline void EnsureSearchReady()
{
    lexicontest::EnsureLexiconLoaded();
    common::LoadResourceStrings(common::Program::Vorlane);
}

inline std::int16_t FindVerb(std::u16string_view infinitive)
{
    EnsureSearchReady();
    for (int i = 1; i <= lexicon::VerbCount; ++i)
        if (lexicon::Infinitives[i] == infinitive)
            return static_cast<std::int16_t>(i);
    return 0;
}

struct Row
{
    std::int16_t verb;
    std::u16string form;
    std::u16string tense;
    friend bool operator==(const Row&, const Row&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "(" << Utf8(lexicon::InfinitiveOf(row.verb)) << ", " << Utf8(row.form) << ", "
               << Utf8(row.tense) << ")";
}

// The conjugation rows of one verb, or of every verb when verb is 0.
inline std::vector<Row> ConjugationRowsOf(std::int16_t verb = 0)
{
    std::vector<Row> rows;
    for (std::size_t row = 1; row <= search::ResultRowCount(); ++row)
        if (verb == 0 || search::ResultVerbs[row] == verb)
            rows.push_back({search::ResultVerbs[row], std::u16string(search::ResultForm(row)),
                            search::ResultTense(row)});
    return rows;
}

} // namespace searchtest
