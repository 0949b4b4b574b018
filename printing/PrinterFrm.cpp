// The print preview window: its toolbar with the print button, the zoom box and Close, the page
// picture with its scroll bars, and its File and Help menus.
#include "printing/PrinterFrm.h"

#include "common/AboutWindow.h"
#include "common/ConjugatorWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "conjugation/EngineState.h"
#include "conjugation/PronominalInfinitive.h"
#include "lexicon/VerbLexicon.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "printing/OutputDevices.h"
#include "printing/PrintOutput.h"
#include "printing/PrintVerbPage.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <tuple>

namespace printing
{

namespace
{

// Design places in twips, in the client area below the menu bar.
constexpr double LineHeight = 12;   // each grey and white line above and below the toolbar strip
constexpr double StripHeight = 396; // the toolbar strip Picture3
// The top grey line and white line come first, 2 × 12 = 24 twips, so the strip ends at 420 and the
// two lines below it end at 444.
constexpr double StripTop = 2 * LineHeight;
constexpr double FullPageMargin = 1170; // the client height a "Full Page" page leaves free
constexpr double PictureBottomGap = 100;
constexpr double CornerSide = 252;

// A plain child widget does not paint its palette's Window colour by itself, so autoFillBackground
// has to be on for the strip to show its colour. The parent owns the strip.
QWidget* ColouredStrip(QWidget* parent, const char* name, std::uint32_t color)
{
    auto* strip = new QWidget(parent);
    strip->setObjectName(QString::fromLatin1(name));
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, platform::OldColor(color));
    strip->setPalette(palette);
    return strip;
}

// The printer's paper in inches; Letter when the layer has no printer.
std::pair<double, double> PaperInches()
{
    // Called for its effect: it makes the program's printer the layer's unless another was set, so
    // it has to run before ThePrinter() is asked.
    ProgramPrinterDevice();
    const PrinterTarget* printer = ThePrinter();
    // Both sides must be above zero because the callers divide by the height. Written as a negated
    // test, it also turns away a size that is not a number.
    if (printer == nullptr || !(printer->PaperWidthTwips() > 0 && printer->PaperHeightTwips() > 0))
        return {8.5, 11};
    // 12240 by 15840 twips becomes 8.5 by 11 inches.
    return {printer->PaperWidthTwips() / 1440, printer->PaperHeightTwips() / 1440};
}

} // namespace

