// The search dialog: the three patterns, the four search options with "Exact Word Search",
// More/Less Detail, the accented-letter palette and help, and the progress panel that stands
// in for the dialog while a long scan runs. There is one, reached through SearchWindow().
#pragma once

#include "platform/Form.h"
#include "search/SearchScans.h"

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QRadioButton;

namespace platform
{
class CommandButton;
class Label;
} // namespace platform

namespace search
{

// Kept while the program runs, not between runs.
extern int SearchOption;                // the last chosen option: 0, 2, 3 or 4
extern int SearchExactWord;             // the last value of "Exact Word Search", 0 or 1
extern bool SearchMoreDetail;           // the "and:" and "But not:" rows are shown
extern std::int16_t SearchWindowLoaded; // -1 while the dialog is loaded

// Help topics of the dialog's controls.
inline constexpr int SearchHelpTopic = 200;

class SearchFrm : public platform::Form, private ScanCallbacks
{
public:
    explicit SearchFrm(QWidget* owner);

    // The search command: Search, or Enter in a pattern box.
    void RunSearch();
    void FormDetail();
    void CancelSearch();
    void InsertCharacterInPattern();
    void GaugeIt(int value);

    // The patterns as the results window highlights them.
    QString FindWhatText() const;
    QString AndText() const;

    // Selects an option by code, as a click does (0, 2, 3 or 4).
    void SelectOption(int index);
    // Sets "Exact Word Search" by code; its click handling runs when the value changes.
    void SetExactWord(bool ticked);

protected:
    void OnLoad() override { PrepareSearchWindow(); }
    void OnUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FitToCaptions();
    void PrepareSearchWindow();
    void ClickOption(int index);
    void ClickCheck1();
    void CloseSearchWindow();
    void ShowSearchResults();
    void MoveBesideMainWindow();

    // The long scans' frame and progress.
    void StartLongScan() override;
    bool ShouldStop(int percent) override;
    void EndLongScan() override;
    void Yield() override;

    int CancelRequested = 0;
    double heightBeforeScan_ = 0;
    double dialogWidth_ = 3816;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Picture4 = nullptr;
    QWidget* Picture5 = nullptr;
    QWidget* Picture1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Frame1 = nullptr;
    std::array<QRadioButton*, 5> Option1{}; // indexes 0, 2, 3, 4; there is no option 1
    QCheckBox* Check1 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CommandButton* Command3 = nullptr;
    platform::CommandButton* Command4 = nullptr;
    QWidget* Picture3 = nullptr;
    platform::Label* Label4 = nullptr;
    QProgressBar* Gauge1 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label6 = nullptr;
    platform::CommandButton* Command5 = nullptr;

    QMenu* mnufile = nullptr;
    QMenu* mnuinsert = nullptr;
    QMenu* mnuhelp = nullptr;
    QAction* mnuclose = nullptr;
    QAction* mnucharacter = nullptr;
    QAction* mnucontents = nullptr;
    QAction* mnuhelpsearch = nullptr;
    QAction* mnuabout = nullptr;
};

// The dialog, created hidden on the first call, owned by the conjugator's main window.
SearchFrm& SearchWindow();
// The dialog when it has been created, else nullptr.
SearchFrm* ExistingSearchWindow();

} // namespace search
