// The results window: draws the rows once per search (and again when the colours change),
// lays the list and its scroll bars out on every resize, and opens a clicked verb.
#include "search/ResultsWindow.h"

#include "common/AboutWindow.h"
#include "common/ConjugatorWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/ResourceStrings.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "search/HighlightSegments.h"
#include "search/ResultColours.h"
#include "search/ResultColoursDialog.h"
#include "search/SearchFrm.h"
#include "search/SearchResults.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace search
{

// Shows the rows of the current search as one tall picture that scroll bars slide beneath a fixed
// header strip. PrepareResultsWindow calls Form7Load, which picks one of three drawing routines by
// search mode; each draws headings and rows and leaves the drawn size in ListHeight and ListWidth.
// LayoutResults must come after that, since it chooses the scroll bars from these two measures. A
// click is turned back into a row number through RowHeight and opens that row's verb in the main
// window. Positions are reckoned in twips and turned into pixels when a widget is placed.
bool ResultsWindowLoaded = false;

namespace
{

constexpr double ColumnOne = 30;
constexpr double LineHeight = 12;
constexpr double HeaderHeight = 252;
constexpr double ScrollBarSide = 252;
// The longest infinitive with its pronoun sets where the second column begins.
constexpr char16_t WidestVerb[] = u"s'autosuggestionner    ";

// Null until ResultsWindow is first called, and not reset when the window unloads, so later
// searches use the same object.
Form7* TheResultsWindow = nullptr;

QWidget* MakeLine(QWidget* parent, const char* name, const QColor& color)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette colors = line->palette();
    colors.setColor(QPalette::Window, color);
    line->setPalette(colors);
    return line;
}

// The QString borrows the characters instead of copying them, so the text must stay alive and
// unchanged for as long as the QString or a copy sharing its data is in use.
QString RawText(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

QString Number(std::size_t value)
{
    return QString::number(static_cast<qulonglong>(value));
}

int Rounded(double value)
{
    return static_cast<int>(std::lround(value));
}

// Measures many short texts in one font. Laying out a text costs microseconds, so a text is
// first estimated from its characters' advances (which differ from the laid-out width by
// rounding only, under a pixel) and laid out only when the estimate could matter.
class WidthMeter
{
public:
    // An advance of -1 means not measured yet; each UTF-16 unit is measured when first met and
    // then read from the table. The table takes 256 KB, which is why LoadConjugations puts the
    // meter on the heap and not on the stack.
    explicit WidthMeter(const QFont& font) : exact_(font), advances_(font) { estimates_.fill(-1); }

    // The width in twips, as the list measures it.
    double Width(std::u16string_view text) const
    {
        return platform::PixelsToTwipsX(exact_.horizontalAdvance(RawText(text)));
    }

    // Whether the text's width can exceed the limit (twips): false only when it surely does not.
    bool MayExceed(std::u16string_view text, double limit)
    {
        // The estimate is kept on the high side, by 2 pixels and a quarter pixel per character: a
        // form of 8 characters gets 4 pixels extra. A needless exact measurement costs only time,
        // while an estimate that is too low would leave the column too narrow.
        double estimate = 2 + 0.25 * static_cast<double>(text.size());
        for (char16_t c : text)
        {
            float& advance = estimates_[c];
            if (advance < 0)
                advance = static_cast<float>(advances_.horizontalAdvance(QChar(c)));
            estimate += advance;
        }
        return platform::PixelsToTwipsX(static_cast<int>(std::ceil(estimate))) > limit;
    }

private:
    QFontMetrics exact_;
    QFontMetricsF advances_;
    std::array<float, 65536> estimates_;
};

} // namespace

Form7::Form7(QWidget* owner) : platform::Form(owner)
{
    setObjectName(QStringLiteral("Form7"));
    // A dialog-type window, so that the window manager keeps it above the main window that owns
    // it (as it keeps the search dialog), with the buttons of an ordinary sizable window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Search Results"));
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    listFont_ = platform::OldFont(QStringLiteral("MS Sans Serif"), 8);
    headerFont_ = platform::OldFont(QStringLiteral("MS Sans Serif"), 8, true);
    MoveTwips(1536, 1836, 4740, 2760);

    BuildMenus();
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("ClientArea"));

    Picture1 = new platform::PictureBox(body_, QStringLiteral("Picture1"));
    Picture1->SetBackColor(Qt::white);
    Picture1->setFont(listFont_);
    Picture1->setCursor(Qt::PointingHandCursor);
    // Presses and wheel turns on the list go to eventFilter of this window, which opens verbs and
    // works the scroll bars.
    Picture1->installEventFilter(this);
    platform::PlaceTwips(Picture1, 0, 324, 7272, 4572);

    Picture5 = MakeLine(body_, "Picture5", platform::OldColor(0x808080));
    Picture3 = MakeLine(body_, "Picture3", Qt::white);
    Picture6 = new QWidget(body_);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->setAutoFillBackground(true);
    Picture2 = new platform::PictureBox(Picture6, QStringLiteral("Picture2"));
    Picture2->setFont(headerFont_);
    platform::PlaceTwips(Picture2, 36, 15, 4584, 228);
    Picture8 = MakeLine(body_, "Picture8", platform::OldColor(0x808080));
    Picture4 = MakeLine(body_, "Picture4", Qt::white);

    VScroll1 = new platform::ScrollBar(Qt::Vertical, body_, QStringLiteral("VScroll1"));
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, body_, QStringLiteral("HScroll1"));
    platform::PlaceTwips(VScroll1, 4500, 288, ScrollBarSide, 2220);
    platform::PlaceTwips(HScroll1, 0, 2520, 4512, ScrollBarSide);
    VScroll1->setSingleStep(100);
    HScroll1->setSingleStep(100);
    VScroll1->hide();
    HScroll1->hide();
    // Scrolling moves the whole picture up behind the header: a value of 300 puts its top 300
    // twips above ListTop. The left edge is read back from the picture, so the sideways scroll
    // position is kept.
    VScroll1->onScroll = [this] {
        MoveList(Picture1->x() * platform::TwipsPerPixelX(), ListTop - VScroll1->value());
    };
    // A change of value (arrows, page, code) puts the list 12 twips lower than a drag does.
    VScroll1->onChange = [this] {
        MoveList(Picture1->x() * platform::TwipsPerPixelX(), ListTop - VScroll1->value() + 12);
    };
    // The heading picture gets the same left offset as the list, so the headings stay over their
    // columns; its height does not change, which keeps it in view while the rows scroll.
    HScroll1->onScroll = HScroll1->onChange = [this] {
        MoveList(-HScroll1->value(), Picture1->y() * platform::TwipsPerPixelY());
        Picture2->move(platform::TwipsToPixelsX(-HScroll1->value()), Picture2->y());
    };
    FillerPic = new QWidget(body_);
    FillerPic->setObjectName(QStringLiteral("FillerPic"));
    FillerPic->setAutoFillBackground(true);
    FillerPic->hide();
    // Comes last because it places or raises the menu bar, the strips, both scroll bars and the
    // filler, whose pointers must be set by then.
    ArrangeFrame();
}

