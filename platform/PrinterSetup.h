// The program's printer and its set-up dialog: choose an installed printer or a PDF file, and
// the paper. The dialog only chooses; it prints nothing.
#pragma once

#include "platform/Dialogs.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace platform
{

// The one printer of the program, on first use the system's default printer, or a PDF printer
// with no file when none is installed. Never destroyed.
QPrinter& ProgramPrinter();

// What the set-up dialog chooses. An empty printer name means the PDF file; a paper name that
// is not one of PaperNames() keeps the paper.
struct PrinterChoice
{
    std::u16string PrinterName;
    std::filesystem::path PdfFile;
    std::u16string PaperName;
};

// The papers the dialog offers where the page fits on them: "Letter", "A4", "Legal", "A5",
// "Executive".
const std::vector<std::u16string>& PaperNames();

// Gives the printer the choice. A choice of no printer and no file changes nothing.
void ApplyPrinterChoice(QPrinter& printer, const PrinterChoice& choice);

// The dialog: a list of the installed printers followed by "PDF file", the file's name with a
// "Browse..." button, the paper (only those the page fits on, with the printer's margins), and
// "OK" and "Cancel".
class PrinterSetupDialog : public QDialog
{
public:
    PrinterSetupDialog(QPrinter& printer, QWidget* owner, const PaperFitTest& fits = {});

    // The choice the dialog's controls hold.
    PrinterChoice Choice() const;

private:
    void UpdateFileRow();
    void BrowseForFile();

    QComboBox* destination_;
    QLineEdit* file_;
    QPushButton* browse_;
    QComboBox* paper_;
    QPushButton* ok_;
};

} // namespace platform
