// The drill's windows as the window tests drive them: one card window per process, put back
// before every test on a small card set in fixed order, with every dialog scripted.
#pragma once

#include "common/ResourceStrings.h"
#include "conjugation/EngineState.h"
#include "drill/CardChoice.h"
#include "drill/CardFaces.h"
#include "drill/CardSetFile.h"
#include "drill/DrillFiles.h"
#include "drill/DrillOptions.h"
#include "drill/Form1.h"
#include "drill/Form3.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "support/FileBytes.h"
#include "support/LexiconTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace memoreltest
{

using filetest::ReadBytes;
using filetest::WriteBytes;
using lexicontest::FindVerb;

// The program and data folder of these tests: one per test process, removed when it ends.
inline const std::filesystem::path& TestFolder()
{
    struct Folder
    {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("memorel-window-test-" + std::to_string(::getpid()));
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

template <typename Control> Control& Find(QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control " + name.toStdString());
    return *control;
}

inline QAction& Command(QWidget& window, const char* name)
{
    return Find<QAction>(window, QString::fromLatin1(name));
}

inline QString Text(QWidget& window, const char* name)
{
    if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name)))
        return button->text();
    return Find<QLineEdit>(window, QString::fromLatin1(name)).text();
}

inline bool Shown(QWidget& window, const char* name)
{
    return !Find<QWidget>(window, QString::fromLatin1(name)).isHidden();
}

inline void Click(QWidget& window, const char* name)
{
    QTest::mouseClick(&Find<QPushButton>(window, QString::fromLatin1(name)), Qt::LeftButton);
}

// The texts drawn on a card picture since it was last cleared.
inline QStringList Drawn(QWidget& window, const char* picture)
{
    QStringList texts;
    for (const auto& drawn : Find<platform::PictureBox>(window, QString::fromLatin1(picture)).Drawn())
        texts << drawn.text;
    return texts;
}

// Makes the card set: these verbs, these tenses, conjugation cards only unless asked.
inline void UseCardSet(std::initializer_list<std::u16string_view> verbs, std::initializer_list<int> tenses,
                       bool definitions = false)
{
    drill::CardSet.GroupVerbs.assign(1, 0);
    for (std::u16string_view verb : verbs)
        drill::CardSet.GroupVerbs.push_back(static_cast<std::int16_t>(FindVerb(verb)));
    drill::CardSet.GroupVerbCount = static_cast<int>(verbs.size());
    drill::CardSet.GroupTenses.assign(1, 0);
    for (int tense : tenses)
        drill::CardSet.GroupTenses.push_back(static_cast<std::int16_t>(tense));
    drill::CardSet.GroupTenseCount = static_cast<std::int16_t>(tenses.size());
    drill::CardSet.AskDefinitions = definitions;
    drill::CardSet.AskTenses = true;
    drill::CardSet.RandomDirection = 0;
    drill::CardSet.SessionCardTotal.reset();
    drill::CardSet.CardSetPath =
        platform::FromQString(QString::fromStdString((TestFolder() / "small.mrl").string()));
    drill::CardSet.CardSetTitle = u"small.mrl";
}

// Puts the card window back: loaded and shown, default options but fixed order, statistics
// cleared, every random number 0 (plain use, first spelling), and a new session on the card set
// "parler" with the présent, whose first card is drawn.
inline drill::Form1& FreshCardWindow()
{
    platform::script::Reset();
    platform::script::ResetFileDialogs();
    platform::script::ClearModals();
    common::LoadResourceStrings(common::Program::Memorel);
    platform::SetApplicationTitle(u"Memorel");
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
    drill::DataFolder = TestFolder();
    drill::SetDefaultOptions();
    drill::RandomOrder = false;
    drill::ClearAllStats();
    drill::SetRandomSource([] { return 0.0; });
    UseCardSet({u"parler"}, {1});

    drill::Form1& window = drill::CardWindowForm();
    window.SetProgramFolder(TestFolder());
    window.SetProgramEnder([] {});
    window.Load();
    drill::StartingUp = false;
    window.SetStatusBarVisible(true);
    window.Show();
    drill::ResetSession();
    drill::UpdateStatusBar(0);
    drill::ShowNextCard();
    window.ShowCardState();
    return window;
}

// Types into the answer box and presses Enter.
inline void Answer(drill::Form1& window, const QString& text)
{
    auto& box = Find<QLineEdit>(window, QStringLiteral("BackCardText"));
    box.clear();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Return);
}

inline std::u16string PathText(const std::filesystem::path& path)
{
    return platform::FromQString(QString::fromStdString(path.string()));
}

} // namespace memoreltest
