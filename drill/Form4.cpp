// The card-set options dialog: the card-kind pairs, which keep at least one kind chosen, the
// tense boxes, and OK.
#include "drill/Form4.h"

#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/ResourceStrings.h"
#include "drill/CardSetEditorState.h"
#include "drill/CardSetFile.h"
#include "drill/DialogBackground.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QMouseEvent>

#include <algorithm>

namespace drill
{

namespace
{

// Short names for the two boxes of a CheckBoxPair; Box, IsChecked and SetValue all take one of
// them to say which box is meant.
constexpr int Yes = CheckBoxPair::Yes;
constexpr int No = CheckBoxPair::No;

// One Yes/No row at the left of the dialog. The pair number is the row's index in Check, while the
// label number only goes into the label's object name.
struct KindRow
{
    int pair;
    int label;
    const char* caption;
    int topic;
};

// The pair numbers must stay 1 to 3: Check has four slots with slot 0 left empty, and the code
// that loads and stores the options addresses each pair by its number.
constexpr std::array<KindRow, 3> KindRows = {{
    {1, 3, "English Definitions", 500},
    {2, 4, "Verb Tenses ", 400},
    {3, 5, "Random Card Direction", 300},
}};

constexpr int TenseTopic = 100;
constexpr int WindowTopic = 1800;

// The string id of the label beside each tense box, box 0 to 15.
constexpr std::array<int, 16> TenseLabelIds = {7, 9, 11, 13, 19, 15, 17, 21, 8, 10, 12, 14, 20, 16, 18, 22};

// Sizes and places are in twips. The kind rows start at 600, 1080 and 1560; the eight tense rows
// run from 600 to 3330, so the last one ends at 3630, inside the window's height of 3860.
constexpr double BoxSide = 300;
constexpr double HeadingTop = 180;
constexpr double FirstRowTop = 600;
constexpr double KindStep = 480;
constexpr double TenseStep = 390;

// Shared by the labels, boxes, buttons and bare surface; a press of another mouse button does
// nothing here.
void ShowTopicOnRightPress(Qt::MouseButton button, int topic)
{
    if (button == Qt::RightButton)
        common::ShowHelpTopic(topic);
}

} // namespace

// Builds the controls and their rules but no values: the marks and the tense names come when the
// dialog loads. The editor is kept by reference for centring the dialog later, so it must outlive
// this form.
Form4::Form4(const platform::Form& editor) : platform::Form(editor.window()), editor_(editor)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Card Set Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(platform::TwipsToPixelsX(8388), platform::TwipsToPixelsY(3860));

    const QFont bold = platform::OldFont(QStringLiteral("MS Sans Serif"), 8, true);
    auto* yesHeading = new platform::Label(this, QStringLiteral("Label1"), QStringLiteral("Yes"));
    auto* noHeading = new platform::Label(this, QStringLiteral("Label2"), QStringLiteral("No"));
    for (auto [heading, left] : {std::pair{yesHeading, 2280.0}, std::pair{noHeading, 2700.0}})
    {
        heading->setFont(bold);
        heading->adjustSize();
        heading->move(platform::TwipsToPixelsX(left), platform::TwipsToPixelsY(HeadingTop));
    }

    double top = FirstRowTop;
    for (const KindRow& row : KindRows)
    {
        auto* label = new platform::Label(this, QStringLiteral("Label%1").arg(row.label),
                                          QString::fromLatin1(row.caption));
        platform::PlaceTwips(label, 180, top, 2040, BoxSide);
        auto pair = std::make_unique<CheckBoxPair>(this, QStringLiteral("Check%1").arg(row.pair));
        platform::PlaceTwips(&pair->Box(Yes), 2280, top, BoxSide, BoxSide);
        platform::PlaceTwips(&pair->Box(No), 2700, top, BoxSide, BoxSide);
        // Copied out of the row so that each handler carries its own topic number.
        const int topic = row.topic;
        label->onMouseDown = [topic](Qt::MouseButton button) { ShowTopicOnRightPress(button, topic); };
        pair->onMouseDown = [topic](Qt::MouseButton button) { ShowTopicOnRightPress(button, topic); };
        // From here Check owns the pair. The rules below reach into Check[1] and Check[2], so they
        // can be set only after this loop has filled both slots.
        Check[row.pair] = std::move(pair);
        top += KindStep;
    }

    // At least one kind of card stays chosen: turning one kind off while the other is off turns
    // the other on.
    Check[1]->onSettled = [this] {
        if (Check[1]->IsChecked(No) && Check[2]->IsChecked(No))
            Check[2]->SetValue(Yes, true);
    };
    Check[2]->onSettled = [this] {
        if (Check[1]->IsChecked(No) && Check[2]->IsChecked(No))
            Check[1]->SetValue(Yes, true);
        // Runs after the rule above, which changes only the other pair, so the tense boxes follow
        // the answer this pair has settled on.
        temps(Check[2]->IsChecked(Yes));
    };

    Label6 = new platform::Label(this, QStringLiteral("Label6"), QStringLiteral("Tense"));
    Label6->setFont(bold);
    Label6->adjustSize();
    Label6->move(platform::TwipsToPixelsX(3240), platform::TwipsToPixelsY(HeadingTop));

