// The main window: its controls and menus, the verb box, the pronominal and choice buttons
// that the engine drives, and the commands of its menus. The tense display is in
// TenseDisplay.cpp.
#include "conjugator/MainFrm.h"

#include "common/AboutWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/HelpTopics.h"
#include "common/InsertCharWindow.h"
#include "common/ProgramIcon.h"
#include "common/ResourceStrings.h"
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "conjugation/PronominalInfinitive.h"
#include "conjugator/Preferences.h"
#include "conjugator/StartupState.h"
#include "conjugator/ToolStripPictures.h"
#include "lexicon/PrefixIndex.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "printing/PrintVerbPage.h"
#include "search/ResultsWindow.h"
#include "search/SearchFrm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace conjugator
{

namespace
{

// Design places in twips, in the area below the menu bar.
constexpr double EdgeHeight = 12;
constexpr double ToolStripHeight = 552;
constexpr double RibbonWidth = 525;
constexpr double RibbonHeight = 490;
constexpr double ChoiceImageSide = 384;
constexpr double EnglishTextBoxLeft = 2952;
constexpr double EnglishTextBoxTop = 36;
constexpr double EnglishTextBoxWidth = 2145;
constexpr double EnglishTextBoxHeight = 495;
constexpr double Combo1Top = 125;
constexpr double Combo1Width = 2136;

// The hidden choice pictures: their control names and the letters they show.
struct ChoiceImageSpec
{
    conjugation::ChoicePicture picture;
    const char* name;
    const char16_t* letters;
};
constexpr std::array<ChoiceImageSpec, 8> ChoiceImageSpecs = {{
    {conjugation::ChoicePicture::A, "a", u"a"},
    {conjugation::ChoicePicture::E, "e", u"é"},
    {conjugation::ChoicePicture::Ca, "ca", u"ça"},
    {conjugation::ChoicePicture::Il, "il", u"il"},
    {conjugation::ChoicePicture::I, "i", u"i"},
    {conjugation::ChoicePicture::Y, "y", u"y"},
    {conjugation::ChoicePicture::Ie, "ie", u"ie"},
    {conjugation::ChoicePicture::Oi, "oi", u"oi"},
}};

// The old platform's number of a mouse button: 1 left, 2 right, 4 middle.
int OldMouseButton(Qt::MouseButton button)
{
    switch (button)
    {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The frame of the tab strip's page, below the tabs, where the tab holders lie.
class TabPageFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    }
};

// The tab strip covers its tabs and their page, as the old control did; the tab bar itself is
// only as tall as its row of tabs. A bar as tall as its page would be taken for a vertical one
// by the style once its scroll arrows are needed (a narrow window), and lay its tabs out of
// sight.
class FramedTabStrip : public platform::TabStrip
{
public:
    FramedTabStrip(QWidget* parent, const QString& name) : platform::TabStrip(parent, name)
    {
        page_ = new TabPageFrame(parent);
        page_->setObjectName(name + QStringLiteral("Page"));
        page_->lower();
    }

    int TabRowHeight() const { return count() > 0 ? tabRect(0).height() : sizeHint().height(); }

    // Places the strip with its page; Area() gives the whole back.
    void Place(const QRect& area)
    {
        area_ = area;
        const int row = std::min(TabRowHeight(), area.height());
        setGeometry(area.x(), area.y(), area.width(), row);
        page_->setGeometry(area.x(), area.y() + row - 1, area.width(), std::max(0, area.height() - row + 1));
    }
    QRect Area() const { return area_; }

    void setVisible(bool visible) override
    {
        platform::TabStrip::setVisible(visible);
        page_->setVisible(visible);
    }

private:
    QWidget* page_ = nullptr;
    QRect area_;
};

} // namespace

// The engine's view of the window's buttons, on the real controls: setting a value by code
// runs the button's click handler, as a user's click does.
class MainFrm::EngineButtons final : public conjugation::MainWindowButtons
{
public:
    explicit EngineButtons(MainFrm& window) : window_(window) {}

    void SetPronominalEnabled(bool enabled) override { window_.SSRibbon3->setEnabled(enabled); }
    void SetPronominalValue(bool down) override { window_.SSRibbon3->SetValue(down); }
    void SetOverrideEnabled(bool enabled) override { window_.mnuoverride->setEnabled(enabled); }
    void SetChoiceEnabled(conjugation::ChoiceButton button, bool enabled) override
    {
        Button(button).setEnabled(enabled);
    }
    void SetChoicePicture(conjugation::ChoiceButton button, conjugation::ChoicePicture picture) override
    {
        const QLabel* image = window_.ChoiceImages[static_cast<std::size_t>(picture)];
        Button(button).SetPicture(image != nullptr ? image->pixmap() : QPixmap());
    }
    bool IsChoiceDown(conjugation::ChoiceButton button) override { return Button(button).Value(); }
    void PressChoice(conjugation::ChoiceButton button) override { Button(button).SetValue(true); }

private:
    platform::RibbonButton& Button(conjugation::ChoiceButton button)
    {
        return button == conjugation::ChoiceButton::First ? *window_.SSRibbon4 : *window_.SSRibbon5;
    }

    MainFrm& window_;
};

MainFrm::MainFrm()
    : programFolder_(QCoreApplication::applicationDirPath().toStdU16String()),
      engineButtons_(std::make_unique<EngineButtons>(*this))
{
    setObjectName(QStringLiteral("MainFrm"));
    setWindowTitle(common::AppTitle.empty() ? QStringLiteral("Vorlane")
                                            : platform::ToQString(common::AppTitle));
    MoveTwips(0, 0, 7680, 5436);
    setMinimumSize(platform::TwipsToPixelsX(MainWindowMinimumWidth),
                   platform::TwipsToPixelsY(MainWindowMinimumHeight));

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("ClientArea"));

    // The tables first, so that the tool strip stays in front of a grid scrolled up under it.
    BuildTenseDisplay(body_);
    BuildToolStrip(body_);
    BuildMenus();
    WireSearchCommands();
    ArrangeFrame();

    conjugation::SetMainWindowButtons(engineButtons_.get());
    common::SetConjugatorWindow(this);
}

