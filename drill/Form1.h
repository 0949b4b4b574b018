// Memorel's card window Form1: the front and the back of the card, the main button, the Yes/No
// grading question, the status bar and the menus. The drill's core decides what the card shows
// (drill::CardWindow); this window draws it and hands the user's actions to the core.
#pragma once

#include "drill/CardWindowLink.h"
#include "drill/CardWindowState.h"
#include "platform/Form.h"

#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace platform
{
class CommandButton;
class PictureBox;
} // namespace platform

namespace drill
{

class Form3;

class Form1 : public platform::Form, public CardWindowServices, public CardWindowLink
{
public:
    Form1();
    ~Form1() override;

    // The folder of the program: its help file lives there.
    void SetProgramFolder(const std::filesystem::path& folder) { programFolder_ = folder; }
    // The splash stays loaded, hidden, until the card window closes and unloads it.
    void SetSplash(platform::Form* splash) { splash_ = splash; }
    // What ends the program once the card window has closed; tests put in their own.
    void SetProgramEnder(std::function<void()> ender) { endProgram_ = std::move(ender); }

    // Draws what the core left in CardWindow.
    void ShowCardState() override;
    platform::Form& AsForm() override { return *this; }
    // Once the window shows after the splash: the focus goes to the answer box when the first
    // card has one, so that the learner can type at once, else to the main button.
    void FocusFirstCard();
    // The main button's click: turns the card, shows the next one or starts a session.
    void Command1Click();

    // The menu commands that open other windows.
    void OpenCardSet();
    void OpenCardSetEditor();
    void OpenStatsWindow();
    void InsertCharacterInAnswer();
    void ResetCards();
    void ShowOptions();

    // The editor while it is open (or after it closed, until the next opening); else nullptr.
    Form3* Editor() { return editor_.get(); }

    bool StatusBarVisible() const override;
    void SetStatusBarVisible(bool visible) override;

    // What the core asks of the window.
    void YieldToEventLoop() override;
    void ShowCorrectBox() override;
    void ShowMessage(std::u16string_view text, bool exclamation) override;
    void StatusBarChanged() override;
    bool IsCardWindowVisible() override { return isVisible(); }

protected:
    void OnLoad() override { PrepareCardWindow(); }
    void OnUnload() override { CloseCardWindow(); }
    void OnResize() override { ArrangeFrame(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareCardWindow();
    void CloseCardWindow();
    void BuildControls(QWidget* body);
    void BuildMenus();
    void ArrangeFrame();
    // Hands the answer box's text to the core, which draws it back with the card.
    void TakeTypedAnswer();
    // Runs a core procedure with the answer box's text handed to the core first, then redraws.
    void RunCore(const std::function<void()>& procedure);
    void DrawFront();
    void DrawBack();
    // Moves the focus off a control that the card's state has hidden.
    void KeepFocusOnAShownControl();

    std::filesystem::path programFolder_;
    platform::Form* splash_ = nullptr;
    std::function<void()> endProgram_;
    std::unique_ptr<Form3> editor_;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture3 = nullptr;
    platform::PictureBox* FrontCard = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::PictureBox* BackCard = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* BackCardLabel = nullptr;
    QLineEdit* BackCardText = nullptr;
    platform::CommandButton* Command1 = nullptr;
    QLabel* Label1 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CommandButton* Command3 = nullptr;
    QWidget* Picture1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text4 = nullptr;

    QAction* mnuopen = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnunextcard = nullptr;
    QAction* mnupreviouscard = nullptr;
    QAction* mnuresetcards = nullptr;
    QAction* mnucardoptions = nullptr;
    QAction* mnuchangecards = nullptr;
    QAction* mnustats = nullptr;
    QAction* mnuinsertcharacter = nullptr;
    QAction* mnucontents = nullptr;
    QAction* mnuhelpsearch = nullptr;
    QAction* mnuabout = nullptr;
};

// The one card window.
Form1& CardWindowForm();

} // namespace drill
