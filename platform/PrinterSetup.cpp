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
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <optional>

namespace platform
{

namespace
{

struct Paper
{
    const char16_t* name;
    QPageSize::PageSizeId id;
};
constexpr std::array<Paper, 5> Papers = {{
    {u"Letter", QPageSize::Letter},
    {u"A4", QPageSize::A4},
    {u"Legal", QPageSize::Legal},
    {u"A5", QPageSize::A5},
    {u"Executive", QPageSize::Executive},
}};

const QString PdfFileEntry = QStringLiteral("PDF file");

// The system's paper when no printer says otherwise: /etc/papersize when it names one, else
// Letter where the locale measures in inches and A4 elsewhere.
QPageSize SystemPaper()
{
    QFile file(QStringLiteral("/etc/papersize"));
    if (file.open(QIODevice::ReadOnly))
    {
        const QString name = QString::fromLatin1(file.read(64)).trimmed().toLower();
        if (name == QStringLiteral("letter"))
            return QPageSize(QPageSize::Letter);
        if (name == QStringLiteral("a4"))
            return QPageSize(QPageSize::A4);
    }
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                        : QPageSize::A4);
}

} // namespace

QPrinter& ProgramPrinter()
{
    static QPrinter* const printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
        {
            // No printer installed: a PDF printer that has no file until the set-up dialog names
            // one, on the system's paper.
            made->setOutputFormat(QPrinter::PdfFormat);
            made->setPageSize(SystemPaper());
        }
        return made;
    }();
    return *printer;
}

const std::vector<std::u16string>& PaperNames()
{
    static const std::vector<std::u16string> names = [] {
        std::vector<std::u16string> all;
        for (const Paper& paper : Papers)
            all.emplace_back(paper.name);
        return all;
    }();
    return names;
}

void ApplyPrinterChoice(QPrinter& printer, const PrinterChoice& choice)
{
    if (!choice.PrinterName.empty())
    {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(ToQString(choice.PrinterName));
    }
    else if (!choice.PdfFile.empty())
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(choice.PdfFile.string()));
    }
    for (const Paper& paper : Papers)
        if (choice.PaperName == paper.name)
            printer.setPageSize(QPageSize(paper.id));
}

PrinterSetupDialog::PrinterSetupDialog(QPrinter& printer, QWidget* owner, const PaperFitTest& fits)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("PrinterSetup"));
    setWindowTitle(QStringLiteral("Printer Setup"));

    destination_ = new QComboBox(this);
    destination_->setObjectName(QStringLiteral("Destination"));
    destination_->addItems(QPrinterInfo::availablePrinterNames());
    destination_->addItem(PdfFileEntry);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    destination_->setCurrentIndex(toFile ? destination_->count() - 1
                                         : std::max(0, destination_->findText(printer.printerName())));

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
    // The papers the page fits on with the printer's margins. The printer's own paper is shown
    // by its name when the list does not hold it but the page fits; choosing it keeps it. A
    // paper the page does not fit on is not offered: the system's paper, or the first that
    // fits, is chosen in its place.
    const QPageLayout layout = printer.pageLayout();
    const auto fitsOn = [&](const QPageSize& size) {
        QPageLayout candidate = layout;
        candidate.setPageSize(size);
        const QRectF paper = candidate.fullRect(QPageLayout::Inch);
        const QRectF printable = candidate.paintRect(QPageLayout::Inch);
        return !fits || fits(paper.width(), paper.height(), printable.width(), printable.height());
    };
    for (const Paper& paper : Papers)
        if (fitsOn(QPageSize(paper.id)))
            paper_->addItem(ToQString(paper.name));
    const QPageSize current = layout.pageSize();
    const auto listed = std::find_if(Papers.begin(), Papers.end(),
                                     [&](const Paper& paper) { return paper.id == current.id(); });
    if (!fitsOn(current))
    {
        const QPageSize::PageSizeId system = SystemPaper().id();
        const auto named = std::find_if(Papers.begin(), Papers.end(),
                                        [&](const Paper& paper) { return paper.id == system; });
        paper_->setCurrentIndex(std::max(0, paper_->findText(ToQString(named->name))));
    }
    else if (listed != Papers.end())
        paper_->setCurrentIndex(paper_->findText(ToQString(listed->name)));
    else
    {
        paper_->insertItem(0, current.name());
        paper_->setCurrentIndex(0);
    }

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
    form->addRow(buttons);

    connect(destination_, &QComboBox::currentIndexChanged, this, [this](int) { UpdateFileRow(); });
    connect(file_, &QLineEdit::textChanged, this, [this](const QString&) { UpdateFileRow(); });
    connect(browse_, &QPushButton::clicked, this, [this] { BrowseForFile(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateFileRow();
}

PrinterChoice PrinterSetupDialog::Choice() const
{
    PrinterChoice choice;
    if (destination_->currentText() == PdfFileEntry &&
        destination_->currentIndex() == destination_->count() - 1)
        choice.PdfFile = file_->text().trimmed().toStdString();
    else
        choice.PrinterName = FromQString(destination_->currentText());
    choice.PaperName = FromQString(paper_->currentText());
    return choice;
}

void PrinterSetupDialog::UpdateFileRow()
{
    // The file row counts only for the PDF entry, which needs a file before it can be chosen.
    const bool toFile = destination_->currentIndex() == destination_->count() - 1;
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
