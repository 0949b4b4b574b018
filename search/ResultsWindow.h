// The results window of the verb search: the rows of the last search under a bold header, in
// one, two or three columns, with the patterns highlighted, scroll bars, and a click on a
// verb that opens it in the main window. There is one, reached through ResultsWindow().
#pragma once

#include "platform/Form.h"

#include <QFont>

#include <cstdint>
#include <string_view>

class QAction;
class QMenuBar;

namespace platform
{
class PictureBox;
class ScrollBar;
} // namespace platform

namespace search
{

// True while the results window is loaded.
extern bool ResultsWindowLoaded;

// No more than this height of list is drawn, in twips.
inline constexpr double ListLimit = 32000;

class Form7 : public platform::Form
{
public:
    explicit Form7(QWidget* owner);

    // Draws the rows of the current search code and sets the caption.
    void Form7Load();
    void LoadInfinitives();
    void LoadConjugations();
    void LoadEnglish();
    // Draws one text at the list's position, the patterns' occurrences in their colours, and
    // ends the row.
    void BreakItUp(std::u16string_view text, std::u16string_view first, std::uint32_t firstColor,
                   std::u16string_view second, std::uint32_t secondColor);
    void LayoutResults();
    void FormResize() { LayoutResults(); }
    void Resize() { LayoutResults(); }
    // The click on the list at a place in the list's own twips.
    void OpenResultVerb(double x, double y);

    platform::PictureBox& List() { return *Picture1; }
    platform::PictureBox& Header() { return *Picture2; }
    double ListHeight = 0;
    double ListWidth = 0;
    double ListTop = 0;
    double RowHeight = 0;

protected:
    void OnLoad() override { PrepareResultsWindow(); }
    void OnUnload() override;
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrepareResultsWindow();
    void BuildMenus();
    void ArrangeFrame();
    void ShowResultColours();
    void CloseResultsWindow();
    // The first and "and:" patterns as the search dialog holds them now; "" when it is closed.
    std::u16string FirstPattern() const;
    std::u16string AndPattern() const;
    void SizeList(double width, double height);
    void MoveList(double left, double top);
    // Shows the limit message when the list has passed its height; true when drawing stops.
    bool PastLimit(const std::u16string& message);

    QFont listFont_;
    QFont headerFont_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Picture5 = nullptr;
    QWidget* Picture3 = nullptr;
    QWidget* Picture6 = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    QWidget* Picture8 = nullptr;
    QWidget* Picture4 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    QWidget* FillerPic = nullptr;
    QAction* mnuclose = nullptr;
    QAction* mnucolors = nullptr;
    QAction* mnucontents = nullptr;
    QAction* mnuhelpsearch = nullptr;
    QAction* mnuabout = nullptr;
};

// The window, created hidden on the first call, owned by the conjugator's main window.
Form7& ResultsWindow();
Form7* ExistingResultsWindow();

} // namespace search
