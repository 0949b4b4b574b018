// The program's printer and the printer set-up dialog.
#include "platform/PrinterSetup.h"

#include "platform/FileDialogs.h"
#include "platform/Text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRectF>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <optional>

namespace platform
{

namespace
{

// The PDF file's papers, by the names the dialog shows.
struct Paper
{
    const char16_t* name;
    QPageSize::PageSizeId id;
};
constexpr std::array<Paper, 5> PdfFilePaperSizes = {{
    {u"Letter", QPageSize::Letter},
    {u"A4", QPageSize::A4},
    {u"Legal", QPageSize::Legal},
    {u"A5", QPageSize::A5},
    {u"Executive", QPageSize::Executive},
}};

const QString PdfFileEntry = QStringLiteral("PDF file");

QString PrinterName;
// The printer's paper as it was chosen, with its key.
DestinationPaper PrinterPaper;
// The margins of a PDF printer as Qt makes it, in points: the PDF file's unless the program's
// printer already prints to the file with margins of its own.
QMarginsF PdfFileMargins;

// The system's paper as this machine has it.
QPageSize MachinePaper()
{
    return SystemPaper("/etc/papersize", QLocale::system().measurementSystem());
}

QPageLayout LayoutOf(const DestinationPaper& paper)
{
    return QPageLayout(paper.Size, QPageLayout::Portrait, paper.Margins, QPageLayout::Point);
}

bool Fits(const DestinationPaper& paper, const PaperFits& fits)
{
    if (!fits)
        return true;
    const QPageLayout layout = LayoutOf(paper);
    return fits(layout.fullRect(QPageLayout::Inch).size(), layout.paintRect(QPageLayout::Inch));
}

std::vector<DestinationPaper> PdfFilePapers()
{
    const QMarginsF margins =
        PrinterName.isEmpty() ? ProgramPrinter().pageLayout().margins(QPageLayout::Point) : PdfFileMargins;
    std::vector<DestinationPaper> papers;
    for (const Paper& paper : PdfFilePaperSizes)
    {
        const QPageSize size(QPageSize::sizePoints(paper.id), ToQString(paper.name), QPageSize::ExactMatch);
        papers.push_back({size.key(), size, margins});
    }
    return papers;
}

// The papers of the list that the page fits on.
std::vector<DestinationPaper> OfferedPapers(std::vector<DestinationPaper> papers, const PaperFits& fits)
{
    std::erase_if(papers, [&](const DestinationPaper& paper) { return !Fits(paper, fits); });
    return papers;
}

// The paper the destination shows by that name, else the one of that key; nullptr when it has
// neither.
const DestinationPaper* NamedPaper(const std::vector<DestinationPaper>& papers, const std::u16string& name)
{
    if (name.empty())
        return nullptr;
    const QString wanted = ToQString(name);
    for (const DestinationPaper& paper : papers)
        if (paper.Size.name() == wanted)
            return &paper;
    for (const DestinationPaper& paper : papers)
        if (paper.Key == wanted)
            return &paper;
    return nullptr;
}

// Names the PDF file. Qt's printer given an empty name turns itself into the system's default
// printer, asking the print service for as long as it takes; an empty name is given to its PDF
// engine instead.
void SetPdfFile(QPrinter& printer, const QString& file)
{
    if (!file.isEmpty())
        printer.setOutputFileName(file);
    else if (!printer.outputFileName().isEmpty())
        printer.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, file);
}

void UsePrinter(QPrinter& printer, const QString& name, const DestinationPaper* paper)
{
    PrinterName = name;
    SetPdfFile(printer, QString());
    if (paper != nullptr)
    {
        PrinterPaper = *paper;
        printer.setPageLayout(LayoutOf(*paper));
    }
}

// Points the printer at the PDF file, on the paper given, else on the paper it had.
void UsePdfFile(QPrinter& printer, const QString& file, const DestinationPaper* paper)
{
    const QPageSize current = printer.pageLayout().pageSize();
    const bool fromPrinter = !PrinterName.isEmpty();
    PrinterName.clear();
    SetPdfFile(printer, file);
    if (paper != nullptr)
        printer.setPageLayout(LayoutOf(*paper));
    else if (fromPrinter)
        printer.setPageLayout(LayoutOf({{}, current, PdfFileMargins}));
}

void UseDefaultPrinter(QPrinter& printer)
{
    const PrintServiceAction action;
    PrintDestinations& destinations = Destinations();
    const QString name = destinations.DefaultPrinterName();
    if (!name.isEmpty())
    {
        const DestinationDescription described = destinations.Describe(name);
        const std::vector<DestinationPaper>& papers = described.Papers;
        const DestinationPaper* paper = MatchingPaper(papers, described.DefaultPaper);
        if (paper == nullptr && !papers.empty())
            paper = &papers.front();
        if (paper != nullptr)
        {
            UsePrinter(printer, name, paper);
            return;
        }
    }
    // No printer to print on: the PDF file, which has no name until the set-up gives it one.
    PrinterName.clear();
    SetPdfFile(printer, QString());
    printer.setPageLayout(
        QPageLayout(MachinePaper(), QPageLayout::Portrait, PdfFileMargins, QPageLayout::Point));
}

} // namespace

