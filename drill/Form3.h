// The card-set editor Form3: the list of all verbs and the list of the group being edited, the
// buttons that move verbs between them, and the commands that start, load and save card sets.
// It is modeless; the card window is hidden while it is open.
#pragma once

#include "drill/CardSetEditorState.h"
#include "drill/CardSetFile.h"
#include "platform/Form.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;

namespace platform
{
class CommandButton;
class Label;
} // namespace platform

namespace drill
{

class CardWindowLink;

class Form3 : public platform::Form
{
public:
    explicit Form3(CardWindowLink& cardWindow);
    ~Form3() override;

    // The list buttons.
    void AddAll();
    void AddSelected();
    void RemoveSelected();
    void RemoveAll();
    // The File menu.
    void NewGroup();
    void LoadCardSetInEditor();
    void SaveCardSetFromEditor();
    void CancelEditor();
    void CloseCardSetEditor();
    void ShowVerbOptions();

    // The verbs of the group being edited, in the order of the group list.
    std::vector<std::int16_t> EditedVerbs() const;
    const std::u16string& FileName() const { return EditorFileName; }

protected:
    void OnLoad() override { PrepareCardSetEditor(); }
    void OnUnload() override { ReturnFromCardSetEditor(); }
    void OnResize() override { ArrangeControls(); }

private:
    void PrepareCardSetEditor();
    void ReturnFromCardSetEditor();
    void LoadVorlane();
    void FillGroupFromCardSet();
    void RebuildGroupFromMembership();
    void StoreGroupInCardSet();
    // Asks where to save the group stored in the record, saves first the set it replaces (the
    // record as it was before), then the group. False when nothing new was saved; when the
    // replaced set could not be saved, the record is that set again.
    bool SaveWithDialog(const std::u16string& proposed, const CardSetRecord& replaced);
    void SetCaption(const std::u16string& title);
    void BuildMenus();
    void ArrangeControls();
    // The card window as a form: the owner of the editor's dialogs, with its place and size.
    platform::Form& CardForm();

    CardWindowLink& cardWindow_;
    std::vector<std::int16_t> GroupMembership; // per lexicon verb, -1 in the group
    std::vector<std::int16_t> EditedGroup;     // the group list's verbs, 1-based
    int editedCount_ = 0;
    std::u16string EditorFileName;
    std::u16string lastDialogName_; // what the save dialog showed last in this editor session

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    std::array<QWidget*, 2> Separator{};
    QWidget* FrenchPic = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CommandButton* Command3 = nullptr;
    platform::CommandButton* Command4 = nullptr;
};

} // namespace drill
