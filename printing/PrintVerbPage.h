// Printing the current verb's sheet on the printer or into the preview, and the main window's
// print commands.
#pragma once

#include <string_view>

class QRectF;
class QSizeF;

namespace printing
{

class PreviewTargetSurface;

// The one message of a printer failure.
inline constexpr std::u16string_view PrinterErrorMessage =
    u"There has been an error with the printer.  Please check that you have a printer driver installed "
    u"and selected.";

// The preview window's page picture while the preview is open; nullptr otherwise.
void SetPreviewPagePicture(PreviewTargetSurface* picture);

// Draws the sheet on the target OutputToPrinter chooses when it is called: the printer, or the
// open preview's page picture (nothing once the preview has closed). On a printer the sheet must
// fit the printer's paper, and the job is named after the sheet. Any failure, a job the printer
// does not accept too, stops the sheet with the one printer message; a printer job begun is then
// dropped.
void PrintVerbPage();

// Whether the sheet fits a paper (its size and printable area in inches), with its line pitch as
// it is measured now and its widest texts as the program's printer measures them.
bool SheetFitsPrinterPaper(const QSizeF& paper, const QRectF& printable);

// The printer set-up, offering only the chosen destination's papers that the sheet fits on, each
// with its own printable area. False when the user cancelled.
bool ShowSheetPrinterSetup();

// True while a verb search scans: printing and the preview wait until it is done.
bool PrintingBlocked();

// The main window's "&Print Verb" command and print button.
void PrintCurrentVerb();
// The main window's "Print Pre&view" command: the preview window, modally.
void OpenPrintPreview();

} // namespace printing