QPrinter& ProgramPrinter()
{
    // Jobs are made as PDF documents whatever their destination; the printer only holds the
    // paper, the file and the title. It is made before the default printer is looked at: the look
    // waits in the event loop, where what runs meanwhile finds the printer as Qt made it.
    static QPrinter* printer = nullptr;
    if (printer == nullptr)
    {
        printer = MakePdfPrinter().release();
        PdfFileMargins = printer->pageLayout().margins(QPageLayout::Point);
        UseDefaultPrinter(*printer);
    }
    return *printer;
}

const QString& ProgramPrinterName()
{
    ProgramPrinter();
    return PrinterName;
}

DestinationPaper ProgramPaper()
{
    const QPageLayout layout = ProgramPrinter().pageLayout();
    const QPageSize size = layout.pageSize();
    const QString key =
        PrinterPaper.Size.isValid() && PrinterPaper.Size.isEquivalentTo(size) ? PrinterPaper.Key : QString();
    return {key, size, layout.margins(QPageLayout::Point)};
}

void ChooseDefaultPrinter()
{
    UseDefaultPrinter(ProgramPrinter());
}

void ApplyPrinterChoice(const PrinterChoice& choice)
{
    const PrintServiceAction action;
    QPrinter& printer = ProgramPrinter();
    if (!choice.PrinterName.empty())
    {
        const QString name = ToQString(choice.PrinterName);
        const DestinationDescription described = Destinations().Describe(name);
        const DestinationPaper* paper = NamedPaper(described.Papers, choice.PaperName);
        if (paper == nullptr)
            paper = MatchingPaper(described.Papers, ProgramPaper());
        if (paper == nullptr)
            paper = MatchingPaper(described.Papers, described.DefaultPaper);
        UsePrinter(printer, name, paper);
    }
    else if (!choice.PdfFile.empty())
    {
        const std::vector<DestinationPaper> papers = PdfFilePapers();
        UsePdfFile(printer, QString::fromStdString(choice.PdfFile.string()),
                   NamedPaper(papers, choice.PaperName));
    }
}

