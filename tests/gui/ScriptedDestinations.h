// Installed printers as a window test wants them, in place of the system's print service: their
// papers with their printable areas, their default paper, whether they take jobs, and what the
// program asked of them.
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
        QString defaultPaper; // a paper's name
        bool acceptsJobs = true;
    };
    struct Job
    {
        QString printer, title;
        QPageSize paper;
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

    const Printer* Find(const QString& name) const
    {
        for (const Printer& printer : printers)
            if (printer.name == name)
                return &printer;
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
        platform::DestinationDescription description{printer->papers, {}};
        for (const platform::DestinationPaper& paper : printer->papers)
            if (paper.Size.name() == printer->defaultPaper)
            {
                description.DefaultPaper = paper.Size;
                break;
            }
        return description;
    }
    std::optional<platform::DestinationPaper> Paper(const QString& name, const QPageSize& size) const override
    {
        papersLookedUp << name + QStringLiteral(": ") + size.name();
        const Printer* printer = Find(name);
        const platform::DestinationPaper* paper =
            printer != nullptr ? platform::MatchingPaper(printer->papers, size) : nullptr;
        return paper != nullptr ? std::optional(*paper) : std::nullopt;
    }
    int SubmitJob(const QString& name, const QString& title, const QPageSize& paper,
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
