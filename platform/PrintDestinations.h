// The installed printers as the program sees them: their names, their own papers with the
// printable area of each, their default paper, and the jobs sent to them.
#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace platform
{

// A paper as a printer has it: the key a job names it by, its size (to the point) with the name
// it is shown by, and the margins it cannot print in, in points.
struct DestinationPaper
{
    QString Key;
    QPageSize Size;
    QMarginsF Margins;
};

// A printer as one look at it finds it: its papers, and its default paper (an invalid size when
// it has none). Not reached, and nothing known of it, when the printer is not installed or the
// print service does not answer in time.
struct DestinationDescription
{
    bool Reached = false;
    std::vector<DestinationPaper> Papers;
    DestinationPaper DefaultPaper;
};

// What the printer set-up and the printing ask of the printers. The program's is the system's
// print service; tests put in one of their own.
class PrintDestinations
{
public:
    virtual ~PrintDestinations() = default;

    virtual QStringList PrinterNames() const = 0;
    // The system's default printer; empty when there is none.
    virtual QString DefaultPrinterName() const = 0;
    // The printer's papers and its default paper, from one look at the printer.
    virtual DestinationDescription Describe(const QString& printer) const = 0;
    // The printer's own paper that MatchingPaper finds for the one wanted, with its margins as
    // the printer has them now; none when the printer lacks it or cannot be reached.
    virtual std::optional<DestinationPaper> Paper(const QString& printer,
                                                  const DestinationPaper& wanted) const = 0;
    // Sends a PDF document to the printer as one job with the title, on the paper its key names.
    // Returns the job's id, or 0 when the job was not accepted: the printer refuses jobs, is gone,
    // or the print service does not answer within a bounded wait.
    virtual int SubmitJob(const QString& printer, const QString& title, const DestinationPaper& paper,
                          const QByteArray& pdf) = 0;
};

// The program's destinations: the system's unless another was set.
PrintDestinations& Destinations();
// Makes destinations the program's; nullptr gives back the system's.
void SetDestinations(PrintDestinations* destinations);

// One thing the user asked for (opening the set-up, choosing a printer in it, a print): while
// the outermost of these lives, the system's print service is given one time limit for all the
// requests made, so that the user waits no longer in all than for one request. Each request
// waits off the window's thread, with the windows alive, and a shut-down ends the wait at once.
class PrintServiceAction
{
public:
    PrintServiceAction();
    ~PrintServiceAction();
    PrintServiceAction(const PrintServiceAction&) = delete;
    PrintServiceAction& operator=(const PrintServiceAction&) = delete;
};

// The paper of the list with the key of the one wanted, else one of the same size; nullptr when
// none.
const DestinationPaper* MatchingPaper(const std::vector<DestinationPaper>& papers,
                                      const DestinationPaper& wanted);

// A printer that makes PDF documents, made without a word to the print service: Qt's printer
// asks the service for the default printer as it is made, for as long as the service takes.
std::unique_ptr<QPrinter> MakePdfPrinter();

} // namespace platform
