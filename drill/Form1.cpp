// The card window: its controls and menus, the drawing of the card that the core describes,
// and the commands that load card sets and open the other windows.
#include "drill/Form1.h"

#include "common/AboutWindow.h"
#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/InsertCharWindow.h"
#include "common/ProgramIcon.h"
#include "common/ResourceStrings.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/CardSetPaths.h"
#include "drill/DrillFiles.h"
#include "drill/DrillOptions.h"
#include "drill/Form2.h"
#include "drill/Form3.h"
#include "drill/Form5.h"
#include "drill/Form6.h"
#include "drill/Form8.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/FileDialogs.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace drill
{

namespace
{

// Design sizes in twips, in the area below the menu bar.
constexpr double EdgeHeight = 12;
// In design twips the front card spans 150 to 3402 and the back card 3570 to 6822, which leaves
// 150 at both sides of the 6972 wide body. A wider card needs new positions in BuildControls and a
// wider BodyWidth.
constexpr double CardWidth = 3252;
constexpr double CardHeight = 1956;
constexpr double BodyWidth = 6972;
constexpr double BodyHeight = 3960; // the Yes and No buttons end at 3564, then the status bar
constexpr double StatusBarHeight = 300;
constexpr double DesignPronounLeft = 180;
constexpr double AnswerBoxWidth = 2385;
constexpr double AnswerBoxHeight = 315;

// The sample text whose width fixes the pronoun label's margin on forward conjugation cards.
const QString PronounMarginSample = QStringLiteral("autosuggestionner plus");

QFont CardFont(bool bold = false)
{
    return platform::OldFont(QStringLiteral("MS Sans Serif"), 9.6, bold);
}

// The parent owns the new label, so it is not deleted by hand.
QLabel* NewLabel(QWidget* parent, const char* name, const QString& caption = QString())
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A status field: read-only text boxes, as the status bar shows them.
QLineEdit* NewStatusField(QWidget* parent, const char* name, double left, double width)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    // Without a focus policy a click or Tab cannot take the typing focus away from the answer box.
    field->setFocusPolicy(Qt::NoFocus);
    platform::PlaceTwips(field, left, 0, width, 285);
    return field;
}

// A word-wrapped label of a fixed width sized to its text, in twips.
void FitWrappedLabel(QLabel* label, double widthTwips)
{
    // The width is fixed first and the height follows from the wrapped text. Empty text gives
    // height 0, so positions computed from the label's bottom edge fall back to its top. Call this
    // again after every change of text.
    const int width = platform::TwipsToPixelsX(widthTwips);
    label->setFixedWidth(width);
    label->setFixedHeight(label->text().isEmpty() ? 0 : label->heightForWidth(width));
}

// These helpers read whole pixels back as twips, so a result can differ a little from the value
// that was placed. Positions are relative to the parent widget.
double LeftOf(const QWidget* control)
{
    return platform::PixelsToTwipsX(control->x());
}

double TopOf(const QWidget* control)
{
    return platform::PixelsToTwipsY(control->y());
}

double WidthOf(const QWidget* control)
{
    return platform::PixelsToTwipsX(control->width());
}

double HeightOf(const QWidget* control)
{
    return platform::PixelsToTwipsY(control->height());
}

void MoveTo(QWidget* control, double left, double top)
{
    control->move(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(top));
}

} // namespace

