// Message boxes, common dialogs and help calls, with their scripted answers.
#include "platform/Dialogs.h"

#include "platform/Text.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include <optional>

namespace platform
{

namespace
{

bool Scripted = false;
std::deque<MessageAnswer> MessageAnswers;
std::deque<script::FontAnswer> FontAnswers;
std::deque<std::pair<bool, std::uint32_t>> ColorAnswers;
std::deque<bool> PrinterSetupAnswers;
std::vector<ShownMessage> ShownMessages;
std::vector<HelpCall> HelpCallsMade;
std::u16string ApplicationTitleText;

template <typename T>
std::optional<T> TakeNext(std::deque<T>& queue)
{
    if (queue.empty())
        return std::nullopt;
    T next = queue.front();
    queue.pop_front();
    return next;
}

QWidget* ActiveWindow()
{
    return QApplication::activeWindow();
}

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

} // namespace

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
    ShownMessages.push_back({text, title, buttons, icon});
    const MessageAnswer fallback = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    if (Scripted)
        return TakeNext(MessageAnswers).value_or(fallback);

    QMessageBox box(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                    : icon == MessageIcon::Information ? QMessageBox::Information
                                                       : QMessageBox::NoIcon,
                    ToQString(title), ToQString(text), QMessageBox::NoButton, ActiveWindow());
    if (buttons == MessageButtons::Ok)
        box.setStandardButtons(QMessageBox::Ok);
    else
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    switch (box.exec())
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
    bool accepted = false;
    QFont initial(ToQString(name));
    initial.setPointSizeF(size);
    const QFont chosen = QFontDialog::getFont(&accepted, initial, ActiveWindow());
    if (!accepted)
        return false;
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
    const QColor initial(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    const QColor chosen = QColorDialog::getColor(initial, ActiveWindow());
    if (!chosen.isValid())
        return false;
    color = static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
            (static_cast<std::uint32_t>(chosen.blue()) << 16);
    return true;
}

bool ShowPrinterSetup()
{
    if (Scripted)
        return TakeNext(PrinterSetupAnswers).value_or(false);
    QPrinter printer;
    QPrintDialog dialog(&printer, ActiveWindow());
    return dialog.exec() == QDialog::Accepted;
}

void ShowHelp(const std::filesystem::path& file, HelpCommand command, int topic)
{
    HelpCallsMade.push_back({file, command, topic});
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
    {
        if (!Scripted)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        return;
    }
    MessageBox(u"The help file " + FromQString(QString::fromStdString(file.string())) +
                   u" was not found, so " + HelpCommandText(command, topic) + u" cannot be shown.",
               ApplicationTitleText, MessageButtons::Ok, MessageIcon::Exclamation);
}

namespace script
{

void SetScripted(bool on)
{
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
    PrinterSetupAnswers.push_back(accepted);
}

std::vector<ShownMessage>& Messages()
{
    return ShownMessages;
}

std::vector<HelpCall>& HelpCalls()
{
    return HelpCallsMade;
}

void Reset()
{
    MessageAnswers.clear();
    FontAnswers.clear();
    ColorAnswers.clear();
    PrinterSetupAnswers.clear();
    ShownMessages.clear();
    HelpCallsMade.clear();
}

} // namespace script

} // namespace platform