void Form7::BuildMenus()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    const auto command = [](QMenu* menu, QAction*& action, const char* name, const QString& caption) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
    };
    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, mnuclose, "mnuclose", QStringLiteral("&Close"));
    connect(mnuclose, &QAction::triggered, this, [this] { CloseResultsWindow(); });
    QMenu* mnuoptions = menuBar_->addMenu(QStringLiteral("&Options"));
    mnuoptions->setObjectName(QStringLiteral("mnuoptions"));
    command(mnuoptions, mnucolors, "mnucolors", QStringLiteral("&Result Colors"));
    connect(mnucolors, &QAction::triggered, this, [this] { ShowResultColours(); });
    QMenu* mnuhelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    command(mnuhelp, mnucontents, "mnucontents", QStringLiteral("&Contents                     F1"));
    connect(mnucontents, &QAction::triggered, this, [] { common::ShowHelpContents(); });
    command(mnuhelp, mnuhelpsearch, "mnuhelpsearch", QStringLiteral("&Search For Help On ..."));
    connect(mnuhelpsearch, &QAction::triggered, this, [] { common::SearchHelpTopics(); });
    mnuhelp->addSeparator()->setObjectName(QStringLiteral("mnunull"));
    command(mnuhelp, mnuabout, "mnuabout", QStringLiteral("&About"));
    connect(mnuabout, &QAction::triggered, this, [this] { common::ShowAbout(*this); });
}

