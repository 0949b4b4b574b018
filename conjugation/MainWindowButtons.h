// The main window's controls as the engine sees them: the pronominal button, the two choice
// buttons with their pictures, and the Pronominal Override command. Vorlane's main window
// implements this; the search, the drill and tests pass their own.
#pragma once

namespace conjugation
{

enum class ChoiceButton
{
    First,  // SSRibbon4
    Second, // SSRibbon5
};

// The hidden images whose pictures the choice buttons show; None clears the picture.
enum class ChoicePicture
{
    None,
    A,  // avoir
    E,  // être
    Ca, // "ça"
    Il, // "il"
    I,  // first spelling of the -ayer verbs
    Y,  // second spelling of the -ayer verbs
    Ie, // first spelling of asseoir
    Oi, // second spelling of asseoir
};

class MainWindowButtons
{
public:
    virtual ~MainWindowButtons() = default;

    virtual void SetPronominalEnabled(bool enabled) = 0;
    // Setting the value runs the button's click handler before returning.
    virtual void SetPronominalValue(bool down) = 0;
    virtual void SetOverrideEnabled(bool enabled) = 0;

    virtual void SetChoiceEnabled(ChoiceButton button, bool enabled) = 0;
    virtual void SetChoicePicture(ChoiceButton button, ChoicePicture picture) = 0;
    virtual bool IsChoiceDown(ChoiceButton button) = 0;
    // Puts the button down by code. Its click handler stores the choice and redraws, which
    // conjugates the verb again, all before this returns.
    virtual void PressChoice(ChoiceButton button) = 0;
};

// For conjugations with no main window: nothing to show, and the stored choice always counts
// as chosen, so the engine never presses a button.
class NoButtons final : public MainWindowButtons
{
public:
    void SetPronominalEnabled(bool) override {}
    void SetPronominalValue(bool) override {}
    void SetOverrideEnabled(bool) override {}
    void SetChoiceEnabled(ChoiceButton, bool) override {}
    void SetChoicePicture(ChoiceButton, ChoicePicture) override {}
    bool IsChoiceDown(ChoiceButton) override { return true; }
    void PressChoice(ChoiceButton) override {}
};

// The buttons the engine drives; a NoButtons instance until a main window installs its own.
MainWindowButtons& Buttons();
void SetMainWindowButtons(MainWindowButtons* buttons); // nullptr restores NoButtons

// Presses a choice button by code and records the hand-over: the conjugation that pressed it
// stops, and the tables are those of the conjugation the click handler ran.
void PressChoiceButton(ChoiceButton button);
bool TakeHandOver();

} // namespace conjugation
