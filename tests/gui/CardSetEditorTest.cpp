// The card-set editor and its card-set options: building a group with the list buttons, saving
// it (with the options shown first), loading another set, leaving by Close, Cancel or the close
// box, and the options' pair rule, tense boxes and refusal.
#include "MemorelTestSupport.h"

#include "drill/Form4.h"

#include <QCheckBox>
#include <QListWidget>

#include <sys/stat.h>

using namespace memoreltest;
using drill::CheckBoxPair;

namespace
{

constexpr int Yes = CheckBoxPair::Yes;
constexpr int No = CheckBoxPair::No;

// Opens the editor the way a user does, from the card window, which hides while the editor is up.
// The set at the start is small.mrl with the one verb "parler". Both pointers may be set anew by a
// test that opens another window or editor.
class CardSetEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = &FreshCardWindow();
        // A global that outlives the editor; a change left by an earlier test would otherwise
        // count as a change in this one.
        drill::GroupModified = false;
        Command(*window, "mnuchangecards").trigger();
        editor = window->Editor();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        ASSERT_FALSE(window->isVisible());
    }

    void TearDown() override
    {
        // Many tests leave the editor themselves, so it is unloaded only if it is still up.
        if (editor->IsLoaded())
            editor->Unload();
        platform::script::ClearModals();
    }

    QListWidget& List(const char* name) { return Find<QListWidget>(*editor, QString::fromLatin1(name)); }

    QStringList GroupList()
    {
        QStringList items;
        for (int row = 0; row < List("List2").count(); ++row)
            items << List("List2").item(row)->text();
        return items;
    }

    // Makes these verbs the whole selection of the left list without adding them to the group;
    // that takes a click on Command3. Lexicon numbers start at 1 and list rows at 0, hence the row
    // below the verb's number.
    void SelectInAllVerbs(std::initializer_list<std::u16string_view> verbs)
    {
        List("List1").clearSelection();
        for (std::u16string_view verb : verbs)
            List("List1").item(FindVerb(verb) - 1)->setSelected(true);
    }

    drill::Form1* window = nullptr;
    drill::Form3* editor = nullptr;
};

TEST_F(CardSetEditorTest, OpensOnTheCurrentSetAndKeepsTheGroupInLexiconOrder)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [small.mrl]"));
    EXPECT_EQ(List("List1").count(), lexicon::VerbCount);
    EXPECT_EQ(GroupList(), QStringList{QStringLiteral("parler")});

    // Selected in the opposite order to the expected list, so the group's order must come from the
    // lexicon and not from the order of the clicks.
    SelectInAllVerbs({u"venir", u"aimer"});
    Click(*editor, "Command3");
    EXPECT_EQ(GroupList(), (QStringList{"aimer", "parler", "venir"}));
    // Command3 copies: the verbs stay selected in the left list. Later tests rely on this when
    // they empty the group and click Command3 again without a new selection.
    EXPECT_EQ(List("List1").selectedItems().size(), 2);

    // Row 1 is "parler", between the two verbs just added.
    List("List2").item(1)->setSelected(true);
    Click(*editor, "Command4");
    EXPECT_EQ(GroupList(), (QStringList{"aimer", "venir"}));
    // The edited group as lexicon numbers, in the same order as the list shows it.
    EXPECT_EQ(editor->EditedVerbs(),
              (std::vector<std::int16_t>{static_cast<std::int16_t>(FindVerb(u"aimer")),
                                         static_cast<std::int16_t>(FindVerb(u"venir"))}));

    // Command1 takes the entire lexicon into the group and Command2 empties it.
    Click(*editor, "Command1");
    EXPECT_EQ(List("List2").count(), lexicon::VerbCount);
    Click(*editor, "Command2");
    EXPECT_EQ(List("List2").count(), 0);
    EXPECT_TRUE(drill::GroupModified);
}

