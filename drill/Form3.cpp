// The card-set editor: the two verb lists and their buttons, and New, Load, Save, Cancel and
// Close.
#include "drill/Form3.h"

#include "common/HelpCalls.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/CardSetPaths.h"
#include "drill/CardWindowLink.h"
#include "drill/DrillFiles.h"
#include "drill/DrillHelpMenu.h"
#include "drill/Form4.h"
#include "drill/Form8.h"
#include "lexicon/VerbLexicon.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/EventLoop.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace drill
{

namespace
{

// Lets the user compose a group of verbs and save it as a card set. GroupMembership flags lexicon
// verbs by number, while EditedGroup holds the group in the order List2 shows it; the list buttons
// change the flags, and RebuildGroupFromMembership derives the rest from them. An edited group
// reaches the global CardSet through StoreGroupInCardSet, and SaveWithDialog then writes it to a
// file. LoadVorlane must size the arrays before the other steps use them. CardSetSaved and
// CardSetReplaced tell ReturnFromCardSetEditor whether the drill has to restart.
constexpr double DesignWidth = 7008;
constexpr double DesignHeight = 3960;
constexpr double EdgeHeight = 12;
constexpr double Margin = 180;
constexpr double HeadingTop = 120;
constexpr double ListTop = 390;
constexpr double ButtonWidth = 1700;
constexpr double ButtonHeight = 420;
constexpr double ButtonGap = 180;
constexpr int ListButtonsTopic = 600;

// The smallest editor that still shows both lists and every button.
constexpr double SmallestWidth = 3 * ButtonWidth;
// Gives 390 + 1680 + 900 = 2970. The lists are then 2970 - 24 - 390 - 180 = 2376 high, enough for
// the button column's 2220.
constexpr double SmallestHeight = ListTop + 4 * ButtonHeight + 5 * ButtonGap;

// Verb numbers start at 1 and index the lexicon directly. There is no range check here, so the
// caller must pass 1 to VerbCount.
QString InfinitiveText(int verb)
{
    return platform::ToQString(lexicon::Infinitives[verb]);
}

} // namespace

Form3::Form3(CardWindowLink& cardWindow)
    : platform::Form(cardWindow.AsForm().window()), cardWindow_(cardWindow)
{
    setObjectName(QStringLiteral("Form3"));
    // A dialog window without minimise or maximise buttons; it may be made smaller or larger,
    // and the lists follow.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));

    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    body_ = new QWidget(this);
    // Two thin strips, grey above white, together look like an engraved line under the menu bar.
    for (int i = 0; i < 2; ++i)
    {
        Separator[i] = new QWidget(body_);
        Separator[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        Separator[i]->setAutoFillBackground(true);
        QPalette edge = Separator[i]->palette();
        edge.setColor(QPalette::Window, i == 0 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
        Separator[i]->setPalette(edge);
    }
    FrenchPic = new QWidget(body_);
    FrenchPic->setObjectName(QStringLiteral("FrenchPic"));

    const QFont bold = platform::OldFont(QStringLiteral("MS Sans Serif"), 8, true);
    Label1 = new QLabel(QStringLiteral("Available Verbs"), FrenchPic);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Memorel Group"), FrenchPic);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* heading : {Label1, Label2})
    {
        heading->setFont(bold);
        heading->adjustSize();
    }
    List1 = new QListWidget(FrenchPic);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(FrenchPic);
    List2->setObjectName(QStringLiteral("List2"));
    for (QListWidget* list : {List1, List2})
    {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setUniformItemSizes(true);
    }

    Command1 =
        new platform::CommandButton(FrenchPic, QStringLiteral("Command1"), QStringLiteral("Add All  ->"));
    Command2 =
        new platform::CommandButton(FrenchPic, QStringLiteral("Command2"), QStringLiteral("<-  Remove All"));
    Command3 = new platform::CommandButton(FrenchPic, QStringLiteral("Command3"),
                                           QStringLiteral("Add Selected  ->"));
    Command4 = new platform::CommandButton(FrenchPic, QStringLiteral("Command4"),
                                           QStringLiteral("<-  Remove Selected"));
    for (platform::CommandButton* button : {Command1, Command2, Command3, Command4})
        button->onMouseDown = [](Qt::MouseButton pressed) {
            if (pressed == Qt::RightButton)
                common::ShowHelpTopic(ListButtonsTopic);
        };
    Command1->onClick = [this] { AddAll(); };
    Command2->onClick = [this] { RemoveAll(); };
    Command3->onClick = [this] { AddSelected(); };
    Command4->onClick = [this] { RemoveSelected(); };

    BuildMenus();
    // The menu bar's height is added to the design sizes, which cover only the area below it. It
    // is asked for after BuildMenus, because the size hint depends on the menus.
    const int menuHeight = menuBar_->sizeHint().height();
    setMinimumSize(platform::TwipsToPixelsX(SmallestWidth),
                   menuHeight + platform::TwipsToPixelsY(SmallestHeight));
    resize(platform::TwipsToPixelsX(DesignWidth), menuHeight + platform::TwipsToPixelsY(DesignHeight));
    ArrangeControls();
}

Form3::~Form3() = default;

platform::Form& Form3::CardForm()
{
    return cardWindow_.AsForm();
}

void Form3::BuildMenus()
{
    // Each entry names its handler as a member function pointer. The lambda copies that pointer,
    // since the action fires long after BuildMenus has returned.
    const auto command = [this](QMenu* menu, const char* name, const QString& caption,
                                void (Form3::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    QMenu* mnufile = menuBar_->addMenu(QStringLiteral("&File"));
    mnufile->setObjectName(QStringLiteral("mnufile"));
    command(mnufile, "mnunew", QStringLiteral("&New"), &Form3::NewGroup);
    command(mnufile, "mnuload", QStringLiteral("&Load"), &Form3::LoadCardSetInEditor);
    command(mnufile, "mnusave", QStringLiteral("&Save"), &Form3::SaveCardSetFromEditor);
    mnufile->addSeparator();
    command(mnufile, "mnucancel", QStringLiteral("&Cancel"), &Form3::CancelEditor);
    command(mnufile, "mnuclose", QStringLiteral("&Close"), &Form3::CloseCardSetEditor);

    QMenu* mnuoptions = menuBar_->addMenu(QStringLiteral("&Options"));
    mnuoptions->setObjectName(QStringLiteral("mnuoptions"));
    command(mnuoptions, "mnuverboptions", QStringLiteral("&Verb Options"), &Form3::ShowVerbOptions);

    AddDrillHelpMenu(*menuBar_, *this, QStringLiteral("&Search For Help On ..."), CardForm());
}

// Places everything anew from the window's current size. Pixel sizes are turned into twips first,
// so that the arithmetic stays in the units of the constants above.
void Form3::ArrangeControls()
{
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    body_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const double w = platform::PixelsToTwipsX(body_->width());
    const double h = platform::PixelsToTwipsY(body_->height());
    platform::PlaceTwips(Separator[0], 0, 0, w, EdgeHeight);
    platform::PlaceTwips(Separator[1], 0, EdgeHeight, w, EdgeHeight);
    platform::PlaceTwips(FrenchPic, 0, 2 * EdgeHeight, w, std::max(0.0, h - 2 * EdgeHeight));

    // The two lists share what the buttons leave; no size falls below 0 however small the window.
    const double listWidth = std::max(0.0, (w - 4 * Margin - ButtonWidth) / 2);
    const double listHeight = std::max(0.0, h - 2 * EdgeHeight - ListTop - Margin);
    // At the design width of 7008 each list gets (7008 - 720 - 1700) / 2 = 2294. The buttons then
    // start at 2654 and the second list at 4534, and it ends at 6828, one margin short of the
    // edge.
    const double buttonsLeft = 2 * Margin + listWidth;
    const double secondLeft = buttonsLeft + ButtonWidth + Margin;
    Label1->move(platform::TwipsToPixelsX(Margin), platform::TwipsToPixelsY(HeadingTop));
    Label2->move(platform::TwipsToPixelsX(secondLeft), platform::TwipsToPixelsY(HeadingTop));
    platform::PlaceTwips(List1, Margin, ListTop, listWidth, listHeight);
    platform::PlaceTwips(List2, secondLeft, ListTop, listWidth, listHeight);
    const double buttonsHeight = 4 * ButtonHeight + 3 * ButtonGap;
    // Centres the button column beside the lists. At the design height the lists are 3366 high and
    // the column 2220, so it starts 573 below the top of the lists; with lists shorter than the
    // column it starts level with them.
    double top = ListTop + std::max(0.0, (listHeight - buttonsHeight) / 2);
    for (platform::CommandButton* button : {Command1, Command2, Command3, Command4})
    {
        platform::PlaceTwips(button, buttonsLeft, top, ButtonWidth, ButtonHeight);
        top += ButtonHeight + ButtonGap;
    }
}

// Changes only the title bar. The name that Save proposes is kept apart in EditorFileName, so a
// caller that wants both changed must set both.
void Form3::SetCaption(const std::u16string& title)
{
    setWindowTitle(platform::ToQString(u"Memorel [" + title + u"]"));
}

void Form3::PrepareCardSetEditor()
{
    // The editor opens where the card window stands, and ReturnFromCardSetEditor moves the card
    // window to wherever the editor was left.
    MoveTwips(std::max(0.0, CardForm().LeftTwips()), std::max(0.0, CardForm().TopTwips()));
    EditorFileName = CardSet.CardSetTitle;
    SetCaption(CardSet.CardSetTitle);
    // LoadVorlane has to come first: it gives the arrays their size, and FillGroupFromCardSet
    // writes into them by verb number.
    LoadVorlane();
    FillGroupFromCardSet();
}

void Form3::LoadVorlane()
{
    // One element more than there are verbs, so that verb numbers index the flags directly and
    // slot 0 stays unused. EditedGroup has the same size because a group may hold each verb once
    // at most.
    GroupMembership.assign(static_cast<std::size_t>(lexicon::VerbCount) + 1, 0);
    EditedGroup.assign(static_cast<std::size_t>(lexicon::VerbCount) + 1, 0);
    editedCount_ = 0;
    // Makes the first save of this editor session show the verb options.
    CardSetOptionsSeen = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QStringList infinitives;
    infinitives.reserve(lexicon::VerbCount);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
        infinitives << InfinitiveText(verb);
    // The verbs go in by number, so row 0 is verb 1 and row r is verb r + 1. AddSelected relies on
    // this; sorting the list would break it.
    List1->clear();
    List1->addItems(infinitives);
    QApplication::restoreOverrideCursor();
}

// Takes the group in the order the card set stores it: verbs 7, 3, 7 show as 7, 3. The first
// change through a list button rebuilds the group in lexicon order, as 3, 7.
void Form3::FillGroupFromCardSet()
{
    List2->clear();
    std::fill(GroupMembership.begin(), GroupMembership.end(), 0);
    std::fill(EditedGroup.begin(), EditedGroup.end(), 0);
    editedCount_ = 0;
    QStringList group;
    // Slot 0 is unused, so a vector of n elements holds n - 1 verbs. The smaller of that and the
    // stored count is used, which keeps the loop inside the vector; an empty vector gives -1 and
    // the loop does not run.
    const int count = std::min<int>(CardSet.GroupVerbCount, static_cast<int>(CardSet.GroupVerbs.size()) - 1);
    for (int i = 1; i <= count; ++i)
    {
        const int verb = CardSet.GroupVerbs[i];
        // A verb listed twice would break the list's match with the flags; the reader keeps
        // verbs inside the lexicon.
        if (verb < 1 || verb > lexicon::VerbCount || GroupMembership[verb] != 0)
            continue;
        EditedGroup[++editedCount_] = static_cast<std::int16_t>(verb);
        // Flags are -1 for in and 0 for out, and the tests ask only whether a flag is 0. Setting
        // it here is also what makes a second listing of the same verb be skipped.
        GroupMembership[verb] = -1;
        group << InfinitiveText(verb);
    }
    List2->addItems(group);

    // Turns the stored list of tense numbers into flags indexed by tense. Numbers outside 1 to 16
    // are dropped; StoreGroupInCardSet makes the reverse step.
    TenseSelected.fill(0);
    const int tenses =
        std::min<int>(CardSet.GroupTenseCount, static_cast<int>(CardSet.GroupTenses.size()) - 1);
    for (int t = 1; t <= tenses; ++t)
        if (CardSet.GroupTenses[t] >= 1 && CardSet.GroupTenses[t] <= 16)
            TenseSelected[CardSet.GroupTenses[t]] = -1;
}

// Call this after every change to the flags, or EditedGroup, its count and List2 no longer agree
// with them. Clearing List2 also drops its selection.
void Form3::RebuildGroupFromMembership()
{
    List2->clear();
    std::fill(EditedGroup.begin(), EditedGroup.end(), 0);
    editedCount_ = 0;
    QStringList group;
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        if (GroupMembership[verb] == 0)
            continue;
        EditedGroup[++editedCount_] = static_cast<std::int16_t>(verb);
        group << InfinitiveText(verb);
    }
    List2->addItems(group);
}

// Skips the unused slot 0, so the result starts with the first verb and is empty for an empty
// group.
std::vector<std::int16_t> Form3::EditedVerbs() const
{
    return std::vector<std::int16_t>(EditedGroup.begin() + 1, EditedGroup.begin() + 1 + editedCount_);
}

void Form3::AddAll()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    platform::YieldToEventLoop();
    // Starts at slot 1, because slot 0 stands for no verb.
    std::fill(GroupMembership.begin() + 1, GroupMembership.end(), -1);
    RebuildGroupFromMembership();
    QApplication::restoreOverrideCursor();
    GroupModified = true;
}

void Form3::AddSelected()
{
    // The verbs already in the group stay; the selection in the list of all verbs is kept.
    for (const QListWidgetItem* item : List1->selectedItems())
        GroupMembership[List1->row(item) + 1] = -1;
    RebuildGroupFromMembership();
    GroupModified = true;
}

// A row of List2 is a place in the group, not a verb number, so the verb is looked up in
// EditedGroup. With the group 7, 3 the second row gives k = 2 and clears the flag of verb 3. The
// list is rebuilt only after the loop, so the rows stay valid while they are read.
void Form3::RemoveSelected()
{
    for (const QListWidgetItem* item : List2->selectedItems())
    {
        const int k = List2->row(item) + 1;
        if (k >= 1 && k <= editedCount_)
            GroupMembership[EditedGroup[k]] = 0;
    }
    RebuildGroupFromMembership();
    GroupModified = true;
}

void Form3::RemoveAll()
{
    std::fill(GroupMembership.begin(), GroupMembership.end(), 0);
    RebuildGroupFromMembership();
    GroupModified = true;
}

// Empties the group and changes the caption and the name that Save proposes. CardSet is not
// touched here, so the drill keeps its current set until a save or a load.
void Form3::NewGroup()
{
    std::fill(GroupMembership.begin(), GroupMembership.end(), 0);
    RebuildGroupFromMembership();
    SetCaption(u"untitled.mrl");
    EditorFileName = TextFromPath(DataFolder / "untitled.mrl");
}

void Form3::LoadCardSetInEditor()
{
    const std::optional<std::u16string> path =
        platform::OpenFileDialog(std::u16string(CardSetFilter), TextFromPath(DataFolder));
    // A cancelled dialog or a refused path returns before anything has changed.
    if (!path || !AcceptCardSetPath(*path))
        return;
    lastDialogName_ = *path;
    // As with the card window's Load, the set that was current is saved first.
    const std::u16string chosen = *path;
    const CardSetSaveResult saved = SaveCardSetWithProgress(
        CardForm(), [chosen](const WriteProgress& progress) { return SaveAndLoadCardSet(chosen, progress); });
    // Only a failure stops the load; the editor then keeps its group, caption and file name.
    if (saved == CardSetSaveResult::Failed)
        return;
    // The card window's history names cards of the old set: the session restarts when the
    // editor goes, however it is left.
    CardSetReplaced = true;
    EditorFileName = CardSet.CardSetTitle;
    SetCaption(CardSet.CardSetTitle);
    // The list of all verbs does not depend on the card set, so only the group and the tenses are
    // filled again.
    FillGroupFromCardSet();
}

// Writes both lists in the layout FillGroupFromCardSet reads, with a 0 in slot 0 and the count one
// less than the size. Tenses 2 and 5 become {0, 2, 5} with a count of 2.
void Form3::StoreGroupInCardSet()
{
    CardSet.GroupTenses.assign(1, 0);
    for (int tense = 1; tense <= 16; ++tense)
        if (TenseSelected[tense] != 0)
            CardSet.GroupTenses.push_back(static_cast<std::int16_t>(tense));
    CardSet.GroupTenseCount = static_cast<std::int16_t>(CardSet.GroupTenses.size() - 1);
    CardSet.GroupVerbs.assign(EditedGroup.begin(), EditedGroup.begin() + 1 + editedCount_);
    CardSet.GroupVerbs[0] = 0;
    CardSet.GroupVerbCount = editedCount_;
}

// CardSet must already hold the edited group, and replaced must be a copy taken before it was
// stored there. Returns false when the user cancels, the path is refused or the saving fails, so
// the caller can keep the editor's changes marked as unsaved.
bool Form3::SaveWithDialog(const std::u16string& proposed, const CardSetRecord& replaced)
{
    // A bare file name is proposed in the folder of the current set, not wherever the program
    // was started from.
    std::u16string start = proposed;
    // An empty proposal, or one that already names a folder, goes to the dialog unchanged. When
    // the current set has no folder either, DataFolder is used.
    if (!proposed.empty() && !PathFromText(proposed).has_parent_path())
    {
        const std::filesystem::path current = PathFromText(CardSet.CardSetPath);
        start = TextFromPath((current.has_parent_path() ? current.parent_path() : DataFolder) /
                             PathFromText(proposed));
    }
    const std::optional<std::u16string> path = platform::SaveFileDialog(std::u16string(CardSetFilter), start);
    if (!path || !AcceptCardSetPath(*path))
        return false;
    // CloseCardSetEditor proposes this name when it saves.
    lastDialogName_ = *path;

    // A copy is needed because CardSet is swapped for the old set during the save below and must
    // then get the edited group back.
    CardSetRecord edited = CardSet;
    edited.CardSetPath = *path;
    edited.CardSetTitle = TextFromPath(PathFromText(*path).filename());
    // The set the group replaces is saved first where it lives, with the statistics of this run,
    // unless the group goes into that very file.
    bool replacedKept = true;
    // SaveCurrentCardSet is not told which set to write, so each record is put into CardSet before
    // its turn: the old set first, then the edited one. replacedKept records which of the two
    // saves failed, as the result alone cannot tell.
    const CardSetSaveResult saved = SaveCardSetWithProgress(CardForm(), [&](const WriteProgress& progress) {
        if (!replaced.CardSetPath.empty() && !SameCardSetFile(replaced.CardSetPath, edited.CardSetPath))
        {
            CardSet = replaced;
            if (SaveCurrentCardSet(progress) == CardSetSaveResult::Failed)
            {
                replacedKept = false;
                // Stops before the edited group is written, so a failure to keep the old set
                // leaves the chosen file alone.
                return CardSetSaveResult::Failed;
            }
        }
        CardSet = edited;
        return SaveCurrentCardSet(progress);
    });
    if (!replacedKept)
    {
        // The saving window has told the user; the drill keeps the set it had.
        CardSet = replaced;
        return false;
    }
    // The caption names the file the group is now in (the default file when the chosen one
    // could not be written); the next save still proposes the name the editor opened with.
    SetCaption(CardSet.CardSetTitle);
    // A set that could not be saved anywhere (the saving window says so) still counts as unsaved.
    return saved != CardSetSaveResult::Failed;
}

void Form3::SaveCardSetFromEditor()
{
    if (editedCount_ == 0)
    {
        platform::MessageBox(
            u"Please place at least one verb from the available verbs into the Memorel Group.", u"Memorel",
            platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }
    // Copied before the options window opens and before StoreGroupInCardSet overwrites the group,
    // so that SaveWithDialog can still write the old set to its own file.
    const CardSetRecord replaced = CardSet;
    if (!CardSetOptionsSeen)
        ShowVerbOptions();
    // A logout while the options were up: the shut-down saves the set as it stands.
    if (platform::ShutDownPending())
        return;
    // The record takes the edited group even when the save dialog is then cancelled; it is
    // written to its file at the latest when the program closes.
    StoreGroupInCardSet();
    // After a cancel or a failure GroupModified is left as it was, so closing the editor still
    // asks about changes made with the list buttons.
    if (!SaveWithDialog(EditorFileName, replaced))
        return;
    GroupModified = false;
    // Tells ReturnFromCardSetEditor to restart the session, since the cards now come from the new
    // group.
    CardSetSaved = true;
}

void Form3::CloseCardSetEditor()
{
    ResetSession();
    if (GroupModified)
    {
        const platform::MessageAnswer answer =
            platform::MessageBox(u"Do You Want To Save Changes?", u"Memorel",
                                 platform::MessageButtons::YesNoCancel, platform::MessageIcon::Exclamation);
        // Cancel keeps the editor open, and so does a Yes whose save is not completed. No goes on
        // to unload without storing the group.
        if (answer == platform::MessageAnswer::Cancel)
            return;
        if (answer == platform::MessageAnswer::Yes)
        {
            if (editedCount_ == 0)
            {
                platform::MessageBox(u"Please move at least one verb\ninto the Memorel Set list", u"Memorel",
                                     platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
                return;
            }
            // The same order as in SaveCardSetFromEditor: copy the old set, show the options,
            // check for a shut-down, and only then overwrite the group.
            const CardSetRecord replaced = CardSet;
            // As Save does, the first save of an editor session shows the card-set options first.
            if (!CardSetOptionsSeen)
                ShowVerbOptions();
            if (platform::ShutDownPending())
                return;
            StoreGroupInCardSet();
            if (!SaveWithDialog(lastDialogName_, replaced))
                return;
        }
        CardSetSaved = true;
    }
    Unload();
}

// Leaves without a question and without storing the group. A load made earlier in this session
// still counts, because CardSetReplaced is not cleared.
void Form3::CancelEditor()
{
    GroupModified = false;
    Unload();
}

// ShowModal returns only after the options window has closed, so the save paths can go on right
// after this call. They check for a pending shut-down first, as one may have begun in the
// meantime.
void Form3::ShowVerbOptions()
{
    Form4 options(*this);
    options.ShowModal();
}

void Form3::ReturnFromCardSetEditor()
{
    // Without a save or a load the set is still the one being drilled, so the session goes on with
    // its present card.
    if (CardSetSaved || CardSetReplaced)
    {
        ResetSession();
        ShowNextCard();
        UpdateStatusBar(0);
    }
    CardForm().MoveTwips(LeftTwips(), TopTwips());
    // The card is drawn before the window is shown, so that it does not appear with the old card.
    cardWindow_.ShowCardState();
    CardForm().show();
}

} // namespace drill
