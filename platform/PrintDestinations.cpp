// The system's printers, from libcups: their names, papers and jobs, each request on a connection
// of the program's own with a time limit, made on a thread of its own while the window waits.
#include "platform/PrintDestinations.h"

#include "platform/BackgroundWork.h"
#include "platform/EventLoop.h"

#include <QPrinter>
#include <QSize>

#include <cups/cups.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace platform
{

namespace
{

using Clock = std::chrono::steady_clock;

// How long the print service may take for one user action in all.
constexpr std::chrono::milliseconds ActionLimit(5000);
// How often a connection that waits for the service looks at the clock, in seconds.
constexpr double WaitSliceSeconds = 0.25;

// The outermost PrintServiceAction's deadline while one lives. The window's thread only.
int ActionDepth = 0;
Clock::time_point ActionDeadline;

Clock::time_point RequestDeadline()
{
    return ActionDepth > 0 ? ActionDeadline : Clock::now() + ActionLimit;
}

// The work thread's side: libcups and plain values only, nothing of Qt's or of the program's.

// A connection of its own to the print service, which gives up every wait at the deadline.
class TimedConnection
{
public:
    explicit TimedConnection(Clock::time_point deadline) : deadline_(deadline)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return;
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(left), nullptr);
        if (http_ != nullptr)
            httpSetTimeout(http_, WaitSliceSeconds, &TimedConnection::KeepWaiting, this);
    }
    ~TimedConnection()
    {
        if (http_ != nullptr)
            httpClose(http_);
    }
    TimedConnection(const TimedConnection&) = delete;
    TimedConnection& operator=(const TimedConnection&) = delete;

    http_t* get() const { return http_; }

private:
    static int KeepWaiting(http_t*, void* connection)
    {
        return Clock::now() < static_cast<const TimedConnection*>(connection)->deadline_ ? 1 : 0;
    }

    Clock::time_point deadline_;
    http_t* http_ = nullptr;
};

struct FreeDestination
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestinationInfo
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;
using DestinationInfo = std::unique_ptr<cups_dinfo_t, FreeDestinationInfo>;

// A printer's name as the program gives it, "printer" or "printer/instance", split.
struct QueueName
{
    std::string queue, instance;
};

QueueName SplitName(const QString& printer)
{
    const qsizetype slash = printer.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {printer.toStdString(), {}};
    return {printer.left(slash).toStdString(), printer.mid(slash + 1).toStdString()};
}

std::string FullName(const cups_dest_t& dest)
{
    std::string name = dest.name;
    if (dest.instance != nullptr)
        name.append("/").append(dest.instance);
    return name;
}

struct ServicePrinters
{
    std::vector<std::string> names;
    std::string defaultName;
};

ServicePrinters ListPrinters(Clock::time_point deadline)
{
    ServicePrinters found;
    const TimedConnection http(deadline);
    if (http.get() == nullptr)
        return found;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(http.get(), &dests);
    for (int i = 0; i < count; ++i)
    {
        found.names.push_back(FullName(dests[i]));
        if (dests[i].is_default)
            found.defaultName = found.names.back();
    }
    cupsFreeDests(count, dests);
    return found;
}

Destination NamedDestination(http_t* http, const QueueName& name)
{
    return Destination(
        cupsGetNamedDest(http, name.queue.c_str(), name.instance.empty() ? nullptr : name.instance.c_str()));
}

// A paper as the service gives it: its key, its name in the user's language, and its size and
// margins in hundredths of a millimetre.
struct ServicePaper
{
    std::string key, name;
    int width = 0, length = 0, left = 0, bottom = 0, right = 0, top = 0;
};

