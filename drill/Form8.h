// The saving window Form8: shown modally while the card set and its statistics are written,
// with a progress bar that follows the statistics verb by verb.
#pragma once

#include "drill/CardSetFile.h"
#include "platform/EventLoop.h"
#include "platform/Form.h"

#include <functional>

class QLabel;
class QProgressBar;

namespace drill
{

// The work done while the window is up: by default the save of the current card set.
using CardSetSaveJob = std::function<CardSetSaveResult(const WriteProgress&)>;

class Form8 : public platform::Form
{
public:
    explicit Form8(const platform::Form& owner, CardSetSaveJob job = {});

    // The timer's handler: writes once, then unloads the window.
    void WriteCardSet();
    CardSetSaveResult Result() const { return result_; }

protected:
    void OnLoad() override;
    // However the window is unloaded, the write has run first: the caller goes on only once the
    // set is on disk.
    bool OnQueryUnload() override;

private:
    void ShowProgress(int percent);

    const platform::Form& owner_;
    CardSetSaveJob job_;
    CardSetSaveResult result_ = CardSetSaveResult::Failed;
    bool written_ = false;
    bool writing_ = false;
    bool unloading_ = false; // the write runs from the unload itself

    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    platform::Timer Timer1;
};

// Shows Form8 over the owner until the job (SaveCurrentCardSet when none is given) has run, and
// returns what the job gave. The job runs even when a shut-down keeps the window from showing.
CardSetSaveResult SaveCardSetWithProgress(const platform::Form& owner, CardSetSaveJob job = {});

// The jobs. Each tells the user when a set could not be saved where it lives (and where it was
// saved instead), or not at all.
// WriteCardSet for the current set.
CardSetSaveResult SaveCurrentCardSet(const WriteProgress& progress);
// LoadAnotherCardSet: the current set is saved, then the set at `path` becomes current unless
// that save failed.
CardSetSaveResult SaveAndLoadCardSet(const std::u16string& path, const WriteProgress& progress);

} // namespace drill
