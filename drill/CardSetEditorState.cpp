// The card-set editor's state.
#include "drill/CardSetEditorState.h"

namespace drill
{

bool CardSetOptionsSeen = false;
bool GroupModified = false;
bool CardSetSaved = false;
bool CardSetReplaced = false;
std::array<std::int16_t, 17> TenseSelected{};

} // namespace drill