// The order matters: controls and menus are built first, then the window is sized around the
// filled menu bar, and the window is registered as the core's services last, when the widgets
// those services touch exist.
Form1::Form1()
    : programFolder_(QCoreApplication::applicationDirPath().toStdU16String()),
      endProgram_([] { platform::EndProgram(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Memorel"));
    setWindowIcon(common::ProgramWindowIcon(common::Program::Memorel));
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    // A fixed single border with a close box but no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("ClientArea"));
    BuildControls(body_);
    BuildMenus();

    // Read after BuildMenus, because the height hint of a menu bar depends on its entries.
    // ArrangeFrame asks for the same hint, so the fixed size leaves the full BodyHeight under the
    // menu.
    const int menuHeight = menuBar_->sizeHint().height();
    setFixedSize(platform::TwipsToPixelsX(BodyWidth), menuHeight + platform::TwipsToPixelsY(BodyHeight));
    ArrangeFrame();

    SetCardWindowServices(this);
}

Form1::~Form1()
{
    // Clears the registration only while it still points here, so a window registered later keeps
    // its own.
    if (&Services() == this)
        SetCardWindowServices(nullptr);
}

void Form1::BuildControls(QWidget* body)
{
    Picture2 = new QWidget(body);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3 = new QWidget(body);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    for (auto [edge, colour] : {std::pair{Picture2, 0x808080u}, std::pair{Picture3, 0xFFFFFFu}})
    {
        // A plain child widget does not paint its palette background unless this is set; the edge
        // colours would not show.
        edge->setAutoFillBackground(true);
        QPalette palette = edge->palette();
        palette.setColor(QPalette::Window, platform::OldColor(colour));
        edge->setPalette(palette);
    }

    FrontCard = new platform::PictureBox(body, QStringLiteral("FrontCard"));
    FrontCard->SetBackColor(Qt::white);
    FrontCard->setFont(CardFont());
    platform::PlaceTwips(FrontCard, 150, 300, CardWidth, CardHeight);
    Label2 = NewLabel(FrontCard, "Label2");
    Label2->setWordWrap(true);
    Label2->setFont(CardFont());
    MoveTo(Label2, 150, 105);
    FitWrappedLabel(Label2, 2910);
    Label3 = NewLabel(FrontCard, "Label3");
    Label3->setWordWrap(true);
    Label3->setFont(CardFont());
    Label3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    MoveTo(Label3, 120, 1050);
    FitWrappedLabel(Label3, 2910);
    Label3->hide();

    BackCard = new platform::PictureBox(body, QStringLiteral("BackCard"));
    BackCard->SetBackColor(Qt::white);
    BackCard->setFont(CardFont());
    platform::PlaceTwips(BackCard, 3570, 300, CardWidth, CardHeight);
    Label4 = NewLabel(BackCard, "Label4");
    Label4->setWordWrap(true);
    Label4->setFont(CardFont());
    MoveTo(Label4, 150, 150);
    FitWrappedLabel(Label4, 2895);
    Label4->hide();
    BackCardLabel = NewLabel(BackCard, "BackCardLabel");
    BackCardLabel->setFont(CardFont());
    BackCardLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MoveTo(BackCardLabel, DesignPronounLeft, 810);
    BackCardText = new QLineEdit(BackCard);
    BackCardText->setObjectName(QStringLiteral("BackCardText"));
    BackCardText->setFrame(false);
    // Borderless on the white card; a thin rule under it shows where to type.
    BackCardText->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-bottom: 1px solid #a0a0a0; "
                                               "background: white; }"));
    BackCardText->setFont(CardFont());
    platform::PlaceTwips(BackCardText, 750, 810, AnswerBoxWidth, AnswerBoxHeight);
    // Enter checks the answer again whatever the card's state, while a card is asked; the text
    // stays in the box.
    connect(BackCardText, &QLineEdit::returnPressed, this, [this] { RunCore([] { CheckTypedAnswer(); }); });
    // The menu's shortcuts must reach the menu while the answer box has the focus.
    BackCardText->installEventFilter(this);

    Command1 = new platform::CommandButton(body, QStringLiteral("Command1"), QStringLiteral("Next Card"));
    platform::PlaceTwips(Command1, 2790, 2820, 1380, 444);
    Command1->onClick = [this] { Command1Click(); };
    Command1->hide();

    Label1 = NewLabel(body, "Label1", QStringLiteral("Did you get it right?"));
    Label1->setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 12));
    Label1->setAlignment(Qt::AlignCenter);
    platform::PlaceTwips(Label1, 2325, 2580, 2610, 405);
    // The question and its two buttons share the space of the main button: Command1 runs from 2820
    // to 3264 down the body, Label1 from 2580 to 2985. Shown together they would cover each other,
    // so they start hidden and the flags in CardWindow decide which appear.
    Label1->hide();
    Command2 = new platform::CommandButton(body, QStringLiteral("Command2"), QStringLiteral("Yes"));
    platform::PlaceTwips(Command2, 1920, 3120, 1380, 444);
    // Grading goes through RunCore like the other card commands, so the answer in the box is
    // stored before the core acts and the card is redrawn afterwards.
    Command2->onClick = [this] { RunCore([] { GradeAnswerRight(); }); };
    Command2->hide();
    Command3 = new platform::CommandButton(body, QStringLiteral("Command3"), QStringLiteral("No"));
    platform::PlaceTwips(Command3, 3660, 3120, 1380, 444);
    Command3->onClick = [this] { RunCore([] { GradeAnswerWrong(); }); };
    Command3->hide();

    Picture1 = new QWidget(body);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Text1 = NewStatusField(Picture1, "Text1", 0, 2385);
    Text2 = NewStatusField(Picture1, "Text2", 2400, 2200);
    Text4 = NewStatusField(Picture1, "Text4", 4620, 2115);
}

