// The program's printer and its set-up dialog: choose an installed printer or a PDF file, and
// the paper. The dialog only chooses; it prints nothing.
#pragma once

#include "platform/PrintDestinations.h"

#include <QDialog>
#include <QLocale>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRectF;
class QSizeF;

namespace platform
{

// Whether the program's page fits a paper: the paper's size and its printable area, from the
// paper's top-left corner, in inches. An empty test lets every paper fit.
using PaperFits = std::function<bool(const QSizeF& paper, const QRectF& printable)>;

// The printer set-up dialog: chooses the program's printer (or a PDF file) and its paper, of the
// papers the page fits on, and prints nothing. False when the user cancelled.
bool ShowPrinterSetup(const PaperFits& fits = {});

// The program's printer, made on first use for the system's default printer: the paper with its
// printable area, the PDF file and the job's title. Every job is made as a PDF document, which
// goes to ProgramPrinterName() or, when that is empty, to the file. Never destroyed.
QPrinter& ProgramPrinter();
// The installed printer the program's jobs go to; empty while they go to the PDF file.
const QString& ProgramPrinterName();
// The program printer's paper as its destination has it: the key it was chosen by, its size and
// its margins. A size given to the program's printer since has no key.
DestinationPaper ProgramPaper();

// Points the program's printer at the system's default printer on that printer's default
// paper; with no default printer, at the PDF file (none named yet) on the system's paper. The
// program's printer starts so when it is made; only tests call this, to start from there again.
void ChooseDefaultPrinter();

// The system's paper when no printer gives one: the paper the papersize file names, "letter" or
// "a4" in any case and with blanks around it, else Letter where the locale measures in US
// inches and A4 elsewhere.
QPageSize SystemPaper(const std::filesystem::path& papersize, QLocale::MeasurementSystem measurement);

// What the set-up dialog chooses. An empty printer name means the PDF file; a paper is named as
// its destination shows it or by its key, and a name the destination does not have keeps the
// paper if the destination has it, else takes the destination's default.
struct PrinterChoice
{
    std::u16string PrinterName;
    std::filesystem::path PdfFile;
    std::u16string PaperName;
};

// Gives the program's printer the choice, looking the paper up by its name. A choice of no
// printer and no file changes nothing.
void ApplyPrinterChoice(const PrinterChoice& choice);

// Whether the page fits the program printer's paper as its printer has the paper now; false
// when the printer lacks the paper or cannot be reached. The PDF file takes every paper.
bool CurrentPaperFits(const PaperFits& fits);

// The dialog over the program's printer: a list of the installed printers followed by
// "PDF file", the file's name with a "Browse..." button, the chosen destination's papers that
// the page fits on, and "OK" and "Cancel". When no paper fits, or the printer cannot be reached,
// it says which, and OK keeps the printer chosen before.
class PrinterSetupDialog : public QDialog
{
public:
    explicit PrinterSetupDialog(QWidget* owner, const PaperFits& fits = {});

    // The choice the dialog's controls hold.
    PrinterChoice Choice() const;
    // Gives the program's printer that choice, on the paper as the dialog has it. With no paper
    // listed it changes nothing.
    void ApplyChoice() const;

private:
    bool ToFile() const;
    // The destination's papers and default, looked at once while the dialog is open; a printer
    // that could not be reached is looked at again when it is chosen again.
    DestinationDescription Described(const QString& printer);
    void FillPapers();
    void UpdateFileRow();
    void BrowseForFile();

    PaperFits fits_;
    std::map<QString, DestinationDescription> described_; // by printer; "" is the PDF file
    std::vector<DestinationPaper> papers_;                // the paper list's entries, in order
    QComboBox* destination_;
    QLineEdit* file_;
    QPushButton* browse_;
    QComboBox* paper_;
    QLabel* paperNote_;
    QPushButton* ok_;
};

} // namespace platform