MainFrm::~MainFrm()
{
    conjugation::SetMainWindowButtons(nullptr);
    if (common::TheConjugatorWindow() == this)
        common::SetConjugatorWindow(nullptr);
}

void MainFrm::OpenVerb(std::int16_t verb, int pronominal)
{
    if (!lexicon::IsVerb(verb))
        return;
    conjugation::PronominalMode = pronominal;
    // Selecting the entry puts the infinitive into the box and runs SelectListedVerb, also when
    // the entry is selected already.
    Combo1_->SetListIndex(verb - 1);
}

void MainFrm::RedrawCurrentVerb()
{
    // A verb without a pronominal use of its own is shown in that use only by the Pronominal
    // Override; a plain redraw would show it plain again, so it is drawn under the override.
    const std::int16_t verb = conjugation::CurrentVerb;
    if (lexicon::IsVerb(verb) && conjugation::IsPronominal() &&
        !conjugation::HasPronominalUse(lexicon::UsageClass(verb)))
    {
        ApplyPronominalOverride();
        return;
    }
    loadtext();
    GetEnglish();
}

void MainFrm::EnablePrintCommands(bool enabled)
{
    mnuprintverb->setEnabled(enabled);
    mnuprintpreview->setEnabled(enabled);
    SSRibbon1->setEnabled(enabled);
}

