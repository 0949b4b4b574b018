// The open and save dialogs and their scripted answers.
#include "platform/FileDialogs.h"

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Text.h"

#include <QApplication>
#include <QFileDialog>

#include <deque>

namespace platform
{

namespace
{

std::deque<std::optional<std::u16string>> FileAnswers;
std::vector<script::FileDialogCall> FileDialogCalls;

// "Memorel Files(*.mrl)|*.mrl|All Files(*.*)|*.*" as Qt writes it:
// "Memorel Files (*.mrl);;All Files (*.*)". The description's own "(...)" is replaced by the
// pattern so that Qt reads the pattern from it.
QString QtFilter(const std::u16string& filter)
{
    const QStringList parts = ToQString(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    {
        QString description = parts[i];
        if (const qsizetype open = description.indexOf(u'('); open > 0)
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + parts[i + 1].split(u';').join(u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

// The extension of the first pattern ("mrl" for "*.mrl"), added to a saved name without one.
QString DefaultSuffix(const std::u16string& filter)
{
    const QStringList parts = ToQString(filter).split(u'|');
    if (parts.size() < 2 || !parts[1].startsWith(QStringLiteral("*.")))
        return QString();
    const QString suffix = parts[1].mid(2);
    return suffix.contains(u'*') || suffix.contains(u';') ? QString() : suffix;
}

std::optional<std::u16string> RunFileDialog(bool save, const std::u16string& filter,
                                            const std::u16string& start)
{
    if (ShutDownPending())
        return std::nullopt;
    FileDialogCalls.push_back({save, filter, start});
    if (script::IsScripted())
    {
        if (FileAnswers.empty())
            return std::nullopt;
        std::optional<std::u16string> answer = std::move(FileAnswers.front());
        FileAnswers.pop_front();
        return answer;
    }
    QFileDialog dialog(QApplication::activeWindow(), QString(), ToQString(start), QtFilter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(DefaultSuffix(filter));
    if (RunModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().front());
}

} // namespace

std::optional<std::u16string> OpenFileDialog(const std::u16string& filter, const std::u16string& folder)
{
    return RunFileDialog(false, filter, folder);
}

std::optional<std::u16string> SaveFileDialog(const std::u16string& filter, const std::u16string& proposed)
{
    return RunFileDialog(true, filter, proposed);
}

namespace script
{

void NextFileAnswer(std::optional<std::u16string> path)
{
    FileAnswers.push_back(std::move(path));
}

std::vector<FileDialogCall>& FileDialogs()
{
    return FileDialogCalls;
}

void ResetFileDialogs()
{
    FileAnswers.clear();
    FileDialogCalls.clear();
}

} // namespace script

} // namespace platform