TEST_F(CardSetEditorTest, SavingShowsTheOptionsFirstWritesTheSetAndRestartsTheDrill)
{
    Command(*editor, "mnunew").trigger();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [untitled.mrl]"));
    SelectInAllVerbs({u"finir"});
    Click(*editor, "Command3");

    // Empty group refused first.
    Click(*editor, "Command2");
    // The refusal must come before any other dialog; the counts of file dialogs below would show
    // one opened here.
    Command(*editor, "mnusave").trigger();
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text,
              u"Please place at least one verb from the available verbs into the Memorel Group.");
    Click(*editor, "Command3");

    bool optionsShown = false;
    // Registers what happens when the next modal form opens, so it has to stand before the save
    // that opens it. The handler plays the user and leaves the form with Command1.
    platform::script::NextModal([&](platform::Form& form) {
        auto& options = static_cast<drill::Form4&>(form);
        optionsShown = true;
        // Boxes count from 0 and tenses from 1, so boxes 3 and 4 are tenses 4 and 5 in the saved
        // file.
        options.TenseBox(0).setChecked(false); // présent off
        options.TenseBox(3).setChecked(true);  // futur
        options.TenseBox(4).setChecked(true);  // conditionnel
        Click(options, "Command1");
    });
    const std::filesystem::path saved = TestFolder() / "finir.mrl";
    // Also given in advance, since the file dialog opens and ends inside the trigger call that
    // follows.
    platform::script::NextFileAnswer(PathText(saved));
    Command(*editor, "mnusave").trigger();
    EXPECT_TRUE(optionsShown);
    ASSERT_EQ(platform::script::FileDialogs().size(), 1u);
    EXPECT_EQ(platform::script::FileDialogs()[0].proposed, PathText(TestFolder() / "untitled.mrl"));
    EXPECT_EQ(platform::script::FileDialogs()[0].filter, u"Memorel Files(*.mrl)|*.mrl|All Files(*.*)|*.*");
    EXPECT_TRUE(editor->IsLoaded());
    EXPECT_FALSE(drill::GroupModified);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [finir.mrl]"));

    const std::string text = ReadBytes(saved);
    // After the three flags come the number of verbs, 1, the number of tenses, 2, the tenses 4 and
    // 5, and then the verb's number. Only this start is compared, so whatever follows it in the
    // file is left open.
    const std::string header = "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n2\r\n4\r\n5\r\n" +
                               std::to_string(FindVerb(u"finir")) + "\r\n";
    EXPECT_EQ(text.substr(0, header.size()), header);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"finir.mrl");

    // A second save does not show the options again.
    platform::script::NextFileAnswer(PathText(saved));
    Command(*editor, "mnusave").trigger();
    EXPECT_EQ(platform::script::FileDialogs().size(), 2u);

    // Nothing has changed since the save, so the editor closes without a question and the drill
    // starts on the new set: its only verb, in tense 4, the lower of the two chosen.
    Command(*editor, "mnuclose").trigger();
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Drawn(*window, "FrontCard"), QStringList{QStringLiteral("finir")});
    EXPECT_TRUE(Text(*window, "Label2").contains(QStringLiteral("du futur")));
}

TEST_F(CardSetEditorTest, SaveProposesTheSetsOwnNameInItsFolderAndCancelKeepsTheGroupInTheSet)
{
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");
    // An empty answer stands for cancelling the file dialog.
    platform::script::NextFileAnswer(std::nullopt);
    Command(*editor, "mnusave").trigger();
    ASSERT_EQ(platform::script::FileDialogs().size(), 1u);
    EXPECT_EQ(platform::script::FileDialogs()[0].proposed, PathText(TestFolder() / "small.mrl"));
    // Cancelled: nothing written, but the set in memory is the edited group, still named by its
    // old file.
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 2);
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"small.mrl");
    EXPECT_TRUE(drill::GroupModified);
}

TEST_F(CardSetEditorTest, LoadingASetShowsItAndCancelStillRestartsTheDrillOnIt)
{
    const std::filesystem::path other = TestFolder() / "venir.mrl";
    // A complete small set: one verb, one tense, tense 2, then the number of "venir". The tense
    // differs from the first set's, so the card's text below shows which set the drill is using.
    WriteBytes(other, "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n" +
                          std::to_string(FindVerb(u"venir")) + "\r\n");
    platform::script::NextFileAnswer(PathText(other));
    Command(*editor, "mnuload").trigger();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [venir.mrl]"));
    EXPECT_EQ(GroupList(), QStringList{QStringLiteral("venir")});

    // Added to the loaded group, not to the one shown before.
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");
    EXPECT_EQ(GroupList(), (QStringList{"aimer", "venir"}));

    // Cancel drops "aimer", which was added after the load, but not the load itself: the record
    // keeps the one verb read from the file, and the drill starts on that.
    Command(*editor, "mnucancel").trigger();
    EXPECT_FALSE(drill::GroupModified);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(drill::CardSet.CardSetTitle, u"venir.mrl");
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 1);
    EXPECT_EQ(Drawn(*window, "FrontCard"), QStringList{QStringLiteral("venir")});
    EXPECT_TRUE(Text(*window, "Label2").contains(QStringLiteral("de l'imparfait")));
}

