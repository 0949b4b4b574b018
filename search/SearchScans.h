// The five passes over the lexicon, one per search option, each filling the result arrays
// from the first pattern; and the pronoun and heading of a matched form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace search
{

// What the two long scans (conjugations, definitions) ask of the window that runs them. The
// defaults do nothing and never stop, for a scan without a window.
class ScanCallbacks
{
public:
    virtual ~ScanCallbacks() = default;
    // Shows the progress panel at 0; the scan starts after this returns.
    virtual void StartLongScan() {}
    // Before every tenth verb: shows the percentage, lets other work run, and answers true
    // when the scan is to stop (the user cancelled, or the program is ending).
    virtual bool ShouldStop(int percent)
    {
        (void)percent;
        return false;
    }
    // Hides the panel again, after a cancel too.
    virtual void EndLongScan() {}
    // Lets other work run once.
    virtual void Yield() {}
};

// Infinitives that contain the pattern; ResultVerbs (element 0 is cleared).
void SearchInfinitives(std::u16string_view pattern);
// Infinitives, past participles and simple forms that contain the pattern; verbs of models
// 29 and 32 in both spellings. Rows found before a stop remain the result.
void SearchConjugations(std::u16string_view pattern, ScanCallbacks& callbacks);
// As SearchConjugations with whole-form equality, a model pre-filter and no callbacks.
void SearchConjExact(std::u16string_view pattern);
// Plain and pronominal definitions that contain the pattern; DefinitionVerbs, DefinitionTexts
// and DefinitionUses, and ResultVerbs = (element 0 kept, found).
void SearchEnglish(std::u16string_view pattern, ScanCallbacks& callbacks);
// Every verb of the model of the verb whose infinitive is the pattern; false when no
// infinitive is the pattern (the result is then "nothing found").
bool SearchConjLike(std::u16string_view pattern);

// The shown form of slot j of the verb just conjugated: its subject pronoun before it
// ("j'" where the pronoun elides), written back into SimpleForms(j); slot 43 gets none, and a
// slot outside 1 to 43 gives "".
const std::u16string& AddSearchSubs(int slot, std::int16_t verb);

// The TenseNames id of a slot's heading: slots 1 to 43 by tense, 44 the past participle; 0
// for any other slot.
std::uint8_t HeadingOfSlot(int slot);
// The heading text of a slot; "" for a slot that has none.
const std::u16string& getconj(int slot);

} // namespace search
