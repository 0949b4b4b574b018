// Message boxes, common dialogs and help calls, with their scripted answers.
#include "platform/Dialogs.h"

#include "platform/CommandButton.h"
#include "platform/EventLoop.h"
#include "platform/OldFonts.h"
#include "platform/PrinterSetup.h"
#include "platform/Text.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QUrl>

#include <optional>
#include <utility>

namespace platform
{

namespace
{

// Shows message boxes, the font, colour and printer dialogs, and help files, or answers for them
// from queues when Scripted is on. Each scripted call takes the next answer from the queue of its
// own kind, and an empty queue counts as a cancel, or as OK for a box with only that button. Real
// dialogs all run through RunModalDialog, which makes them answer Cancel once a shut-down is
// pending. Messages and help calls are recorded in both modes. The state is shared by the whole
// program, so script::Reset has to clear it between scripted runs.
bool Scripted = false;
std::deque<MessageAnswer> MessageAnswers;
std::deque<script::FontAnswer> FontAnswers;
std::deque<std::pair<bool, std::uint32_t>> ColorAnswers;
std::deque<script::PrinterSetupAnswer> PrinterSetupAnswers;
bool ScriptedHelpViewer = true;
std::vector<ShownMessage> ShownMessages;
std::function<void(const ShownMessage&)> MessageObserver;
std::vector<HelpCall> HelpCallsMade;
std::u16string ApplicationTitleText;

template <typename T>
std::optional<T> TakeNext(std::deque<T>& queue)
{
    // An empty queue gives nullopt, which callers can tell from a queued answer that says no.
    if (queue.empty())
        return std::nullopt;
    T next = queue.front();
    queue.pop_front();
    return next;
}

// The window set by the innermost ScopedMessageOwner; while it is null, message boxes belong to
// the active window.
QWidget* MessageOwner = nullptr;

QWidget* ActiveWindow()
{
    return QApplication::activeWindow();
}

// The phrase has to fit before "cannot be shown" in both of ShowHelp's messages; for topic 12 it
// is "topic 12".
std::u16string HelpCommandText(HelpCommand command, int topic)
{
    switch (command)
    {
    case HelpCommand::Contents:
        return u"the contents";
    case HelpCommand::Search:
        return u"the keyword search";
    case HelpCommand::Topic:
        break;
    }
    return u"topic " + FromQString(QString::number(topic));
}

// Ends the dialog's loop as Cancel would. A dialog rejected while it was still being shown, before
// its loop began, runs that loop hidden, and Qt ends a dialog's loop only by hiding the dialog:
// such a dialog is marked visible again, without the dialog's own showing (which would open it
// on the screen, or its native twin), so that rejecting it hides it and ends the loop.
void LeaveDialog(QDialog& dialog)
{
    if (dialog.isHidden())
    {
        dialog.setAttribute(Qt::WA_DontShowOnScreen);
        dialog.QWidget::setVisible(true);
    }
    dialog.reject();
}

} // namespace

int RunModalDialog(QDialog& dialog)
{
    if (ShutDownPending())
        return QDialog::Rejected;
    LeaveEnterToTheWindow();
    int answer = QDialog::Rejected;
    {
        const NestedLoop nested([&dialog] { LeaveDialog(dialog); });
        answer = dialog.exec();
    }
    // Left for a shut-down, the dialog answers Cancel, whatever was pressed in it afterwards (a
    // question of its own answered Yes, an OK on its way).
    return ShutDownPending() ? static_cast<int>(QDialog::Rejected) : answer;
}

// Owners nest: each object keeps the one before it and puts it back, so they must be destroyed in
// reverse order. The widget must outlive the object, since only its address is kept.
ScopedMessageOwner::ScopedMessageOwner(QWidget& owner) : previous_(MessageOwner)
{
    MessageOwner = &owner;
}

ScopedMessageOwner::~ScopedMessageOwner()
{
    MessageOwner = previous_;
}

void SetApplicationTitle(const std::u16string& title)
{
    ApplicationTitleText = title;
}

const std::u16string& ApplicationTitle()
{
    return ApplicationTitleText;
}

MessageAnswer MessageBox(const std::u16string& text, const std::u16string& title, MessageButtons buttons,
                         MessageIcon icon)
{
    // The answer when no button decides: Ok for a box with only that button, otherwise Cancel, so
    // that an unanswered question never counts as Yes or No.
    const MessageAnswer fallback = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    if (ShutDownPending())
        return fallback;
    QWidget* const owner = MessageOwner != nullptr ? MessageOwner : ActiveWindow();
    // Recorded before any answer is known, and after the shut-down test, so a message suppressed
    // by a shut-down is not listed.
    ShownMessages.push_back({text, title, buttons, icon, owner});
    // The observer runs before the answer is taken, so it can still queue the answer to this very
    // message. The reference it gets is good only until the list next changes, so it should copy
    // what it wants to keep.
    if (Scripted && MessageObserver)
        MessageObserver(ShownMessages.back());
    if (Scripted)
        return TakeNext(MessageAnswers).value_or(fallback);

    QMessageBox box(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                    : icon == MessageIcon::Information ? QMessageBox::Information
                                                       : QMessageBox::NoIcon,
                    ToQString(title), ToQString(text), QMessageBox::NoButton, owner);
    // Over a window that stays on top, the box must stay on top too, or it opens beneath.
    if (owner != nullptr && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (buttons == MessageButtons::Ok)
        box.setStandardButtons(QMessageBox::Ok);
    else
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A shut-down returns QDialog::Rejected, which is none of these button values, so it reaches
    // the default and gives the fallback.
    switch (RunModalDialog(box))
    {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    default:
        return fallback;
    }
}

QFont FontDialogStart(const std::u16string& name, double size)
{
    // The family actually drawn: an old name with no font of its own ("MS Sans Serif") is shown
    // as the look-alike it is mapped to.
    QFont start = OldFont(ToQString(name), size);
    start.setFamily(QFontInfo(start).family());
    return start;
}

// Name and size are both input and output: they supply the dialog's starting font and are written
// only on acceptance, so after false the caller still has its old font.
bool ChooseFont(std::u16string& name, double& size)
{
    if (Scripted)
    {
        const auto answer = TakeNext(FontAnswers);
        if (!answer || !answer->accepted)
            return false;
        name = answer->name;
        size = answer->size;
        return true;
    }
    QFontDialog dialog(FontDialogStart(name, size), ActiveWindow());
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    name = FromQString(chosen.family());
    size = chosen.pointSizeF();
    return true;
}

bool ChooseColor(std::uint32_t& color)
{
    if (Scripted)
    {
        const auto answer = TakeNext(ColorAnswers);
        if (!answer || !answer->first)
            return false;
        color = answer->second;
        return true;
    }
    // Red is in the lowest byte, then green, then blue: 0xFF8000 means red 0, green 128 and blue
    // 255. The result below is packed in the same order.
    const QColor initial(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    QColorDialog dialog(initial, ActiveWindow());
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return false;
    color = static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
            (static_cast<std::uint32_t>(chosen.blue()) << 16);
    return true;
}

bool ShowPrinterSetup(const PaperFits& fits)
{
    if (Scripted)
    {
        const auto answer = TakeNext(PrinterSetupAnswers);
        if (!answer || !answer->accepted)
            return false;
        // A scripted acceptance applies its choice before returning, as the real dialog does
        // below, so in both cases true means the choice has been applied.
        ApplyPrinterChoice({answer->printerName, answer->pdfFile, answer->paperName});
        return true;
    }
    PrinterSetupDialog dialog(ActiveWindow(), fits);
    if (RunModalDialog(dialog) != QDialog::Accepted)
        return false;
    dialog.ApplyChoice();
    return true;
}

void ShowHelp(const std::filesystem::path& file, HelpCommand command, int topic)
{
    // Recorded before the file is looked for, so a call for a missing help file is listed too.
    HelpCallsMade.push_back({file, command, topic});
    const std::u16string shownFile = FromQString(QString::fromStdString(file.string()));
    // With an error code the test does not throw; a path that cannot be examined counts as not
    // found.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
    {
        // This goes through MessageBox, so in a scripted run the message is recorded and uses up a
        // queued message answer.
        MessageBox(u"The help file " + shownFile + u" was not found, so " + HelpCommandText(command, topic) +
                       u" cannot be shown.",
                   ApplicationTitleText, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    // A desktop with no viewer for the file says so here, instead of doing nothing.
    const bool opened = Scripted ? ScriptedHelpViewer
                                 : QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    if (!opened)
        MessageBox(u"The help file " + shownFile + u" could not be opened (no program to view it is installed), so " +
                       HelpCommandText(command, topic) + u" cannot be shown.",
                   ApplicationTitleText, MessageButtons::Ok, MessageIcon::Exclamation);
}

namespace script
{

void SetScripted(bool on)
{
    // Only the mode changes; answers already queued and messages already recorded stay.
    Scripted = on;
}

bool IsScripted()
{
    return Scripted;
}

void NextMessageAnswer(MessageAnswer answer)
{
    MessageAnswers.push_back(answer);
}

void NextFontAnswer(FontAnswer answer)
{
    FontAnswers.push_back(std::move(answer));
}

void NextColorAnswer(bool accepted, std::uint32_t color)
{
    ColorAnswers.push_back({accepted, color});
}

void NextPrinterSetupAnswer(bool accepted)
{
    // An acceptance queued this way has empty printer, file and paper names, and these are what
    // ApplyPrinterChoice receives.
    PrinterSetupAnswers.push_back({accepted, {}, {}, {}});
}

void NextPrinterSetupAnswer(PrinterSetupAnswer answer)
{
    PrinterSetupAnswers.push_back(std::move(answer));
}

std::vector<ShownMessage>& Messages()
{
    // The list itself is returned, not a copy, so a caller can empty it between two steps and sees
    // later messages through the same reference.
    return ShownMessages;
}

std::vector<HelpCall>& HelpCalls()
{
    return HelpCallsMade;
}

void SetHelpViewerAvailable(bool available)
{
    ScriptedHelpViewer = available;
}

void WhenMessageShown(std::function<void(const ShownMessage&)> observer)
{
    // Replaces the observer set before; an empty function turns observing off. It is called only
    // in scripted mode.
    MessageObserver = std::move(observer);
}

void Reset()
{
    // Returns the answers, records, observer and viewer setting to their starting state. The
    // scripted mode itself, the message owner and the application title are left as they are.
    ScriptedHelpViewer = true;
    MessageObserver = nullptr;
    MessageAnswers.clear();
    FontAnswers.clear();
    ColorAnswers.clear();
    PrinterSetupAnswers.clear();
    ShownMessages.clear();
    HelpCallsMade.clear();
}

} // namespace script

} // namespace platform
