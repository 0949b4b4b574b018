// The search dialog and the search command: the dialog reads the patterns and the option,
// the core runs the scan and the filters, and the results window shows the rows.
#include "search/SearchFrm.h"

#include "common/AboutWindow.h"
#include "common/ConjugatorWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/InsertCharWindow.h"
#include "common/ResourceStrings.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "search/ResultsWindow.h"
#include "search/SearchCommand.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace search
{

// Drives the search dialog: it builds the controls, keeps them in step with the chosen option, and
// turns the pattern boxes into a request that RunSearch gives to the search core together with the
// dialog itself. StartLongScan and EndLongScan swap the input controls for a progress panel and
// back, and ShouldStop moves the gauge and tells whether to go on. Events are handled during a
// scan, so other handlers can run in the middle of it, even one that closes the dialog. The
// option, the exact-word mark and the detail choice are kept outside the window, and
// PrepareSearchWindow puts them back. Positions are in twips and become pixels when applied.
int SearchOption = 0;
// 1 when the check box is ticked and 0 when not; ClickCheck1 writes it, so a tick set from code
// has to pass through there too.
int SearchExactWord = 0;
bool SearchMoreDetail = false;
// -1 from PrepareSearchWindow on, 0 again after OnUnload.
std::int16_t SearchWindowLoaded = 0;

namespace
{

constexpr double DesignWidth = 3816;
// The design's heights count a caption and borders, which this platform draws outside the
// window's client area.
constexpr double DesignFrame = 345;
constexpr double SeparatorHeight = 12;

// A plain child widget does not paint its palette's background by itself, so without the automatic
// fill the line would not show its color.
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

// One radio button: index is both its slot in Option1 and the value stored in SearchOption, and
// top is in twips inside the frame. Index 1 is not used, so code that goes through the slots must
// expect a gap there.
struct OptionControl
{
    int index;
    const char* caption;
    double top;
    int helpTopic;
};
constexpr OptionControl OptionControls[] = {
    {0, "Search Infinitives Only", 300, 220},
    {2, "Conjugations and Infinitives", 615, 230},
    {3, "Search English Definitions", 1140, 240},
    {4, "Verbs Conjugated Like ...", 1620, 250},
};

constexpr int CheckHelpTopic = 260;
constexpr int DetailHelpTopic = 210;

void ShowRightButtonHelp(Qt::MouseButton button, int topic)
{
    if (button == Qt::RightButton)
        common::ShowHelpTopic(topic);
}

// Null until SearchWindow is first called.
SearchFrm* TheSearchWindow = nullptr;

// Printing is refused while a search runs: the main window's print commands look disabled for
// as long, and come back when it ends, however it ends.
class PrintCommandsRefused
{
public:
    PrintCommandsRefused() { Enable(false); }
    ~PrintCommandsRefused() { Enable(true); }
    PrintCommandsRefused(const PrintCommandsRefused&) = delete;
    PrintCommandsRefused& operator=(const PrintCommandsRefused&) = delete;

private:
    // The main window is looked up at each call, so a search without one changes nothing here.
    static void Enable(bool enabled)
    {
        if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
            main->EnablePrintCommands(enabled);
    }
};

} // namespace

SearchFrm::SearchFrm(QWidget* owner) : platform::Form(owner)
{
    setObjectName(QStringLiteral("SearchFrm"));
    // A fixed dialog without a close box: "Cancel" and "&Close" close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(platform::ToQString(common::AppTitle) + QStringLiteral(" Search"));
    // The menu bar comes first because BuildControls places the client area below it, and the size
    // is set last because FitToCaptions, at the end of BuildControls, may widen dialogWidth_.
    BuildMenus();
    BuildControls();
    setFixedSize(platform::TwipsToPixelsX(dialogWidth_), platform::TwipsToPixelsY(4392 - DesignFrame));
}

void SearchFrm::BuildMenus()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    const auto command = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
    };
    mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, mnuclose, "mnuclose", QStringLiteral("&Close"));
    connect(mnuclose, &QAction::triggered, this, [this] { CloseSearchWindow(); });

    mnuinsert = menuBar_->addMenu(QStringLiteral("&Insert"));
    mnuinsert->setObjectName(QStringLiteral("mnuinsert"));
    command(mnuinsert, mnucharacter, "mnucharacter", QStringLiteral("&Character"));
    mnucharacter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnucharacter, &QAction::triggered, this, [this] { InsertCharacterInPattern(); });

    mnuhelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    command(mnuhelp, mnucontents, "mnucontents", QStringLiteral("&Contents                     F1"));
    connect(mnucontents, &QAction::triggered, this, [] { common::ShowHelpContents(); });
    command(mnuhelp, mnuhelpsearch, "mnuhelpsearch", QStringLiteral("&Search For Help On ..."));
    connect(mnuhelpsearch, &QAction::triggered, this, [] { common::SearchHelpTopics(); });
    mnuhelp->addSeparator()->setObjectName(QStringLiteral("mnunull"));
    command(mnuhelp, mnuabout, "mnuabout", QStringLiteral("&About"));
    connect(mnuabout, &QAction::triggered, this, [this] { common::ShowAbout(*this); });

    // MenuHeight is in twips; while it is not positive, the bar's own preferred height in pixels
    // is taken.
    const int menuHeight =
        common::MenuHeight > 0 ? platform::TwipsToPixelsY(common::MenuHeight) : menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, platform::TwipsToPixelsX(dialogWidth_), menuHeight);
}

