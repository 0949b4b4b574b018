// The accented-letter palette: the caller shows it modally, then inserts InsertedChar.
#pragma once

#include <string>

namespace platform
{
class Form;
}

namespace common
{

// The letter chosen in the palette, "" when it was cancelled.
extern std::u16string InsertedChar;

// Shows the palette modally, centred over the owner; sets InsertedChar.
void ShowInsertChar(const platform::Form& owner);

} // namespace common
