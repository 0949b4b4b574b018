// The Options dialog Form2 ("Memorel Options"): eight Yes/No rows for how cards are chosen,
// answered and counted, the session length and the retiring limit, and the status bar.
#pragma once

#include "drill/CheckBoxPair.h"
#include "platform/Form.h"

#include <array>
#include <memory>
#include <optional>

namespace platform
{
class ComboBox;
class CommandButton;
class Label;
} // namespace platform

namespace drill
{

class CardWindowLink;

// The whole number a session-length or limit list holds: the integer part of its number, which
// must lie in 1 to 32767; nothing for any other text.
std::optional<long> ListNumber(const QString& text);

class Form2 : public platform::Form
{
public:
    explicit Form2(CardWindowLink& cardWindow);
    ~Form2() override;

    // OK: stores the dialog's values and closes it; a list holding no usable number is refused
    // with a message and the dialog stays open, nothing stored.
    void ApplyOptions();

    CheckBoxPair& Pair(int number) { return *Check[number]; }

protected:
    void OnLoad() override { PrepareOptionsDialog(); }

private:
    void PrepareOptionsDialog();
    void ApplyDependentRules(int pair);

    CardWindowLink& cardWindow_;
    // Check[1] .. Check[9]; Check[3] does not exist.
    std::array<std::unique_ptr<CheckBoxPair>, 10> Check;
    std::array<platform::Label*, 12> Label{}; // Label3 .. Label11, as the rows name them
    platform::ComboBox* Combo1 = nullptr;
    platform::ComboBox* Combo3 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CommandButton* Command3 = nullptr;
};

} // namespace drill