void Form1::BuildMenus()
{
    // Adds an entry and stores it in the given member, which is passed by reference. It suits
    // entries whose work is a method without arguments; the others are connected directly with a
    // lambda.
    const auto command = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                                const QKeySequence& shortcut, void (Form1::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!shortcut.isEmpty())
            action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    const QKeySequence none;

    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, mnuopen, "mnuopen", QStringLiteral("&Load"), none, &Form1::OpenCardSet);
    mnufile->addSeparator()->setObjectName(QStringLiteral("mnunull"));
    mnuexit = mnufile->addAction(QStringLiteral("E&xit"));
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(mnuexit, &QAction::triggered, this, [this] { Unload(); });

    QMenu* mnucards = menuBar_->addMenu(QStringLiteral("&Cards"));
    mnucards->setObjectName(QStringLiteral("mnucards"));
    mnunextcard = mnucards->addAction(QStringLiteral("&Next Card"));
    mnunextcard->setObjectName(QStringLiteral("mnunextcard"));
    connect(mnunextcard, &QAction::triggered, this, [this] { RunCore([] { ShowNextCard(); }); });
    mnupreviouscard = mnucards->addAction(QStringLiteral("&Previous Card"));
    mnupreviouscard->setObjectName(QStringLiteral("mnupreviouscard"));
    connect(mnupreviouscard, &QAction::triggered, this, [this] { RunCore([] { ShowPreviousCard(); }); });
    mnucards->addSeparator()->setObjectName(QStringLiteral("mnunull3"));
    command(mnucards, mnuresetcards, "mnuresetcards", QStringLiteral("&Reset Cards"), none,
            &Form1::ResetCards);
    mnucards->addSeparator()->setObjectName(QStringLiteral("mnunull1_1"));
    command(mnucards, mnucardoptions, "mnucardoptions", QStringLiteral("Card Op&tions"), none,
            &Form1::ShowOptions);
    command(mnucards, mnuchangecards, "mnuchangecards", QStringLiteral("&Modify Cards"), none,
            &Form1::OpenCardSetEditor);
    command(mnucards, mnustats, "mnustats", QStringLiteral("&Stats"), none, &Form1::OpenStatsWindow);
    // No card has been chosen yet, so there is nothing to step to; from then on ShowCardState sets
    // both entries from CardWindow.
    mnunextcard->setEnabled(false);
    mnupreviouscard->setEnabled(false);

    QMenu* mnuinsert = menuBar_->addMenu(QStringLiteral("&Insert"));
    mnuinsert->setObjectName(QStringLiteral("mnuinsert"));
    command(mnuinsert, mnuinsertcharacter, "mnuinsertcharacter", QStringLiteral("&Character"),
            QKeySequence(Qt::CTRL | Qt::Key_I), &Form1::InsertCharacterInAnswer);

    QMenu* mnuhelp = menuBar_->addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    mnucontents = mnuhelp->addAction(QStringLiteral("&Contents"));
    mnucontents->setObjectName(QStringLiteral("mnucontents"));
    connect(mnucontents, &QAction::triggered, this, [] { common::ShowHelpContents(); });
    mnuhelpsearch = mnuhelp->addAction(QStringLiteral("&Search For Help On ..."));
    mnuhelpsearch->setObjectName(QStringLiteral("mnuhelpsearch"));
    connect(mnuhelpsearch, &QAction::triggered, this, [] { common::SearchHelpTopics(); });
    mnuhelp->addSeparator()->setObjectName(QStringLiteral("mnunull2"));
    mnuabout = mnuhelp->addAction(QStringLiteral("&About"));
    mnuabout->setObjectName(QStringLiteral("mnuabout"));
    connect(mnuabout, &QAction::triggered, this, [this] { common::ShowAboutForDrill(*this); });
}

