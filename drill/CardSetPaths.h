// The file dialogs' filter for card sets and the check of a chosen path, shared by the card
// window and the card-set editor.
#pragma once

#include <string>
#include <string_view>

namespace drill
{

// The filter of the open and save dialogs.
inline constexpr std::u16string_view CardSetFilter = u"Memorel Files(*.mrl)|*.mrl|All Files(*.*)|*.*";

// A chosen path the card-set files can hold: one without a line break (the options file keeps
// the path on one line). Otherwise tells the user and returns false.
bool AcceptCardSetPath(const std::u16string& path);

} // namespace drill
