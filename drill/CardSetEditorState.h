// The card-set editor's state, kept between its openings and shared with the card-set options
// dialog it opens and the card window that opens it: its flags and the tenses chosen.
#pragma once

#include <array>
#include <cstdint>

namespace drill
{

extern bool CardSetOptionsSeen; // the card-set options were shown since the editor opened
extern bool GroupModified;      // the group or the card-set options may have changed since the last save
extern bool CardSetSaved;       // a set was saved (or the group changed and Close was chosen)
extern bool CardSetReplaced;    // another set was loaded in the editor since it opened
// The chosen DrillTense numbers as the card-set options show them: entries 1 to 16, -1 chosen.
extern std::array<std::int16_t, 17> TenseSelected;

} // namespace drill
