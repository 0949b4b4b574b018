// The About box: the program's icon and title line, OK, and a System Info panel with the memory
// figures and the operating system's line.
#include "common/AboutWindow.h"

#include "common/FormPlacement.h"
#include "common/ProgramIcon.h"
#include "common/SystemFacts.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace common
{

namespace
{

const QString SystemInfoCaption = QStringLiteral("System Info");
const QString UserInfoCaption = QStringLiteral("User Info");

// Where the two boxes differ: the drill's stands 300 twips taller, its panel, rule and buttons
// 300 twips lower, and its title sits closer to a smaller icon.
struct AboutLayout
{
    double Height;
    double IconLeft, IconTop;
    double TitleLeft, TitleTop, TitlePoints;
    double RuleTop; // the grey line; the white one is one pixel below it
    double PanelTop;
    double OkTop;
    double InfoTop;
};

constexpr AboutLayout ConjugatorLayout{3420, 360, 324, 1320, 270, 18, 1470, 1560, 2040, 2640};
constexpr AboutLayout DrillLayout{3720, 288, 216, 864, 288, 13.8, 1770, 1860, 2340, 2940};

constexpr double BoxWidth = 5376;
constexpr double IconSide = 384;
constexpr double RuleLeft = 360, RuleRight = 5010;
constexpr double PanelLeft = 240, PanelWidth = 3405, PanelHeight = 1815;
constexpr double ButtonLeft = 3720, ButtonWidth = 1365, ButtonHeight = 435;
constexpr double PanelPoints = 8, SmallestPanelPoints = 6.5;

constexpr const char* PanelLabels[] = {"System Virtual Memory", "Physical Memory Available",
                                       "Total Physical Memory", "System Resources Available"};

const AboutLayout& LayoutOf(Program program)
{
    return program == Program::Memorel ? DrillLayout : ConjugatorLayout;
}

QString TitleLine(Program program)
{
    const QString title = platform::ToQString(AppTitle) + QStringLiteral(" 1.0");
    return program == Program::Memorel ? QStringLiteral("Memorel for ") + title : title;
}

QString BoxCaption(Program program)
{
    const QString title = platform::ToQString(AppTitle);
    return program == Program::Memorel ? QStringLiteral("About Memorel for ") + title
                                       : QStringLiteral("About ") + title;
}

// One line of the panel's separator: a one-pixel rule in a solid colour.
QWidget* MakeRule(QWidget* parent, const QString& name, const QColor& color, double top)
{
    auto* rule = new QWidget(parent);
    rule->setObjectName(name);
    rule->setAutoFillBackground(true);
    QPalette colors = rule->palette();
    colors.setColor(QPalette::Window, color);
    rule->setPalette(colors);
    const int left = platform::TwipsToPixelsX(RuleLeft);
    rule->setGeometry(left, platform::TwipsToPixelsY(top), platform::TwipsToPixelsX(RuleRight) - left, 1);
    return rule;
}

// Prints a text from the left edge, breaking it at blanks into lines no wider than the panel.
void PrintWrapped(platform::PictureBox& panel, const QString& text)
{
    const double width = platform::PixelsToTwipsX(panel.width());
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && panel.TextWidth(longer) > width)
        {
            panel.Print(line);
            line = word;
        }
        else
            line = longer;
    }
    panel.Print(line);
}

} // namespace

About::About(Program program, const platform::Form& owner)
    : platform::Form(owner.window()), program_(program), owner_(owner)
{
    setObjectName(QStringLiteral("About"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    const AboutLayout& layout = LayoutOf(program);
    setFixedSize(platform::TwipsToPixelsX(BoxWidth), platform::TwipsToPixelsY(layout.Height));

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    platform::PlaceTwips(Picture3, layout.IconLeft, layout.IconTop, IconSide, IconSide);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), layout.TitlePoints));
    platform::PlaceTwips(Label3, layout.TitleLeft, layout.TitleTop, BoxWidth - layout.TitleLeft - 240, 400);

    // A line about the program where the panel stands while it is hidden.
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label4->setText(
        program == Program::Memorel
            ? QStringLiteral("A card drill for French conjugation: cards, card sets and statistics.")
            : QStringLiteral("A French conjugation reference: every tense of every verb, with "
                             "English definitions."));
    platform::PlaceTwips(Label4, RuleLeft, layout.PanelTop + 180, ButtonLeft - RuleLeft - 240, 900);

    Line1 = MakeRule(this, QStringLiteral("Line1"), QColor(0x80, 0x80, 0x80), layout.RuleTop);
    Line2 = MakeRule(this, QStringLiteral("Line2"), Qt::white, layout.RuleTop + platform::TwipsPerPixelY());

    Picture1 = new platform::PictureBox(this, QStringLiteral("Picture1"));
    platform::PlaceTwips(Picture1, PanelLeft, layout.PanelTop, PanelWidth, PanelHeight);
    Picture1->raise();
    Picture1->hide();

    Command1 = new platform::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    platform::PlaceTwips(Command1, ButtonLeft, layout.OkTop, ButtonWidth, ButtonHeight);
    Command1->SetCancel(true);
    Command1->onClick = [this] { Unload(); };

    Command2 = new platform::CommandButton(this, QStringLiteral("Command2"), SystemInfoCaption);
    platform::PlaceTwips(Command2, ButtonLeft, layout.InfoTop, ButtonWidth, ButtonHeight);
    Command2->onClick = [this] { ToggleSystemInfo(); };
}