// Lays out the menu bar in pixels and everything under it in twips relative to body_. It needs the
// widgets of BuildControls to exist already.
void Form1::ArrangeFrame()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const double w = platform::PixelsToTwipsX(body_->width());
    const double h = platform::PixelsToTwipsY(body_->height());
    platform::PlaceTwips(Picture2, 0, 0, w, EdgeHeight);
    platform::PlaceTwips(Picture3, 0, EdgeHeight, w, EdgeHeight);
    // The bar hangs from the bottom edge: with the design height of 3960 it starts at 3660, which
    // is 96 twips below the grading buttons.
    platform::PlaceTwips(Picture1, 0, std::max(0.0, h - StatusBarHeight), w, StatusBarHeight);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // The answer box claims Ctrl+X for cutting; here it is the Exit command, and every other
    // enabled menu key wins over the box as well.
    if (watched == BackCardText && LetCommandTakeShortcut(event))
        return true;
    return platform::Form::eventFilter(watched, event);
}

void Form1::PrepareCardWindow()
{
    // The help file is looked for beside the program, whatever the current directory is.
    common::SetHelpFile(programFolder_ / std::filesystem::path(common::HelpFileName));
    common::ReadSystemMetrics();
    StartingUp = true;
    common::CenterAndKeepFormOnScreen(*this, nullptr);
}

void Form1::CloseCardWindow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets pending events, such as repaints, run before the save begins.
    platform::YieldToEventLoop();

    SaveCardSetWithProgress(*this);
    // After the card set, so that a set saved to "default.mrl" instead is the one named for the
    // next start.
    WriteOptions();

    // Override cursors form a stack, so this call must match the one above exactly; a missing one
    // would leave the wait cursor on.
    QApplication::restoreOverrideCursor();

    // The modal windows are gone by now; the editor and the splash are the ones left.
    editor_.reset();
    if (splash_ != nullptr)
        splash_->Unload();

    // Ending the program comes last, after the files are written and the other windows are gone.
    // With an empty endProgram_ the function simply returns with the window hidden.
    hide();
    if (endProgram_)
        endProgram_();
}

// Copies the box into the shared state. DrawBack writes CardWindow.Answer back into the box, so
// drawing without this step would replace what the user has just typed with the older text.
void Form1::TakeTypedAnswer()
{
    CardWindow.Answer = platform::FromQString(BackCardText->text());
}

// The path for commands that work on the card: typed text in, core procedure, then the whole state
// out to the widgets. If the procedure changes CardWindow.Answer, the new text replaces the one in
// the box.
void Form1::RunCore(const std::function<void()>& procedure)
{
    TakeTypedAnswer();
    procedure();
    ShowCardState();
}

void Form1::Command1Click()
{
    RunCore([] { AdvanceCard(); });
}

void Form1::FocusFirstCard()
{
    activateWindow();
    // isHidden tells whether the box itself was hidden, while isVisible would also be false as
    // long as the window is not on the screen.
    if (!BackCardText->isHidden())
        BackCardText->setFocus();
    else
        Command1->setFocus();
}

// The session is reset before a card is chosen, so that the choice is made in the new session; the
// status bar texts are brought up to date last. OpenCardSet uses the same sequence after a load.
void Form1::ResetCards()
{
    RunCore([] {
        ResetSession();
        ShowNextCard();
        UpdateStatusBar(0);
    });
}

void Form1::ShowOptions()
{
    // The dialog redraws the card when it applies the options: the answer being typed is part
    // of what it draws.
    TakeTypedAnswer();
    // The dialog lives on the stack, and ShowModal must have returned before it is destroyed. The
    // status update below runs however the dialog was closed.
    Form2 options(*this);
    options.ShowModal();
    RunCore([] { UpdateStatusBar(0); });
}

