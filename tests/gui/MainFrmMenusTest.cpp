// The main window's menus from the keyboard: captions and shortcuts as the user reads them,
// each command reached by Alt and the menu's letter, then the item's letter. (The control keys
// of the live commands are tested with the verb box in MainFrmTest.)
#include "MainFrmTestSupport.h"

#include "common/AboutWindow.h"
#include "common/InsertCharWindow.h"
#include "search/ResultsWindow.h"
#include "search/SearchFrm.h"

#include <QMenu>
#include <QMenuBar>

using namespace mainfrmtest;
using conjugator::MainFrm;

namespace
{

class MainFrmMenusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = &FreshMainWindow();
        Activate();
        window->Combo1().lineEdit()->setFocus();
    }

    // Menu mnemonics and shortcuts reach only the active window; a command's own window (the
    // palette, the font dialog) may have taken that over.
    void Activate()
    {
        window->raise();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override { CloseMenus(); }

    static void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Alt and the menu's letter on the window, then each letter on the menu that is open.
    // Returns the name of the menu that the Alt key opened ("" when none).
    QString PressMenuKeys(Qt::Key menuLetter, std::initializer_list<Qt::Key> itemLetters)
    {
        Activate();
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
        QTest::keyClick(focus, menuLetter, Qt::AltModifier);
        QWidget* opened = QApplication::activePopupWidget();
        const QString name = opened != nullptr ? opened->objectName() : QString();
        for (Qt::Key letter : itemLetters)
        {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr)
            {
                ADD_FAILURE() << "no menu open for the letter "
                              << QKeySequence(letter).toString().toStdString();
                break;
            }
            QTest::keyClick(popup, letter);
        }
        CloseMenus();
        return name;
    }

    void PickFromList(std::u16string_view infinitive)
    {
        const int verb = FindVerb(infinitive);
        window->Combo1().setCurrentIndex(verb - 1);
        emit window->Combo1().activated(verb - 1);
    }

    MainFrm* window = nullptr;
};

