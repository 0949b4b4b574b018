// The open and save dialogs, through here so that tests can script the chosen file (or Cancel)
// and see each dialog that was shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform
{

// The filter is written as pairs "description|pattern|...", for example
// "Memorel Files(*.mrl)|*.mrl|All Files(*.*)|*.*"; the first pair is the one shown first. Each
// returns the chosen file's full path, or nothing when the user cancelled. Both show Qt's own
// dialog on every desktop, never one the platform theme brings.
std::optional<std::u16string> OpenFileDialog(const std::u16string& filter, const std::u16string& folder);
// proposed is the file name (or path) shown in the dialog at first; empty shows none. A name
// typed without an extension gets the first pattern's; with alwaysThatExtension, so does any
// name that does not end in it ("sheet.v2" becomes "sheet.v2.pdf"). Either is added before the
// dialog asks whether to replace an existing file, so it asks about the file that is written.
std::optional<std::u16string> SaveFileDialog(const std::u16string& filter, const std::u16string& proposed,
                                             bool alwaysThatExtension = false);

namespace script
{

// While scripting is on (platform::script::SetScripted), the next open or save dialog returns
// this path at once; nothing stands for Cancel, and so does an empty queue.
void NextFileAnswer(std::optional<std::u16string> path);

struct FileDialogCall
{
    bool save;
    std::u16string filter;
    std::u16string proposed; // the folder of an open dialog, the proposed name of a save dialog
};
// The dialogs shown, oldest first.
std::vector<FileDialogCall>& FileDialogs();

// Clears the scripted answers and the record.
void ResetFileDialogs();

} // namespace script

} // namespace platform