TEST_F(CardSetEditorTest, CloseAsksAboutChangesAndNoStillRestartsTheDrill)
{
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");

    // The first of three ways out of the question: Cancel leaves the editor open with its changes.
    platform::script::NextMessageAnswer(platform::MessageAnswer::Cancel);
    Command(*editor, "mnuclose").trigger();
    EXPECT_TRUE(editor->IsLoaded());
    EXPECT_EQ(platform::script::Messages().back().text, u"Do You Want To Save Changes?");
    EXPECT_EQ(platform::script::Messages().back().buttons, platform::MessageButtons::YesNoCancel);

    // With the group emptied, even Yes cannot close the editor. The message is worded differently
    // from the one that Save gives for an empty group.
    Click(*editor, "Command2");
    platform::script::NextMessageAnswer(platform::MessageAnswer::Yes);
    Command(*editor, "mnuclose").trigger();
    EXPECT_TRUE(editor->IsLoaded());
    EXPECT_EQ(platform::script::Messages().back().text,
              u"Please move at least one verb\ninto the Memorel Set list");

    // "aimer" is still selected in the left list, so this click alone makes the group non-empty
    // again.
    Click(*editor, "Command3");
    // No closes the editor and drops the edit: the set still has its one verb, and the session
    // begins again at the first person.
    platform::script::NextMessageAnswer(platform::MessageAnswer::No);
    Command(*editor, "mnuclose").trigger();
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_TRUE(drill::CardSetSaved);
    // The record was not replaced; the session restarted on it.
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 1);
    EXPECT_EQ(Text(*window, "BackCardLabel"), QStringLiteral("je "));
    EXPECT_EQ(Text(*window, "Command1"), QStringLiteral("Show Other Side"));
}

// The card window comes back from the editor left by Cancel or its close box with the answer
// being typed, unless a new session starts there.
TEST_F(CardSetEditorTest, TheAnswerBeingTypedStaysUnlessTheDrillRestarts)
{
    // Leaves the editor that SetUp opened, so that the answer can be typed in the card window.
    Command(*editor, "mnucancel").trigger();
    auto& box = Find<QLineEdit>(*window, QStringLiteral("BackCardText"));
    for (const bool closeBox : {false, true})
    {
        // Emptied in each round, so the "pa" found at the end was typed in this round and not left
        // from the one before.
        box.clear();
        QTest::keyClicks(&box, QStringLiteral("pa"));
        Command(*window, "mnuchangecards").trigger();
        if (closeBox)
            window->Editor()->close();
        else
            Command(*window->Editor(), "mnucancel").trigger();
        ASSERT_TRUE(window->isVisible()) << closeBox;
        EXPECT_TRUE(Shown(*window, "BackCardText")) << closeBox;
        EXPECT_EQ(box.text(), QStringLiteral("pa")) << closeBox;
    }

    // A changed group closed without saving restarts the drill on it: the new card's box is empty.
    QTest::keyClicks(&box, QStringLiteral("rle"));
    Command(*window, "mnuchangecards").trigger();
    // The fixture's pointer still belongs to the editor opened in SetUp; the helpers and TearDown
    // work through this pointer, so it has to follow the new opening.
    editor = window->Editor();
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");
    platform::script::NextMessageAnswer(platform::MessageAnswer::No);
    Command(*editor, "mnuclose").trigger();
    ASSERT_EQ(drill::CardSet.GroupVerbCount, 1);
    EXPECT_EQ(box.text(), QString());
}

TEST_F(CardSetEditorTest, CloseWithYesShowsTheOptionsFirstInAFreshEditorSession)
{
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");

    bool optionsShown = false;
    platform::script::NextModal([&](platform::Form& form) {
        // A failed ASSERT inside a lambda leaves only the lambda. The flag then stays false, and
        // the check after the command fails the test as well.
        ASSERT_EQ(form.objectName(), QStringLiteral("Form4"));
        optionsShown = true;
        Click(form, "Command1");
    });
    const std::filesystem::path saved = TestFolder() / "aimer.mrl";
    // Closing with Yes needs two answers besides the options form: one for the question about
    // changes and one for the file name.
    platform::script::NextMessageAnswer(platform::MessageAnswer::Yes);
    platform::script::NextFileAnswer(PathText(saved));
    Command(*editor, "mnuclose").trigger();
    EXPECT_TRUE(optionsShown);
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_TRUE(std::filesystem::exists(saved));
    // Both verbs, "parler" from the old set and the added "aimer", are now in the record.
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 2);
}