void SearchFrm::BuildControls()
{
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("ClientArea"));
    body_->setGeometry(0, menuBar_->height(), platform::TwipsToPixelsX(DesignWidth),
                       platform::TwipsToPixelsY(4800));

    Picture4 = MakeLine(body_, "Picture4", platform::OldColor(0x808080));
    platform::PlaceTwips(Picture4, 0, 0, DesignWidth, SeparatorHeight);
    Picture5 = MakeLine(body_, "Picture5", platform::OldColor(0xFFFFFF));
    platform::PlaceTwips(Picture5, 0, SeparatorHeight, DesignWidth, SeparatorHeight);

    Picture1 = new QWidget(body_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Starts at 24 twips, just under the two separator lines of 12 each.
    platform::PlaceTwips(Picture1, 0, 2 * SeparatorHeight, 3912, 4692);

    Label1 = new platform::Label(Picture1, QStringLiteral("Label1"), QStringLiteral("Verbs Like:"));
    platform::PlaceTwips(Label1, 120, 240, 852, 252);
    Label2 = new platform::Label(Picture1, QStringLiteral("Label2"), QStringLiteral("            and:"));
    platform::PlaceTwips(Label2, 180, 720, 852, 252);
    Label3 = new platform::Label(Picture1, QStringLiteral("Label3"), QStringLiteral("      But not:"));
    platform::PlaceTwips(Label3, 180, 1200, 852, 252);

    const auto pattern = [this](const char* name, double top) {
        auto* box = new QLineEdit(Picture1);
        box->setObjectName(QString::fromLatin1(name));
        platform::PlaceTwips(box, 1080, top, 2592, 312);
        connect(box, &QLineEdit::returnPressed, this, [this] { RunSearch(); });
        // Ctrl+C belongs to "&Character", not to the box's copy.
        box->installEventFilter(this);
        return box;
    };
    Text1 = pattern("Text1", 180);
    Text2 = pattern("Text2", 660);
    Text3 = pattern("Text3", 1140);

    Picture2 = new QWidget(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    platform::PlaceTwips(Picture2, 0, 1680, 3852, 2712);

    auto* frame = new QGroupBox(QStringLiteral("Search Options"), Picture2);
    frame->setObjectName(QStringLiteral("Frame1"));
    platform::PlaceTwips(frame, 60, 0, 2355, 2475);
    Frame1 = frame;
    for (const OptionControl& row : OptionControls)
    {
        auto* option = new QRadioButton(QString::fromLatin1(row.caption), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(row.index));
        platform::PlaceTwips(option, 60, row.top, 2235, 252);
        // The handler gets its own copy of the index, as the loop variable is gone by the time it
        // runs. The clicked signal comes from the user and not from setChecked, which is why
        // SelectOption calls ClickOption itself.
        connect(option, &QRadioButton::clicked, this, [this, index = row.index] { ClickOption(index); });
        option->installEventFilter(this);
        Option1[row.index] = option;
    }
    Check1 = new QCheckBox(QStringLiteral("Exact Word Search"), frame);
    Check1->setObjectName(QStringLiteral("Check1"));
    platform::PlaceTwips(Check1, 60, 2100, 2235, 252);
    connect(Check1, &QCheckBox::clicked, this, [this] { ClickCheck1(); });
    // Sends right clicks to eventFilter, which opens the help topic.
    Check1->installEventFilter(this);

    const auto button = [this](platform::CommandButton*& target, const char* name, const QString& caption,
                               double top, int topic) {
        target = new platform::CommandButton(Picture2, QString::fromLatin1(name), caption);
        platform::PlaceTwips(target, 2520, top, 1212, 432);
        target->onMouseDown = [topic](Qt::MouseButton pressed) { ShowRightButtonHelp(pressed, topic); };
    };
    button(Command1, "Command1", QStringLiteral("Search"), 180, SearchHelpTopic);
    button(Command2, "Command2", QStringLiteral("Cancel"), 780, SearchHelpTopic);
    button(Command3, "Command3", QStringLiteral("Help"), 1380, SearchHelpTopic);
    button(Command4, "Command4", QStringLiteral("More Detail ..."), 1980, DetailHelpTopic);
    // Enter in a pattern box already calls RunSearch through returnPressed; as a default button
    // this one could answer the same key as well.
    Command1->setDefault(false);
    Command1->setAutoDefault(false);
    Command2->SetCancel(true);
    Command1->onClick = [this] { RunSearch(); };
    Command2->onClick = [this] { CloseSearchWindow(); };
    Command3->onClick = [] { common::ShowHelpTopic(SearchHelpTopic); };
    Command4->onClick = [this] {
        // The flag is turned over first, since FormDetail lays the dialog out from it.
        SearchMoreDetail = !SearchMoreDetail;
        FormDetail();
    };

    Picture3 = new QWidget(body_);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    platform::PlaceTwips(Picture3, 0, 36, 3885, 1935);
    Label4 = new platform::Label(Picture3, QStringLiteral("Label4"), QStringLiteral("Searching ..."));
    platform::PlaceTwips(Label4, 120, 300, 1800, 252);
    Gauge1 = new QProgressBar(Picture3);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setTextVisible(false);
    platform::PlaceTwips(Gauge1, 108, 684, 3600, 264);
    Label5 = new platform::Label(Picture3, QStringLiteral("Label5"), QStringLiteral("0%"));
    platform::PlaceTwips(Label5, 90, 1020, 600, 252);
    Label6 = new platform::Label(Picture3, QStringLiteral("Label6"), QStringLiteral("100%"));
    platform::PlaceTwips(Label6, 3300, 1020, 600, 252);
    Command5 =
        new platform::CommandButton(Picture3, QStringLiteral("Command5"), QStringLiteral("Cancel Search"));
    platform::PlaceTwips(Command5, 1200, 1224, 1332, 432);
    Command5->onClick = [this] { CancelSearch(); };
    // While the panel shows, Escape stops the scan.
    Command5->SetCancel(true);
    Picture3->hide();
    // Has to come last: it measures the captions and moves the controls made above.
    FitToCaptions();
}

// The design's widths were made for a narrower font: the options and the frame grow to their
// captions, and the buttons and the dialog move out with them.
void SearchFrm::FitToCaptions()
{
    // Starts from the design's width and only grows, so short captions leave the layout as
    // designed.
    double optionWidth = 2235;
    for (QWidget* option : {static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Option1[2]),
                            static_cast<QWidget*>(Option1[3]), static_cast<QWidget*>(Option1[4]),
                            static_cast<QWidget*>(Check1)})
        optionWidth = std::max(optionWidth, platform::PixelsToTwipsX(option->sizeHint().width()) + 30);
    // The frame keeps 60 twips on either side of the options: 2235 + 120 gives the design's 2355.
    const double frameWidth = std::max(2355.0, optionWidth + 120);
    // The radio buttons and the check box are the frame's direct children, so all of them get the
    // same width and keep their heights.
    for (QWidget* option : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        option->resize(platform::TwipsToPixelsX(optionWidth), option->height());
    Frame1->resize(platform::TwipsToPixelsX(frameWidth), Frame1->height());
    // The frame starts at 60 and a gap of 105 follows it: 60 + 2355 + 105 is the design's 2520.
    // Options 3000 wide make the frame 3120 and move the buttons to 3285.
    const double buttonsLeft = std::max(2520.0, 60 + frameWidth + 105);
    for (platform::CommandButton* button : {Command1, Command2, Command3, Command4})
        button->move(platform::TwipsToPixelsX(buttonsLeft), button->y());
    // Button width plus right margin: 2520 + 1212 + 84 is 3816, the design width. With the buttons
    // at 3285 the dialog becomes 4581 wide.
    dialogWidth_ = std::max(DesignWidth, buttonsLeft + 1212 + 84);

    const double width = dialogWidth_;
    menuBar_->resize(platform::TwipsToPixelsX(width), menuBar_->height());
    body_->resize(platform::TwipsToPixelsX(width), body_->height());
    for (QWidget* strip : {Picture4, Picture5, Picture1, Picture2, Picture3})
        strip->resize(platform::TwipsToPixelsX(width), strip->height());
    // The boxes start at 1080 and leave 144 at the right, so a width of 3816 gives back their
    // original 2592.
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->resize(platform::TwipsToPixelsX(width - 1080 - 144), box->height());
    // The same holds for the gauge and its end label: at 3816 these give 3600 and 3300, the values
    // set in BuildControls.
    platform::PlaceTwips(Gauge1, 108, 684, width - 216, 264);
    platform::PlaceTwips(Label6, width - 516, 1020, 600, 252);
}

// Settles two things before the watched control sees them: the shortcut of "&Character" in the
// pattern boxes, and right clicks on the options and the check box, which open help. The rest goes
// on to the base class.
bool SearchFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        (watched == Text1 || watched == Text2 || watched == Text3))
    {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt first offers a shortcut key to the focused widget, and an accepted event makes it
        // ordinary input there. Ignoring the event and returning true hides it from the box, so
        // the menu command fires. While the command is disabled, the box keeps the key.
        if (mnucharacter->isEnabled() && QKeySequence(key->keyCombination()) == mnucharacter->shortcut())
        {
            event->ignore();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress)
    {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        for (const OptionControl& row : OptionControls)
            if (watched == Option1[row.index] && button == Qt::RightButton)
            {
                // Returning true ends the event here, so the button never gets the right press.
                common::ShowHelpTopic(row.helpTopic);
                return true;
            }
        if (watched == Check1 && button == Qt::RightButton)
        {
            common::ShowHelpTopic(CheckHelpTopic);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, event);
}

// Puts the dialog into its starting state: empty patterns, a place over the main window if there
// is one, and the remembered detail, option and exact-word choices.
void SearchFrm::PrepareSearchWindow()
{
    setWindowTitle(platform::ToQString(common::AppTitle) + QStringLiteral(" Search"));
    SearchWindowLoaded = -1;
    // The main window owns the dialog through its Qt parent; the separator under the menu
    // always shows on this platform.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        common::CenterForm(*this, main->Window());
    common::KeepFormOnScreen(*this);
    FormDetail();
    // The option goes before the exact-word mark because ClickOption enables or disables the check
    // box, and unticks it for an option without an exact search. SearchExactWord is then read as
    // that left it.
    SelectOption(SearchOption);
    SetExactWord(SearchExactWord == 1);
    // Centres the button, 1332 wide, in the dialog's width less two frames. With a width of 3816
    // and a FrameWidth of 0, left is 1908 - 666 = 1242.
    const double left = (dialogWidth_ - 2 * common::FrameWidth) / 2 - 1332.0 / 2;
    platform::PlaceTwips(Command5, left, 1224, 1332, 432);
}

void SearchFrm::OnUnload()
{
    SearchWindowLoaded = 0;
}

// Lays the dialog out for the short or the long form. Without detail the options panel moves up
// from 1680 to 660, over the place of the two hidden rows, and the height shrinks by the same
// 1020, from 4764 to 3744.
void SearchFrm::FormDetail()
{
    const double top = SearchMoreDetail ? 1680 : 660;
    const double height = common::MenuHeight + (SearchMoreDetail ? 4764 : 3744) - DesignFrame;
    Picture2->move(0, platform::TwipsToPixelsY(top));
    setFixedSize(platform::TwipsToPixelsX(dialogWidth_), platform::TwipsToPixelsY(height));
    for (QWidget* row : std::initializer_list<QWidget*>{Text2, Text3, Label2, Label3})
        row->setVisible(SearchMoreDetail);
    if (!SearchMoreDetail)
    {
        // A pattern left in a hidden box would still go into the request and filter the rows
        // unseen.
        Text2->clear();
        Text3->clear();
    }
    Command4->setText(SearchMoreDetail ? QStringLiteral("Less Detail ...")
                                       : QStringLiteral("More Detail ..."));
}

void SearchFrm::SelectOption(int index)
{
    // An index out of range or one without a button, such as 1, falls back to option 0.
    if (index < 0 || index >= static_cast<int>(Option1.size()) || Option1[index] == nullptr)
        index = 0;
    // Checking the button from code sends no clicked signal, so the handler is called by hand to
    // set the labels and boxes.
    Option1[index]->setChecked(true);
    ClickOption(index);
}

void SearchFrm::SetExactWord(bool ticked)
{
    // Without a change the handler must not run, because ClickCheck1 clears the "and:" and "But
    // not:" boxes.
    if (Check1->isChecked() == ticked)
        return;
    Check1->setChecked(ticked);
    ClickCheck1();
}

// Stores the option and brings the check box, the labels and the lower two pattern rows into line
// with it.
void SearchFrm::ClickOption(int index)
{
    SearchOption = index;
    const bool exactApplies = index == ConjugationsOption || index == DefinitionsOption;
    // This and the untick come before lowerRowsApply is worked out: it reads the check box, and
    // ClickCheck1, which the untick may run, sets the same labels and boxes that are given their
    // final state further down.
    Check1->setEnabled(exactApplies);
    if (!exactApplies)
        SetExactWord(false);

    // The lower rows are off for the "like" search and for an exact conjugation search. An exact
    // definition search keeps them on.
    const bool lowerRowsApply = index == InfinitivesOption || index == DefinitionsOption ||
                                (index == ConjugationsOption && !Check1->isChecked());
    if (index == ConjugatedLikeOption)
    {
        Label1->setText(QStringLiteral("Verbs Like:"));
        platform::PlaceTwips(Label1, 120, 240, 852, 252);
    }
    else
    {
        // Only the plain conjugation search has no blank after the colon.
        const bool plain = index == ConjugationsOption && !Check1->isChecked();
        Label1->setText(plain ? QStringLiteral("Find What:") : QStringLiteral("Find What: "));
        platform::PlaceTwips(Label1, 180, 240, 852, 252);
    }
    Label2->setEnabled(lowerRowsApply);
    Label3->setEnabled(lowerRowsApply);
    // Here the lower patterns go even if their boxes stay enabled. Choosing infinitives or
    // definitions keeps them, unless an untick above has cleared them.
    if (index == ConjugationsOption || index == ConjugatedLikeOption)
    {
        Text2->clear();
        Text3->clear();
    }
    Text2->setEnabled(lowerRowsApply);
    Text3->setEnabled(lowerRowsApply);
}

// Each change of the tick empties the lower patterns, whichever option is chosen; only an exact
// conjugation search also disables their rows.
void SearchFrm::ClickCheck1()
{
    SearchExactWord = Check1->isChecked() ? 1 : 0;
    const bool exactConjugations = Check1->isChecked() && Option1[ConjugationsOption]->isChecked();
    Text2->clear();
    Text3->clear();
    Label2->setEnabled(!exactConjugations);
    Label3->setEnabled(!exactConjugations);
    Text2->setEnabled(!exactConjugations);
    Text3->setEnabled(!exactConjugations);
    Label1->setText(QStringLiteral("Find What: "));
    platform::PlaceTwips(Label1, 180, 240, 852, 252);
}

// Unloads the dialog and brings the main window back to the front, if there is one.
void SearchFrm::CloseSearchWindow()
{
    // A scan in progress stops at its next step and then finds the dialog unloaded.
    Unload();
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
    {
        main->Window().show();
        main->Window().activateWindow();
    }
}

void SearchFrm::InsertCharacterInPattern()
{
    QLineEdit* target = nullptr;
    // The focusWidget test finds the box that last had the focus inside the dialog, also when the
    // focus itself is elsewhere, for example in an open menu.
    for (QLineEdit* box : {Text1, Text2, Text3})
        if (box->hasFocus() || focusWidget() == box)
            target = box;
    if (target == nullptr)
    {
        platform::MessageBox(u"You have to select a text box to be able to insert a character into it.",
                             common::AppTitle);
        return;
    }
    common::ShowInsertChar(*this);
    // An empty InsertedChar leaves the box as it is; otherwise the text goes in at the cursor and
    // replaces a selection.
    if (!common::InsertedChar.empty())
        target->insert(platform::ToQString(common::InsertedChar));
}

QString SearchFrm::FindWhatText() const
{
    return Text1->text();
}

QString SearchFrm::AndText() const
{
    return Text2->text();
}

void SearchFrm::GaugeIt(int value)
{
    Gauge1->setValue(value);
}

void SearchFrm::CancelSearch()
{
    // Only leaves a mark: the scan goes on until ShouldStop is next asked.
    CancelRequested = -1;
}

// Replaces the input controls with the progress panel. EndLongScan has to follow, as it alone
// brings back the controls, the menus and the height saved here.
void SearchFrm::StartLongScan()
{
    // Clears the mark of an earlier cancelled scan, which would otherwise stop this one at its
    // first step.
    CancelRequested = 0;
    GaugeIt(0);
    Picture1->hide();
    Picture3->show();
    // The menus go with the rest of the dialog, shortcuts included.
    for (QMenu* menu : {mnufile, mnuinsert, mnuhelp})
    {
        menu->menuAction()->setVisible(false);
        for (QAction* action : menu->actions())
            action->setEnabled(false);
    }
    menuBar_->hide();
    // Must be read before the next line shrinks the dialog.
    heightBeforeScan_ = HeightTwips();
    // The panel starts at 36 and is 1935 high, so 1971 twips show just the panel.
    setFixedSize(platform::TwipsToPixelsX(dialogWidth_), platform::TwipsToPixelsY(36 + 1935));
    // With the menu bar hidden, the client area moves up into its place.
    body_->move(0, 0);
    // Lets the panel be painted before the scan takes over the thread.
    platform::YieldToEventLoop();
}

bool SearchFrm::ShouldStop(int percent)
{
    GaugeIt(percent);
    // Yielding before the tests lets a click on "Cancel Search" that is already waiting count in
    // this same step. Any handler can run here, including one that unloads the dialog.
    platform::YieldToEventLoop();
    // A signal's shut-down stops the scan here too: it runs once the search has returned.
    return CancelRequested == -1 || platform::StopRequested() || !IsLoaded();
}

// Undoes StartLongScan step by step.
void SearchFrm::EndLongScan()
{
    Picture3->hide();
    Picture1->show();
    menuBar_->show();
    for (QMenu* menu : {mnufile, mnuinsert, mnuhelp})
    {
        menu->menuAction()->setVisible(true);
        // Every action is enabled, with no memory of its state before the scan; an action that was
        // disabled earlier would come back enabled.
        for (QAction* action : menu->actions())
            action->setEnabled(true);
    }
    body_->move(0, menuBar_->height());
    setFixedSize(platform::TwipsToPixelsX(dialogWidth_), platform::TwipsToPixelsY(heightBeforeScan_));
}

void SearchFrm::Yield()
{
    platform::YieldToEventLoop();
}

// Runs one search from the pattern boxes to the results window or a message. It returns only when
// the scan has ended, though events are handled in between.
void SearchFrm::RunSearch()
{
    // Enter in a pattern box while a scan yields starts nothing: one search at a time.
    if (conjugation::SearchRunning != 0)
        return;
    if (Text1->text().isEmpty())
    {
        platform::MessageBox(u"Please enter a text to search \nfor in the 'Find What:' field.",
                             common::AppTitle, platform::MessageButtons::Ok,
                             platform::MessageIcon::Exclamation);
        return;
    }

    // The request holds copies of the texts, so what happens to the boxes during the scan does not
    // change the search.
    SearchRequest request;
    request.FindWhat = platform::FromQString(Text1->text());
    request.And = platform::FromQString(Text2->text());
    request.ButNot = platform::FromQString(Text3->text());
    request.Option = SearchOption;
    request.ExactWord = Check1->isChecked();
    {
        // Both guards last to the end of this block, messages and results included, and have ended
        // before the main window is redrawn below. They end in reverse order, so the print
        // commands come back first.
        const conjugation::ScopedSearchRunning running;
        const PrintCommandsRefused refused;
        setCursor(Qt::WaitCursor);
        // Lets waiting events, such as a repaint, through before the work begins.
        platform::YieldToEventLoop();
        const SearchOutcome outcome = PerformSearch(request, *this);
        // Closing the program during the scan: nothing more is shown.
        const bool goOn = !platform::StopRequested() && IsLoaded();
        if (goOn)
        {
            // An outcome without a case here ends the search with no message.
            switch (outcome)
            {
            case SearchOutcome::RowsFound:
                ShowSearchResults();
                break;
            case SearchOutcome::NoMatches:
                platform::MessageBox(u"Sorry, no matches were found.", common::AppTitle,
                                     platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
                break;
            case SearchOutcome::NoDefinitions:
                platform::MessageBox(u"Sorry, no definitions were found.  ", common::AppTitle,
                                     platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
                break;
            case SearchOutcome::VerbNotFound:
                // Repeats the text as it was when the search began, not what the box holds now.
                platform::MessageBox(u"Could not find the verb \"" + request.FindWhat +
                                         u"\", please make sure that it is spelled correctly.",
                                     common::AppTitle);
                break;
            }
        }
        unsetCursor();
    }
    // The scans used the engine's tables, and a verb chosen meanwhile was drawn while the
    // search ran: the main window's verb is conjugated and drawn once more, with its buttons.
    const bool usedEngine = ConjugatesVerbs(request.Option) || request.Option == DefinitionsOption;
    // Does not depend on goOn: the redraw is due even when the dialog was closed during the scan,
    // since the engine's tables were used all the same.
    if (usedEngine && !platform::StopRequested())
        if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
            main->RedrawCurrentVerb();
}

void SearchFrm::ShowSearchResults()
{
    // A maximized main window would leave no room beside it for MoveBesideMainWindow.
    if (common::ConjugatorWindow* main = common::TheConjugatorWindow())
        if (main->Window().isMaximized())
            main->Window().showNormal();
    Form7& results = ResultsWindow();
    // A results window that is already loaded is loaded and laid out again by hand before it is
    // shown.
    if (ResultsWindowLoaded)
    {
        results.Form7Load();
        results.Resize();
        results.Show();
    }
    else
        results.Show();
    // The new rows come to the front with the focus, also in a window that was open behind
    // the others.
    results.raise();
    results.activateWindow();
    // RunSearch resets the cursor only after this method returns; doing it here ends the wait
    // cursor before the events below are handled.
    unsetCursor();
    // Gives the window changes a chance to take effect before the frames are measured. The dialog
    // may be unloaded meanwhile, which the next call checks.
    platform::YieldToEventLoop();
    MoveBesideMainWindow();
}

// Moves the dialog sideways so that it covers as little of the main window as the screen allows;
// its height on the screen stays the same.
void SearchFrm::MoveBesideMainWindow()
{
    common::ConjugatorWindow* main = common::TheConjugatorWindow();
    if (main == nullptr || !IsLoaded())
        return;
    const std::optional<common::FormRect> screen = common::ScreenAreaOf(*this);
    if (!screen)
        return;
    // The windows are placed by their frames, so that no border of the dialog lies off the
    // screen and the two frames meet.
    const common::FormRect window = common::FramedRectOf(main->Window());
    const common::FormRect own = common::FramedRectOf(*this);
    const double l = window.Left;
    const double w = window.Width;
    const double s = own.Width;
    const double x = screen->Left + screen->Width;
    // The fallback is the screen's right edge. Take a screen from 0 to 15360, a dialog 3900 wide
    // and the main window at 1000. If that is 6000 wide, 10900 is below 11460 and the dialog goes
    // to 7000. If it is 7000 wide, 11900 is too much and the 1000 at its left is too narrow, so
    // the dialog stays at 11460.
    double left = x - s;
    // Right of the main window only when the screen leaves room for twice the dialog.
    if (l + w + s < x - s)
        left = l + w;
    else if (l - screen->Left > s)
        left = l - s;
    // The target is for the frame's left edge, so the distance between the dialog's own position
    // and its frame is added.
    MoveTwips(left + (LeftTwips() - own.Left), TopTwips());
}

SearchFrm& SearchWindow()
{
    // Created at the first call, with the main window of that moment as its owner, or with none;
    // later calls return the same dialog.
    if (TheSearchWindow == nullptr)
    {
        common::ConjugatorWindow* main = common::TheConjugatorWindow();
        // Never destroyed: it lives until the program ends.
        TheSearchWindow = new SearchFrm(main != nullptr ? &main->Window() : nullptr);
    }
    return *TheSearchWindow;
}

// Returns null when no dialog has been made yet, so a caller can ask without creating one.
SearchFrm* ExistingSearchWindow()
{
    return TheSearchWindow;
}

} // namespace search