// The menu bar across the top; below it the separator lines and the header strip stretch
// across the window, in front of the list that moves under them.
void Form7::ArrangeFrame()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const double w = WidthTwips();
    // The strips stack without gaps: lines at 0 and 12, the header from 24 to 276, lines at 276
    // and 288, ending at 300. LayoutResults reckons the same 300 twips into ListTop, so a change
    // of height here has to fit that sum.
    platform::PlaceTwips(Picture5, 0, 0, w, LineHeight);
    platform::PlaceTwips(Picture3, 0, LineHeight, w, LineHeight);
    platform::PlaceTwips(Picture6, 0, 2 * LineHeight, w, HeaderHeight);
    platform::PlaceTwips(Picture8, 0, 2 * LineHeight + HeaderHeight, w, LineHeight);
    platform::PlaceTwips(Picture4, 0, 3 * LineHeight + HeaderHeight, w, LineHeight);
    for (QWidget* strip : {Picture5, Picture3, Picture6, Picture8, Picture4})
        strip->raise();
    VScroll1->raise();
    HScroll1->raise();
    FillerPic->raise();
}

void Form7::OnResize()
{
    ArrangeFrame();
    LayoutResults();
}

void Form7::PrepareResultsWindow()
{
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        common::CenterForm(*this, main->Window());
    common::KeepFormOnScreen(*this);
    // The height of one printed row, by which OpenResultVerb divides a click's height and which
    // LayoutResults takes as the scroll step; it must be set before either is used.
    RowHeight = Picture1->TextHeight(QStringLiteral("This is a Test"));
    ResultsWindowLoaded = true;
    Form7Load();
    LayoutResults();
}

void Form7::OnUnload()
{
    // The window object lives on after unloading, so this flag and not the pointer tells whether
    // the results are loaded.
    ResultsWindowLoaded = false;
}

// The pattern is read from the search dialog at each drawing and is not stored here. Without a
// loaded dialog it is empty, has no occurrences, and the rows come out wholly black.
std::u16string Form7::FirstPattern() const
{
    const SearchFrm* dialog = ExistingSearchWindow();
    return dialog != nullptr && dialog->IsLoaded() ? platform::FromQString(dialog->FindWhatText())
                                                   : std::u16string();
}

std::u16string Form7::AndPattern() const
{
    const SearchFrm* dialog = ExistingSearchWindow();
    return dialog != nullptr && dialog->IsLoaded() ? platform::FromQString(dialog->AndText())
                                                   : std::u16string();
}

void Form7::SizeList(double width, double height)
{
    Picture1->resize(platform::TwipsToPixelsX(width), platform::TwipsToPixelsY(height));
}

void Form7::MoveList(double left, double top)
{
    Picture1->move(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(top));
}

void Form7::Form7Load()
{
    const std::int16_t mode = SearchMode();
    const std::size_t rows = mode == DefinitionSearch ? DefinitionRowCount() : ResultRowCount();
    // One row more than the limit: the row that crosses the limit is drawn whole.
    const double height = std::min(static_cast<double>(rows) * Picture1->TextHeight() + 100, ListLimit) +
                          Picture1->TextHeight();
    // The picture is not made narrower here than it is or than the window; the loaders with
    // several columns set the width they need themselves. The height must be ready before drawing,
    // since the rows are printed straight into the picture.
    const double width = std::max(platform::PixelsToTwipsX(Picture1->width()), WidthTwips());
    SizeList(width, height);
    // The caption names the new search before drawing starts, so that a limit message met on
    // the way stands under it.
    switch (mode)
    {
    case InfinitiveSearch:
    case ConjugatedLikeSearch:
        setWindowTitle(rows == 1 ? QStringLiteral("1 verb found")
                                 : Number(rows) + QStringLiteral(" verbs found"));
        LoadInfinitives();
        break;
    case ConjugationSearch:
        setWindowTitle(rows == 1 ? QStringLiteral("1 match found")
                                 : Number(rows) + QStringLiteral(" matches found"));
        LoadConjugations();
        break;
    case DefinitionSearch:
        // One definition row is counted in the singular, as the other two kinds are.
        setWindowTitle(rows == 1 ? QStringLiteral("1 definition found")
                                 : Number(rows) + QStringLiteral(" definitions found"));
        LoadEnglish();
        break;
    // With any other mode no rows are drawn, and the caption, ListHeight and ListWidth stay as
    // they were.
    default:
        return;
    }
}