void MainFrm::BuildToolStrip(QWidget* body)
{
    const std::array<QColor, 4> edgeColors = {platform::OldColor(0xFFFFFF), platform::OldColor(0x808080),
                                              platform::OldColor(0xFFFFFF), platform::OldColor(0x808080)};
    for (int i = 0; i < 4; ++i)
    {
        Picture1[i] = new QWidget(body);
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setAutoFillBackground(true);
        QPalette edge = Picture1[i]->palette();
        edge.setColor(QPalette::Window, edgeColors[i]);
        Picture1[i]->setPalette(edge);
    }

    Picture2 = new QWidget(body);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    struct RibbonSpec
    {
        platform::RibbonButton** button;
        const char* name;
        double left;
    };
    const std::array<RibbonSpec, 5> ribbons = {{
        {&SSRibbon1, "SSRibbon1", 90},
        {&SSRibbon2, "SSRibbon2", 605},
        {&SSRibbon3, "SSRibbon3", 1220},
        {&SSRibbon4, "SSRibbon4", 1840},
        {&SSRibbon5, "SSRibbon5", 2350},
    }};
    for (const RibbonSpec& spec : ribbons)
    {
        auto* button = new platform::RibbonButton(Picture2, QString::fromLatin1(spec.name));
        platform::PlaceTwips(button, spec.left, 36, RibbonWidth, RibbonHeight);
        const std::string_view name = spec.name;
        button->onMouseDown = [name](Qt::MouseButton pressed) {
            if (const int topic = common::HelpTopicForMouseDown(name, OldMouseButton(pressed)); topic != 0)
                common::ShowHelpTopic(topic);
        };
        *spec.button = button;
    }
    SSRibbon4->SetGroupPartner(SSRibbon5);
    SSRibbon5->SetGroupPartner(SSRibbon4);

    const int glyphSide = platform::TwipsToPixelsY(RibbonHeight) - 8;
    SSRibbon1->SetPicture(PrintButtonPicture(glyphSide));
    SSRibbon2->SetPicture(SearchButtonPicture(glyphSide));
    SSRibbon3->SetPicture(PronominalButtonPicture(glyphSide));
    SSRibbon1->setToolTip(QStringLiteral("Print Verb"));
    SSRibbon2->setToolTip(QStringLiteral("Verb Search"));
    SSRibbon3->setToolTip(QStringLiteral("Pronominal"));
    // Raising the button by code clicks it again; only the press prints.
    SSRibbon1->onClick = [this](bool down) {
        if (!down)
            return;
        printing::PrintCurrentVerb();
        SSRibbon1->SetValue(false);
    };

    SSRibbon3->onClick = [this](bool) { TogglePronominal(); };
    SSRibbon4->onClick = [this](bool down) { ChooseFirstAlternative(down); };
    SSRibbon5->onClick = [this](bool down) { ChooseSecondAlternative(down); };

    const int imageSide = platform::TwipsToPixelsX(ChoiceImageSide);
    for (const ChoiceImageSpec& spec : ChoiceImageSpecs)
    {
        auto* image = new QLabel(Picture2);
        image->setObjectName(QString::fromLatin1(spec.name));
        image->setPixmap(ChoiceLetterPicture(platform::ToQString(spec.letters), imageSide));
        platform::PlaceTwips(image, 0, 0, ChoiceImageSide, ChoiceImageSide);
        image->hide();
        ChoiceImages[static_cast<std::size_t>(spec.picture)] = image;
    }

    EnglishTextBox = new QPlainTextEdit(Picture2);
    EnglishTextBox->setObjectName(QStringLiteral("EnglishTextBox"));
    EnglishTextBox->setReadOnly(true);
    EnglishTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    platform::PlaceTwips(EnglishTextBox, EnglishTextBoxLeft, EnglishTextBoxTop, EnglishTextBoxWidth,
                         EnglishTextBoxHeight);

    Combo1_ = new platform::ComboBox(Picture2, QStringLiteral("Combo1"));
    platform::PlaceTwips(Combo1_, 5220, Combo1Top, Combo1Width,
                         platform::PixelsToTwipsY(Combo1_->sizeHint().height()));
    Combo1_->onClick = [this] { SelectListedVerb(); };
    Combo1_->onChange = [this] { MatchTypedVerb(); };
    // The menu's shortcuts must reach the menu while the verb box has the focus.
    Combo1_->installEventFilter(this);
    Combo1_->lineEdit()->installEventFilter(this);
}

QPixmap MainFrm::PrintButtonPicture(int side) const
{
    return conjugator::PrintButtonPicture(side);
}

