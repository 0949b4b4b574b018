// The open and save dialogs and their scripted answers.
#include "platform/FileDialogs.h"

#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Text.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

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

// Qt's own file dialog, whatever the platform theme offers instead (GTK's file chooser on a GNOME
// desktop), so that the extension rule below, the replace question and the shut-down's way out of
// every modal loop hold everywhere. Given an extension, it adds it to a chosen name that does not
// end in it, before the dialog's own check for a file to replace.
class ExtensionSaveDialog final : public QFileDialog
{
public:
    ExtensionSaveDialog(QWidget* owner, const QString& start, const QString& filter, const QString& extension)
        : QFileDialog(owner, QString(), start, filter), extension_(extension)
    {
        // The dialog's own widgets take the folder, the name and the filters given above.
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (extension_.isEmpty() || files.size() != 1 || files.front().isEmpty() ||
            QFileInfo(files.front()).isDir() ||
            files.front().endsWith(u'.' + extension_, Qt::CaseInsensitive))
        {
            QFileDialog::accept();
            return;
        }
        // The dialog does not rewrite the name box while that box has the focus.
        QWidget* typing = focusWidget();
        if (typing != nullptr)
            typing->clearFocus();
        selectFile(files.front() + u'.' + extension_);
        QFileDialog::accept();
        if (typing != nullptr && isVisible())
            typing->setFocus();
    }

private:
    QString extension_;
};

std::optional<std::u16string> RunFileDialog(bool save, const std::u16string& filter,
                                            const std::u16string& start, bool alwaysThatExtension = false)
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
    const QString extension = DefaultSuffix(filter);
    ExtensionSaveDialog dialog(QApplication::activeWindow(), ToQString(start), QtFilter(filter),
                               save && alwaysThatExtension ? extension : QString());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(extension);
    if (RunModalDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FromQString(dialog.selectedFiles().front());
}

} // namespace

std::optional<std::u16string> OpenFileDialog(const std::u16string& filter, const std::u16string& folder)
{
    return RunFileDialog(false, filter, folder);
}

std::optional<std::u16string> SaveFileDialog(const std::u16string& filter, const std::u16string& proposed,
                                             bool alwaysThatExtension)
{
    return RunFileDialog(true, filter, proposed, alwaysThatExtension);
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
