// The accented-letter palette: the caller shows it modally, then inserts InsertedChar.
#pragma once

#include "platform/Form.h"

#include <array>
#include <string>

namespace platform
{
class CommandButton;
class Label;
} // namespace platform

namespace common
{

// The letter chosen in the palette, "" when it was cancelled.
extern std::u16string InsertedChar;

// Shows the palette modally, centred over the owner; sets InsertedChar.
void ShowInsertChar(const platform::Form& owner);

// The help topic of the palette's buttons.
inline constexpr int InsertCharHelpTopic = 700;

// The palette: twelve letters on a white pad, Cancel and Help.
class insertchar : public platform::Form
{
public:
    explicit insertchar(const platform::Form& owner);

    // The letter of Label1(index) becomes InsertedChar and the palette closes.
    void PickCharacter(int index);

protected:
    void OnLoad() override { PrepareCharacterPalette(); }

private:
    void PrepareCharacterPalette();

    const platform::Form& owner_;
    QWidget* Picture1;
    std::array<platform::Label*, 13> Label1{}; // index 10 is not used
    platform::Label* Label2;
    platform::CommandButton* Command1;
    platform::CommandButton* Command2;
};

} // namespace common