bool Form7::PastLimit(const std::u16string& message)
{
    // Tested after a row is printed, when currentY is that row's lower edge; a list that ends
    // exactly on the limit still passes. A true result tells the loader to stop, so the message
    // appears once per drawing.
    if (Picture1->currentY <= ListLimit)
        return false;
    platform::MessageBox(message, common::AppTitle);
    return true;
}

void Form7::LoadInfinitives()
{
    const std::size_t n = ResultRowCount();
    const std::u16string first = FirstPattern();
    const std::u16string second = AndPattern();
    Picture2->Cls();
    Picture2->currentX = ColumnOne;
    Picture2->Print(platform::ToQString(common::InfinitiveLabel));
    Picture1->Cls();
    // Both verb searches come through here, but a conjugated-like search prints its verbs plain,
    // without looking for the patterns in them.
    const bool highlight = SearchMode() == InfinitiveSearch;
    for (std::size_t i = 1; i <= n; ++i)
    {
        const std::u16string& infinitive = lexicon::InfinitiveOf(ResultVerbs[i]);
        Picture1->currentX = ColumnOne;
        if (highlight)
            BreakItUp(infinitive, first, FindWhatColor, second, AndColor);
        else
        {
            Picture1->foreColor = Qt::black;
            Picture1->Print(platform::ToQString(infinitive));
        }
        const std::u16string message = u"Only the first " + platform::FromQString(Number(i)) +
                                       u" verbs out of " + platform::FromQString(Number(n)) +
                                       u" can be shown.  See help for more details.";
        if (Picture1->currentY > ListLimit && PastLimit(message))
            break;
    }
    // The pen's final height is the height of what was really drawn, also after a stop at the
    // limit. A width of 0 makes LayoutResults treat this single column as needing no sideways
    // scrolling.
    ListHeight = Picture1->currentY;
    ListWidth = 0;
}