void MainFrm::BuildTenseDisplay(QWidget* body)
{
    TabStrip1 = new FramedTabStrip(body, QStringLiteral("TabStrip1"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    for (int tab = 1; tab <= 4; ++tab)
        TabStrip1->addTab(platform::ToQString(common::TabNames[tab]));
    TabStrip1->onClick = [this] { SelectTab(); };

    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int tab = 0; tab < 4; ++tab)
    {
        TabHolderPic[tab] = new QWidget(body);
        TabHolderPic[tab]->setObjectName(QStringLiteral("TabHolderPic_%1").arg(tab));
        TabContainerPic[tab] =
            new platform::PictureBox(TabHolderPic[tab], QStringLiteral("TabContainerPic_%1").arg(tab));
        TabVScroll[tab] = new platform::ScrollBar(Qt::Vertical, TabHolderPic[tab],
                                                  QStringLiteral("TabVScroll_%1").arg(tab));
        TabHScroll[tab] = new platform::ScrollBar(Qt::Horizontal, TabHolderPic[tab],
                                                  QStringLiteral("TabHScroll_%1").arg(tab));
        TabVScroll[tab]->resize(barExtent, barExtent);
        TabHScroll[tab]->resize(barExtent, barExtent);
        TabVScroll[tab]->setSingleStep(1);
        TabHScroll[tab]->setSingleStep(1);
        TabVScroll[tab]->hide();
        TabHScroll[tab]->hide();
        TabVScroll[tab]->onChange = TabVScroll[tab]->onScroll = [this, tab] { ScrollTabVertically(tab); };
        TabHScroll[tab]->onChange = TabHScroll[tab]->onScroll = [this, tab] { ScrollTabHorizontally(tab); };
        FillerPic[tab] = new QWidget(TabHolderPic[tab]);
        FillerPic[tab]->setObjectName(QStringLiteral("FillerPic_%1").arg(tab));
        FillerPic[tab]->setAutoFillBackground(true);
        FillerPic[tab]->hide();
    }

    FullContainer = new platform::PictureBox(body, QStringLiteral("FullContainer"));
    FullContainer->hide();
    HScroll1 = new platform::ScrollBar(Qt::Horizontal, body, QStringLiteral("HScroll1"));
    VScroll2 = new platform::ScrollBar(Qt::Vertical, body, QStringLiteral("VScroll2"));
    HScroll1->resize(barExtent, barExtent);
    VScroll2->resize(barExtent, barExtent);
    HScroll1->setSingleStep(15);
    VScroll2->setSingleStep(15);
    HScroll1->hide();
    VScroll2->hide();
    HScroll1->onChange = HScroll1->onScroll = [this] { ScrollFullHorizontally(); };
    VScroll2->onChange = VScroll2->onScroll = [this] { ScrollFullVertically(); };
    FullFiller = new QPushButton(body);
    FullFiller->setObjectName(QStringLiteral("FullFiller"));
    FullFiller->setEnabled(false);
    FullFiller->setFocusPolicy(Qt::NoFocus);
    FullFiller->hide();

    Label2 = new QLabel(body);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();
    Picture3_ = new platform::PictureBox(body, QStringLiteral("Picture3"));
    Picture3_->hide();

    // Until the first layout the strip has its design place and the holders lie on its client
    // area.
    PlaceTabStrip(0, 600, 7680, 5436 - 600 - platform::PixelsToTwipsY(menuBar_->sizeHint().height()));
    const TabClientArea client = TabStripClientArea();
    for (QWidget* holder : TabHolderPic)
        platform::PlaceTwips(holder, client.Left, client.Top, 0, 0);
}

void MainFrm::BuildMenus()
{
    const auto command = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (MainFrm::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        if (handler != nullptr)
            connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    const QKeySequence none;

    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, mnuprintverb, "mnuprintverb", QStringLiteral("&Print Verb"),
            QKeySequence(Qt::CTRL | Qt::Key_P), nullptr);
    connect(mnuprintverb, &QAction::triggered, this, [] { printing::PrintCurrentVerb(); });
    command(mnufile, mnuprintpreview, "mnuprintpreview", QStringLiteral("Print Pre&view"), none, nullptr);
    connect(mnuprintpreview, &QAction::triggered, this, [] { printing::OpenPrintPreview(); });
    command(mnufile, mnuprintersetup, "mnuprintersetup", QStringLiteral("Printer &Setup"), none,
            &MainFrm::ChoosePrinter);
    mnufile->addSeparator()->setObjectName(QStringLiteral("mnunull1"));
    command(mnufile, mnuexit, "mnuexit", QStringLiteral("E&xit"), none, nullptr);
    connect(mnuexit, &QAction::triggered, this, [this] { Unload(); });

    QMenu* mnuview = menuBar_->addMenu(QStringLiteral("&View"));
    mnuview->setObjectName(QStringLiteral("mnuview"));
    command(mnuview, mnuenglishdefinition, "mnuenglishdefinition", QStringLiteral("&English Definition"),
            QKeySequence(Qt::CTRL | Qt::Key_E), &MainFrm::ShowEnglishDefinition);
    command(mnuview, mnusearchresults, "mnusearchresults", QStringLiteral("Search &Results"),
            QKeySequence(Qt::CTRL | Qt::Key_R), nullptr);
    command(mnuview, mnuverbsearch, "mnuverbsearch", QStringLiteral("Verb &Search"),
            QKeySequence(Qt::CTRL | Qt::Key_S), nullptr);

    QMenu* mnuinsert = menuBar_->addMenu(QStringLiteral("&Insert"));
    mnuinsert->setObjectName(QStringLiteral("mnuinsert"));
    command(mnuinsert, mnucharacter, "mnucharacter", QStringLiteral("&Character"),
            QKeySequence(Qt::CTRL | Qt::Key_I), &MainFrm::InsertCharacterInVerbBox);

    QMenu* mnuoptions = menuBar_->addMenu(QStringLiteral("&Options"));
    mnuoptions->setObjectName(QStringLiteral("mnuoptions"));
    command(mnuoptions, mnufonts, "mnufonts", QStringLiteral("&Fonts"), none, &MainFrm::ChooseTableFont);
    QMenu* mnumainscreen = mnuoptions->addMenu(QStringLiteral("&Main Screen"));
    mnumainscreen->setObjectName(QStringLiteral("mnumainscreen"));
    command(mnumainscreen, mnufullscreen, "mnufullscreen", QStringLiteral("&Full Screen"), none,
            &MainFrm::ShowFullScreen);
    command(mnumainscreen, mnutabbedscreen, "mnutabbedscreen", QStringLiteral("&Tabbed Screen"), none,
            &MainFrm::ShowTabbedScreen);
    mnufullscreen->setCheckable(true);
    mnutabbedscreen->setCheckable(true);
    command(mnuoptions, mnuoverride, "mnuoverride", QStringLiteral("&Pronominal Override"), none,
            &MainFrm::ApplyPronominalOverride);
    command(mnuoptions, mnusavepreferences, "mnusavepreferences", QStringLiteral("&Save Preferences"), none,
            &MainFrm::ToggleSavePreferences);
    mnusavepreferences->setCheckable(true);
    mnusavepreferences->setChecked(true);

    QMenu* mnuhelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    command(mnuhelp, mnuhelpcontents, "mnuhelpcontents", QStringLiteral("&Contents        F1"), none,
            nullptr);
    connect(mnuhelpcontents, &QAction::triggered, this, [] { common::ShowHelpContents(); });
    command(mnuhelp, mnuhelpsearch, "mnuhelpsearch", QStringLiteral("&Search For Help"), none, nullptr);
    connect(mnuhelpsearch, &QAction::triggered, this, [] { common::SearchHelpTopics(); });
    mnuhelp->addSeparator()->setObjectName(QStringLiteral("mnunull"));
    command(mnuhelp, mnuabout, "mnuabout", QStringLiteral("&About"), none, nullptr);
    connect(mnuabout, &QAction::triggered, this, [this] { common::ShowAbout(*this); });
}

// The menu bar across the top and the area below it, which holds every control at the twip
// places of its design; the edges and the tool strip stretch across the window.
void MainFrm::ArrangeFrame()
{
    const int menuHeight =
        common::MenuHeight > 0 ? platform::TwipsToPixelsY(common::MenuHeight) : menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const double w = WidthTwips();
    platform::PlaceTwips(Picture1[1], 0, 0, w, EdgeHeight);
    platform::PlaceTwips(Picture1[0], 0, EdgeHeight, w, EdgeHeight);
    platform::PlaceTwips(Picture2, 0, 2 * EdgeHeight, w, ToolStripHeight);
    platform::PlaceTwips(Picture1[3], 0, 2 * EdgeHeight + ToolStripHeight, w, EdgeHeight);
    platform::PlaceTwips(Picture1[2], 0, 3 * EdgeHeight + ToolStripHeight, w, EdgeHeight);
}

void MainFrm::OnResize()
{
    ArrangeFrame();
    ResizeMainWindow();
}

bool MainFrm::eventFilter(QObject* watched, QEvent* event)
{
    // A line edit claims some control keys for itself (Ctrl+E moves to the end of the line);
    // where an enabled menu command owns the key, the command wins.
    if ((watched == Combo1_ || watched == Combo1_->lineEdit()) && LetCommandTakeShortcut(event))
        return true;
    return platform::Form::eventFilter(watched, event);
}

void MainFrm::PrepareMainWindow()
{
    setWindowIcon(common::ProgramWindowIcon(common::Program::Vorlane));
    mnusavepreferences->setChecked(SavePreferencesOnExit != 0);
    common::ReadSystemMetrics();
    MoveTwips(MainWindowPlacement.Left, MainWindowPlacement.Top);
    MoveTwips(MainWindowPlacement.Left, MainWindowPlacement.Top, MainWindowPlacement.Width,
              MainWindowPlacement.Height);
    // Also shrunk to the screen: a rectangle saved on a larger screen or at another scale.
    common::FitFormOnScreen(*this);
    ArrangeFrame();
    NewFont();
    mnutabbedscreen->setChecked(ScreenMode == 1);
    mnufullscreen->setChecked(ScreenMode != 1);
    for (int tab = 1; tab <= 4; ++tab)
        TabStrip1->setTabText(tab - 1, platform::ToQString(common::TabNames[tab]));
    TabStrip1->SelectTab(0);
}

void MainFrm::HideOwnedWindows()
{
    if (search::ResultsWindowLoaded && search::ResultsWindow().isVisible())
    {
        resultsHiddenWithMain_ = true;
        search::ResultsWindow().hide();
    }
    if (search::SearchWindowLoaded == -1)
        search::SearchWindow().hide();
}

void MainFrm::ShowOwnedWindows()
{
    // While the main window is out of sight (the print preview stands in its place), a resize
    // brings nothing back: the owned windows return with the main window.
    if (!isVisible())
        return;
    // A window manager may have minimised the search windows with the main window before they
    // were hidden; shown minimised they would take the main window down again.
    const auto showRestored = [](QWidget& searchWindow) {
        searchWindow.setWindowState(searchWindow.windowState() & ~Qt::WindowMinimized);
        searchWindow.show();
    };
    if (search::SearchWindowLoaded == -1)
        showRestored(search::SearchWindow());
    if (std::exchange(resultsHiddenWithMain_, false) && search::ResultsWindowLoaded)
        showRestored(search::ResultsWindow());
}

void MainFrm::HideWithOwnedWindows()
{
    HideOwnedWindows();
    hide();
}

void MainFrm::ShowWithOwnedWindows()
{
    show();
    // Mapped after their owner, they stand above it again.
    ShowOwnedWindows();
}

void MainFrm::ResizeMainWindow()
{
    if (isMinimized())
    {
        HideOwnedWindows();
        return;
    }
    ShowOwnedWindows();

    const double w = WidthTwips();
    const double comboLeft = w - Combo1Width - 270;
    if (comboLeft > EnglishTextBoxLeft + 1500)
    {
        platform::PlaceTwips(Combo1_, comboLeft, Combo1Top, Combo1Width,
                             platform::PixelsToTwipsY(Combo1_->height()));
        platform::PlaceTwips(EnglishTextBox, EnglishTextBoxLeft, EnglishTextBoxTop,
                             comboLeft - 120 - EnglishTextBoxLeft, EnglishTextBoxHeight);
        EnglishTextBox->show();
    }
    else
    {
        EnglishTextBox->hide();
        platform::PlaceTwips(Combo1_, EnglishTextBoxLeft, Combo1Top, Combo1Width,
                             platform::PixelsToTwipsY(Combo1_->height()));
    }
    Combo1_->raise();
    EnglishTextBox->raise();

    if (ScreenMode == 1)
        tabresize();
    else
        FullResize();

    if (!StartingUp)
        RecordMainWindowPlacement(LeftTwips(), WidthTwips(), TopTwips(), HeightTwips());
}

bool MainFrm::OnQueryUnload()
{
    // Closing never stops here; the preferences are written first when the user wants them,
    // with the rectangle the window has now: a move or a resize from the top or left edge may
    // not have come through a Resize, and a maximised window comes back at its normal place.
    if (SavePreferencesOnExit == -1)
    {
        const QRect normal = normalGeometry();
        if (normal.isValid())
            RecordMainWindowPlacement(
                platform::PixelsToTwipsX(normal.x()), platform::PixelsToTwipsX(normal.width()),
                platform::PixelsToTwipsY(normal.y()), platform::PixelsToTwipsY(normal.height()));
        SavePreferences(PreferencesFolder(programFolder_), common::AppTitle);
    }
    return true;
}

void MainFrm::CloseMainWindow()
{
    // A scan still running stops at its next step and finds its dialog unloaded.
    if (search::SearchFrm* dialog = search::ExistingSearchWindow(); dialog != nullptr && dialog->IsLoaded())
        dialog->Unload();
    if (search::ResultsWindowLoaded)
        search::ResultsWindow().Unload();
    if (StartingUp)
        return;
    hide();
    platform::EndProgram();
}

void MainFrm::LoadCombo()
{
    Combo1_->clear();
    QStringList infinitives;
    infinitives.reserve(lexicon::VerbCount);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
        infinitives.append(platform::ToQString(lexicon::Infinitives[verb]));
    Combo1_->addItems(infinitives);
}

void MainFrm::GetEnglish()
{
    const int verb = conjugation::CurrentVerb;
    const auto& definitions = lexicon::Definitions[conjugation::IsPronominal() ? 2 : 1];
    EnglishTextBox->setPlainText(lexicon::IsVerb(verb) ? platform::ToQString(definitions[verb]) : QString());
}

void MainFrm::SelectListedVerb()
{
    const int index = Combo1_->ListIndex();
    if (index < 0)
        return;
    LastVerb = static_cast<std::int16_t>(index + 1);
    conjugation::CurrentVerb = static_cast<std::int16_t>(index + 1);
    loadtext();
    GetEnglish();
}

void MainFrm::MatchTypedVerb()
{
    // Selecting the entry runs SelectListedVerb. No Down key follows: in this verb box it would
    // step on to the next verb.
    if (const int verb = lexicon::MatchTypedInfinitive(platform::FromQString(Combo1_->Text())); verb != 0)
        Combo1_->SetListIndex(verb - 1);
}

void MainFrm::ShowEnglishDefinition()
{
    const int verb = conjugation::CurrentVerb;
    const auto& definitions = lexicon::Definitions[conjugation::IsPronominal() ? 2 : 1];
    const std::u16string definition = lexicon::IsVerb(verb) ? definitions[verb] : std::u16string();
    if (definition.empty())
    {
        platform::MessageBox(u"There is no English Definition\navailable for the current verb.",
                             common::AppTitle);
        return;
    }
    std::u16string title = u"English Definition of: ";
    if (!conjugation::IsPronominal())
        title += lexicon::Infinitives[verb];
    else
    {
        conjugation::BuildPronominalInfinitive();
        title += conjugation::PronominalInfinitive;
    }
    platform::MessageBox(definition, title);
}

void MainFrm::InsertCharacterInVerbBox()
{
    common::ShowInsertChar(*this);
    if (!common::InsertedChar.empty())
        Combo1_->ReplaceSelection(platform::ToQString(common::InsertedChar));
}

void MainFrm::ChooseTableFont()
{
    std::u16string name = TableFontName;
    double size = TableFontSize;
    if (platform::ChooseFont(name, size))
    {
        TableFontName = name;
        TableFontSize = ClampTableFontSize(size);
    }
    NewFont();
    if (ScreenMode == 1)
        tabresize();
    else
        FullResize();
    loadtext();
}

void MainFrm::ChoosePrinter()
{
    // No printer or a cancelled dialog changes nothing.
    (void)printing::ShowSheetPrinterSetup();
}

void MainFrm::ToggleSavePreferences()
{
    // The action has already turned its check mark over.
    SavePreferencesOnExit = mnusavepreferences->isChecked() ? std::int16_t{-1} : std::int16_t{0};
}

void MainFrm::TogglePronominal()
{
    // The engine sets the button's value to match the verb; that is no user's choice.
    if (conjugation::SettingPronominalButton != 0)
        return;
    conjugation::PronominalMode = conjugation::IsPronominal() ? 0 : 1;
    loadtext();
    GetEnglish();
}

void MainFrm::ChooseFirstAlternative(bool down)
{
    if (!down)
        return;
    if (conjugation::ChoiceButtonTarget == 0)
        conjugation::AuxiliaryChoice = 0;
    else
        conjugation::SpellingVariant = 0;
    loadtext();
    GetEnglish();
}

void MainFrm::ChooseSecondAlternative(bool down)
{
    if (!down)
        return;
    if (conjugation::ChoiceButtonTarget == 0)
        conjugation::AuxiliaryChoice = 1;
    else
        conjugation::SpellingVariant = 1;
    loadtext();
    GetEnglish();
}

void MainFrm::ApplyPronominalOverride()
{
    if (conjugation::SettingPronominalButton != 0)
        return;
    const std::int16_t verb = conjugation::CurrentVerb;
    if (!lexicon::IsVerb(verb))
        return;
    // The verb is shown once as a pronominal verb; the lexicon keeps its own class.
    const lexicon::ScopedUsageClass pronominalOnce(verb, 3);
    conjugation::PronominalMode = 1;
    loadtext();
    GetEnglish();
}

void MainFrm::PlaceTabStrip(double left, double top, double width, double height)
{
    static_cast<FramedTabStrip*>(TabStrip1)->Place(platform::TwipRect(left, top, width, height));
}

QRect MainFrm::TabStripArea() const
{
    return static_cast<const FramedTabStrip*>(TabStrip1)->Area();
}

void MainFrm::WireSearchCommands()
{
    connect(mnuverbsearch, &QAction::triggered, this, [this] { OpenSearchWindow(); });
    connect(mnusearchresults, &QAction::triggered, this, [this] { OpenResultsWindow(); });
    // The tool button starts the command and comes back up; raising it runs no command.
    SSRibbon2->onClick = [this](bool down) {
        if (!down)
            return;
        OpenSearchWindow();
        SSRibbon2->SetValue(false);
    };
}

void MainFrm::OpenSearchWindow()
{
    search::SearchFrm& dialog = search::SearchWindow();
    dialog.Show();
    dialog.raise();
    dialog.activateWindow();
}

void MainFrm::OpenResultsWindow()
{
    if (!search::ResultsWindowLoaded)
    {
        platform::MessageBox(u"There are no search results available, please do a search.", common::AppTitle);
        return;
    }
    search::ResultsWindow().Show();
    search::ResultsWindow().raise();
    search::ResultsWindow().activateWindow();
}

MainFrm& MainWindow()
{
    // Never destroyed: it lives until the program ends.
    static MainFrm* const window = new MainFrm();
    return *window;
}

} // namespace conjugator