// Builds the widgets, wires their handlers and draws no page: PreparePreview later fits the window
// to the main one and starts the timer that draws. Qt parents own the widgets, so the plain
// pointers need no delete.
PrinterFrm::PrinterFrm()
{
    setObjectName(QStringLiteral("PrinterFrm"));
    setWindowTitle(QStringLiteral("Print Preview"));
    // No minimize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    MoveTwips(0, 0, 8568, 4812);

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    // The toolbar, page picture and scroll bars are children of body_, so their positions count
    // from below the menu bar and need no menu height added.
    body_ = ColouredStrip(this, "ClientArea", 0x808080);

    Picture1 = new platform::PictureBox(body_, QStringLiteral("Picture1"));
    Picture1->SetBackColor(palette().color(QPalette::Base));
    Picture1->setFocusPolicy(Qt::StrongFocus);
    Picture1->installEventFilter(this);
    // The printing layer draws through this wrapper around Picture1; its address is what
    // PreparePreview registers as the page picture.
    page_ = std::make_unique<PreviewSurface>(*Picture1);

    Picture10 = ColouredStrip(body_, "Picture10", 0x808080);
    Picture6 = ColouredStrip(body_, "Picture6", 0xFFFFFF);
    Picture3 = new QWidget(body_);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAutoFillBackground(true);
    Picture9 = ColouredStrip(body_, "Picture9", 0x808080);
    Picture4 = ColouredStrip(body_, "Picture4", 0xFFFFFF);

    SSRibbon1 = new platform::RibbonButton(Picture3, QStringLiteral("SSRibbon1"));
    platform::PlaceTwips(SSRibbon1, 72, 36, 324, 324);
    SSRibbon1->setToolTip(QStringLiteral("Print Verb"));
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        SSRibbon1->SetPicture(main->PrintButtonPicture(platform::TwipsToPixelsY(324) - 6));
    SSRibbon1->onClick = [this](bool down) { PrintButtonClicked(down); };

    // The zoom box is as wide as its design, or wider when the style needs more room for
    // "Full Page"; the Close button keeps its distance from it.
    Combo1 = new platform::ComboBox(Picture3, QStringLiteral("Combo1"));
    Combo1->addItem(platform::ToQString(std::u16string(FullPageZoom)));
    // Under this policy the size hint follows the list's contents, here just "Full Page". The
    // policy is changed again once the width has been read.
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const double comboWidth = std::max(1032.0, platform::PixelsToTwipsX(Combo1->sizeHint().width()));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    platform::PlaceTwips(Combo1, 510, 30, comboWidth, platform::PixelsToTwipsY(Combo1->sizeHint().height()));
    // Choosing from the list and pressing Return in the edit field both lead to the same zoom
    // routine, so typed percentages are checked there too.
    Combo1->onClick = [this] { ApplyPreviewZoom(); };
    connect(Combo1->lineEdit(), &QLineEdit::returnPressed, this, [this] { ApplyPreviewZoom(); });

    SSCommand1 = new platform::CommandButton(Picture3, QStringLiteral("SSCommand1"), QStringLiteral("Close"));
    // The design gap is 1728 - (510 + 1032) = 186 twips. A box 1200 wide ends at 1710 and moves
    // Close to 1896, which is again 186 away.
    platform::PlaceTwips(SSCommand1, 1728 + (comboWidth - 1032), 36, 840, 325);
    SSCommand1->SetCancel(true);
    SSCommand1->onClick = [this] { Unload(); };

    HScroll1 = new platform::ScrollBar(Qt::Horizontal, body_, QStringLiteral("HScroll1"));
    VScroll1 = new platform::ScrollBar(Qt::Vertical, body_, QStringLiteral("VScroll1"));
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    HScroll1->resize(barExtent, barExtent);
    VScroll1->resize(barExtent, barExtent);
    // Minimum and maximum are equal until LayoutPreview sets real ranges. The handlers are
    // attached further down, so these first values do not move the page.
    HScroll1->setRange(HScrollMinimum, HScrollMinimum);
    VScroll1->setRange(VScrollMinimum, VScrollMinimum);
    VScroll1->SetValue(VScrollMinimum);
    // Dragging the thumb and changing the value share one handler, so the page follows during a
    // drag as well as after it.
    HScroll1->onChange = HScroll1->onScroll = [this] { ScrollHorizontally(); };
    VScroll1->onChange = VScroll1->onScroll = [this] { ScrollVertically(); };
    HScroll1->hide();
    VScroll1->hide();
    Picture2 = new QWidget(body_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    platform::PlaceTwips(Picture2, 0, 0, CornerSide, CornerSide);
    Picture2->hide();

    // The timer is only prepared here. PreparePreview enables it and RenderFirstPreview turns it
    // off, so it serves as a single delayed call.
    Timer1.SetInterval(10);
    Timer1.onTimer = [this] { RenderFirstPreview(); };

    // The menus come before the frame because ArrangeFrame may take the menu bar's height from its
    // size hint, which depends on its entries.
    BuildMenus();
    ArrangeFrame();
}

PrinterFrm::~PrinterFrm()
{
    // The registered picture is a bare pointer to page_, which dies with this window; left in
    // place, a later PrintVerbPage would draw through a dangling pointer.
    SetPreviewPagePicture(nullptr);
}

void PrinterFrm::BuildMenus()
{
    // The menu owns each action; the member passed by reference merely keeps a pointer to it for
    // the connections below.
    const auto command = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
    };
    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, mnuprint, "mnuprint", QStringLiteral("&Print Verb"));
    mnuprint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    command(mnufile, mnuprintersetup, "mnuprintersetup", QStringLiteral("Printer &Setup"));
    mnufile->addSeparator();
    command(mnufile, mnuclose, "mnuclose", QStringLiteral("&Close"));

    QMenu* mnuhelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    command(mnuhelp, mnucontenst, "mnucontenst", QStringLiteral("&Contents                    F1"));
    command(mnuhelp, mnuhelpsearch, "mnuhelpsearch", QStringLiteral("&Search For Help On..."));
    mnuhelp->addSeparator();
    command(mnuhelp, mnuabout, "mnuabout", QStringLiteral("&About"));

    connect(mnuprint, &QAction::triggered, this, [this] { PrintFromPreview(); });
    // The set-up only chooses; the next zoom draws on the new paper.
    connect(mnuprintersetup, &QAction::triggered, this, [] { (void)ShowSheetPrinterSetup(); });
    connect(mnuclose, &QAction::triggered, this, [this] { Unload(); });
    connect(mnucontenst, &QAction::triggered, this, [] { common::ShowHelpContents(); });
    connect(mnuhelpsearch, &QAction::triggered, this, [] { common::SearchHelpTopics(); });
    connect(mnuabout, &QAction::triggered, this, [this] { common::ShowAbout(*this); });
}