void Form7::LoadConjugations()
{
    const std::size_t n = ResultRowCount();
    const std::u16string first = FirstPattern();
    const std::u16string second = AndPattern();
    auto meter = std::make_unique<WidthMeter>(listFont_);
    const auto width = [&](std::u16string_view text) { return meter->Width(text); };

    // Every row is measured before anything is drawn; a form is laid out only when it could
    // widen the column, and each of the few headings is measured once.
    double formColumn = 0;
    double tenseColumn = 0;
    // One entry for each value a tense byte can take, with -1 for not measured yet, so a heading
    // shared by thousands of rows is laid out once.
    std::array<double, 256> headingWidths;
    headingWidths.fill(-1);
    for (std::size_t i = 1; i <= n; ++i)
    {
        const std::u16string_view shown = ResultForm(i);
        if (meter->MayExceed(shown, formColumn))
        {
            const double form = width(shown);
            // The column already holds a margin of 90, so it grows only when a form passes the
            // margin too: 1000 gives 1090, a later 1050 changes nothing, and 1100 gives 1190. No
            // form is therefore wider than the column.
            if (form > formColumn)
                formColumn = form + 90;
        }
        // A row beyond the end of ResultTenses counts as heading 0 instead of reading outside the
        // array.
        const std::uint8_t heading = i < ResultTenses.size() ? ResultTenses[i] : 0;
        if (headingWidths[heading] < 0)
            headingWidths[heading] = width(HeadingText(heading));
        if (headingWidths[heading] > tenseColumn)
            tenseColumn = headingWidths[heading];
    }
    if (width(common::ConjugationLabel) > formColumn)
        formColumn = width(common::ConjugationLabel) + 90;
    // The second column starts after a fixed sample text and not after the widest verb found, so
    // it stands in the same place whatever the search returned.
    const double x2 = ColumnOne + width(WidestVerb);
    const double x3 = x2 + formColumn + 150;
    SizeList(x3 + tenseColumn + 90, platform::PixelsToTwipsY(Picture1->height()));

    // The heading picture is made as wide as the list, because HScroll1 shifts both by the same
    // amount and the last heading must still have room.
    Picture2->resize(Picture1->width(), Picture2->height());
    Picture2->Cls();
    const double headerY = Picture2->currentY;
    for (auto [x, text] : {std::pair{ColumnOne, &common::InfinitiveLabel},
                           std::pair{x2, &common::ConjugationLabel}, std::pair{x3, &common::TenseLabel}})
    {
        Picture2->currentX = x;
        Picture2->currentY = headerY;
        Picture2->Print(platform::ToQString(*text));
    }

    Picture1->Cls();
    for (std::size_t i = 1; i <= n; ++i)
    {
        const double y = Picture1->currentY;
        const std::u16string& infinitive = lexicon::InfinitiveOf(ResultVerbs[i]);
        const std::u16string_view form = ResultForm(i);
        // An empty form marks a row where the infinitive itself matched: the infinitive then gets
        // the highlighting, and the tense column shows the infinitive label.
        if (!form.empty())
        {
            Picture1->foreColor = Qt::black;
            Picture1->currentX = ColumnOne;
            Picture1->Print(platform::ToQString(infinitive));
            Picture1->currentX = x2;
            Picture1->currentY = y;
            BreakItUp(form, first, FindWhatColor, second, AndColor);
            // BreakItUp leaves the pen at the left edge one row down, so both coordinates are set
            // again before the tense is printed on the same row.
            Picture1->currentX = x3;
            Picture1->currentY = y;
            Picture1->Print(platform::ToQString(ResultTense(i)));
            const std::u16string message =
                u"Only the first " + platform::FromQString(Number(i)) + u" matches out of " +
                platform::FromQString(Number(n)) +
                u" can be shown, you might want to consider narrowing the search by adding additional words "
                u"or characters to your search pattern.";
            if (Picture1->currentY > ListLimit && PastLimit(message))
                break;
        }
        else
        {
            // An infinitive row: no limit test after it.
            Picture1->currentX = ColumnOne;
            BreakItUp(infinitive, first, FindWhatColor, second, AndColor);
            Picture1->currentX = x3;
            Picture1->currentY = y;
            Picture1->Print(platform::ToQString(common::InfinitiveLabel));
        }
    }
    ListHeight = Picture1->currentY;
    const double headerWidth =
        platform::PixelsToTwipsX(QFontMetrics(headerFont_).horizontalAdvance(QStringLiteral("Infinitif  ")));
    // The last column must hold its widest tense or its heading, whichever reaches further. A
    // heading of 800 beside tenses of 700 gives x3 + 860; with tenses of 900 it gives x3 + 990.
    ListWidth = headerWidth + 60 < tenseColumn + 90 ? x3 + tenseColumn + 90 : x3 + headerWidth + 60;
}

