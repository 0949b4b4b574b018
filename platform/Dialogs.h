// Message boxes, common dialogs and help calls. Each goes through here so that tests can
// script the next answer and record what was shown: with scripting on, nothing ever blocks.
#pragma once

#include <QFont>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace platform
{

// Runs a dialog modally, as a nested loop that a shut-down can leave (the dialog is rejected,
// with any box it opened itself); while a shut-down is pending it does not open, and a dialog
// that one left counts as rejected whatever it answered.
int RunModalDialog(QDialog& dialog);

enum class MessageButtons
{
    Ok,
    YesNoCancel,
};

enum class MessageIcon
{
    None,
    Exclamation,
    Information,
};

enum class MessageAnswer
{
    Ok,
    Yes,
    No,
    Cancel,
};

struct ShownMessage
{
    std::u16string text;
    std::u16string title;
    MessageButtons buttons;
    MessageIcon icon;
    const QWidget* owner = nullptr; // the window the box stands over
};

// While it lives, message boxes stand over this window instead of the active one: a splash
// that stays on top hands itself in, so that what the start-up says is not hidden under it.
class ScopedMessageOwner
{
public:
    explicit ScopedMessageOwner(QWidget& owner);
    ~ScopedMessageOwner();
    ScopedMessageOwner(const ScopedMessageOwner&) = delete;
    ScopedMessageOwner& operator=(const ScopedMessageOwner&) = delete;

private:
    QWidget* previous_;
};

// The title of the program's message boxes (the conjugator's AppTitle, "Memorel" in the drill).
void SetApplicationTitle(const std::u16string& title);
const std::u16string& ApplicationTitle();

// Shows a modal message box; returns the button the user chose. While a shut-down is pending
// nothing is shown, and the answer is OK, or Cancel for a question.
MessageAnswer MessageBox(const std::u16string& text, const std::u16string& title,
                         MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// The font dialog: starts from name and size; on OK they hold the user's choice.
bool ChooseFont(std::u16string& name, double& size);
// The font the dialog opens on: the installed family that the name is drawn with.
QFont FontDialogStart(const std::u16string& name, double size);

// The colour dialog, colours as 0xBBGGRR.
bool ChooseColor(std::uint32_t& color);

// Help calls: the contents, the keyword search, or one topic by number.
enum class HelpCommand
{
    Contents,
    Search,
    Topic,
};

struct HelpCall
{
    std::filesystem::path file;
    HelpCommand command;
    int topic;
};

// Opens the help file with the desktop's viewer when it exists; otherwise says which file and
// topic are missing. Never ends the program.
void ShowHelp(const std::filesystem::path& file, HelpCommand command, int topic = 0);

// Scripting for tests. While scripting is on, a dialog with no scripted answer takes its
// default (OK, Cancel, or "not accepted") at once.
namespace script
{

void SetScripted(bool on);
bool IsScripted();

void NextMessageAnswer(MessageAnswer answer);
struct FontAnswer
{
    bool accepted;
    std::u16string name;
    double size;
};
void NextFontAnswer(FontAnswer answer);
void NextColorAnswer(bool accepted, std::uint32_t color);
void NextPrinterSetupAnswer(bool accepted);
// Whether the desktop has a viewer for an existing help file (it has, until a test says not).
void SetHelpViewerAvailable(bool available);
// An accepted answer that also chooses: a printer by name, or (with no name) a PDF file, and a
// paper by the name its destination gives it; empty fields keep what the printer has.
struct PrinterSetupAnswer
{
    bool accepted;
    std::u16string printerName;
    std::filesystem::path pdfFile;
    std::u16string paperName;
};
void NextPrinterSetupAnswer(PrinterSetupAnswer answer);

// Runs as each message box is shown under scripting, before it is answered, so that a test can
// look at the windows as the user would see them behind the box. Reset removes it.
void WhenMessageShown(std::function<void(const ShownMessage&)> observer);

// What was shown, oldest first.
std::vector<ShownMessage>& Messages();
std::vector<HelpCall>& HelpCalls();

// Clears every queue and record.
void Reset();

} // namespace script

} // namespace platform