TEST_F(CardSetEditorTest, ASetLoadedInAnEarlierOpeningDoesNotRestartTheDrillAgain)
{
    const std::filesystem::path other = TestFolder() / "venir.mrl";
    WriteBytes(other, "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n1\r\n" +
                          std::to_string(FindVerb(u"venir")) + "\r\n");
    platform::script::NextFileAnswer(PathText(other));
    Command(*editor, "mnuload").trigger();
    // This first close follows a load, so it restarts the drill on "venir". The correct answer
    // then moves the session to the second person, a place that a further restart would lose.
    editor->close();
    ASSERT_EQ(Drawn(*window, "FrontCard"), QStringList{QStringLiteral("venir")});
    Answer(*window, QStringLiteral("viens"));
    ASSERT_EQ(Text(*window, "BackCardLabel"), QStringLiteral("tu "));

    // Opened and left by the close box without a load: the session goes on where it was.
    Command(*window, "mnuchangecards").trigger();
    editor = window->Editor();
    // Whether a set was loaded counts for one opening of the editor only. If it carried over, this
    // close would restart the session, and the label would be back at "je " with the completed
    // card forgotten.
    editor->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Text(*window, "BackCardLabel"), QStringLiteral("tu "));
    EXPECT_EQ(Text(*window, "Text2"), QStringLiteral("1 Cards Completed"));
}

// An answer of this run on the set "small.mrl", then a fresh editor on a new group of "aimer".
void AnswerThenStartANewGroup(drill::Form1*& window, drill::Form3*& editor)
{
    if (editor->IsLoaded())
        editor->Unload();
    window = &FreshCardWindow();
    // Removed once the window is up, so that a small.mrl found later can only have been written by
    // the program when it saved the replaced set.
    std::filesystem::remove(TestFolder() / "small.mrl");
    // Gives the old set a counter that exists only in memory; this is what would be lost if the
    // new set took its place unsaved.
    Answer(*window, QStringLiteral("parle"));
    Command(*window, "mnuchangecards").trigger();
    editor = window->Editor();
    Command(*editor, "mnunew").trigger();
    editor->findChild<QListWidget*>(QStringLiteral("List1"))->item(FindVerb(u"aimer") - 1)->setSelected(true);
    Click(*editor, "Command3");
}

// Saves the edited group into `file` by Save, or by Close and Yes.
void SaveGroupInto(drill::Form3& editor, bool byClose, const std::filesystem::path& file)
{
    platform::script::NextFileAnswer(PathText(file));
    if (byClose)
    {
        platform::script::NextMessageAnswer(platform::MessageAnswer::Yes);
        Command(editor, "mnuclose").trigger();
    }
    else
        Command(editor, "mnusave").trigger();
}

// A new set saved from the editor takes the drill's place only once the set it replaces is on
// disk with the answers of this run.
TEST_F(CardSetEditorTest, SavingANewSetSavesTheSetItReplacesFirst)
{
    const std::string parler = std::to_string(FindVerb(u"parler"));
    const std::string aimer = std::to_string(FindVerb(u"aimer"));
    for (const bool byClose : {false, true})
    {
        SCOPED_TRACE(byClose ? "Close, Yes" : "Save");
        AnswerThenStartANewGroup(window, editor);
        const std::filesystem::path mine = TestFolder() / "mine.mrl";
        // Without this the second round would find the file that the first one wrote.
        std::filesystem::remove(mine);
        SaveGroupInto(*editor, byClose, mine);

        // Save leaves the editor open, while Close with Yes ends it.
        EXPECT_EQ(editor->IsLoaded(), !byClose);
        const std::string replaced = ReadBytes(TestFolder() / "small.mrl");
        // What stands before the answer's counters must be the old set's own data: one verb, one
        // tense, tense 1 and the number of "parler".
        EXPECT_EQ(replaced.substr(0, replaced.find("1,1,0")),
                  "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n1\r\n" + parler + "\r\n")
            << "the replaced set, with the answer's statistics";
        // The line ends on both sides keep the number from matching inside a longer one.
        EXPECT_NE(ReadBytes(mine).find("\r\n" + aimer + "\r\n"), std::string::npos);
        EXPECT_EQ(drill::CardSet.CardSetTitle, u"mine.mrl");
        // The question about changes is the only message allowed; a report of a failed save would
        // be the last message and fail this.
        EXPECT_TRUE(platform::script::Messages().empty() ||
                    platform::script::Messages().back().text == u"Do You Want To Save Changes?");
    }
}