void Form7::LoadEnglish()
{
    const std::size_t m = DefinitionRowCount();
    const std::u16string first = FirstPattern();
    const std::u16string second = AndPattern();
    double widest = 0;
    const double x2 = ColumnOne + Picture1->TextWidth(platform::ToQString(WidestVerb));

    Picture2->Cls();
    const double headerY = Picture2->currentY;
    Picture2->currentX = ColumnOne;
    Picture2->Print(platform::ToQString(common::InfinitiveLabel));
    Picture2->currentX = x2;
    Picture2->currentY = headerY;
    Picture2->Print(QStringLiteral("English Definition"));

    Picture1->Cls();
    for (std::size_t i = 1; i <= m; ++i)
    {
        const double definitionWidth = Picture1->TextWidth(platform::ToQString(DefinitionTexts[i]));
        // Unlike the conjugation list, definitions are measured while they are drawn. The picture
        // is widened before the row that needs the room is printed, and the heading picture
        // follows it.
        if (definitionWidth > widest)
        {
            widest = definitionWidth;
            SizeList(x2 + widest + 90, platform::PixelsToTwipsY(Picture1->height()));
            Picture2->resize(Picture1->width(), Picture2->height());
        }
        const double y = Picture1->currentY;
        Picture1->foreColor = Qt::black;
        Picture1->currentX = ColumnOne;
        Picture1->Print(platform::ToQString(DefinitionVerbs[i]));
        Picture1->currentX = x2;
        Picture1->currentY = y;
        BreakItUp(DefinitionTexts[i], first, FindWhatColor, second, AndColor);
        const std::u16string message =
            u"Only the first " + platform::FromQString(Number(i)) + u" definitions out of " +
            platform::FromQString(Number(m)) +
            u" can be shown, you might want to consider narrowing the search by adding additional words or "
            u"characters to your search pattern.";
        if (Picture1->currentY > ListLimit && PastLimit(message))
            break;
    }
    ListHeight = Picture1->currentY;
    const double headerWidth = platform::PixelsToTwipsX(
        QFontMetrics(headerFont_).horizontalAdvance(QStringLiteral("English Definition")));
    // The wider of heading and definitions decides: definitions of 2000 under a heading of 1500
    // give x2 + 2090, while definitions of 1000 give x2 + 1530.
    ListWidth = headerWidth < widest ? x2 + widest + 90 : x2 + headerWidth + 30;
}

// Prints one text at the pen's place with its matches coloured. The segments cover the text wholly
// and in order, so each becomes one piece and no character is left without a colour.
void Form7::BreakItUp(std::u16string_view text, std::u16string_view first, std::uint32_t firstColor,
                      std::u16string_view second, std::uint32_t secondColor)
{
    const double y0 = Picture1->currentY;
    std::vector<platform::PictureBox::ColouredPiece> pieces;
    for (const HighlightSegment& segment : BreakItUpSegments(text, first, second))
        pieces.push_back({static_cast<qsizetype>(segment.Start), static_cast<qsizetype>(segment.Length),
                          segment.Kind == Highlight::First    ? platform::OldColor(firstColor)
                          : segment.Kind == Highlight::Second ? platform::OldColor(secondColor)
                                                              : QColor(Qt::black)});
    // One run: the pieces meet where the laid-out text puts them.
    Picture1->PrintPieces(RawText(text), pieces);
    Picture1->foreColor = Qt::black;
    // The pen ends at the left edge, one row below where it started, whatever the pieces did to
    // it. The loaders rely on this for the height of the next row and for the limit test.
    Picture1->currentX = 0;
    Picture1->currentY = y0 + Picture1->TextHeight();
}