void Form1::ShowCardState()
{
    const CardWindowState& state = CardWindow;

    Command1->setText(platform::ToQString(state.MainButtonCaption));
    Command1->setEnabled(state.MainButtonEnabled);
    Command1->setVisible(state.MainButtonVisible);
    for (QWidget* grading : std::initializer_list<QWidget*>{Label1, Command2, Command3})
    {
        grading->setVisible(state.GradingVisible);
        grading->setEnabled(state.GradingEnabled);
    }
    mnunextcard->setEnabled(state.NextCardEnabled);
    mnupreviouscard->setEnabled(state.PreviousCardEnabled);

    DrawFront();
    DrawBack();
    StatusBarChanged();
    KeepFocusOnAShownControl();
}

void Form1::KeepFocusOnAShownControl()
{
    // A hidden control that kept the focus would still take Enter: the main button, hidden under
    // the grading question, would draw the next card, and a hidden Yes would grade a card never
    // asked. The main button takes the focus back when it is shown; under the grading question no
    // control holds it, so that Enter does nothing until Yes or No has it.
    QWidget* focused = focusWidget();
    if (focused == nullptr || focused->isVisibleTo(this))
        return;
    if (!Command1->isHidden())
        Command1->setFocus();
    else
        body_->setFocus();
}

void Form1::DrawFront()
{
    const CardWindowState& state = CardWindow;
    FrontCard->Cls();
    FrontCard->setFont(CardFont());
    Label2->setText(platform::ToQString(state.Question));
    // Must precede the measurements below, since the question's height decides where the space for
    // the word or the masked definition begins.
    FitWrappedLabel(Label2, 2910);

    const double cardHeight = HeightOf(FrontCard);
    const double underQuestion = TopOf(Label2) + HeightOf(Label2);
    if (!state.FrontWord.empty())
    {
        // The word stands one line above the middle of the space under the question.
        const QString word = platform::ToQString(state.FrontWord);
        // For example, with a card height of 1956, a question ending at 505 and a word 200 high,
        // the top is (1956 - 505) / 2 - 200 + 505 = 1030.5. The word then ends at 1230.5, the
        // middle of the free space.
        FrontCard->currentX = (WidthOf(FrontCard) - FrontCard->TextWidth(word)) / 2;
        FrontCard->currentY = (cardHeight - underQuestion) / 2 - FrontCard->TextHeight(word) + underQuestion;
        FrontCard->foreColor = QColor(0, 0, 255);
        FrontCard->Print(word);
        // The colour belongs to the picture box and would otherwise carry over to later prints.
        FrontCard->foreColor = Qt::black;
    }

    Label3->setText(platform::ToQString(state.MaskedDefinition));
    FitWrappedLabel(Label3, 2910);
    // The label is fitted first because its height is part of the position. At 2910 of 3252 twips
    // its left edge comes to 171.
    if (state.MaskedDefinitionVisible)
    {
        // Centred across the card, its middle in the middle of the space under the question.
        MoveTo(Label3, (WidthOf(FrontCard) - WidthOf(Label3)) / 2,
               (cardHeight - underQuestion) / 2 - HeightOf(Label3) / 2 + underQuestion);
    }
    Label3->setVisible(state.MaskedDefinitionVisible);
}

