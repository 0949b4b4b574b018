// The statistics window Form6 ("Memorel Stats"): the card set's verbs on the left and, for the
// chosen verb, a grid of 87 rows (every tense and person the drill asks) with the right and
// wrong answers, their total, the share right and the current run of right answers.
#pragma once

#include "platform/Form.h"

class QAction;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenuBar;
class QTableWidget;

namespace drill
{

class Form6 : public platform::Form
{
public:
    explicit Form6(platform::Form& cardWindow);
    ~Form6() override;

    // Fills the figures of rows 1 to 87 for a lexicon verb.
    void LoadGrid(int verb);
    // The Clear Stats command: the set's counters to 0, then the grid again.
    void ClearStats();

    // A cell as the grid numbers them: row 0 holds the headings, column 0 the row labels.
    QString TextMatrix(int row, int column) const;

protected:
    void OnLoad() override;
    void OnUnload() override;
    void OnResize() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenus();
    void ShowSelectedVerb();

    platform::Form& cardWindow_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Picture2 = nullptr;
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QTableWidget* Grid1 = nullptr;
};

} // namespace drill