void Form7::LayoutResults()
{
    const double fh = common::FrameHeight;
    const double fw = common::FrameWidth;
    const double ch = common::CaptionHeight;
    const double bh = common::BorderHeight;
    const double mh = platform::PixelsToTwipsY(menuBar_->height());
    const double h = HeightTwips();
    const double c = WidthTwips() - 2 * fw;
    const double vw = ScrollBarSide;
    const double hh = ScrollBarSide;
    const double a = 0; // the frame adjustment of old window systems

    ListTop = 4 * LineHeight + HeaderHeight + bh;
    const auto placeV = [&](double left, double top, double height) {
        platform::PlaceTwips(VScroll1, left, top, vw, height);
    };
    const auto placeH = [&](double left, double top, double width) {
        platform::PlaceTwips(HScroll1, left, top, width, hh);
    };
    // A window too low for the header and its frame would give negative heights, so the earlier
    // layout stays in place; the same holds while the window is minimized.
    if (h < ListTop + ch + 2 * fh + mh || isMinimized())
        return;
    // The height left for rows when no horizontal bar is shown. The cases below compare the list
    // with it first, then look at the width.
    const double visible = h - 2 * fh - ch - bh - mh - ListTop;
    const auto resetHeader = [&] { Picture2->move(0, Picture2->y()); };

    const auto commonEnd = [&] {
        // A page is four fifths of the bar's length, so a fifth of the old view stays visible: a
        // bar of 2000 twips pages by 1600. The bars must already be placed when this runs, since
        // their size is read here.
        VScroll1->setPageStep(Rounded(0.8 * platform::PixelsToTwipsY(VScroll1->height())));
        VScroll1->setSingleStep(Rounded(RowHeight));
        HScroll1->setPageStep(Rounded(0.8 * platform::PixelsToTwipsX(HScroll1->width())));
        HScroll1->setSingleStep(VScroll1->singleStep());
        VScroll1->SetValue(VScroll1->minimum());
        HScroll1->SetValue(0);
        // A value set from code can itself move the list, and 12 twips low, so the list is put at
        // ListTop only after both values are set.
        MoveList(0, ListTop);
        resetHeader();
        VScroll1->show();
        HScroll1->show();
        FillerPic->show();
        SizeList(ListWidth, ListHeight);
    };

    if (ListHeight > visible)
    {
        // The vertical bar takes its own width from the window, so the list has to fit in what
        // remains beside it; otherwise both bars are needed.
        if (ListWidth <= c - vw)
        {
            const double barHeight = h - 2 * fh - ch - mh - ListTop + a;
            placeV(c - vw, ListTop, barHeight);
            // The range ends where the list's lower edge meets the bar's: a list of 9000 twips
            // beside a bar of 2000 scrolls from 0 to 7000.
            VScroll1->setRange(0, Rounded(ListHeight - barHeight));
            VScroll1->setPageStep(Rounded(0.8 * barHeight));
            VScroll1->setSingleStep(Rounded(RowHeight));
            VScroll1->SetValue(0);
            MoveList(0, ListTop);
            resetHeader();
            HScroll1->hide();
            VScroll1->show();
            FillerPic->hide();
            SizeList(c, ListHeight);
            return;
        }
        const double barWidth = c - vw + bh;
        const double barTop = h - 2 * fh - mh - ch - hh + a;
        placeH(0, barTop, barWidth);
        placeV(barWidth, ListTop, barTop - ListTop);
        // The filler covers the square where the two bars meet, which neither of them reaches and
        // where the list would show through.
        platform::PlaceTwips(FillerPic, barWidth, barTop, vw, hh);
        VScroll1->setRange(0, Rounded(ListHeight - (barTop - ListTop)));
        HScroll1->setRange(0, Rounded(ListWidth - barWidth));
        commonEnd();
        return;
    }
    if (ListWidth <= c)
    {
        MoveList(0, ListTop);
        resetHeader();
        // The list fits both ways, so it is stretched to the window and its white ground leaves no
        // bare strip beside or below the rows.
        SizeList(c, h - 2 * fh - ch);
        VScroll1->hide();
        HScroll1->hide();
        FillerPic->hide();
        return;
    }
    // The horizontal bar takes 252 twips of height. With 3000 visible, a list of 2700 still fits
    // above it, but one of 2900 does not and falls through to the case with both bars, although it
    // would fit without a horizontal bar.
    if (ListHeight <= visible - hh)
    {
        const double barTop = h - 2 * fh - ch - mh - hh + a;
        placeH(0, barTop, c);
        HScroll1->setRange(0, Rounded(ListWidth - c));
        HScroll1->setPageStep(Rounded(0.8 * c));
        HScroll1->setSingleStep(VScroll1->singleStep());
        HScroll1->SetValue(0);
        MoveList(0, ListTop);
        resetHeader();
        HScroll1->show();
        VScroll1->hide();
        FillerPic->hide();
        SizeList(ListWidth, h - 2 * fh - ch);
        return;
    }
    const double barWidth = c - vw;
    const double barTop = h - 2 * fh - mh - ch - hh + a;
    placeH(0, barTop, barWidth);
    placeV(barWidth, ListTop, barTop - ListTop);
    platform::PlaceTwips(FillerPic, barWidth, barTop, vw, hh);
    VScroll1->setRange(0, Rounded(ListHeight - (barTop - ListTop)));
    HScroll1->setRange(0, Rounded(ListWidth - barWidth));
    commonEnd();
}