void About::PrepareAboutBox()
{
    if (program_ == Program::Memorel)
        CenterAndKeepFormOnScreen(*this, &owner_);
    else
    {
        CenterForm(*this, owner_);
        KeepFormOnScreen(*this);
    }

    memorystats();
    DrawSystemPanel(FitValueColumn());

    Label3->setText(TitleLine(program_));
    if (program_ == Program::Memorel)
    {
        Label3->setWordWrap(true);
        Label3->resize(Label3->width(), Label3->heightForWidth(Label3->width()));
    }
    else
        Label3->adjustSize();
    setWindowTitle(BoxCaption(program_));

    Picture3->setPixmap(ProgramIcon(program_, std::min(Picture3->width(), Picture3->height())));
    setWindowIcon(ProgramWindowIcon(program_));
}

double About::FitValueColumn()
{
    // A value as long as "000,000 KBytes " ends at the panel's right edge. Today's memory sizes
    // in kilobytes run longer: the column then moves left so that the widest value still ends
    // there, and when that would reach into the labels, the panel's font steps down by half a
    // point until labels and values stand side by side.
    const double panelWidth = platform::PixelsToTwipsX(Picture1->width());
    const QString values[] = {
        platform::ToQString(VirtualMemoryFree) + QStringLiteral(" Free "),
        platform::ToQString(PhysicalMemoryAvailable) + QStringLiteral(" "),
        platform::ToQString(TotalPhysicalMemory) + QStringLiteral(" "),
        platform::ToQString(SystemResourcesAvailable) + QStringLiteral(" "),
    };
    double column = 0;
    for (double points = PanelPoints; points >= SmallestPanelPoints; points -= 0.5)
    {
        Picture1->setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), points));
        column = panelWidth - Picture1->TextWidth(QStringLiteral("000,000 KBytes "));
        for (const QString& value : values)
            column = std::min(column, panelWidth - Picture1->TextWidth(value));
        double labels = 0;
        for (const char* label : PanelLabels)
            labels = std::max(labels, Picture1->TextWidth(QLatin1String(label) + QLatin1Char(' ')));
        if (column >= labels)
            break;
    }
    return std::max(column, 0.0);
}

void About::memorystats()
{
    // The figures of this moment: each opening of the box reads them afresh.
    const MemoryStats stats = DescribeMemory(ReadMemoryStatus());
    VirtualMemoryFree = stats.VirtualMemoryFree;
    PhysicalMemoryAvailable = stats.PhysicalMemoryAvailable;
    TotalPhysicalMemory = stats.TotalPhysicalMemory;
    SystemResourcesAvailable = stats.SystemResourcesAvailable;
}

void About::DrawSystemPanel(double valueColumn)
{
    struct Row
    {
        QString label;
        QString value;
    };
    const Row rows[] = {
        {QLatin1String(PanelLabels[0]), platform::ToQString(VirtualMemoryFree) + QStringLiteral(" Free")},
        {QLatin1String(PanelLabels[1]), platform::ToQString(PhysicalMemoryAvailable)},
        {QLatin1String(PanelLabels[2]), platform::ToQString(TotalPhysicalMemory)},
        {QLatin1String(PanelLabels[3]), platform::ToQString(SystemResourcesAvailable)},
    };

    Picture1->Cls();
    for (const Row& row : rows)
    {
        const double rowTop = Picture1->currentY;
        Picture1->Print(row.label);
        Picture1->currentY = rowTop;
        Picture1->currentX = valueColumn;
        Picture1->Print(row.value);
    }
    Picture1->Print(QString());
    PrintWrapped(*Picture1, platform::ToQString(DescribeSystemVersion()));
}

void About::ToggleSystemInfo()
{
    if (Command2->text() == SystemInfoCaption)
    {
        Picture1->show();
        Command2->setText(UserInfoCaption);
    }
    else
    {
        Picture1->hide();
        Command2->setText(SystemInfoCaption);
    }
}

void ShowAbout(const platform::Form& owner)
{
    About box(Program::Vorlane, owner);
    box.ShowModal();
}

void ShowAboutForDrill(const platform::Form& cardWindow)
{
    About box(Program::Memorel, cardWindow);
    box.ShowModal();
}

} // namespace common
