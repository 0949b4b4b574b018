// The tense display of the main window: the current verb's conjugation drawn as tense blocks on
// four tabs or on one full-screen grid, the layout of their containers and scroll bars, and the
// two display commands.
#include "conjugator/MainFrm.h"

#include "common/FormPlacement.h"
#include "common/ResourceStrings.h"
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugator/Preferences.h"
#include "conjugation/PronominalInfinitive.h"
#include "conjugator/StartupState.h"
#include "conjugator/TableLayout.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/EventLoop.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace conjugator
{

namespace
{

constexpr double Margin = 45;
constexpr double ToolStripBottom = 600; // the tool strip with its four edges: 552 + 4 × 12

// The widest heading, which sets the least column width.
constexpr char16_t WidestHeading[] = u"Plus-que-parfait de l'Indicatif";

const QColor HeadingColor = platform::OldColor(0xFF0000); // blue
const QColor FormColor = platform::OldColor(0x000000);

// A tense block: its heading's string id and its six lines, from SimpleForms or CompoundForms
// starting at firstCell. The participle block (heading 0 here) has its own shape.
struct Block
{
    int heading;
    bool compound;
    int firstCell;
};
constexpr Block ParticipleBlock = {0, false, 0};

// The blocks of each tab: top left, top right, bottom left, bottom right.
constexpr std::array<std::array<Block, 4>, 4> TabBlocks = {{
    {{{7, false, 1}, {9, false, 7}, {11, false, 13}, {13, false, 19}}},
    {{{8, true, 1}, {10, true, 7}, {12, true, 13}, {14, true, 19}}},
    {{{15, false, 25}, {16, true, 25}, {17, false, 31}, {18, true, 31}}},
    {{{19, false, 37}, {20, true, 37}, ParticipleBlock, {23, true, 45}}},
}};

// The full screen's grid by row, then column.
constexpr std::array<std::array<Block, 4>, 4> FullBlocks = {{
    {{{7, false, 1}, {8, true, 1}, {15, false, 25}, {16, true, 25}}},
    {{{9, false, 7}, {10, true, 7}, {17, false, 31}, {18, true, 31}}},
    {{{11, false, 13}, {12, true, 13}, {19, false, 37}, {20, true, 37}}},
    {{{13, false, 19}, {14, true, 19}, ParticipleBlock, {23, true, 45}}},
}};

// The height of a line of text in the font, in twips, as a drawing surface counts it.
double LineHeight(const QFont& font)
{
    return platform::PixelsToTwipsY(QFontMetrics(font).height());
}

// The past participle's line: "aimé, e", "venu" alone without a feminine ending, nothing
// without a participle.
std::u16string ParticipleLine()
{
    const std::u16string& participle = conjugation::ParticipleForms[1];
    const std::u16string& feminine = conjugation::ParticipleForms[3];
    if (participle.empty())
        return {};
    if (feminine.empty())
        return participle;
    return participle + u", " + feminine;
}

class BlockPainter
{
public:
    BlockPainter(platform::PictureBox& box, const QFont& font, double halfLine)
        : box_(box), headingFont_(font), formFont_(font), halfLine_(halfLine)
    {
        headingFont_.setBold(true);
        formFont_.setBold(false);
    }

    void Draw(const Block& block, double x, double y)
    {
        if (block.heading == 0)
        {
            DrawParticiples(x, y);
            return;
        }
        Heading(block.heading, x, y);
        box_.currentY += halfLine_;
        FormStyle();
        for (int line = 0; line < 6; ++line)
        {
            const int cell = block.firstCell + line;
            Line(x, block.compound ? conjugation::CompoundForms[cell] : conjugation::SimpleForms[cell]);
        }
    }

private:
    void DrawParticiples(double x, double y)
    {
        Heading(21, x, y);
        box_.currentY += halfLine_;
        FormStyle();
        Line(x, conjugation::SimpleForms[conjugation::PresentParticipleCell]);
        box_.currentY += 2 * halfLine_;
        Heading(22, x, box_.currentY);
        box_.currentY += halfLine_;
        FormStyle();
        const std::u16string participle = ParticipleLine();
        if (!participle.empty())
            Line(x, participle);
    }

    void Heading(int id, double x, double y)
    {
        box_.setFont(headingFont_);
        box_.foreColor = HeadingColor;
        box_.currentX = x;
        box_.currentY = y;
        box_.Print(platform::ToQString(common::TenseNames[id]));
    }

    void FormStyle()
    {
        box_.setFont(formFont_);
        box_.foreColor = FormColor;
    }

    void Line(double x, const std::u16string& text)
    {
        box_.currentX = x;
        box_.Print(platform::ToQString(text));
    }

    platform::PictureBox& box_;
    QFont headingFont_;
    QFont formFont_;
    double halfLine_;
};

void PlaceBar(platform::ScrollBar& bar, const BarPlace& place, bool vertical)
{
    if (!place.Visible)
    {
        bar.hide();
        return;
    }
    if (vertical)
        platform::PlaceTwips(&bar, place.Left, place.Top, platform::PixelsToTwipsX(bar.width()),
                             place.Length);
    else
        platform::PlaceTwips(&bar, place.Left, place.Top, place.Length,
                             platform::PixelsToTwipsY(bar.height()));
    bar.setMaximum(std::max(0, place.Maximum));
    bar.setPageStep(place.PageStep);
    bar.show();
    bar.raise();
}

void PlaceFiller(QWidget& filler, const FillerPlace& place)
{
    if (!place.Visible)
    {
        filler.hide();
        return;
    }
    platform::PlaceTwips(&filler, place.Left, place.Top, place.Width, place.Height);
    filler.show();
    filler.raise();
}

} // namespace

QFont MainFrm::TableFont(bool bold) const
{
    // A size the font cannot take falls back to the default table size.
    const double points = TableFontSize > 0 ? TableFontSize : 9.0;
    return platform::OldFont(platform::ToQString(TableFontName), points, bold);
}

void MainFrm::NewFont()
{
    const QFont font = TableFont();
    for (platform::PictureBox* container : TabContainerPic)
        container->setFont(font);
    FullContainer->setFont(font);
}

double MainFrm::getformheight()
{
    // Eight lines of the table font, then half a line and a little space.
    const double line = LineHeight(TableFont());
    return 8 * line + 0.5 * line + 30;
}

std::int16_t MainFrm::getformwidth()
{
    Label2->setFont(TableFont(true));
    Label2->setText(platform::ToQString(WidestHeading));
    Label2->adjustSize();
    long width = std::lround(platform::PixelsToTwipsX(Label2->width()));

    Label2->setFont(TableFont(false));
    Label2->setText(platform::ToQString(conjugation::CompoundForms[34]));
    Label2->adjustSize();
    const double formWidth = platform::PixelsToTwipsX(Label2->width());
    if (formWidth > width)
        width = std::lround(formWidth);
    return RoundToInt16(static_cast<double>(width + 150));
}

void MainFrm::loadtext()
{
    // May run again inside itself: the engine can press a choice button, whose handler draws
    // the verb with the stored choice before this call goes on with the same tables.
    conjugation::ConjugateVerb();

    const double halfLine = 0.5 * LineHeight(TableFont());
    const std::int16_t columnWidth = getformwidth();
    const double rowPitch = getformheight();
    const bool relayout = LastColumnWidth != columnWidth;

    if (ScreenMode == 1)
    {
        FullContainer->hide();
        VScroll2->hide();
        HScroll1->hide();
        FullFiller->hide();
        TabStrip1->show();
        if (relayout)
            tabresize();
        for (int tab = 0; tab < 4; ++tab)
            DrawTab(tab, columnWidth, rowPitch, halfLine);
    }
    else
    {
        FullContainer->show();
        TabStrip1->hide();
        if (relayout)
            FullResize();
        DrawFullGrid(columnWidth, rowPitch, halfLine);
    }

    LastColumnWidth = columnWidth;
    SetCaption();
}

void MainFrm::DrawTab(int tab, std::int16_t columnWidth, double rowPitch, double halfLine)
{
    platform::PictureBox& container = *TabContainerPic[tab];
    container.Cls();
    BlockPainter painter(container, TableFont(), halfLine);
    const std::array<double, 2> left = {Margin, columnWidth + Margin};
    const std::array<double, 2> top = {Margin, rowPitch + halfLine};
    for (int block = 0; block < 4; ++block)
        painter.Draw(TabBlocks[tab][block], left[block % 2], top[block / 2]);
}

void MainFrm::DrawFullGrid(std::int16_t columnWidth, double rowPitch, double halfLine)
{
    FullContainer->Cls();
    BlockPainter painter(*FullContainer, TableFont(), halfLine);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            painter.Draw(FullBlocks[row][column], Margin + column * columnWidth, Margin + row * rowPitch);
}

void MainFrm::SetCaption()
{
    QString caption;
    if (conjugation::IsPronominal())
    {
        conjugation::BuildPronominalInfinitive();
        caption = platform::ToQString(conjugation::PronominalInfinitive);
    }
    else
        caption = platform::ToQString(lexicon::InfinitiveOf(conjugation::CurrentVerb));
    // QString's upper case covers the accented letters: "ÉCOUTER", "S'EN ALLER".
    setWindowTitle(caption.toUpper());
}

MainFrm::TabClientArea MainFrm::TabStripClientArea() const
{
    // The page below the tabs, inside its frame.
    const QRect strip = TabStripArea();
    const int row = TabStrip1->count() > 0 ? TabStrip1->tabRect(0).height() : TabStrip1->sizeHint().height();
    constexpr int Inset = 2;
    return {platform::PixelsToTwipsX(strip.x() + Inset), platform::PixelsToTwipsY(strip.y() + row + Inset),
            platform::PixelsToTwipsX(std::max(0, strip.width() - 2 * Inset)),
            platform::PixelsToTwipsY(std::max(0, strip.height() - row - 2 * Inset))};
}

void MainFrm::tabresize()
{
    GridMeasures measures;
    measures.RowPitch = RoundToInt16(getformheight());
    measures.ColumnWidth = getformwidth();
    measures.HorizontalBarHeight = platform::PixelsToTwipsY(TabHScroll[1]->height());
    measures.VerticalBarWidth = platform::PixelsToTwipsX(TabVScroll[1]->width());
    measures.BorderWidth = common::BorderWidth;
    measures.BorderHeight = common::BorderHeight;

    if (ScreenMode == 1)
        FullContainer->hide();

    PlaceTabStrip(0, ToolStripBottom, WidthTwips() - 2 * common::FrameWidth,
                  HeightTwips() - common::MenuHeight - common::CaptionHeight - ToolStripBottom -
                      2 * common::FrameHeight);

    TabClientArea client = TabStripClientArea();
    // While the program starts, the holders' own top stands for the strip's client top.
    if (StartingUp)
        client.Top = platform::PixelsToTwipsY(TabHolderPic[0]->y());

    const TabGridLayout layout = DecideTabGridLayout(measures, client.Width, client.Height);
    for (int tab = 0; tab < 4; ++tab)
    {
        platform::PlaceTwips(TabContainerPic[tab], 0, 0, layout.GridWidth, layout.GridHeight);
        platform::PlaceTwips(TabHolderPic[tab], client.Left, client.Top, layout.HolderWidth,
                             layout.HolderHeight);
        PlaceBar(*TabVScroll[tab], layout.Vertical, true);
        PlaceBar(*TabHScroll[tab], layout.Horizontal, false);
        PlaceFiller(*FillerPic[tab], layout.Filler);
    }
}

void MainFrm::FullResize()
{
    GridMeasures measures;
    measures.RowPitch = RoundToInt16(getformheight());
    measures.ColumnWidth = getformwidth();
    measures.HorizontalBarHeight = platform::PixelsToTwipsY(HScroll1->height());
    measures.VerticalBarWidth = platform::PixelsToTwipsX(VScroll2->width());
    measures.BorderWidth = common::BorderWidth;
    measures.BorderHeight = common::BorderHeight;
    const double areaWidth = RoundToInt16(WidthTwips() - 2 * common::FrameWidth);
    const double areaHeight =
        HeightTwips() - common::CaptionHeight - common::MenuHeight - 2 * common::FrameHeight;

    FullContainer->show();
    platform::PlaceTwips(FullContainer, 0, ToolStripBottom, 4 * measures.ColumnWidth, 4 * measures.RowPitch);
    FullFiller->hide();

    const FullGridLayout layout = DecideFullGridLayout(measures, areaWidth, areaHeight, ToolStripBottom);
    PlaceBar(*VScroll2, layout.Vertical, true);
    PlaceBar(*HScroll1, layout.Horizontal, false);

    // Back to the grid's first cell.
    VScroll2->SetValue(0);
    HScroll1->SetValue(0);
    PlaceFiller(*FullFiller, layout.Filler);
}

void MainFrm::ScrollTabVertically(int tab)
{
    QWidget& container = *TabContainerPic[tab];
    container.move(container.x(), platform::TwipsToPixelsY(-TabVScroll[tab]->value()));
}

void MainFrm::ScrollTabHorizontally(int tab)
{
    QWidget& container = *TabContainerPic[tab];
    container.move(platform::TwipsToPixelsX(-TabHScroll[tab]->value()), container.y());
}

void MainFrm::ScrollFullHorizontally()
{
    FullContainer->move(platform::TwipsToPixelsX(-HScroll1->value()), FullContainer->y());
}

void MainFrm::ScrollFullVertically()
{
    FullContainer->move(FullContainer->x(), platform::TwipsToPixelsY(-VScroll2->value() + ToolStripBottom));
}

void MainFrm::SelectTab()
{
    const int selected = TabStrip1->currentIndex();
    if (selected >= 0 && selected < static_cast<int>(TabHolderPic.size()))
        TabHolderPic[selected]->raise();
}

void MainFrm::ShowTabbedScreen()
{
    FullContainer->hide();
    TabStrip1->show();
    ScreenMode = 1;
    tabresize();
    loadtext();
    mnufullscreen->setChecked(false);
    mnutabbedscreen->setChecked(true);
    TabStrip1->SelectTab(0);
    platform::YieldToEventLoop();
    for (QWidget* holder : TabHolderPic)
        holder->show();
}

void MainFrm::ShowFullScreen()
{
    for (QWidget* holder : TabHolderPic)
        holder->hide();
    TabStrip1->hide();
    ScreenMode = 2;
    FullResize();
    platform::YieldToEventLoop();
    loadtext();
    mnufullscreen->setChecked(true);
    mnutabbedscreen->setChecked(false);
    FullContainer->show();
}

} // namespace conjugator