// The menu bar across the top; below it the lines and the toolbar strip stretch across the
// window, in front of the page picture when it is scrolled up under them.
void PrinterFrm::ArrangeFrame()
{
    // A menu height in twips from common::MenuHeight wins when it is set; at zero or below, the
    // bar's own size hint in pixels is used.
    const int menuHeight =
        common::MenuHeight > 0 ? platform::TwipsToPixelsY(common::MenuHeight) : menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const double w = WidthTwips();
    platform::PlaceTwips(Picture10, 0, 0, w, LineHeight);
    platform::PlaceTwips(Picture6, 0, LineHeight, w, LineHeight);
    platform::PlaceTwips(Picture3, 0, StripTop, w, StripHeight);
    platform::PlaceTwips(Picture9, 0, StripTop + StripHeight, w, LineHeight);
    platform::PlaceTwips(Picture4, 0, StripTop + StripHeight + LineHeight, w, LineHeight);
    for (QWidget* band : {Picture10, Picture6, Picture3, Picture9, Picture4})
        band->raise();
}

double PrinterFrm::ClientHeight() const
{
    // Outer height less both frames, the caption and the menu. Without a set MenuHeight it reads
    // the menu bar's actual height, so ArrangeFrame must have placed the bar first.
    return HeightTwips() - 2 * common::FrameHeight - common::CaptionHeight -
           (common::MenuHeight > 0 ? common::MenuHeight : platform::PixelsToTwipsY(menuBar_->height()));
}

double PrinterFrm::ClientWidth() const
{
    return WidthTwips() - 2 * common::FrameWidth;
}

PreviewWindowMeasures PrinterFrm::Measures() const
{
    // One pixel extent serves both bars but is converted per axis: the horizontal bar's thickness
    // is a height, the vertical bar's a width.
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {ClientWidth(), ClientHeight(), common::BorderHeight, platform::PixelsToTwipsY(barExtent),
            platform::PixelsToTwipsX(barExtent)};
}