void Form1::DrawBack()
{
    // Not const, because the focus request is cleared below once it has been seen.
    CardWindowState& state = CardWindow;
    BackCard->Cls();
    // The regular font is set before any measuring: lineHeight, the sample's width and testHeight
    // all depend on the current font, and the print loop changes it.
    BackCard->setFont(CardFont());
    const double backWidth = WidthOf(BackCard);
    const double backHeight = HeightOf(BackCard);
    const double lineHeight = BackCard->TextHeight();

    // The pronoun label and the answer box share one line, one line above the middle.
    BackCardLabel->setText(platform::ToQString(state.PronounPrefix));
    // The width has to follow the new text before WidthOf is read, since the answer box may start
    // at the label's right edge.
    BackCardLabel->adjustSize();
    // As tall as the answer box, so the pronoun stands on the line of the typed text.
    BackCardLabel->setFixedHeight(platform::TwipsToPixelsY(AnswerBoxHeight));
    const double answerTop = backHeight / 2 - lineHeight;
    // Measuring a constant sample instead of the card's own text gives the same margin from card
    // to card. If the sample were 1800 twips wide, the label would start at (3252 - 1800) / 2 =
    // 726 instead of 180.
    const double labelLeft = state.PronounLabelPlaced
                                 ? (backWidth - BackCard->TextWidth(PronounMarginSample)) / 2
                                 : DesignPronounLeft;
    MoveTo(BackCardLabel, labelLeft, answerTop);
    BackCardLabel->setVisible(state.PronounPrefixVisible);

    // Without the prefix offset the box begins exactly where the label does, so the two would
    // overlap if both were shown.
    const double boxLeft = state.AnswerBoxAfterPrefix ? labelLeft + WidthOf(BackCardLabel) : labelLeft;
    // Keeps the box inside the card. With a card width of 3252 the full 2385 fit up to a left edge
    // of 867; from 1000 on the box is cut to 2252, and a start beyond the card gives 0, not a
    // negative width.
    const double boxWidth = std::max(0.0, std::min(AnswerBoxWidth, backWidth - boxLeft));
    platform::PlaceTwips(BackCardText, boxLeft, answerTop, boxWidth, AnswerBoxHeight);
    const QString answer = platform::ToQString(state.Answer);
    // Setting equal text again would still move the cursor to the end and drop the selection and
    // undo history, which would disturb someone typing during a redraw.
    if (BackCardText->text() != answer)
        BackCardText->setText(answer);
    BackCardText->setVisible(state.AnswerBoxVisible);
    // A request is used once. It is cleared even when the box or the window is not visible, so it
    // does not take the focus at some later redraw.
    if (state.AnswerBoxWantsFocus)
    {
        state.AnswerBoxWantsFocus = false;
        if (state.AnswerBoxVisible && isVisible())
        {
            activateWindow();
            BackCardText->setFocus();
        }
    }

    Label4->setText(platform::ToQString(state.AnswerText));
    FitWrappedLabel(Label4, 2895);
    const double testHeight = BackCard->TextHeight(QStringLiteral("Test"));
    // With text 600 high on a card of 1956 the top is 678. For AboveWord and a test height of 195
    // it moves up to 483, to make room for the word below.
    double label4Top = (backHeight - HeightOf(Label4)) / 2;
    if (state.AnswerTextPlace == Label4Place::AboveWord)
        label4Top -= testHeight;
    MoveTo(Label4, 150, label4Top);
    Label4->setVisible(state.AnswerTextVisible);

    // This loop has to follow the layout above, because three of the four places are computed from
    // the current positions of the answer box, the pronoun label or Label4.
    for (const BackPrint& print : state.BackPrints)
    {
        // Bold text is wider, so the font must be chosen before TextWidth centres the text.
        BackCard->setFont(CardFont(print.Bold));
        const QString text = platform::ToQString(print.Text);
        switch (print.Place)
        {
        case BackPrintPlace::UnderAnswerBox:
            BackCard->currentX = LeftOf(BackCardText);
            // Twice the height leaves one empty box height between the box and the print: a box at
            // 783 that is 315 high ends at 1098, and the text starts at 1413.
            BackCard->currentY = TopOf(BackCardText) + 2 * HeightOf(BackCardText);
            break;
        case BackPrintPlace::UnderPronounLabel:
            BackCard->currentX = LeftOf(BackCardLabel);
            // The label was given the height and top of the answer box, so this line is level with
            // the one used for UnderAnswerBox.
            BackCard->currentY = TopOf(BackCardLabel) + 2 * HeightOf(BackCardLabel);
            break;
        case BackPrintPlace::Centred:
            BackCard->currentX = (backWidth - BackCard->TextWidth(text)) / 2;
            BackCard->currentY = (backHeight - BackCard->TextHeight(text)) / 2;
            break;
        case BackPrintPlace::UnderLabel4:
            BackCard->currentX = (backWidth - BackCard->TextWidth(text)) / 2;
            // Leaves one line of regular text free under the label: a label at 483 with height 600
            // and a test height of 195 puts the word at 1278.
            BackCard->currentY = TopOf(Label4) + HeightOf(Label4) + testHeight;
            break;
        }
        BackCard->foreColor = print.Red ? QColor(255, 0, 0) : QColor(Qt::black);
        BackCard->Print(text);
        BackCard->foreColor = Qt::black;
        // Back to the regular font, so a bold print does not affect what is measured or printed
        // next.
        BackCard->setFont(CardFont());
    }
}