// When the set being replaced cannot be saved anywhere, the user is told, nothing is replaced
// and the editor stays open.
TEST_F(CardSetEditorTest, ANewSetReplacesNothingWhenTheSetItReplacesCannotBeSaved)
{
    const std::filesystem::path small = TestFolder() / "small.mrl";
    for (const bool byClose : {false, true})
    {
        SCOPED_TRACE(byClose ? "Close, Yes" : "Save");
        AnswerThenStartANewGroup(window, editor);
        // Text that is no card set at all, so that any write to the file, even of the same set,
        // would show.
        WriteBytes(small, "the old small set");
        ASSERT_EQ(::chmod(small.c_str(), 0444), 0);
        // The data folder lies inside a file, so the set cannot go to "default.mrl" either.
        drill::DataFolder = small / "inside";
        const std::filesystem::path mine = TestFolder() / "mine.mrl";
        std::filesystem::remove(mine);
        SaveGroupInto(*editor, byClose, mine);
        // Put back before the checks, as a failed ASSERT returns at once and would leave the
        // folder and the file's mode changed.
        drill::DataFolder = TestFolder();
        ::chmod(small.c_str(), 0644);

        EXPECT_TRUE(editor->IsLoaded());
        EXPECT_TRUE(drill::GroupModified);
        ASSERT_FALSE(platform::script::Messages().empty());
        // rfind with position 0 can match only at the start, which makes this a test of how the
        // message begins; its remaining words are left open.
        EXPECT_EQ(platform::script::Messages().back().text.rfind(
                      u"Memorel could not save the card set small.mrl", 0),
                  0u);
        EXPECT_FALSE(std::filesystem::exists(mine));
        EXPECT_EQ(ReadBytes(small), "the old small set");
        // The record in memory must also be untouched: still named small.mrl, with "parler" as its
        // one verb at index 1, where groups start.
        EXPECT_EQ(drill::CardSet.CardSetTitle, u"small.mrl");
        EXPECT_EQ(drill::CardSet.GroupVerbCount, 1);
        EXPECT_EQ(drill::CardSet.GroupVerbs[1], FindVerb(u"parler"));
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [untitled.mrl]"));
    }
}

