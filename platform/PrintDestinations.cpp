// The system's printers: Qt's view of the print service for the names and papers, libcups for
// the jobs, each request given up when the service does not answer in time.
#include "platform/PrintDestinations.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <memory>

namespace platform
{

namespace
{

// How long the print service may take to connect and to answer each request.
constexpr int ConnectMilliseconds = 5000;
constexpr double AnswerSeconds = 5;

int GiveUp(http_t*, void*)
{
    return 0;
}

struct CloseConnection
{
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;

// A connection of its own to the print service, which gives up waiting after AnswerSeconds.
Connection ConnectToService()
{
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 ConnectMilliseconds, nullptr));
    if (http)
        httpSetTimeout(http.get(), AnswerSeconds, GiveUp, nullptr);
    return http;
}

// Whether the print service answers a request in time. Qt's own requests wait for as long as
// the service takes, so none is made of a service that does not answer.
bool ServiceAnswers()
{
    const Connection http = ConnectToService();
    if (!http)
        return false;
    // Any answer counts, "no default printer" too.
    ipp_t* answer = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (answer == nullptr)
        return false;
    ippDelete(answer);
    return true;
}

struct FreeDestination
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestinationInfo
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// The margins the printer cannot print in on the paper, in points: a printer given a paper
// takes that paper's printable area as its least margins.
QMarginsF LeastMargins(QPrinter& probe, const QPageSize& paper)
{
    probe.setPageSize(paper);
    QPageLayout layout = probe.pageLayout();
    layout.setUnits(QPageLayout::Point);
    return layout.minimumMargins();
}

// The job's options: those the user gave the printer (or its instance), then the paper.
int JobOptions(const cups_dest_t& dest, const QPageSize& paper, cups_option_t** options)
{
    int count = 0;
    for (int i = 0; i < dest.num_options; ++i)
        count = cupsAddOption(dest.options[i].name, dest.options[i].value, count, options);
    return cupsAddOption("media", paper.key().toUtf8().constData(), count, options);
}

class SystemDestinations final : public PrintDestinations
{
public:
    QStringList PrinterNames() const override
    {
        return ServiceAnswers() ? QPrinterInfo::availablePrinterNames() : QStringList();
    }

    QString DefaultPrinterName() const override
    {
        return ServiceAnswers() ? QPrinterInfo::defaultPrinterName() : QString();
    }

    DestinationDescription Describe(const QString& printer) const override
    {
        if (!ServiceAnswers())
            return {};
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return {};
        QPrinter probe(info, QPrinter::HighResolution);
        DestinationDescription description{{}, info.defaultPageSize()};
        for (const QPageSize& size : info.supportedPageSizes())
            description.Papers.push_back({size, LeastMargins(probe, size)});
        return description;
    }

    std::optional<DestinationPaper> Paper(const QString& printer, const QPageSize& size) const override
    {
        if (!ServiceAnswers())
            return std::nullopt;
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return std::nullopt;
        std::vector<DestinationPaper> sizes;
        for (const QPageSize& own : info.supportedPageSizes())
            sizes.push_back({own, {}});
        const DestinationPaper* paper = MatchingPaper(sizes, size);
        if (paper == nullptr)
            return std::nullopt;
        QPrinter probe(info, QPrinter::HighResolution);
        return DestinationPaper{paper->Size, LeastMargins(probe, paper->Size)};
    }

    int SubmitJob(const QString& printer, const QString& title, const QPageSize& paper,
                  const QByteArray& pdf) override
    {
        const Connection http = ConnectToService();
        if (!http)
            return 0;
        // A printer's instance is named "printer/instance".
        const qsizetype slash = printer.indexOf(QLatin1Char('/'));
        const QByteArray queue = printer.left(slash < 0 ? printer.size() : slash).toUtf8();
        const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toUtf8();
        const std::unique_ptr<cups_dest_t, FreeDestination> dest(cupsGetNamedDest(
            http.get(), queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
        if (!dest)
            return 0;
        const std::unique_ptr<cups_dinfo_t, FreeDestinationInfo> info(
            cupsCopyDestInfo(http.get(), dest.get()));
        if (!info)
            return 0;
        const QByteArray name = title.toUtf8();

        cups_option_t* options = nullptr;
        const int count = JobOptions(*dest, paper, &options);
        int job = 0;
        const ipp_status_t created =
            cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, name.constData(), count, options);
        cupsFreeOptions(count, options);
        if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0)
            return 0;
        const bool sent =
            cupsStartDestDocument(http.get(), dest.get(), info.get(), job, name.constData(), CUPS_FORMAT_PDF,
                                  0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http.get(), pdf.constData(), static_cast<std::size_t>(pdf.size())) ==
                HTTP_STATUS_CONTINUE &&
            cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!sent)
        {
            // A job without its document would wait in the queue for ever.
            (void)cupsCancelDestJob(http.get(), dest.get(), job);
            job = 0;
        }
        return job;
    }
};

PrintDestinations* Chosen = nullptr;

} // namespace

PrintDestinations& Destinations()
{
    static SystemDestinations system;
    return Chosen != nullptr ? *Chosen : system;
}

void SetDestinations(PrintDestinations* destinations)
{
    Chosen = destinations;
}

const DestinationPaper* MatchingPaper(const std::vector<DestinationPaper>& papers, const QPageSize& size)
{
    if (!size.isValid())
        return nullptr;
    for (const DestinationPaper& paper : papers)
        if (paper.Size.key() == size.key())
            return &paper;
    for (const DestinationPaper& paper : papers)
        if (paper.Size.isEquivalentTo(size))
            return &paper;
    return nullptr;
}

std::unique_ptr<QPrinter> MakePdfPrinter()
{
    // The service is out of reach of this thread while the printer is made, so Qt finds no
    // printer at once and makes a PDF printer; the service is then the system's again.
    cupsSetServer("/nonexistent/print-service");
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    cupsSetServer(nullptr);
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

} // namespace platform
