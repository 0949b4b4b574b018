// What the card window shows, as plain data that the drill's core procedures set and the
// window draws, and the few services of the window that the core calls while it works.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drill
{

// Where a text printed on the back of the card stands; the window turns this into twips with
// its own font metrics.
enum class BackPrintPlace
{
    UnderAnswerBox,    // the left edge of the answer box, two box heights below its top
    UnderPronounLabel, // the left edge of the pronoun label, two label heights below its top
    Centred,           // centred both ways on the back
    UnderLabel4,       // centred across, one "Test" height below the answer text of Label4
};

struct BackPrint
{
    std::u16string Text;
    bool Red = false;
    bool Bold = false;
    BackPrintPlace Place = BackPrintPlace::Centred;

    friend bool operator==(const BackPrint&, const BackPrint&) = default;
};

// How the answer text of the back (Label4) is placed.
enum class Label4Place
{
    Centred,   // its middle on the middle of the back
    AboveWord, // its middle one "Test" height above the middle, the word printed under it
};

struct CardWindowState
{
    // The main button Command1: "Show Other Side", "Next Card" or "Start".
    std::u16string MainButtonCaption = u"Next Card";
    bool MainButtonEnabled = true;
    bool MainButtonVisible = false;

    // The self-grading question: Label1 "Did you get it right?" with Yes (Command2) and No
    // (Command3).
    bool GradingVisible = false;
    bool GradingEnabled = true;

    // The Cards menu: Next Card is enabled exactly while the history is being reviewed.
    bool NextCardEnabled = false;
    bool PreviousCardEnabled = false;

    // The front: the question (Label2), the word or form printed in blue on the word line,
    // and the masked definition of a reverse definition card (Label3, blue).
    std::u16string Question;
    std::u16string FrontWord;
    std::u16string MaskedDefinition;
    bool MaskedDefinitionVisible = false;

    // The back: the answer text (Label4), the pronoun label, the answer box and what is
    // printed on the picture itself.
    std::u16string AnswerText;
    bool AnswerTextVisible = false;
    Label4Place AnswerTextPlace = Label4Place::Centred;
    std::u16string PronounPrefix;
    bool PronounPrefixVisible = false;
    // The pronoun label has been placed at its fixed margin by a forward conjugation card; until
    // then it stands at its designed left edge, and a reverse definition card's answer box with it.
    bool PronounLabelPlaced = false;
    // The answer box: the window keeps the typed text here before the core checks it.
    std::u16string Answer;
    bool AnswerBoxVisible = false;
    // The answer box sits after the pronoun label (a forward conjugation card) or at the
    // label's left edge (a reverse definition card).
    bool AnswerBoxAfterPrefix = true;
    // Set when a new front wants the caret in the answer box; the window takes it and clears it.
    bool AnswerBoxWantsFocus = false;
    std::vector<BackPrint> BackPrints;

    // The status bar: remaining (Text1), completed (Text2) and accuracy (Text4).
    std::u16string RemainingText;
    std::u16string CompletedText;
    std::u16string AccuracyText;
    bool AccuracyVisible = true;
};

// The card window as the core leaves it; the window reads it after each call it makes.
extern CardWindowState CardWindow;

// What the core needs of the window while a call runs. The card window installs its own; the
// default does nothing, shows nothing and counts the card window as visible.
class CardWindowServices
{
public:
    virtual ~CardWindowServices() = default;
    virtual void YieldToEventLoop() {}
    // The modal "Correct" box; returns when the user has closed it.
    virtual void ShowCorrectBox() {}
    // A message box titled "Memorel" with an OK button, with or without the exclamation icon.
    virtual void ShowMessage(std::u16string_view text, bool exclamation)
    {
        (void)text;
        (void)exclamation;
    }
    // The status texts changed while a card is being chosen; the window may repaint them.
    virtual void StatusBarChanged() {}
    virtual bool IsCardWindowVisible() { return true; }
};

CardWindowServices& Services();
void SetCardWindowServices(CardWindowServices* services); // nullptr restores the default

} // namespace drill
