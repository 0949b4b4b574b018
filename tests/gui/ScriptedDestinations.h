// Installed printers as a window test wants them, in place of the system's print service: their
// papers with their printable areas, their default paper, whether they can be reached and take
// jobs, and what the program asked of them.
#pragma once

#include "platform/PrintDestinations.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace printtest
{

class ScriptedDestinations final : public platform::PrintDestinations
{
public:
    struct Printer
    {
        QString name;
        std::vector<platform::DestinationPaper> papers;
        QString defaultPaper; // a paper's key
        bool acceptsJobs = true;
        bool reachable = true;
    };
    struct Job
    {
        QString printer, title;
        platform::DestinationPaper paper;
        QByteArray pdf;
    };

    ScriptedDestinations() = default;
    explicit ScriptedDestinations(std::vector<Printer> installed) : printers(std::move(installed)) {}

    std::vector<Printer> printers;
    QString defaultPrinter;
    std::vector<Job> jobs;
    // The printers described and the papers looked up, in the order the program asked.
    mutable QStringList described;
    mutable QStringList papersLookedUp;

    // The printer as the program can reach it; nullptr when it is not installed or not reachable.
    const Printer* Find(const QString& name) const
    {
        for (const Printer& printer : printers)
            if (printer.name == name)
                return printer.reachable ? &printer : nullptr;
        return nullptr;
    }

    QStringList PrinterNames() const override
    {
        QStringList names;
        for (const Printer& printer : printers)
            names << printer.name;
        return names;
    }
    QString DefaultPrinterName() const override { return defaultPrinter; }
    platform::DestinationDescription Describe(const QString& name) const override
    {
        described << name;
        const Printer* printer = Find(name);
        if (printer == nullptr)
            return {};
        platform::DestinationDescription description{true, printer->papers, {}};
        for (const platform::DestinationPaper& paper : printer->papers)
            if (paper.Key == printer->defaultPaper)
            {
                description.DefaultPaper = paper;
                break;
            }
        return description;
    }
    std::optional<platform::DestinationPaper> Paper(const QString& name,
                                                    const platform::DestinationPaper& wanted) const override
    {
        papersLookedUp << name + QStringLiteral(": ") + wanted.Key;
        const Printer* printer = Find(name);
        const platform::DestinationPaper* paper =
            printer != nullptr ? platform::MatchingPaper(printer->papers, wanted) : nullptr;
        return paper != nullptr ? std::optional(*paper) : std::nullopt;
    }
    int SubmitJob(const QString& name, const QString& title, const platform::DestinationPaper& paper,
                  const QByteArray& pdf) override
    {
        jobs.push_back({name, title, paper, pdf});
        const Printer* printer = Find(name);
        return printer != nullptr && printer->acceptsJobs ? static_cast<int>(jobs.size()) : 0;
    }
};

// No printer installed: what every window test starts with, so that none reaches the machine's
// own print service.
inline ScriptedDestinations& NoPrinters()
{
    static ScriptedDestinations none;
    return none;
}

} // namespace printtest
