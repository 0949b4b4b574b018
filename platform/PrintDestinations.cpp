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

// The job's options: those the user gave the printer (or its instance, "name/instance"), then
// the paper.
int JobOptions(http_t* http, const QByteArray& queue, const QByteArray& instance, const QPageSize& paper,
               cups_option_t** options)
{
    int count = 0;
    if (cups_dest_t* dest =
            cupsGetNamedDest(http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()))
    {
        for (int i = 0; i < dest->num_options; ++i)
            count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, options);
        cupsFreeDests(1, dest);
    }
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

    std::vector<DestinationPaper> Papers(const QString& printer) const override
    {
        if (!ServiceAnswers())
            return {};
        const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
        if (info.isNull())
            return {};
        // A printer given each paper in turn takes that paper's printable area as its least
        // margins.
        QPrinter probe(info, QPrinter::HighResolution);
        std::vector<DestinationPaper> papers;
        for (const QPageSize& size : info.supportedPageSizes())
        {
            probe.setPageSize(size);
            QPageLayout layout = probe.pageLayout();
            layout.setUnits(QPageLayout::Point);
            papers.push_back({size, layout.minimumMargins()});
        }
        return papers;
    }

    QPageSize DefaultPaper(const QString& printer) const override
    {
        if (!ServiceAnswers())
            return {};
        return QPrinterInfo::printerInfo(printer).defaultPageSize();
    }

    int SubmitJob(const QString& printer, const QString& title, const QPageSize& paper,
                  const QByteArray& pdf) override
    {
        const Connection http = ConnectToService();
        if (!http)
            return 0;
        const qsizetype slash = printer.indexOf(QLatin1Char('/'));
        const QByteArray queue = printer.left(slash < 0 ? printer.size() : slash).toUtf8();
        const QByteArray instance = slash < 0 ? QByteArray() : printer.mid(slash + 1).toUtf8();
        const QByteArray name = title.toUtf8();

        cups_option_t* options = nullptr;
        const int count = JobOptions(http.get(), queue, instance, paper, &options);
        int job = cupsCreateJob(http.get(), queue.constData(), name.constData(), count, options);
        cupsFreeOptions(count, options);
        if (job <= 0)
            return 0;
        const bool sent =
            cupsStartDocument(http.get(), queue.constData(), job, name.constData(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(http.get(), pdf.constData(), static_cast<std::size_t>(pdf.size())) ==
                HTTP_STATUS_CONTINUE &&
            cupsFinishDocument(http.get(), queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!sent)
        {
            // A job without its document would wait in the queue for ever.
            (void)cupsCancelJob2(http.get(), queue.constData(), job, 1);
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

} // namespace platform
