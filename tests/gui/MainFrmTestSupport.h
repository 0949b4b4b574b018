// The main window as the window tests drive it: loaded once with the whole lexicon and the
// verb list, then put back into a known state before every test.
#pragma once

#include "common/ResourceStrings.h"
#include "conjugation/EngineState.h"
#include "conjugator/MainFrm.h"
#include "conjugator/Preferences.h"
#include "conjugator/StartupState.h"
#include "lexicon/PrefixIndex.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "support/LexiconTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace mainfrmtest
{

using lexicontest::FindVerb;
using lexicontest::Utf8;

template <typename Control> Control& Find(conjugator::MainFrm& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control " + name.toStdString());
    return *control;
}

inline QAction& Command(conjugator::MainFrm& window, const char* name)
{
    return Find<QAction>(window, QString::fromLatin1(name));
}

// The program folder of these tests: one per test process, since ctest runs tests in parallel
// processes, and removed when the process ends.
inline const std::filesystem::path& TestFolder()
{
    struct Folder
    {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("vorlane-mainfrm-test-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Puts the window back on verb 1 ("abaisser"), plain use, first choices, tabbed screen, the
// default font and a window of widthPixels × heightPixels, and clears every scripted answer.
inline conjugator::MainFrm& FreshMainWindow(int widthPixels = 900, int heightPixels = 650)
{
    platform::script::Reset();
    platform::script::ClearModals();
    common::LoadResourceStrings(common::Program::Vorlane);
    platform::SetApplicationTitle(common::AppTitle);
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    conjugator::SetDefaultPreferences(12000, 9000);
    conjugation::PronominalMode = 0;
    conjugation::AuxiliaryChoice = 0;
    conjugation::SpellingVariant = 0;
    conjugation::CurrentVerb = 1;
    conjugator::StartingUp = false;

    conjugator::MainFrm& window = conjugator::MainWindow();
    window.SetProgramFolder(TestFolder());
    if (!window.IsLoaded())
    {
        window.Load();
        window.LoadCombo();
    }
    window.Show();
    window.setGeometry(20, 20, widthPixels, heightPixels);
    window.NewFont();
    window.tabit();
    window.Combo1().SetListIndex(0);
    return window;
}


// Types into the verb box as a user would, one key at a time.
inline void TypeIntoVerbBox(conjugator::MainFrm& window, const QString& text)
{
    QLineEdit* edit = window.Combo1().lineEdit();
    for (const QChar letter : text)
    {
        if (letter.unicode() < 0x80)
            QTest::keyClick(edit, static_cast<char>(letter.unicode()));
        else // an accented letter: Qt's key code is the capital's Latin-1 code, with the letter as text
            QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(letter.toUpper().unicode()),
                                QString(letter), Qt::NoModifier);
    }
}

// Empties the verb box with the keyboard.
inline void EmptyVerbBox(conjugator::MainFrm& window)
{
    QLineEdit* edit = window.Combo1().lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Everything the picture box drew since it was last cleared, as plain texts.
inline std::vector<std::u16string> DrawnTexts(const platform::PictureBox& box)
{
    std::vector<std::u16string> texts;
    for (const auto& drawn : box.Drawn())
        texts.push_back(platform::FromQString(drawn.text));
    return texts;
}

inline bool WasDrawn(const platform::PictureBox& box, std::u16string_view text)
{
    for (const auto& drawn : box.Drawn())
        if (platform::FromQString(drawn.text) == text)
            return true;
    return false;
}

} // namespace mainfrmtest