// Brings just the main button up to date before events are handled; the rest of the card waits for
// ShowCardState.
void Form1::YieldToEventLoop()
{
    // The main button is off while a card is chosen, so a click meanwhile cannot start another.
    Command1->setEnabled(CardWindow.MainButtonEnabled);
    // The qualifier is needed: the bare name would find this method and call itself without end.
    platform::YieldToEventLoop();
}

void Form1::ShowCorrectBox()
{
    // RunCore draws only after its procedure returns, so a box opened from inside one would
    // otherwise stand over the card's earlier state.
    ShowCardState();
    Form5 correct(*this);
    correct.ShowModal();
}

// The box has a single OK button; the flag changes nothing but the icon.
void Form1::ShowMessage(std::u16string_view text, bool exclamation)
{
    platform::MessageBox(std::u16string(text), u"Memorel", platform::MessageButtons::Ok,
                         exclamation ? platform::MessageIcon::Exclamation : platform::MessageIcon::None);
}

// Copies finished texts from CardWindow and calculates nothing, so UpdateStatusBar or another core
// procedure must have set them first.
void Form1::StatusBarChanged()
{
    Text1->setText(platform::ToQString(CardWindow.RemainingText));
    Text2->setText(platform::ToQString(CardWindow.CompletedText));
    Text4->setText(platform::ToQString(CardWindow.AccuracyText));
    Text4->setVisible(CardWindow.AccuracyVisible);
}

bool Form1::StatusBarVisible() const
{
    // Asks for the bar's own setting. isVisible would report false whenever the whole window is
    // hidden, for instance while the statistics are open.
    return !Picture1->isHidden();
}

void Form1::SetStatusBarVisible(bool visible)
{
    Picture1->setVisible(visible);
}

void Form1::OpenCardSet()
{
    const std::optional<std::u16string> path =
        platform::OpenFileDialog(std::u16string(CardSetFilter), TextFromPath(DataFolder));
    // A cancelled dialog or a refused path ends here, with the current set and session untouched.
    if (!path || !AcceptCardSetPath(*path))
        return;
    // The set that was current is saved first, so that its statistics of this run are kept.
    const std::u16string chosen = *path;
    // Saving and loading are one operation run under the progress display. The path is captured by
    // value, so the function does not depend on this method's local variables.
    const CardSetSaveResult saved = SaveCardSetWithProgress(
        *this, [chosen](const WriteProgress& progress) { return SaveAndLoadCardSet(chosen, progress); });
    // After a failure the session and the card shown stay as they are; with any other result a new
    // session begins.
    if (saved == CardSetSaveResult::Failed)
        return;
    RunCore([] {
        ResetSession();
        ShowNextCard();
        UpdateStatusBar(0);
    });
}

void Form1::OpenCardSetEditor()
{
    CardSetSaved = false;
    // A set loaded in an earlier opening restarted the drill when that editor went.
    CardSetReplaced = false;
    // The editor redraws the card when it closes, with the answer being typed unless a new
    // session starts.
    TakeTypedAnswer();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The new editor is built before the assignment destroys the one kept from an earlier opening.
    // It is held in a member because it must outlive this method, unlike the modal windows, which
    // are local variables.
    editor_ = std::make_unique<Form3>(*this);
    editor_->Load();
    // The card window stays up until the editor has loaded, and the wait cursor covers that time.
    hide();
    QApplication::restoreOverrideCursor();
    editor_->Show();
}

void Form1::OpenStatsWindow()
{
    hide();
    {
        // The inner block destroys the statistics window before the card window is shown again.
        Form6 stats(*this);
        stats.ShowModal();
    }
    show();
}

void Form1::InsertCharacterInAnswer()
{
    common::ShowInsertChar(*this);
    // Nothing is inserted when no character was chosen. Otherwise the text goes in at the cursor,
    // replacing any selection; CardWindow.Answer learns of it at the next TakeTypedAnswer.
    if (!common::InsertedChar.empty())
        BackCardText->insert(platform::ToQString(common::InsertedChar));
}

// The first call creates the window and its widgets, so it must come after the QApplication object
// exists; later calls return the same window.
Form1& CardWindowForm()
{
    // Never destroyed: it lives until the program ends.
    static Form1* const window = new Form1();
    return *window;
}

} // namespace drill