QPageSize SystemPaper(const std::filesystem::path& papersize, QLocale::MeasurementSystem measurement)
{
    QFile file(QString::fromStdString(papersize.string()));
    if (file.open(QIODevice::ReadOnly))
    {
        const QString name = QString::fromLatin1(file.read(64)).trimmed().toLower();
        if (name == QStringLiteral("letter"))
            return QPageSize(QPageSize::Letter);
        if (name == QStringLiteral("a4"))
            return QPageSize(QPageSize::A4);
    }
    return QPageSize(measurement == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool CurrentPaperFits(const PaperFits& fits)
{
    const PrintServiceAction action;
    if (ProgramPrinterName().isEmpty())
        return true;
    const std::optional<DestinationPaper> paper = Destinations().Paper(PrinterName, ProgramPaper());
    return paper && Fits(*paper, fits);
}

PrinterSetupDialog::PrinterSetupDialog(QWidget* owner, const PaperFits& fits) : QDialog(owner), fits_(fits)
{
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Setup"));
    // Everything the dialog asks the print service as it opens, in one time limit.
    const PrintServiceAction action;
    QPrinter& printer = ProgramPrinter();

    destination_ = new QComboBox(this);
    destination_->setObjectName(QStringLiteral("Destination"));
    QStringList printers = Destinations().PrinterNames();
    // The printer the program prints on is listed even when the service does not list it now,
    // so that the dialog opens on it and says that it cannot be reached.
    if (!PrinterName.isEmpty() && !printers.contains(PrinterName))
        printers << PrinterName;
    destination_->addItems(printers);
    destination_->addItem(PdfFileEntry);
    destination_->setCurrentIndex(PrinterName.isEmpty() ? destination_->count() - 1
                                                        : std::max(0, destination_->findText(PrinterName)));

    file_ = new QLineEdit(printer.outputFileName(), this);
    file_->setObjectName(QStringLiteral("PdfFile"));
    file_->setPlaceholderText(QStringLiteral("Choose the PDF file to print to"));
    browse_ = new QPushButton(QStringLiteral("Browse..."), this);
    browse_->setObjectName(QStringLiteral("Browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);

    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("Paper"));
    paperNote_ = new QLabel(this);
    paperNote_->setObjectName(QStringLiteral("PaperNote"));
    paperNote_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));

    file_->setMinimumWidth(file_->fontMetrics().horizontalAdvance(file_->placeholderText()) + 16);
    auto* fileLabel = new QLabel(QStringLiteral("&File:"), this);
    fileLabel->setBuddy(file_);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Printer:"), destination_);
    form->addRow(fileLabel, fileRow);
    form->addRow(QStringLiteral("P&aper:"), paper_);
    form->addRow(paperNote_);
    form->addRow(buttons);

    FillPapers();
    connect(destination_, &QComboBox::currentIndexChanged, this, [this](int) {
        FillPapers();
        UpdateFileRow();
    });
    connect(file_, &QLineEdit::textChanged, this, [this](const QString&) { UpdateFileRow(); });
    connect(browse_, &QPushButton::clicked, this, [this] { BrowseForFile(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateFileRow();
}

bool PrinterSetupDialog::ToFile() const
{
    return destination_->currentIndex() == destination_->count() - 1;
}

DestinationDescription PrinterSetupDialog::Described(const QString& printer)
{
    if (const auto known = described_.find(printer); known != described_.end())
        return known->second;
    if (printer.isEmpty())
    {
        const QPageSize machine = MachinePaper();
        DestinationDescription file{true, PdfFilePapers(), {machine.key(), machine, {}}};
        return described_.emplace(printer, std::move(file)).first->second;
    }
    DestinationDescription described = Destinations().Describe(printer);
    if (described.Reached)
        described_.emplace(printer, described);
    return described;
}

void PrinterSetupDialog::FillPapers()
{
    const PrintServiceAction action;
    // The paper to keep: the one chosen in the list, or the program's paper as the dialog opens.
    const int chosen = paper_->currentIndex();
    const QPageLayout current = ProgramPrinter().pageLayout();
    const DestinationPaper wanted = chosen >= 0 && static_cast<std::size_t>(chosen) < papers_.size()
                                        ? papers_[static_cast<std::size_t>(chosen)]
                                        : ProgramPaper();
    const DestinationDescription described = Described(ToFile() ? QString() : destination_->currentText());
    papers_ = OfferedPapers(described.Papers, fits_);

    // The PDF file's own paper, when the list does not hold it but the page fits, is shown by its
    // name; choosing it keeps it.
    if (ToFile() && PrinterName.isEmpty() && MatchingPaper(papers_, {{}, current.pageSize(), {}}) == nullptr)
    {
        const DestinationPaper own{current.pageSize().key(), current.pageSize(),
                                   current.margins(QPageLayout::Point)};
        if (Fits(own, fits_))
            papers_.insert(papers_.begin(), own);
    }

    // Else the destination's default paper, or the first.
    const DestinationPaper* keep = MatchingPaper(papers_, wanted);
    if (keep == nullptr)
        keep = MatchingPaper(papers_, described.DefaultPaper);
    const QSignalBlocker quiet(paper_);
    paper_->clear();
    for (const DestinationPaper& paper : papers_)
        paper_->addItem(paper.Size.name(), paper.Key);
    paper_->setCurrentIndex(keep != nullptr ? static_cast<int>(keep - papers_.data()) : 0);
    paper_->setEnabled(!papers_.empty());
    paperNote_->setText(
        described.Reached
            ? QStringLiteral("The page does not fit on any of this printer's papers. OK keeps "
                             "the printer and paper chosen before.")
            : QStringLiteral("This printer cannot be reached: it is not installed any more, or "
                             "the print service does not answer. OK keeps the printer and paper "
                             "chosen before."));
    paperNote_->setVisible(papers_.empty());
    // The dialog grows to show the note whole, and shrinks back without it.
    layout()->activate();
    adjustSize();
}

PrinterChoice PrinterSetupDialog::Choice() const
{
    // No paper fits: the choice made before stays.
    const int paper = paper_->currentIndex();
    if (paper < 0 || static_cast<std::size_t>(paper) >= papers_.size())
        return {};
    PrinterChoice choice;
    if (ToFile())
        choice.PdfFile = file_->text().trimmed().toStdString();
    else
        choice.PrinterName = FromQString(destination_->currentText());
    choice.PaperName = FromQString(papers_[static_cast<std::size_t>(paper)].Size.name());
    return choice;
}

void PrinterSetupDialog::ApplyChoice() const
{
    const int index = paper_->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= papers_.size())
        return;
    const DestinationPaper& paper = papers_[static_cast<std::size_t>(index)];
    if (!ToFile())
        UsePrinter(ProgramPrinter(), destination_->currentText(), &paper);
    else if (const QString file = file_->text().trimmed(); !file.isEmpty())
        UsePdfFile(ProgramPrinter(), file, &paper);
}

void PrinterSetupDialog::UpdateFileRow()
{
    // The file row counts only for the PDF entry, which needs a file before it can be chosen.
    const bool toFile = ToFile();
    file_->setEnabled(toFile);
    browse_->setEnabled(toFile);
    ok_->setEnabled(!toFile || !file_->text().trimmed().isEmpty());
}

void PrinterSetupDialog::BrowseForFile()
{
    // The dialog adds ".pdf" to a name without it before it asks about replacing a file.
    const std::optional<std::u16string> chosen =
        SaveFileDialog(u"PDF Files (*.pdf)|*.pdf", FromQString(file_->text()), true);
    if (chosen)
    {
        const QString name = ToQString(*chosen);
        file_->setText(name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)
                           ? name
                           : name + QStringLiteral(".pdf"));
    }
    // Back to the button that confirms the choice, or to the name that still needs filling in.
    if (ok_->isEnabled())
        ok_->setFocus(Qt::OtherFocusReason);
    else
        file_->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
