// Printing the verb sheet: the hourglass, the document on the chosen target, the line pitch
// measured on the main window, the one message when the printer fails, and the printer set-up
// with the papers the sheet fits on.
#include "printing/PrintVerbPage.h"

#include "common/ConjugatorWindow.h"
#include "common/ResourceStrings.h"
#include "conjugation/EngineState.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Form.h"
#include "platform/OldFonts.h"
#include "platform/PrintDestinations.h"
#include "platform/PrinterSetup.h"
#include "platform/Text.h"
#include "printing/OutputDevices.h"
#include "printing/PaperFit.h"
#include "printing/PrintOutput.h"
#include "printing/PrinterFrm.h"
#include "printing/VerbSheet.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRectF>
#include <QSizeF>

namespace printing
{

namespace
{

PreviewTargetSurface* PreviewPagePicture = nullptr;

void SetMainWindowCursor(Qt::CursorShape shape)
{
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        main->Window().setCursor(shape);
}

// The height of the sample text in Arial 10 points on the main window's measuring surface, in
// inches; the screen's font metrics when there is no main window.
double MeasureLinePitch()
{
    const QString sample = platform::ToQString(PitchSample);
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
    {
        platform::PictureBox& surface = main->MeasuringSurface();
        surface.setFont(platform::OldFont(QStringLiteral("Arial"), BodyPoints));
        return surface.TextHeight(sample) / 1440;
    }
    platform::PictureBox scratch(nullptr, QStringLiteral("PitchMeasure"));
    scratch.setFont(platform::OldFont(QStringLiteral("Arial"), BodyPoints));
    return scratch.TextHeight(sample) / 1440;
}

} // namespace

void SetPreviewPagePicture(PreviewTargetSurface* picture)
{
    PreviewPagePicture = picture;
}

void PrintVerbPage()
{
    // The target is the one the caller chose: a zoom typed ahead and run while the event loop
    // turns below must not turn this print into a preview.
    const bool toPrinter = OutputToPrinter;
    SetMainWindowCursor(Qt::WaitCursor);
    platform::YieldToEventLoop();
    // The program was asked to end meanwhile: nothing is sent or drawn. Or the preview was closed
    // meanwhile: there is no page left to draw on, and no printer fault.
    if (platform::StopRequested() || (!toPrinter && PreviewPagePicture == nullptr))
    {
        SetMainWindowCursor(Qt::ArrowCursor);
        return;
    }
    try
    {
        // Whatever the print asks the print service, it asks within one time limit.
        const platform::PrintServiceAction action;
        // The program's printer unless another was made the layer's.
        ProgramPrinterDevice();
        const PrinterTarget& printer = *ThePrinter();
        if (toPrinter)
        {
            // The printer's paper may have been chosen outside the program, as its default: a
            // sheet that does not fit is not printed cut off.
            if (!platform::CurrentPaperFits(SheetFitsPrinterPaper))
                throw PrinterError("the sheet does not fit the printer's paper");
            // The job is named after the sheet, so that the queue and a PDF printer tell it.
            platform::ProgramPrinter().setDocName(
                platform::ToQString(common::AppTitle + u" - " + VerbSheetTitle()));
        }
        OutBeginDoc(toPrinter ? nullptr : PreviewPagePicture, toPrinter, printer.PaperWidthTwips(),
                    printer.PaperHeightTwips());
        DrawVerbSheet(printer.PaperWidthTwips() / 1440, MeasureLinePitch());
        OutEndDoc();
    }
    catch (const PrinterError&)
    {
        OutAbortDoc();
        platform::MessageBox(std::u16string(PrinterErrorMessage), common::AppTitle);
    }
    SetMainWindowCursor(Qt::ArrowCursor);
}

bool SheetFitsPrinterPaper(const QSizeF& paper, const QRectF& printable)
{
    QPrinter& printer = platform::ProgramPrinter();
    const auto width = [&printer](const std::u16string& text, bool bold) {
        const QFontMetricsF metrics(platform::OldFont(QStringLiteral("Arial"), BodyPoints, bold), &printer);
        return metrics.horizontalAdvance(platform::ToQString(text)) / printer.resolution();
    };
    return SheetFitsPaper({paper.width(), paper.height(), printable.left(), printable.top(),
                           printable.width(), printable.height()},
                          MeasureLinePitch(), width);
}

bool ShowSheetPrinterSetup()
{
    return platform::ShowPrinterSetup(SheetFitsPrinterPaper);
}

bool PrintingBlocked()
{
    return conjugation::SearchRunning != 0;
}

void PrintCurrentVerb()
{
    if (PrintingBlocked())
        return;
    OutputToPrinter = true;
    PrintVerbPage();
    SetMainWindowCursor(Qt::ArrowCursor);
}

void OpenPrintPreview()
{
    if (PrintingBlocked())
        return;
    PrinterFrm preview;
    preview.ShowModal();
    SetMainWindowCursor(Qt::ArrowCursor);
}

} // namespace printing
