// The accented-letter palette: a click on a letter leaves it in InsertedChar for the caller.
#include "common/InsertCharWindow.h"

#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Twips.h"

namespace common
{

std::u16string InsertedChar;

namespace
{

// The letters by label index, at their places inside the pad, in twips. Each caption is a
// blank and the letter; the narrow "ï" has two blanks to stand in the middle of its cell.
struct PadLetter
{
    int index;
    const char16_t* caption;
    double left, top;
};

constexpr PadLetter PadLetters[] = {
    {0, u" à", 0, 0},   {1, u" â", 360, 0},    {6, u" ç", 720, 0},    {2, u" é", 1080, 0},
    {3, u" è", 0, 360}, {4, u" ê", 360, 360},  {7, u"  ï", 690, 360}, {8, u" î", 1110, 360},
    {9, u" ô", 0, 720}, {12, u" ü", 360, 720}, {11, u" û", 720, 720}, {5, u" ò", 1080, 720},
};

constexpr double LetterSide = 372;

} // namespace

insertchar::insertchar(const platform::Form& owner) : platform::Form(owner.window()), owner_(owner)
{
    setObjectName(QStringLiteral("insertchar"));
    // A fixed dialog without a close box: a letter or Cancel closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Insert Character"));
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(platform::TwipsToPixelsX(3456), platform::TwipsToPixelsY(1680));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    platform::PlaceTwips(Picture1, 180, 180, 1512, 1152);

    const QFont letterFont = platform::OldFont(QStringLiteral("MS Sans Serif"), 12);
    for (const PadLetter& letter : PadLetters)
    {
        auto* label = new platform::Label(Picture1, QStringLiteral("Label1_%1").arg(letter.index),
                                          QString::fromUtf16(letter.caption));
        label->setFont(letterFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        label->setCursor(Qt::PointingHandCursor);
        platform::PlaceTwips(label, letter.left, letter.top, LetterSide, LetterSide);
        label->onClick = [this, index = letter.index] { PickCharacter(index); };
        Label1[letter.index] = label;
    }

    Label2 = new platform::Label(this, QStringLiteral("Label2"), QStringLiteral("Click on a letter "));
    platform::PlaceTwips(Label2, 240, 1380, 1600, 240);
    Label2->adjustSize();

    Command1 = new platform::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("Cancel"));
    platform::PlaceTwips(Command1, 2100, 300, 1092, 372);
    Command1->SetCancel(true);
    Command1->onClick = [this] {
        InsertedChar.clear();
        Unload();
    };

    Command2 = new platform::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Help"));
    platform::PlaceTwips(Command2, 2100, 900, 1092, 372);
    Command2->onClick = [] { ShowHelpTopic(InsertCharHelpTopic); };

    // A right press on either button opens the palette's help and leaves the palette open.
    const auto helpOnRightButton = [](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            ShowHelpTopic(InsertCharHelpTopic);
    };
    Command1->onMouseDown = helpOnRightButton;
    Command2->onMouseDown = helpOnRightButton;
}

void insertchar::PrepareCharacterPalette()
{
    // A palette closed by the window manager counts as cancelled.
    InsertedChar.clear();
    CenterForm(*this, owner_);
    KeepFormOnScreen(*this);
}

void insertchar::PickCharacter(int index)
{
    if (index < 0 || index >= static_cast<int>(Label1.size()) || Label1[index] == nullptr)
        return;
    const QString caption = Label1[index]->text();
    if (caption.isEmpty())
        return;
    InsertedChar = std::u16string(1, caption.back().unicode());
    Unload();
}

void ShowInsertChar(const platform::Form& owner)
{
    insertchar palette(owner);
    palette.ShowModal();
}

} // namespace common
