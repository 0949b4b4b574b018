// The saving window and the save it runs.
#include "drill/Form8.h"

#include "common/FormPlacement.h"
#include "common/ProgramIcon.h"
#include "drill/DrillFiles.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace drill
{

Form8::Form8(const platform::Form& owner, CardSetSaveJob job)
    : platform::Form(owner.window()), owner_(owner), job_(std::move(job)), Timer1(this)
{
    setObjectName(QStringLiteral("Form8"));
    // A fixed box without caption or close box: it goes away by itself once the set is written.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(platform::TwipsToPixelsX(3936), platform::TwipsToPixelsY(1452));
    setCursor(Qt::WaitCursor);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(common::ProgramIcon(common::Program::Memorel, platform::TwipsToPixelsX(480)));
    platform::PlaceTwips(Image1, 240, 240, 480, 480);

    Label1 = new QLabel(QStringLiteral("Saving Memorel Data..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 18));
    Label1->setWordWrap(true);
    platform::PlaceTwips(Label1, 900, 180, 2900, 720);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    platform::PlaceTwips(ProgressBar1, 0, 1452 - 300, 3936, 300);

    Timer1.SetInterval(1);
    Timer1.onTimer = [this] { WriteCardSet(); };
}

void Form8::OnLoad()
{
    common::CenterAndKeepFormOnScreen(*this, &owner_);
    Timer1.SetEnabled(true);
}

bool Form8::OnQueryUnload()
{
    unloading_ = true;
    if (!written_)
        WriteCardSet();
    return true;
}

void Form8::WriteCardSet()
{
    // Once per showing, even when a yield inside lets the timer fire again.
    Timer1.SetEnabled(false);
    if (written_ || writing_)
        return;
    writing_ = true;
    const WriteProgress progress = [this](int percent) { ShowProgress(percent); };
    result_ = job_ ? job_(progress) : SaveCurrentCardSet(progress);
    writing_ = false;
    written_ = true;
    if (!unloading_ && IsLoaded())
        Unload();
}

void Form8::ShowProgress(int percent)
{
    ProgressBar1->setValue(std::clamp(percent, 0, 100));
    platform::YieldToEventLoop();
}

namespace
{

// After a save of the set that was at `wanted`: where it went instead, or that it went nowhere.
void TellSaveResult(CardSetSaveResult result, const std::u16string& wanted, const std::u16string& wantedTitle)
{
    if (result == CardSetSaveResult::SavedToDefault)
        platform::MessageBox(u"Memorel could not save the card set as " + wanted + u", so it was saved as " +
                                 DefaultCardSetPath() + u" instead.",
                             u"Memorel", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    else if (result == CardSetSaveResult::Failed)
        platform::MessageBox(u"Memorel could not save the card set " + wantedTitle +
                                 u", not even as default.mrl. The card set on disk is as it was "
                                 u"last saved.",
                             u"Memorel", platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

} // namespace

CardSetSaveResult SaveCurrentCardSet(const WriteProgress& progress)
{
    const std::u16string wanted = CardSet.CardSetPath;
    const std::u16string wantedTitle = CardSet.CardSetTitle;
    const CardSetSaveResult result = WriteCardSet(progress);
    TellSaveResult(result, wanted, wantedTitle);
    return result;
}

CardSetSaveResult SaveAndLoadCardSet(const std::u16string& path, const WriteProgress& progress)
{
    const std::u16string wanted = CardSet.CardSetPath;
    const std::u16string wantedTitle = CardSet.CardSetTitle;
    const CardSetSaveResult result = LoadAnotherCardSet(path, progress);
    TellSaveResult(result, wanted, wantedTitle);
    return result;
}

CardSetSaveResult SaveCardSetWithProgress(const platform::Form& owner, CardSetSaveJob job)
{
    Form8 saving(owner, std::move(job));
    saving.ShowModal();
    // A scripted modal unloads the window at once, and the unload runs the write; a window that
    // a shut-down kept from showing (or left) writes here, so the set is saved all the same.
    saving.WriteCardSet();
    return saving.Result();
}

} // namespace drill
