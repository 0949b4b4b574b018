// The statistics window: its verb list, its grid and the Clear Stats command.
#include "drill/Form6.h"

#include "common/ProgramIcon.h"
#include "common/WindowPlacement.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/DrillHelpMenu.h"
#include "drill/StatisticsGrid.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/EventLoop.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace drill
{

namespace
{

// Places and sizes in twips, measured from the top left corner of the area below the menu bar.
constexpr double EdgeHeight = 12;
constexpr double ListLeft = 180;
constexpr double ListTop = 420;
constexpr double ListWidth = 2148;
constexpr double GridLeft = 2580;
constexpr double GridTop = 390;
constexpr double Gap = 60;
constexpr double FigureColumnWidth = 1000;

// Entry 0 heads the label column and 1 to 5 the figures. LoadGrid lists its figures in this same
// order, so a change here needs one there.
const std::array<QString, 6> Headings = {
    QStringLiteral("Tense"),   QStringLiteral("# Correct"), QStringLiteral("# Wrong"),
    QStringLiteral("Total #"), QStringLiteral("% Correct"), QStringLiteral("In a row"),
};

} // namespace

// Creates the controls empty; OnLoad fills them from the current card set. The card window is kept
// by reference because its place is read on loading and set again on unloading, so it must outlive
// this form.
Form6::Form6(platform::Form& cardWindow) : platform::Form(cardWindow.window()), cardWindow_(cardWindow)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Memorel Stats"));
    setWindowIcon(common::ProgramWindowIcon(common::Program::Memorel));
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    body_ = new QWidget(this);
    Picture2 = new QWidget(body_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture1 = new QWidget(body_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    for (auto [edge, colour] :
         {std::pair{Picture2, QColor(0x80, 0x80, 0x80)}, std::pair{Picture1, QColor(Qt::white)}})
    {
        // A plain child widget does not paint its palette's background without this. The grey
        // strip directly above the white one gives a thin engraved line under the menu bar.
        edge->setAutoFillBackground(true);
        QPalette palette = edge->palette();
        palette.setColor(QPalette::Window, colour);
        edge->setPalette(palette);
    }

    Label1 = new QLabel(QStringLiteral("Verbs:"), body_);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->adjustSize();
    Label1->move(platform::TwipsToPixelsX(180), platform::TwipsToPixelsY(180));

    List1 = new QListWidget(body_);
    List1->setObjectName(QStringLiteral("List1"));
    connect(List1, &QListWidget::currentRowChanged, this, [this](int) { ShowSelectedVerb(); });

    // Five columns for the figures only; the tense labels are the vertical header, which Qt does
    // not count as a column.
    Grid1 = new QTableWidget(StatisticsRowCount, 5, body_);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Making a cell current must not scroll the first rows and columns out of sight.
    Grid1->setAutoScroll(false);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Grid1->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grid1->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
    // Every cell gets its item here, because LoadGrid writes through item() without testing for
    // null. The loops count from 1 and Qt from 0, hence the - 1.
    for (int row = 1; row <= StatisticsRowCount; ++row)
        for (int column = 1; column <= 5; ++column)
        {
            auto* cell = new QTableWidgetItem();
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Grid1->setItem(row - 1, column - 1, cell);
        }

    // The heading of the label column stands in the grid's corner.
    if (auto* corner = Grid1->findChild<QAbstractButton*>())
    {
        // QTableWidget has no call for a corner text, so the label is laid into the corner button
        // found among the grid's children; if none is found, the grid merely lacks this heading.
        auto* heading = new QLabel(Headings[0], corner);
        heading->setObjectName(QStringLiteral("TenseHeading"));
        auto* layout = new QHBoxLayout(corner);
        layout->setContentsMargins(4, 0, 4, 0);
        layout->addWidget(heading);
    }

    BuildMenus();
    // The card window's place and size replace these when the window loads.
    MoveTwips(1500, 1524, 6972, 5268);
}

Form6::~Form6() = default;

void Form6::BuildMenus()
{
    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    QAction* close = mnufile->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("mnuclose"));
    connect(close, &QAction::triggered, this, [this] { Unload(); });

    QMenu* mnuoptions = menuBar_->addMenu(QStringLiteral("&Options"));
    mnuoptions->setObjectName(QStringLiteral("mnuoptions"));
    QAction* clear = mnuoptions->addAction(QStringLiteral("&Clear Stats"));
    clear->setObjectName(QStringLiteral("mnuclearstats"));
    connect(clear, &QAction::triggered, this, [this] { ClearStats(); });

    AddDrillHelpMenu(*menuBar_, *this, QStringLiteral("&Search For Help on ..."), cardWindow_);
}

// Takes over the card window's place and size, fills the list and the headings, lays out the
// controls and only then selects a verb, so that the grid is ready when its figures arrive.
void Form6::OnLoad()
{
    MoveTwips(std::max(0.0, cardWindow_.LeftTwips()), std::max(0.0, cardWindow_.TopTwips()),
              cardWindow_.WidthTwips(), cardWindow_.HeightTwips());

    // GroupVerbs is used from position 1, so its last usable position is its size less 1. With 11
    // elements and a count of 15, the list would stop at 10.
    const int verbs = std::min<int>(CardSet.GroupVerbCount, static_cast<int>(CardSet.GroupVerbs.size()) - 1);
    {
        // Keeps clearing and refilling the list from running ShowSelectedVerb on a half-filled
        // list. The block ends with these braces, before a row is selected below.
        const QSignalBlocker quiet(List1);
        List1->clear();
        for (int position = 1; position <= verbs; ++position)
        {
            const int verb = CardSet.GroupVerbs[position];
            // A verb number outside the lexicon still adds a row, a blank one, so that row n
            // always stands for position n + 1 in the group.
            List1->addItem(verb >= 1 && verb <= lexicon::VerbCount
                               ? platform::ToQString(lexicon::Infinitives[verb])
                               : QString());
        }
    }

    Grid1->setHorizontalHeaderLabels({Headings[1], Headings[2], Headings[3], Headings[4], Headings[5]});
    QStringList labels;
    for (int row = 1; row <= StatisticsRowCount; ++row)
        labels << platform::ToQString(StatisticsRowLabel(row));
    Grid1->setVerticalHeaderLabels(labels);
    const int labelWidth =
        QFontMetrics(font()).horizontalAdvance(platform::ToQString(std::u16string(WidestStatisticsLabel)));
    Grid1->verticalHeader()->setFixedWidth(labelWidth);
    for (int column = 0; column < 5; ++column)
        Grid1->setColumnWidth(column, platform::TwipsToPixelsX(FigureColumnWidth));

    // Called directly so that the layout is right even if the move above brought no resize.
    OnResize();

    // The verb of the current card is shown first; a set without verbs shows an empty grid.
    if (verbs == 0)
    {
        LoadGrid(0);
        return;
    }
    // CardVerbPos belongs to the drill and may point past the end of this set: position 12 in a
    // set of 8 verbs becomes 1. This changes the drill's own position, not a copy.
    if (CardVerbPos > verbs)
        CardVerbPos = 1;
    // Before the first verb of a fixed pass (position 0) the first verb is shown; the pass keeps
    // its place.
    List1->setCurrentRow(std::max(CardVerbPos, 1) - 1);
    // The list signals only a change of row. If the wanted row is already current, no signal comes
    // and the grid would stay unfilled without this call.
    ShowSelectedVerb();
}

void Form6::OnUnload()
{
    // The card window comes back where this window was; it keeps its own size, since it cannot
    // be resized by the user and its controls do not follow a new size.
    cardWindow_.MoveTwips(LeftTwips(), TopTwips());
}

void Form6::keyPressEvent(QKeyEvent* event)
{
    // The window has no button; Escape closes it as its one command that does, File > Close.
    if (event->key() == Qt::Key_Escape)
    {
        event->accept();
        Unload();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void Form6::OnResize()
{
    if (isMinimized())
        return;
    // The menu bar is an ordinary child placed by hand, so the body has to start below its height
    // and take what remains.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    // The body's size, not the window's, since the controls are its children. With a body height
    // of 400 the list would get 400 - 420 - 60 = -80, which the limit turns into 0.
    const double w = platform::PixelsToTwipsX(body_->width());
    const double h = platform::PixelsToTwipsY(body_->height());
    platform::PlaceTwips(Picture2, 0, 0, w, EdgeHeight);
    platform::PlaceTwips(Picture1, 0, EdgeHeight, w, EdgeHeight);
    // However small the window is made, no size falls below 0.
    platform::PlaceTwips(List1, ListLeft, ListTop, ListWidth, std::max(0.0, h - ListTop - Gap));
    platform::PlaceTwips(Grid1, GridLeft, GridTop, std::max(0.0, w - Gap - GridLeft),
                         std::max(0.0, h - GridTop - Gap));
}

// With no row selected currentRow() is -1, so the position is 0 and the grid is loaded for verb 0,
// meaning no verb. The upper bound keeps the index within GroupVerbs.
void Form6::ShowSelectedVerb()
{
    const int position = List1->currentRow() + 1;
    const int verbs = std::min<int>(CardSet.GroupVerbCount, static_cast<int>(CardSet.GroupVerbs.size()) - 1);
    LoadGrid(position >= 1 && position <= verbs ? CardSet.GroupVerbs[position] : 0);
}

// Lines and figures are numbered from 1 here, as in the statistics, and shifted by one for Qt's
// cells. Existing items are rewritten, so their right alignment stays.
void Form6::LoadGrid(int verb)
{
    const auto lines = StatisticsLinesFor(verb);
    for (int row = 1; row <= StatisticsRowCount; ++row)
    {
        const StatisticsLine& line = lines[row];
        const std::array<int, 5> figures = {line.Right, line.Wrong, line.Total, line.Percent, line.InARow};
        for (int column = 1; column <= 5; ++column)
            Grid1->item(row - 1, column - 1)->setText(QString::number(figures[column - 1]));
    }
    // Qt counts from 0: this is the "Total #" cell of the third row.
    Grid1->setCurrentCell(2, 2);
}

void Form6::ClearStats()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets waiting events run first, so that the closing menu and the wait cursor can be drawn
    // before the work starts.
    platform::YieldToEventLoop();
    // The namespace is needed: a bare ClearStats() would call this method again without end.
    drill::ClearStats();
    // The grid holds only texts copied earlier, so it must be loaded again to show the cleared
    // figures.
    ShowSelectedVerb();
    QApplication::restoreOverrideCursor();
}

// Reads the grid as one table with its headings in row 0 and its labels in column 0. TextMatrix(2,
// 4) is the "% Correct" of the second tense row, Qt's item(1, 3). A place outside the table gives
// an empty string.
QString Form6::TextMatrix(int row, int column) const
{
    if (row == 0)
        return column >= 0 && column <= 5 ? Headings[column] : QString();
    if (column == 0)
    {
        const QTableWidgetItem* header = Grid1->verticalHeaderItem(row - 1);
        return header != nullptr ? header->text() : QString();
    }
    const QTableWidgetItem* cell = Grid1->item(row - 1, column - 1);
    return cell != nullptr ? cell->text() : QString();
}

} // namespace drill
