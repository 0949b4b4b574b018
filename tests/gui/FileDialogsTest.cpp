// The open and save dialogs as the user meets them: Qt's own dialog whatever the platform theme
// offers instead, opened on the folder and name asked for, adding the extension before it asks
// whether to replace a file, and leaving Enter on any of its buttons to Save.
#include "MemorelTestSupport.h"

#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "support/FileBytes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace
{

constexpr std::u16string_view CardSetFilter = u"Memorel Files(*.mrl)|*.mrl|All Files(*.*)|*.*";

// The folder the dialogs open on, inside the window tests' own.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path path = memoreltest::TestFolder() / "file-dialogs";
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

QLineEdit* NameBox(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Opens a real dialog and runs `act` on it once, from inside its own loop; a question the dialog
// asks goes to `answer`. A dialog still open after a while is cancelled, so that a fault fails the
// test instead of hanging it.
std::optional<std::u16string> WithRealDialog(const std::function<std::optional<std::u16string>()>& open,
                                             const std::function<void(QFileDialog&)>& act,
                                             const std::function<void(QMessageBox&)>& answer = {})
{
    bool acted = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal); question != nullptr && answer)
            answer(*question);
        else if (auto* files = qobject_cast<QFileDialog*>(modal); files != nullptr && !acted)
        {
            acted = true;
            // Later, so that this tick ends and the driver can answer a question the act raises.
            QTimer::singleShot(0, files, [files, &act] { act(*files); });
        }
    });
    driver.start(10);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    giveUp.start(10000);

    platform::script::SetScripted(false);
    const std::optional<std::u16string> chosen = open();
    platform::script::SetScripted(true);
    platform::script::ResetFileDialogs();
    EXPECT_TRUE(acted) << "no file dialog came";
    return chosen;
}

// Whatever the theme, the dialog is made of Qt's widgets: its name box is there for the user.
void ExpectQtsOwnDialog(QFileDialog& dialog)
{
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    QLineEdit* name = NameBox(dialog);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isVisible());
}

std::filesystem::path DialogFolder(QFileDialog& dialog)
{
    return std::filesystem::path(dialog.directory().absolutePath().toStdString());
}

TEST(FileDialogsTest, BothDialogsAreQtsOwnOnTheFolderAndNameAskedFor)
{
    struct Case
    {
        const char* name;
        std::function<std::optional<std::u16string>()> open;
        QFileDialog::AcceptMode mode;
        QString proposedName;
    };
    const Case cases[] = {
        {"open", [] { return platform::OpenFileDialog(std::u16string(CardSetFilter), Folder().u16string()); },
         QFileDialog::AcceptOpen, QString()},
        {"save",
         [] {
             return platform::SaveFileDialog(std::u16string(CardSetFilter),
                                             (Folder() / "set.mrl").u16string());
         },
         QFileDialog::AcceptSave, QStringLiteral("set.mrl")},
        {"save with the extension always added",
         [] {
             return platform::SaveFileDialog(u"PDF Files (*.pdf)|*.pdf", (Folder() / "sheet.pdf").u16string(),
                                             true);
         },
         QFileDialog::AcceptSave, QStringLiteral("sheet.pdf")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto chosen = WithRealDialog(c.open, [&](QFileDialog& dialog) {
            ExpectQtsOwnDialog(dialog);
            EXPECT_EQ(dialog.acceptMode(), c.mode);
            EXPECT_EQ(DialogFolder(dialog), Folder());
            if (QLineEdit* name = NameBox(dialog))
            {
                EXPECT_EQ(name->text(), c.proposedName);
            }
            dialog.reject();
        });
        EXPECT_FALSE(chosen.has_value());
    }
}

// The user types the name of an existing set without its extension: the dialog asks about the
// file that would be replaced, and Yes chooses that file.
TEST(FileDialogsTest, ANameTypedWithoutItsExtensionIsAskedAboutWithIt)
{
    filetest::WriteBytes(Folder() / "other.mrl", "kept");
    QString question;
    const auto chosen = WithRealDialog(
        [] {
            return platform::SaveFileDialog(std::u16string(CardSetFilter),
                                            (Folder() / "set.mrl").u16string());
        },
        [](QFileDialog& dialog) {
            ExpectQtsOwnDialog(dialog);
            QLineEdit* name = NameBox(dialog);
            ASSERT_NE(name, nullptr);
            name->setFocus();
            name->setText(QStringLiteral("other"));
            QTest::keyClick(name, Qt::Key_Return);
        },
        [&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::Yes)->click();
        });
    EXPECT_TRUE(question.contains(QStringLiteral("other.mrl"))) << question.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), Folder() / "other.mrl");
    EXPECT_EQ(filetest::ReadBytes(Folder() / "other.mrl"), "kept") << "choosing a file does not write it";
}

// Enter on one of the dialog's tool buttons is the dialog's Enter: it saves, as in Qt's plain look,
// rather than pressing the button (as the GNOME and GTK themes would have it).
TEST(FileDialogsTest, EnterOnAToolButtonSavesTheNameTyped)
{
    std::filesystem::remove(Folder() / "fresh.mrl");
    const auto chosen = WithRealDialog(
        [] {
            return platform::SaveFileDialog(std::u16string(CardSetFilter),
                                            (Folder() / "set.mrl").u16string());
        },
        [](QFileDialog& dialog) {
            QLineEdit* name = NameBox(dialog);
            auto* detail = dialog.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
            ASSERT_NE(name, nullptr);
            ASSERT_NE(detail, nullptr);
            name->setText(QStringLiteral("fresh"));
            detail->setFocus();
            QTest::keyClick(detail, Qt::Key_Return);
        });
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::filesystem::path(*chosen), Folder() / "fresh.mrl");
}

} // namespace
