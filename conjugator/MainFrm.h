// The conjugator's main window: the tool strip with the print, search, pronominal and choice
// buttons, the English definition and the verb box, the tense tables below it (on four tabs or
// on one full-screen grid), and the menus. There is one, reached through MainWindow().
#pragma once

#include "common/ConjugatorWindow.h"
#include "platform/Form.h"

#include <QFont>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace platform
{
class ComboBox;
class PictureBox;
class RibbonButton;
class ScrollBar;
class TabStrip;
} // namespace platform

namespace conjugator
{

class MainFrm : public platform::Form, public common::ConjugatorWindow
{
public:
    MainFrm();
    ~MainFrm() override;

    // The verb list: entry k (from 0) is lexicon verb k + 1.
    void LoadCombo();
    // The English definition of the current verb in its current use.
    void GetEnglish();
    platform::ComboBox& Combo1() { return *Combo1_; }

    // The tense display: conjugates and draws the current verb in the current mode, and sets
    // the caption.
    void loadtext();
    std::int16_t getformwidth();
    double getformheight();
    void tabresize();
    void FullResize();
    void NewFont();
    void tabit() { ShowTabbedScreen(); }
    void fullit() { ShowFullScreen(); }
    void ShowTabbedScreen();
    void ShowFullScreen();

    // The folder the program runs from; the preferences file is written to
    // PreferencesFolder(programFolder) when the window closes. The program's folder by default.
    void SetProgramFolder(const std::filesystem::path& programFolder) { programFolder_ = programFolder; }

    // The hidden surface that measures text for the printed sheet.
    platform::PictureBox& Picture3() { return *Picture3_; }

    // What the search and print windows reach of the main window.
    platform::Form& Window() override { return *this; }
    void HideWithOwnedWindows() override;
    void ShowWithOwnedWindows() override;
    void OpenVerb(std::int16_t verb, int pronominal) override;
    void RedrawCurrentVerb() override;
    void EnablePrintCommands(bool enabled) override;
    platform::PictureBox& MeasuringSurface() override { return *Picture3_; }
    QPixmap PrintButtonPicture(int side) const override;

protected:
    void OnLoad() override { PrepareMainWindow(); }
    bool OnQueryUnload() override;
    void OnUnload() override { CloseMainWindow(); }
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class EngineButtons;

    void BuildToolStrip(QWidget* body);
    void BuildTenseDisplay(QWidget* body);
    void BuildMenus();
    void ArrangeFrame();
    // The search windows go with the main window when it is minimised or hidden, and come back
    // as they were.
    void HideOwnedWindows();
    void ShowOwnedWindows();

    // Handlers of the window and its controls.
    void PrepareMainWindow();
    void ResizeMainWindow();
    void CloseMainWindow();
    void SelectListedVerb();
    void MatchTypedVerb();
    void ShowEnglishDefinition();
    void InsertCharacterInVerbBox();
    void ChooseTableFont();
    void ChoosePrinter();
    void ToggleSavePreferences();
    void TogglePronominal();
    void ChooseFirstAlternative(bool down);
    void ChooseSecondAlternative(bool down);
    void ApplyPronominalOverride();
    // The search commands: the dialog and the results of the last search.
    void WireSearchCommands();
    void OpenSearchWindow();
    void OpenResultsWindow();
    void SelectTab();
    void ScrollTabVertically(int tab);
    void ScrollTabHorizontally(int tab);
    void ScrollFullHorizontally();
    void ScrollFullVertically();

    // Drawing helpers of loadtext.
    QFont TableFont(bool bold = false) const;
    void DrawTab(int tab, std::int16_t columnWidth, double rowPitch, double halfLine);
    void DrawFullGrid(std::int16_t columnWidth, double rowPitch, double halfLine);
    void SetCaption();
    // The tab strip's client area, in twips of the area below the menu bar.
    struct TabClientArea
    {
        double Left, Top, Width, Height;
    };
    TabClientArea TabStripClientArea() const;
    // The tab strip with its page, in twips of the area below the menu bar.
    void PlaceTabStrip(double left, double top, double width, double height);
    QRect TabStripArea() const;

    std::filesystem::path programFolder_;
    std::unique_ptr<EngineButtons> engineButtons_;
    // The column width of the last loadtext; a different width lays the tables out again.
    std::optional<std::int16_t> LastColumnWidth;
    // The results window was showing when the main window was minimised or hidden: restoring
    // or showing it again shows the results too.
    bool resultsHiddenWithMain_ = false;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr; // everything below the menu bar, placed in twips

    std::array<QWidget*, 4> Picture1{}; // edges above and below the tool strip
    QWidget* Picture2 = nullptr;        // the tool strip
    platform::RibbonButton* SSRibbon1 = nullptr;
    platform::RibbonButton* SSRibbon2 = nullptr;
    platform::RibbonButton* SSRibbon3 = nullptr;
    platform::RibbonButton* SSRibbon4 = nullptr;
    platform::RibbonButton* SSRibbon5 = nullptr;
    // The hidden pictures a, e, ca, il, i, y, ie, oi, by conjugation::ChoicePicture.
    std::array<QLabel*, 9> ChoiceImages{};
    QPlainTextEdit* EnglishTextBox = nullptr;
    platform::ComboBox* Combo1_ = nullptr;

    platform::TabStrip* TabStrip1 = nullptr;
    std::array<QWidget*, 4> TabHolderPic{};
    std::array<platform::PictureBox*, 4> TabContainerPic{};
    std::array<platform::ScrollBar*, 4> TabVScroll{};
    std::array<platform::ScrollBar*, 4> TabHScroll{};
    std::array<QWidget*, 4> FillerPic{};
    platform::PictureBox* FullContainer = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll2 = nullptr;
    QPushButton* FullFiller = nullptr;
    QLabel* Label2 = nullptr;
    platform::PictureBox* Picture3_ = nullptr;

    QAction* mnuprintverb = nullptr;
    QAction* mnuprintpreview = nullptr;
    QAction* mnuprintersetup = nullptr;
    QAction* mnuexit = nullptr;
    QAction* mnuenglishdefinition = nullptr;
    QAction* mnusearchresults = nullptr;
    QAction* mnuverbsearch = nullptr;
    QAction* mnucharacter = nullptr;
    QAction* mnufonts = nullptr;
    QAction* mnufullscreen = nullptr;
    QAction* mnutabbedscreen = nullptr;
    QAction* mnuoverride = nullptr;
    QAction* mnusavepreferences = nullptr;
    QAction* mnuhelpcontents = nullptr;
    QAction* mnuhelpsearch = nullptr;
    QAction* mnuabout = nullptr;
};

// The main window, created hidden and unloaded on the first call.
MainFrm& MainWindow();

} // namespace conjugator
