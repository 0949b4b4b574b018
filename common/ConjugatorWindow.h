// The conjugator's main window as the windows it opens see it: the search dialog, the results
// window and the print preview open a verb in it, hide and show it, and read its state through
// this, so they never depend on the main window's own header. MainFrm implements it.
#pragma once

#include <cstdint>

class QPixmap;

namespace platform
{
class Form;
class PictureBox;
} // namespace platform

namespace common
{

class ConjugatorWindow
{
public:
    virtual ~ConjugatorWindow() = default;

    // The main window itself: an owner for dialogs and a place to show, hide, move or restore.
    virtual platform::Form& Window() = 0;

    // Hides the main window and, as a minimise does, the search windows it owns.
    virtual void HideWithOwnedWindows() = 0;
    // Shows the main window again and, as a restore does, the owned windows that were showing,
    // above it.
    virtual void ShowWithOwnedWindows() = 0;

    // Selects the lexicon verb in the verb box and conjugates and draws it in the given use (0
    // plain, 1 pronominal), also when the box holds that verb already.
    virtual void OpenVerb(std::int16_t verb, int pronominal) = 0;

    // Conjugates and draws the current verb again in the current use (after a search has used
    // the engine's tables for other verbs).
    virtual void RedrawCurrentVerb() = 0;

    // Enables or disables the print commands (the menu items and the print button), which
    // printing refuses while a search runs.
    virtual void EnablePrintCommands(bool enabled) = 0;

    // The hidden surface that measures text in the table font.
    virtual platform::PictureBox& MeasuringSurface() = 0;

    // The picture of the main window's print button, side × side pixels, for the preview's.
    virtual QPixmap PrintButtonPicture(int side) const = 0;
};

// The main window of the running conjugator; nullptr when there is none (the drill, core tests).
ConjugatorWindow* TheConjugatorWindow();
void SetConjugatorWindow(ConjugatorWindow* window);

} // namespace common