TEST_F(MainFrmMenusTest, MenusAndCommandsCarryTheirCaptionsAndShortcuts)
{
    struct
    {
        const char* name;
        const char* caption;
    } const menus[] = {
        {"mnufile", "&File"},       {"mnuview", "&View"}, {"mnuinsert", "&Insert"},
        {"mnuoptions", "&Options"}, {"mnuhelp", "&Help"}, {"mnumainscreen", "&Main Screen"},
    };
    for (const auto& menu : menus)
        EXPECT_EQ(Find<QMenu>(*window, QString::fromLatin1(menu.name)).title(),
                  QString::fromUtf8(menu.caption))
            << menu.name;

    // The menu bar holds the five menus in this order.
    QStringList titles;
    for (QAction* action : Find<QMenuBar>(*window, QStringLiteral("MenuBar")).actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Insert", "&Options", "&Help"}));

    struct
    {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    } const commands[] = {
        {"mnuprintverb", "&Print Verb", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuprintpreview", "Print Pre&view", {}},
        {"mnuprintersetup", "Printer &Setup", {}},
        {"mnuexit", "E&xit", {}},
        {"mnuenglishdefinition", "&English Definition", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"mnusearchresults", "Search &Results", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"mnuverbsearch", "Verb &Search", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnucharacter", "&Character", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"mnufonts", "&Fonts", {}},
        {"mnufullscreen", "&Full Screen", {}},
        {"mnutabbedscreen", "&Tabbed Screen", {}},
        {"mnuoverride", "&Pronominal Override", {}},
        {"mnusavepreferences", "&Save Preferences", {}},
        {"mnuhelpcontents", "&Contents        F1", {}},
        {"mnuhelpsearch", "&Search For Help", {}},
        {"mnuabout", "&About", {}},
    };
    for (const auto& command : commands)
    {
        const QAction& action = Command(*window, command.name);
        EXPECT_EQ(action.text(), QString::fromUtf8(command.caption)) << command.name;
        EXPECT_EQ(action.shortcut(), command.shortcut) << command.name;
    }
}

TEST_F(MainFrmMenusTest, MenuLettersReachTheirCommands)
{
    // View > English Definition: abdiquer has none, which a message says.
    PickFromList(u"abdiquer");
    EXPECT_EQ(PressMenuKeys(Qt::Key_V, {Qt::Key_E}), QStringLiteral("mnuview"));
    ASSERT_EQ(platform::script::Messages().size(), 1u);
    EXPECT_EQ(platform::script::Messages()[0].text,
              u"There is no English Definition\navailable for the current verb.");

    // Insert > Character: the palette's letter goes into the verb box.
    window->Combo1().lineEdit()->end(false);
    platform::script::NextModal(
        [](platform::Form& palette) { static_cast<common::insertchar&>(palette).PickCharacter(0); });
    EXPECT_EQ(PressMenuKeys(Qt::Key_I, {Qt::Key_C}), QStringLiteral("mnuinsert"));
    EXPECT_EQ(window->Combo1().Text(), QStringLiteral("abdiquerà"));

    // Options > Fonts.
    platform::script::NextFontAnswer({true, u"Times New Roman", 11});
    EXPECT_EQ(PressMenuKeys(Qt::Key_O, {Qt::Key_F}), QStringLiteral("mnuoptions"));
    EXPECT_EQ(conjugator::TableFontName, u"Times New Roman");
    EXPECT_FLOAT_EQ(conjugator::TableFontSize, 11.0f);

    // Options > Main Screen > Full Screen, and back by Tabbed Screen.
    PressMenuKeys(Qt::Key_O, {Qt::Key_M, Qt::Key_F});
    EXPECT_EQ(conjugator::ScreenMode, 2);
    EXPECT_TRUE(Command(*window, "mnufullscreen").isChecked());
    PressMenuKeys(Qt::Key_O, {Qt::Key_M, Qt::Key_T});
    EXPECT_EQ(conjugator::ScreenMode, 1);
    EXPECT_TRUE(Command(*window, "mnutabbedscreen").isChecked());

    // Options > Pronominal Override on a verb without a pronominal use.
    PickFromList(u"chanter");
    PressMenuKeys(Qt::Key_O, {Qt::Key_P});
    EXPECT_EQ(conjugation::PronominalMode, 1);
    EXPECT_EQ(conjugation::SimpleForms[1], u"je me chante");

    // Options > Save Preferences, off and on again.
    ASSERT_EQ(conjugator::SavePreferencesOnExit, -1);
    PressMenuKeys(Qt::Key_O, {Qt::Key_S});
    EXPECT_EQ(conjugator::SavePreferencesOnExit, 0);
    EXPECT_FALSE(Command(*window, "mnusavepreferences").isChecked());
    PressMenuKeys(Qt::Key_O, {Qt::Key_S});
    EXPECT_EQ(conjugator::SavePreferencesOnExit, -1);

    // Help > Contents, Help > Search For Help, Help > About.
    EXPECT_EQ(PressMenuKeys(Qt::Key_H, {Qt::Key_C}), QStringLiteral("mnuhelp"));
    PressMenuKeys(Qt::Key_H, {Qt::Key_S});
    ASSERT_EQ(platform::script::HelpCalls().size(), 2u);
    EXPECT_EQ(platform::script::HelpCalls()[0].command, platform::HelpCommand::Contents);
    EXPECT_EQ(platform::script::HelpCalls()[1].command, platform::HelpCommand::Search);
    bool aboutShown = false;
    platform::script::NextModal([&](platform::Form& form) {
        aboutShown = dynamic_cast<common::About*>(&form) != nullptr;
        form.Unload();
    });
    PressMenuKeys(Qt::Key_H, {Qt::Key_A});
    EXPECT_TRUE(aboutShown);
}

TEST_F(MainFrmMenusTest, SearchCommandsAnswerTheirLettersAndKeys)
{
    // Before any search, Search Results says there is nothing to show; Verb Search, by its
    // letters or by Ctrl+S, opens the search dialog.
    PickFromList(u"chanter");
    if (search::SearchWindowLoaded != 0)
        search::SearchWindow().Unload();
    const bool hadResults = search::ResultsWindowLoaded;
    if (!hadResults)
    {
        PressMenuKeys(Qt::Key_V, {Qt::Key_R});
        ASSERT_EQ(platform::script::Messages().size(), 1u);
        EXPECT_EQ(platform::script::Messages()[0].text, u"There are no search results available, please do a search.");
    }

    PressMenuKeys(Qt::Key_V, {Qt::Key_S});
    EXPECT_NE(search::SearchWindowLoaded, 0);
    EXPECT_TRUE(search::SearchWindow().isVisible());
    search::SearchWindow().Unload();

    QTest::keyClick(window->Combo1().lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(search::SearchWindowLoaded, 0);
    search::SearchWindow().Unload();
    EXPECT_EQ(window->Combo1().Text(), QStringLiteral("chanter")) << "the keys typed nothing into the verb box";
    EXPECT_EQ(conjugation::CurrentVerb, FindVerb(u"chanter"));
}

TEST_F(MainFrmMenusTest, ExitByItsLetterUnloadsTheWindow)
{
    // While the program starts, unloading the main window does not end the program.
    conjugator::StartingUp = true;
    PressMenuKeys(Qt::Key_F, {Qt::Key_X});
    EXPECT_FALSE(window->IsLoaded());
    window->Load();
    window->Show();
    conjugator::StartingUp = false;
}

} // namespace