bool Form7::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over the list works its scroll bars as their arrows do, a few rows a notch: an
    // upright turn the vertical bar (the horizontal one when only that is shown), a sideways
    // turn the horizontal bar.
    if (watched == Picture1 && event->type() == QEvent::Wheel)
    {
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        const bool sideways = turn.y() == 0;
        platform::ScrollBar* bar = !sideways && VScroll1->isVisible() ? VScroll1
                                   : HScroll1->isVisible()            ? HScroll1
                                                                      : nullptr;
        if (bar != nullptr)
        {
            // A notch is 120; a touchpad's finer turns move the list by their part of a notch.
            const int turned = sideways ? turn.x() : turn.y();
            const int step = QApplication::wheelScrollLines() * bar->singleStep();
            // A positive turn lowers the value and so moves towards the start. With 3 lines a
            // notch and a step of 195, a notch of 120 moves 585 twips and a fine turn of 30 moves
            // 146; the clamp stops at both ends of the range.
            bar->SetValue(std::clamp(bar->value() - turned * step / 120, bar->minimum(), bar->maximum()));
        }
        return true;
    }
    if (watched == Picture1 && event->type() == QEvent::MouseButtonPress)
    {
        // The position is relative to the picture, which itself moves when scrolled, so no scroll
        // offset has to be added to find the row.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        OpenResultVerb(platform::PixelsToTwipsX(at.x()), platform::PixelsToTwipsY(at.y()));
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void Form7::OpenResultVerb(double x, double y)
{
    if (RowHeight <= 0 || y < 0)
        return;
    // Rows count from 1, as the result arrays do: with rows of 195 twips, a click at 400 lies 2.05
    // rows down and means row 3. This holds because the loaders give each result one row of equal
    // height.
    const auto row = static_cast<std::size_t>(std::floor(y / RowHeight)) + 1;
    const std::int16_t mode = SearchMode();
    std::int16_t verb = 0;
    int pronominal = 0;
    if (mode == InfinitiveSearch || mode == ConjugationSearch || mode == ConjugatedLikeSearch)
    {
        // The row is checked against the count before it is used as an index, so a click on the
        // white space below the last row does nothing.
        if (row > ResultRowCount() || !lexicon::IsVerb(ResultVerbs[row]))
            return;
        verb = ResultVerbs[row];
        // Clicks further right than the infinitive's own width are ignored, so the form and tense
        // columns open nothing.
        if (x > Picture1->TextWidth(platform::ToQString(lexicon::InfinitiveOf(verb))))
            return;
    }
    else if (mode == DefinitionSearch)
    {
        // Only the row's label is clickable; the row itself knows the verb and the use it names.
        if (row > DefinitionRowCount() || x > Picture1->TextWidth(platform::ToQString(DefinitionVerbs[row])))
            return;
        const DefinitionUse use = DefinitionUseOf(row);
        if (!lexicon::IsVerb(use.Verb))
            return;
        verb = use.Verb;
        pronominal = use.Pronominal;
    }
    else
        return;

    common::ConjugatorWindow* main = common::TheConjugatorWindow();
    if (main == nullptr)
        return;
    // The verb is opened before the main window comes forward. This window is hidden and not
    // unloaded, so its drawn list remains.
    main->OpenVerb(verb, pronominal);
    hide();
    main->Window().show();
    main->Window().activateWindow();
}

void Form7::ShowResultColours()
{
    // The dialog exists only while ShowModal runs; the chosen colours outlive it because they are
    // kept in FindWhatColor and AndColor.
    Form8 dialog(*this);
    dialog.ShowModal();
}

void Form7::CloseResultsWindow()
{
    Unload();
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
    {
        main->Window().show();
        main->Window().activateWindow();
    }
}

// Creates the window on the first call and returns that same one afterwards. Its owner is the main
// window that exists at that moment, or none, and is not changed by later calls.
Form7& ResultsWindow()
{
    if (TheResultsWindow == nullptr)
    {
        common::ConjugatorWindow* main = common::TheConjugatorWindow();
        // Never destroyed: it lives until the program ends.
        TheResultsWindow = new Form7(main != nullptr ? &main->Window() : nullptr);
    }
    return *TheResultsWindow;
}

// Lets a caller ask for the window without creating it; the result is null before the first
// ResultsWindow call.
Form7* ExistingResultsWindow()
{
    return TheResultsWindow;
}

} // namespace search