bool PrinterFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse wheel over the page works the scroll bar that is shown, the vertical one first.
    if (watched == Picture1 && event->type() == QEvent::Wheel)
    {
        platform::ScrollBar* bar = VScroll1->isVisible()   ? VScroll1
                                   : HScroll1->isVisible() ? HScroll1
                                                           : nullptr;
        if (bar != nullptr)
        {
            // A notch moves a quarter of the shown part of the page: the bar's small step is a
            // few pixels only, too slow for a page zoomed in.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint turn = wheel->angleDelta();
            // Qt reports 120 for one wheel notch, so a turn of 240 gives 2. A sideways turn counts
            // when there is no vertical one.
            const int notches = (turn.y() != 0 ? turn.y() : turn.x()) / 120;
            // With a page step of 400 a notch moves 100; with one of 80, a quarter is 20 and the
            // bar's small step of 30 is taken instead.
            const int step = std::max(bar->singleStep(), bar->pageStep() / 4);
            // Turning away from the user is positive and must lower the value to show what lies
            // higher up, hence the minus sign; the clamp stops at the bar's ends.
            bar->SetValue(std::clamp(bar->value() - notches * step, bar->minimum(), bar->maximum()));
        }
        // The event is consumed even when no bar is shown.
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void PrinterFrm::OnResize()
{
    // The frame goes first because the layout measures the client height, which can depend on the
    // menu bar placed here. The page is repositioned but not redrawn, so even "Full Page" keeps
    // its size until the zoom is applied again.
    ArrangeFrame();
    LayoutPreview();
}

// Readies the window for its first drawing. The page picture stays hidden until RenderFirstPreview
// has drawn it, so no blank or half-drawn page appears.
void PrinterFrm::PreparePreview()
{
    Picture1->hide();
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
    {
        const platform::Form& window = main->Window();
        MoveTwips(window.LeftTwips(), window.TopTwips());
        MoveTwips(window.LeftTwips(), window.TopTwips(), window.WidthTwips(), window.HeightTwips());
    }
    ArrangeFrame();
    std::tie(PreviewPageWidth, PreviewPageHeight) = PaperInches();

    const double pictureTop = StripTop + StripHeight + 2 * LineHeight;
    // The height left below the toolbar's 444 twips, less the gap at the bottom. It can be
    // negative in a small window, which is why the sizes below are held to at least 1.
    const double pictureHeight = ClientHeight() - pictureTop - PictureBottomGap;
    platform::PlaceTwips(Picture1, 0, pictureTop,
                         std::max(1.0, pictureHeight * PreviewPageWidth / PreviewPageHeight),
                         std::max(1.0, pictureHeight));

    // Removes the single entry the constructor added for measuring, so that "Full Page" is not
    // listed twice.
    Combo1->clear();
    Combo1->addItems({QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"),
                      QStringLiteral("100%"), platform::ToQString(std::u16string(FullPageZoom))});
    Picture1->Cls();

    // Both branches set PronominalInfinitive, so it cannot keep the value of a verb handled
    // earlier.
    if (conjugation::IsPronominal())
        conjugation::BuildPronominalInfinitive();
    else
        conjugation::PronominalInfinitive = lexicon::InfinitiveOf(conjugation::CurrentVerb);
    // A print leaves this flag true, and PrintVerbPage picks its target from it.
    OutputToPrinter = false;

    // The zoom at which the page fills the picture's height; a window too small for any page
    // opens at the smallest zoom of the list.
    const int fitting = FittingZoomPercent(pictureHeight, PreviewPageHeight);
    // The result must lie from 1 to 400, or ParseZoomPercent would refuse the opening text. On an
    // 11 inch page, a picture 7920 twips high gives 7920 / 158.4 = 50; a fit of 450 opens at 400.
    const int percent = fitting < 1 ? 25 : std::min(fitting, MaxZoomPercent);
    // Recorded before the first ApplyPreviewZoom, which puts this text back if it meets a zoom it
    // cannot use.
    currentZoom_ = QStringLiteral("%1%").arg(percent);
    Combo1->SetText(currentZoom_);
    common::KeepFormOnScreen(*this);

    // Registered before the timer starts, because PrintVerbPage returns without drawing a preview
    // while no picture is registered.
    SetPreviewPagePicture(page_.get());
    Timer1.SetEnabled(true);
}

void PrinterFrm::RenderFirstPreview()
{
    // Pending events run first, and one of them may close the window; the IsLoaded test below then
    // ends the call before anything is drawn.
    platform::YieldToEventLoop();
    Timer1.SetEnabled(false);
    if (!IsLoaded())
        return;
    ApplyPreviewZoom();
    // The main window is hidden after the first drawing, while the page picture is still hidden.
    // ClosePreview brings it back.
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        main->HideWithOwnedWindows();
    ApplyPreviewZoom();
    Picture1->show();
}

void PrinterFrm::KeepCurrentZoom()
{
    // Restores the last accepted text in the box without drawing, so the box and the page keep
    // agreeing.
    Combo1->SetText(currentZoom_);
}

// Turns the box's text into a page height, sizes the picture to it, has PrintVerbPage draw the
// sheet and then lays out page and bars. A text it cannot use changes nothing but the box.
void PrinterFrm::ApplyPreviewZoom()
{
    // Read again at each zoom because the printer set-up may have changed the paper since the last
    // one.
    std::tie(PreviewPageWidth, PreviewPageHeight) = PaperInches();
    const QString text = Combo1->Text();
    // Zero stands for no usable zoom and falls under the test below, as does the negative height a
    // small window gives for "Full Page".
    double pageHeight = 0;
    if (text == platform::ToQString(std::u16string(FullPageZoom)))
        pageHeight = ClientHeight() - FullPageMargin;
    else if (const std::optional<int> percent = ParseZoomPercent(platform::FromQString(text)))
        pageHeight = ZoomPageHeight(*percent, PreviewPageHeight);
    // Not a zoom, or a window too small for a full page: the page stays as it is.
    if (pageHeight < 1)
    {
        KeepCurrentZoom();
        return;
    }
    // Stored only after the text has been accepted, so a refused entry cannot replace the one to
    // go back to.
    currentZoom_ = text;

    Picture1->Cls();
    // Keeps the paper's proportions: Letter at 60% is 60 × 158.4 = 9504 twips high and 8.5 × 9504
    // / 11 = 7344 wide.
    const double pageWidth = PreviewPageWidth * pageHeight / PreviewPageHeight;
    // The size has to be final before the sheet is drawn, since OutBeginDoc derives the font scale
    // from it: 9504 twips are 6.6 inches, and 6.6 / 11 gives 0.6. The position is provisional;
    // LayoutPreview sets the lasting one.
    platform::PlaceTwips(Picture1, (WidthTwips() - pageWidth) / 2 - common::BorderHeight,
                         ScrolledPageTop + 2 * common::BorderHeight, pageWidth, pageHeight);
    OutputToPrinter = false;
    PrintVerbPage();
    // PrintVerbPage lets events run, so the window may have been closed by now. During the first
    // rendering the picture is still hidden and takes no focus.
    if (Picture1->isVisible() && isVisible())
        Picture1->setFocus();
    LayoutPreview();
}

// Places the page and its bars for the present window and picture size, and returns a scrolled
// page to its start. It draws nothing, so a resize can call it freely.
void PrinterFrm::LayoutPreview()
{
    HScroll1->setMinimum(HScrollMinimum);
    if (isMinimized())
        return;
    // Measured from the picture's real pixel size rather than the zoom's figures, so rounding to
    // whole pixels is already included.
    const double pw = platform::PixelsToTwipsX(Picture1->width());
    const double ph = platform::PixelsToTwipsY(Picture1->height());
    const PreviewWindowMeasures measures = Measures();
    const PreviewLayout layout = LayoutPreviewPage(pw, ph, measures);

    const auto placeBar = [](platform::ScrollBar* bar, const ScrollBarPlace& place, int minimum, double left,
                             double top, double width, double height) {
        bar->setVisible(place.Shown);
        if (!place.Shown)
            return;
        platform::PlaceTwips(bar, left, top, width, height);
        // A maximum below the minimum is raised to it, leaving a bar that cannot move instead of a
        // reversed range.
        bar->setRange(minimum, std::max(minimum, place.Maximum));
        bar->setPageStep(std::max(1, place.LargeChange));
        bar->setSingleStep(ScrollSmallChange);
        // Each shown bar starts again at its minimum, which matches the top left position the
        // layout gives a page that needs scrolling.
        bar->SetValue(minimum);
        bar->raise();
    };
    // For this bar the layout's Length is the width and the thickness comes from the measures; for
    // the vertical bar the two change places.
    placeBar(HScroll1, layout.HScroll, HScrollMinimum, layout.HScroll.Left, layout.HScroll.Top,
             layout.HScroll.Length, measures.HScrollHeight);
    placeBar(VScroll1, layout.VScroll, VScrollMinimum, layout.VScroll.Left, layout.VScroll.Top,
             measures.VScrollWidth, layout.VScroll.Length);
    Picture2->setVisible(layout.CornerShown);
    // The small square covers the corner where the two bars meet, so the page does not show
    // through there.
    if (layout.CornerShown)
    {
        platform::PlaceTwips(Picture2, layout.CornerLeft, layout.CornerTop, measures.VScrollWidth,
                             measures.HScrollHeight);
        Picture2->raise();
    }
    // Done after the bars are set, because a change of their values can run the scroll handlers
    // and move the picture; the layout's position has to be the last word.
    Picture1->move(platform::TwipsToPixelsX(layout.PageLeft), platform::TwipsToPixelsY(layout.PageTop));
    lastLayout_ = layout;
}

void PrinterFrm::ScrollHorizontally()
{
    // The page moves against the bar: the minimum of -45 puts its left edge at 45 twips, and a
    // value of 500 puts it 500 twips beyond the window's left.
    Picture1->move(platform::TwipsToPixelsX(-HScroll1->value()), Picture1->y());
}

void PrinterFrm::ScrollVertically()
{
    // At the minimum of 15 the top is 510 - 15 = 495, the start of the page area. At 1000 it is
    // -490, and the page passes behind the toolbar.
    Picture1->move(Picture1->x(), platform::TwipsToPixelsY(ScrolledPageTop - VScroll1->value()));
}

void PrinterFrm::PrintFromPreview()
{
    if (PrintingBlocked())
        return;
    // The flag stays true after the print; ApplyPreviewZoom clears it before it draws on the
    // preview again.
    OutputToPrinter = true;
    PrintVerbPage();
}

void PrinterFrm::PrintButtonClicked(bool down)
{
    // Raising the button by code clicks it again; only the press prints.
    if (!down)
        return;
    PrintFromPreview();
    setCursor(Qt::ArrowCursor);
    // The button is raised whether the sheet was printed, was blocked by a running search or
    // failed, since PrintVerbPage reports printer errors itself.
    SSRibbon1->SetValue(false);
}

void PrinterFrm::ClosePreview()
{
    // The order matters because events run further down: with the timer stopped and the picture
    // unregistered, neither a late first rendering nor a waiting zoom can draw on the closing
    // preview. The main window returns last, once the preview is hidden.
    Timer1.SetEnabled(false);
    SetPreviewPagePicture(nullptr);
    hide();
    platform::YieldToEventLoop();
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        main->ShowWithOwnedWindows();
}

} // namespace printing