// A save that cannot go where the user chose goes to "default.mrl"; the message, the caption
// and the options file then name that file.
TEST_F(CardSetEditorTest, ASaveThatCannotGoWhereChosenSaysWhereItWent)
{
    const std::filesystem::path defaultFile = TestFolder() / "default.mrl";
    const std::filesystem::path locked = TestFolder() / "locked.mrl";
    WriteBytes(locked, "read-only set");
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    // Carries the extension of a card set but is a directory, so the name alone does not tell that
    // it cannot be written.
    std::filesystem::create_directory(TestFolder() / "folder.mrl");
    const std::string aimer = std::to_string(FindVerb(u"aimer"));

    const struct
    {
        const char* what;
        std::filesystem::path target;
    } cases[] = {
        {"a missing folder", TestFolder() / "no such folder" / "x.mrl"},
        {"a read-only file", locked},
        {"a directory", TestFolder() / "folder.mrl"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        AnswerThenStartANewGroup(window, editor);
        // Removed in each round, so the default file read below comes from this round's save.
        std::filesystem::remove(defaultFile);
        // Messages pile up over the rounds; clearing them lets the count of exactly one apply to
        // this save alone.
        platform::script::Messages().clear();
        SaveGroupInto(*editor, false, c.target);

        ASSERT_EQ(platform::script::Messages().size(), 1u);
        EXPECT_EQ(platform::script::Messages()[0].text, u"Memorel could not save the card set as " +
                                                            PathText(c.target) + u", so it was saved as " +
                                                            PathText(defaultFile) + u" instead.");
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Memorel [default.mrl]"));
        EXPECT_EQ(drill::CardSet.CardSetPath, PathText(defaultFile));
        EXPECT_NE(ReadBytes(defaultFile).find("\r\n" + aimer + "\r\n"), std::string::npos);
        // The options file is not written by the save itself in this test, so it is written here
        // to see which path the next start would find on its first line.
        ASSERT_TRUE(drill::WriteOptions());
        const std::string options = ReadBytes(TestFolder() / "memorel.cfg");
        EXPECT_EQ(options.substr(0, options.find("\r\n")), "\"" + defaultFile.string() + "\"");
        EXPECT_FALSE(drill::GroupModified);
    }
    EXPECT_EQ(ReadBytes(locked), "read-only set");
    EXPECT_TRUE(std::filesystem::is_directory(TestFolder() / "folder.mrl"));
    // The missing folder must not be created as a side effect of the failed attempt.
    EXPECT_FALSE(std::filesystem::exists(TestFolder() / "no such folder"));
    ::chmod(locked.c_str(), 0644);
}

TEST_F(CardSetEditorTest, TheCloseBoxAsksNothingAndTheEditorStaysUsableWhenSmall)
{
    // At any size the two lists share what the buttons leave, 180 twips apart and from the
    // edges; the editor goes no smaller than 5100 twips wide, where each list is 1340 wide.
    const auto place = [this](const QWidget& control) {
        return QRect(control.mapTo(editor, QPoint(0, 0)), control.size());
    };
    const int margin = platform::TwipsToPixelsX(180);
    // The second size is far below the minimum, so the editor stops at its smallest size. The
    // width checks after the loop depend on this size coming last.
    for (const QSize asked : {QSize(1200, 800), QSize(10, 10)})
    {
        editor->resize(asked);
        const QRect first = place(List("List1"));
        const QRect second = place(List("List2"));
        EXPECT_NEAR(first.left(), margin, 1);
        EXPECT_EQ(second.width(), first.width());
        // Uses x plus width because QRect::right() is one pixel less than the true edge. The
        // tolerance of 1 takes up the rounding from twips to pixels.
        EXPECT_NEAR(editor->width() - second.x() - second.width(), margin, 1);
        EXPECT_NEAR(editor->height() - first.y() - first.height(), platform::TwipsToPixelsY(180), 1);
        EXPECT_EQ(second.height(), first.height());
        for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        {
            const QRect button = place(Find<QWidget>(*editor, QString::fromLatin1(name)));
            EXPECT_NEAR(button.x() - first.x() - first.width(), margin, 1) << name;
            EXPECT_NEAR(second.x() - button.x() - button.width(), margin, 1) << name;
            EXPECT_GE(button.top(), first.top()) << name;
            EXPECT_LE(button.bottom(), first.bottom()) << name;
        }
    }
    EXPECT_EQ(editor->width(), platform::TwipsToPixelsX(5100));
    // Across the smallest width stand four gaps of 180 and two lists of 1340, together 3400 of the
    // 5100 twips, which leaves 1700 for the column of buttons.
    EXPECT_NEAR(List("List1").width(), platform::TwipsToPixelsX(1340), 1);
    SelectInAllVerbs({u"aimer"});
    Click(*editor, "Command3");
    // The group has changed, yet the close box asks nothing and drops the change: the set keeps
    // its one verb.
    editor->close();
    EXPECT_FALSE(editor->IsLoaded());
    EXPECT_TRUE(platform::script::Messages().empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(drill::CardSet.GroupVerbCount, 1);
}

// The card-set options, opened from the editor's Verb Options command.
void WithCardSetOptions(drill::Form3& editor, const std::function<void(drill::Form4&)>& act)
{
    bool acted = false;
    platform::script::NextModal([&](platform::Form& form) {
        act(static_cast<drill::Form4&>(form));
        acted = true;
    });
    Command(editor, "mnuverboptions").trigger();
    EXPECT_TRUE(acted);
}

TEST_F(CardSetEditorTest, CardSetOptionsKeepOneKindOfCardAndEnableTheTensesWithVerbTenses)
{
    // Neither kind of card is a state that the form's pair rule does not allow, so this shows how
    // the form settles it on opening.
    drill::CardSet.AskDefinitions = false;
    drill::CardSet.AskTenses = false;
    WithCardSetOptions(*editor, [](drill::Form4& options) {
        EXPECT_EQ(options.windowTitle(), QStringLiteral("Card Set Options"));
        // Both kinds off in the set: English Definitions opens as Yes.
        EXPECT_TRUE(options.Pair(1).IsChecked(Yes));
        EXPECT_TRUE(options.Pair(2).IsChecked(No));
        EXPECT_FALSE(options.TenseBox(0).isEnabled());
        EXPECT_TRUE(options.TenseBox(0).isChecked()); // the mark is kept
        EXPECT_EQ(Text(options, "Label7_4"), QStringLiteral("Conditionnel"));
        EXPECT_EQ(Text(options, "Label7_5"), QStringLiteral("Présent du Subjonctif"));

        // Setting one kind to No turns the other to Yes, which also enables the tense boxes.
        QTest::mouseClick(&options.Pair(1).Box(No), Qt::LeftButton);
        EXPECT_TRUE(options.Pair(2).IsChecked(Yes));
        EXPECT_TRUE(options.TenseBox(15).isEnabled());
        // The Yes box is already checked, so the click clears it. The pair goes to No, definitions
        // take over, and the tenses are disabled again.
        QTest::mouseClick(&options.Pair(2).Box(Yes), Qt::LeftButton);
        EXPECT_TRUE(options.Pair(1).IsChecked(Yes));
        EXPECT_FALSE(options.TenseBox(15).isEnabled());

        QTest::mouseClick(&options.Pair(3).Box(Yes), Qt::LeftButton);
        // Box 4 is disabled at this point, but code can still check it, and its mark is stored as
        // tense 5. The tenses are kept even when the set does not ask for them.
        options.TenseBox(4).setChecked(true);
        Click(options, "Command1");
    });
    EXPECT_TRUE(drill::CardSet.AskDefinitions);
    EXPECT_FALSE(drill::CardSet.AskTenses);
    // Stored as -1 for true, as the tense marks are.
    EXPECT_EQ(drill::CardSet.RandomDirection, -1);
    EXPECT_EQ(drill::TenseSelected[5], -1);
    EXPECT_EQ(drill::TenseSelected[1], -1);
    EXPECT_TRUE(drill::GroupModified);
}

TEST_F(CardSetEditorTest, CardSetOptionsRefuseVerbTensesWithoutATense)
{
    WithCardSetOptions(*editor, [](drill::Form4& options) {
        // Clears the set's only tense while Verb Tenses stays on Yes, the combination that
        // Command1 must refuse with the form left open.
        options.TenseBox(0).setChecked(false);
        Click(options, "Command1");
        EXPECT_TRUE(options.IsLoaded());
        Click(options, "Command2");
    });
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text, u"If you are going to include Verb Tenses in this "
                                                    u"Memorel Group then you must select at least one tense");
    EXPECT_EQ(platform::script::Messages()[0].icon, platform::MessageIcon::None);
    EXPECT_TRUE(drill::CardSet.AskTenses);
    // The cleared mark of tense 1 remains cleared although the form was left by Command2, while
    // the set does not count as modified.
    for (int tense = 1; tense <= 16; ++tense)
        EXPECT_EQ(drill::TenseSelected[tense], 0) << tense;
    EXPECT_FALSE(drill::GroupModified);
}

TEST_F(CardSetEditorTest, RightPressesOpenTheTopicsOfTheEditorAndItsOptions)
{
    QTest::mousePress(&Find<QWidget>(*editor, QStringLiteral("Command3")), Qt::RightButton);
    QTest::mousePress(&List("List1"), Qt::RightButton);
    WithCardSetOptions(*editor, [](drill::Form4& options) {
        QTest::mousePress(&options.TenseBox(7), Qt::RightButton);
        QTest::mousePress(&Find<QWidget>(options, QStringLiteral("Label5")), Qt::RightButton);
        QTest::mousePress(&options.Pair(2).Box(No), Qt::RightButton);
        QTest::mousePress(&Find<QWidget>(options, QStringLiteral("Label3")), Qt::RightButton);
        QTest::mousePress(&options, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mousePress(&Find<QWidget>(options, QStringLiteral("Command2")), Qt::RightButton);
        // A right press asks for help only and must not toggle the box under it.
        EXPECT_FALSE(options.TenseBox(7).isChecked());
    });
    std::vector<int> topics;
    for (const platform::HelpCall& call : platform::script::HelpCalls())
        topics.push_back(call.topic);
    // The topics are listed in the order of the presses. Eight presses give seven topics, so one
    // of them asks for no help.
    EXPECT_EQ(topics, (std::vector<int>{600, 100, 300, 400, 500, 1800, 1800}));
}

} // namespace