ServicePaper PaperOf(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, cups_size_t& size)
{
    const char* name = cupsLocalizeDestMedia(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    return {size.media, name != nullptr ? name : size.media,
            size.width, size.length,
            size.left,  size.bottom,
            size.right, size.top};
}

struct ServicePrinter
{
    bool reached = false;
    std::vector<ServicePaper> papers;
    std::optional<ServicePaper> defaultPaper;
};

// One look at the printer: its description fetched once, its papers and default read from it.
ServicePrinter LookAt(const QueueName& name, Clock::time_point deadline)
{
    ServicePrinter found;
    const TimedConnection http(deadline);
    if (http.get() == nullptr)
        return found;
    const Destination dest = NamedDestination(http.get(), name);
    if (!dest)
        return found;
    const DestinationInfo info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return found;
    found.reached = true;
    const int count = cupsGetDestMediaCount(http.get(), dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i)
    {
        cups_size_t size{};
        if (cupsGetDestMediaByIndex(http.get(), dest.get(), info.get(), i, CUPS_MEDIA_FLAGS_DEFAULT, &size) &&
            size.width > 0 && size.length > 0)
            found.papers.push_back(PaperOf(http.get(), dest.get(), info.get(), size));
    }
    cups_size_t size{};
    if (cupsGetDestMediaDefault(http.get(), dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size))
        found.defaultPaper = PaperOf(http.get(), dest.get(), info.get(), size);
    return found;
}

// The job's options: those the user gave the printer (or its instance), then the paper.
int JobOptions(const cups_dest_t& dest, const std::string& media, cups_option_t** options)
{
    int count = 0;
    for (int i = 0; i < dest.num_options; ++i)
        count = cupsAddOption(dest.options[i].name, dest.options[i].value, count, options);
    return cupsAddOption("media", media.c_str(), count, options);
}

int SendJob(const QueueName& name, const std::string& title, const std::string& media, const std::string& pdf,
            Clock::time_point deadline)
{
    const TimedConnection http(deadline);
    if (http.get() == nullptr)
        return 0;
    const Destination dest = NamedDestination(http.get(), name);
    if (!dest)
        return 0;
    const DestinationInfo info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return 0;

    cups_option_t* options = nullptr;
    const int count = JobOptions(*dest, media, &options);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, title.c_str(), count, options);
    cupsFreeOptions(count, options);
    if (created > IPP_STATUS_OK_EVENTS_COMPLETE || job <= 0)
        return 0;
    const bool sent =
        cupsStartDestDocument(http.get(), dest.get(), info.get(), job, title.c_str(), CUPS_FORMAT_PDF, 0,
                              nullptr, 1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http.get(), pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (!sent)
    {
        // A job without its document would wait in the queue for ever.
        (void)cupsCancelDestJob(http.get(), dest.get(), job);
        job = 0;
    }
    return job;
}

// The window thread's side.

// Runs the request off the window's thread with the deadline of the action it belongs to; none
// when the action's time is up, the program is to stop, or the wait was cut short.
template <typename Result>
std::optional<Result> AskService(std::function<Result(Clock::time_point deadline)> request)
{
    const Clock::time_point deadline = RequestDeadline();
    if (StopRequested() || Clock::now() >= deadline)
        return std::nullopt;
    return RunInBackground<Result>([request = std::move(request), deadline] { return request(deadline); },
                                   deadline);
}

// The service's sizes are hundredths of a millimetre, made from the printer's own points: rounded
// to the point, they are those points again.
double Points(int hundredthsOfMillimetre)
{
    return hundredthsOfMillimetre * 72.0 / 2540.0;
}

DestinationPaper ToDestinationPaper(const ServicePaper& paper)
{
    const QSize size(static_cast<int>(std::lround(Points(paper.width))),
                     static_cast<int>(std::lround(Points(paper.length))));
    return {QString::fromStdString(paper.key),
            QPageSize(size, QString::fromStdString(paper.name), QPageSize::ExactMatch),
            QMarginsF(Points(paper.left), Points(paper.top), Points(paper.right), Points(paper.bottom))};
}

class SystemDestinations final : public PrintDestinations
{
public:
    QStringList PrinterNames() const override
    {
        QStringList names;
        if (const std::optional<ServicePrinters> found = AskService<ServicePrinters>(ListPrinters))
            for (const std::string& name : found->names)
                names << QString::fromStdString(name);
        return names;
    }

    QString DefaultPrinterName() const override
    {
        const std::optional<ServicePrinters> found = AskService<ServicePrinters>(ListPrinters);
        return found ? QString::fromStdString(found->defaultName) : QString();
    }

    DestinationDescription Describe(const QString& printer) const override
    {
        const QueueName name = SplitName(printer);
        const std::optional<ServicePrinter> found =
            AskService<ServicePrinter>([name](Clock::time_point deadline) { return LookAt(name, deadline); });
        if (!found || !found->reached)
            return {};
        DestinationDescription description;
        description.Reached = true;
        for (const ServicePaper& paper : found->papers)
            description.Papers.push_back(ToDestinationPaper(paper));
        if (found->defaultPaper)
            description.DefaultPaper = ToDestinationPaper(*found->defaultPaper);
        return description;
    }

    std::optional<DestinationPaper> Paper(const QString& printer,
                                          const DestinationPaper& wanted) const override
    {
        const DestinationDescription described = Describe(printer);
        const DestinationPaper* paper = MatchingPaper(described.Papers, wanted);
        return paper != nullptr ? std::optional(*paper) : std::nullopt;
    }

    int SubmitJob(const QString& printer, const QString& title, const DestinationPaper& paper,
                  const QByteArray& pdf) override
    {
        const QueueName name = SplitName(printer);
        const std::string media = (paper.Key.isEmpty() ? paper.Size.key() : paper.Key).toStdString();
        return AskService<int>([name, title = title.toStdString(), media,
                                document = pdf.toStdString()](Clock::time_point deadline) {
                   return SendJob(name, title, media, document, deadline);
               })
            .value_or(0);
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

PrintServiceAction::PrintServiceAction()
{
    if (ActionDepth++ == 0)
        ActionDeadline = Clock::now() + ActionLimit;
}

PrintServiceAction::~PrintServiceAction()
{
    --ActionDepth;
}

const DestinationPaper* MatchingPaper(const std::vector<DestinationPaper>& papers,
                                      const DestinationPaper& wanted)
{
    if (!wanted.Key.isEmpty())
        for (const DestinationPaper& paper : papers)
            if (paper.Key == wanted.Key)
                return &paper;
    if (!wanted.Size.isValid())
        return nullptr;
    for (const DestinationPaper& paper : papers)
        if (paper.Size.isEquivalentTo(wanted.Size))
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