    for (int index = 0; index < 16; ++index)
    {
        // The right column's labels are the longer ones.
        const double labelLeft = index < 8 ? 3240 : 5700;
        const double labelWidth = index < 8 ? 2040 : 2280;
        // Boxes 0 to 7 fill the left column and 8 to 15 the right one. Box 10, for example, is in
        // row 10 % 8 = 2, at 600 + 2 * 390 = 1380.
        const double rowTop = FirstRowTop + (index % 8) * TenseStep;
        Label7[index] = new platform::Label(this, QStringLiteral("Label7_%1").arg(index));
        platform::PlaceTwips(Label7[index], labelLeft, rowTop, labelWidth, BoxSide);
        Check4[index] = new HelpCheckBox(this, QStringLiteral("Check4_%1").arg(index));
        // The box stands 60 twips after its label: at 3240 + 2040 + 60 = 5340 on the left and 5700
        // + 2280 + 60 = 8040 on the right, where it ends at 8340, just inside the width of 8388.
        platform::PlaceTwips(Check4[index], labelLeft + labelWidth + 60, rowTop, BoxSide, BoxSide);
        Label7[index]->onMouseDown = [](Qt::MouseButton button) {
            ShowTopicOnRightPress(button, TenseTopic);
        };
        Check4[index]->onMouseDown = [](Qt::MouseButton button) {
            ShowTopicOnRightPress(button, TenseTopic);
        };
    }

    Command1 = new platform::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = new platform::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    platform::PlaceTwips(Command1, 180, 3120, 1140, 400);
    platform::PlaceTwips(Command2, 1500, 3120, 1140, 400);
    for (platform::CommandButton* button : {Command1, Command2})
        button->onMouseDown = [](Qt::MouseButton pressed) { ShowTopicOnRightPress(pressed, WindowTopic); };
    Command1->setDefault(true);
    Command2->SetCancel(true);
    Command1->onClick = [this] { ApplyCardSetOptions(); };
    // Closes without copying any control back to the card set or the tense marks.
    Command2->onClick = [this] { Unload(); };
}

Form4::~Form4() = default;

void Form4::mousePressEvent(QMouseEvent* event)
{
    // The window's bare surface has a topic of its own.
    ShowTopicOnRightPress(event->button(), WindowTopic);
    platform::Form::mousePressEvent(event);
}

// Copies the current card set and the editor's tense marks into the controls; ApplyCardSetOptions
// is the way back.
void Form4::PrepareCardSetOptions()
{
    ApplyDialogBackground(*this);

    common::CenterAndKeepFormOnScreen(*this, &editor_);
    // Centring on an editor near the screen's edge can give a negative place; a left of -300, say,
    // becomes 0.
    MoveTwips(std::max(0.0, LeftTwips()), std::max(0.0, TopTwips()));

    // Set by opening the dialog, so it holds even when the user then cancels.
    CardSetOptionsSeen = true;

    Check[1]->SetValue(CardSet.AskDefinitions ? Yes : No, true);
    Check[2]->SetValue(CardSet.AskTenses ? Yes : No, true);
    // A nonzero direction value counts as Yes; OK writes it back as -1 or 0.
    Check[3]->SetValue(CardSet.RandomDirection != 0 ? Yes : No, true);

    // Tenses count from 1 and boxes from 0, so tense 16 is box 15. Marks are set whether or not
    // the boxes are enabled.
    for (int tense = 1; tense <= 16; ++tense)
        Check4[tense - 1]->setChecked(TenseSelected[tense] != 0);

    loadlabels();
}

// Takes each caption from the shared tense names through TenseLabelIds. The two boxes of a row
// have neighbouring ids: box 4 has 19 and box 12, beside it, has 20.
void Form4::loadlabels()
{
    for (int index = 0; index < 16; ++index)
        Label7[index]->setText(platform::ToQString(common::TenseNames[TenseLabelIds[index]]));
}

void Form4::temps(bool enabled)
{
    // The marks stay as they are; only whether they can be changed follows Verb Tenses.
    for (int index = 0; index < 16; ++index)
    {
        Check4[index]->setEnabled(enabled);
        Label7[index]->setEnabled(enabled);
    }
    Label6->setEnabled(enabled);
}

void Form4::ApplyCardSetOptions()
{
    CardSet.AskDefinitions = Check[1]->IsChecked(Yes);
    CardSet.AskTenses = Check[2]->IsChecked(Yes);
    CardSet.RandomDirection = Check[3]->IsChecked(Yes) ? -1 : 0;

    bool anyTense = false;
    // Greyed boxes are read as well, so the marks are kept in TenseSelected while Verb Tenses is
    // off.
    for (int tense = 1; tense <= 16; ++tense)
    {
        TenseSelected[tense] = Check4[tense - 1]->isChecked() ? -1 : 0;
        anyTense = anyTense || TenseSelected[tense] != 0;
    }

    // A tense is required only with Verb Tenses on Yes; with it on No, sixteen empty boxes are
    // accepted.
    if (anyTense || !Check[2]->IsChecked(Yes))
    {
        // OK marks the group as modified without comparing the new values with the old ones.
        GroupModified = true;
        Unload();
        return;
    }
    platform::MessageBox(u"If you are going to include Verb Tenses in this Memorel Group then you must "
                         u"select at least one tense",
                         u"Memorel");
}

} // namespace drill
