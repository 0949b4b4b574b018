// The card-set options Form4 ("Card Set Options"): which kinds of card a set asks, whether each
// card's direction is drawn at random, and which of the sixteen tenses it asks.
#pragma once

#include "drill/CheckBoxPair.h"
#include "platform/Form.h"

#include <array>
#include <memory>

namespace platform
{
class CommandButton;
class Label;
} // namespace platform

namespace drill
{

class Form4 : public platform::Form
{
public:
    explicit Form4(const platform::Form& editor);
    ~Form4() override;

    // OK: stores the card kinds in the current card set and the tense marks in the editor; with
    // Verb Tenses on and no tense marked it refuses with a message and stays open.
    void ApplyCardSetOptions();

    CheckBoxPair& Pair(int number) { return *Check[number]; }
    // Box i (0 to 15) chooses DrillTense i + 1.
    QCheckBox& TenseBox(int index) { return *Check4[index]; }

protected:
    void OnLoad() override { PrepareCardSetOptions(); }
    void mousePressEvent(QMouseEvent* event) override;

private:
    void PrepareCardSetOptions();
    void loadlabels();
    void temps(bool enabled);

    const platform::Form& editor_;
    std::array<std::unique_ptr<CheckBoxPair>, 4> Check; // Check[1] .. Check[3]
    std::array<HelpCheckBox*, 16> Check4{};
    std::array<platform::Label*, 16> Label7{};
    platform::Label* Label6 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command2 = nullptr;
};

} // namespace drill
