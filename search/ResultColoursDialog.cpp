// The result colours dialog.
#include "search/ResultColoursDialog.h"

#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/ResourceStrings.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"
#include "search/ResultColours.h"
#include "search/ResultsWindow.h"

#include <QGroupBox>

namespace search
{

namespace
{

// Lets the user pick the two highlight colours and see them on a sample before the results window
// is redrawn. A change goes straight into the shared FindWhatColor and AndColor, then into its
// swatch and the sample. PrepareColoursDialog keeps the earlier values so that Cancel can put them
// back, while OK makes the results window draw its rows again with the new ones. The samples use
// the list's font and wait for a timer that fires once.
platform::PictureBox* WhitePicture(QWidget* parent, const char* name, double left, double top, double width,
                                   double height)
{
    auto* picture = new platform::PictureBox(parent, QString::fromLatin1(name));
    picture->SetBackColor(Qt::white);
    platform::PlaceTwips(picture, left, top, width, height);
    return picture;
}

} // namespace

Form8::Form8(Form7& results) : platform::Form(&results), results_(results)
{
    setObjectName(QStringLiteral("Form8"));
    // These flags leave out the close button, so the title bar shows none and the dialog is left
    // through OK or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Search Result Colors"));
    setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 8));
    setFixedSize(platform::TwipsToPixelsX(4296), platform::TwipsToPixelsY(3576));
    MoveTwips(2148, 2832);

    // Each caption stands on two lines, its name over "Search Results Color", whatever the
    // font: the line break takes the place of the blanks that pushed the words apart.
    Label1 = new platform::Label(this, QStringLiteral("Label1"),
                                 QStringLiteral("Find What:\nSearch Results Color"));
    platform::PlaceTwips(Label1, 120, 180, 1900, 432);
    Picture1 = new platform::PictureBox(this, QStringLiteral("Picture1"));
    platform::PlaceTwips(Picture1, 2100, 192, 312, 312);
    Label2 =
        new platform::Label(this, QStringLiteral("Label2"), QStringLiteral("And:\nSearch Results Color"));
    platform::PlaceTwips(Label2, 120, 780, 1900, 432);
    Picture2 = new platform::PictureBox(this, QStringLiteral("Picture2"));
    platform::PlaceTwips(Picture2, 2100, 780, 312, 312);

    // The buttons share one size and one column and differ in their top; target refers to the
    // member itself, so the click handlers can be attached through Command1 to Command5
    // afterwards.
    const auto button = [this](platform::CommandButton*& target, const char* name, const QString& caption,
                               double top) {
        target = new platform::CommandButton(this, QString::fromLatin1(name), caption);
        platform::PlaceTwips(target, 3000, top, 1152, 432);
        target->onMouseDown = [](Qt::MouseButton pressed) {
            if (pressed == Qt::RightButton)
                common::ShowHelpTopic(ResultColoursHelpTopic);
        };
    };
    button(Command1, "Command1", QStringLiteral("Change Color"), 120);
    button(Command2, "Command2", QStringLiteral("Change Color"), 720);
    button(Command3, "Command3", QStringLiteral("OK"), 1620);
    button(Command4, "Command4", QStringLiteral("Cancel"), 2220);
    button(Command5, "Command5", QStringLiteral("Help"), 2820);
    Command4->SetCancel(true);
    Command1->onClick = [this] { ChangeFindWhatColor(); };
    Command2->onClick = [this] { ChangeAndColor(); };
    // Form7Load comes first because it draws the rows in the new colours and measures the list
    // again, and the layout depends on those measures.
    Command3->onClick = [this] {
        results_.Form7Load();
        results_.FormResize();
        Unload();
    };
    // The change buttons redraw nothing in the results window, so putting the two shared values
    // back is enough to undo the choices made here.
    Command4->onClick = [this] {
        FindWhatColor = keptFindWhat_;
        AndColor = keptAnd_;
        Unload();
    };
    Command5->onClick = [] { common::ShowHelpTopic(ResultColoursHelpTopic); };

    auto* frame = new QGroupBox(QStringLiteral("Example"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    platform::PlaceTwips(frame, 180, 1380, 2652, 2052);
    Frame1 = frame;
    auto* label3 = new platform::Label(frame, QStringLiteral("Label3"), QStringLiteral("Find What:"));
    platform::PlaceTwips(label3, 180, 300, 852, 252);
    Picture5 = WhitePicture(frame, "Picture5", 1020, 240, 1392, 285);
    auto* label4 = new platform::Label(frame, QStringLiteral("Label4"), QStringLiteral("And:"));
    platform::PlaceTwips(label4, 600, 780, 372, 252);
    Picture4 = WhitePicture(frame, "Picture4", 1020, 720, 1392, 285);
    auto* label5 = new platform::Label(frame, QStringLiteral("Label5"), QStringLiteral("Search Results:"));
    platform::PlaceTwips(label5, 180, 1150, 1152, 192);
    Picture3 = WhitePicture(frame, "Picture3", 180, 1400, 2235, 555);
    for (platform::PictureBox* picture : {Picture5, Picture4, Picture3})
        picture->setFont(results_.List().font());

    // The example is drawn once the dialog stands on the screen.
    Timer1.SetInterval(1);
    // The timer stops itself at its first tick, so each PrepareColoursDialog leads to one drawing
    // of the samples.
    Timer1.onTimer = [this] {
        Timer1.SetEnabled(false);
        DrawSamples();
    };
}

void Form8::PrepareColoursDialog()
{
    common::CenterForm(*this, results_);
    common::KeepFormOnScreen(*this);
    // Taken at each load, before a button can change the shared values; Cancel returns to these
    // and not to the default colours.
    keptFindWhat_ = FindWhatColor;
    keptAnd_ = AndColor;
    Picture1->SetBackColor(platform::OldColor(FindWhatColor));
    Picture2->SetBackColor(platform::OldColor(AndColor));
    Timer1.SetEnabled(true);
}

void Form8::DrawSamples()
{
    LoadExample();
    Picture5->Cls();
    Picture5->foreColor = Qt::black;
    Picture5->Print(platform::ToQString(common::ColorExampleFind));
    Picture4->Cls();
    Picture4->foreColor = Qt::black;
    Picture4->Print(platform::ToQString(common::ColorExampleAnd));
}

void Form8::LoadExample()
{
    const QString find = platform::ToQString(common::ColorExampleFind);
    const QString middle = platform::ToQString(common::ColorExampleMiddle);
    const QString andText = platform::ToQString(common::ColorExampleAnd);
    Picture3->Cls();

    // parlais: "parl" in the first colour, "ais" in the second.
    double y = Picture3->currentY;
    Picture3->foreColor = platform::OldColor(FindWhatColor);
    Picture3->Print(find);
    // Print leaves the pen on the next row, so the height goes back to y and the pen moves right
    // by the width of "parl" to carry on the same word.
    Picture3->currentX = Picture3->TextWidth(find);
    Picture3->currentY = y;
    Picture3->foreColor = platform::OldColor(AndColor);
    Picture3->Print(andText);

    // parlerais: "parl" in the first colour, "er" black, "ais" in the second.
    y = Picture3->currentY;
    Picture3->foreColor = platform::OldColor(FindWhatColor);
    Picture3->Print(find);
    Picture3->currentX = Picture3->TextWidth(find);
    Picture3->currentY = y;
    Picture3->foreColor = Qt::black;
    Picture3->Print(middle);
    // The start of "ais" is measured over "parler" as one string, because currentX counts from the
    // picture's left edge and not from the piece before.
    Picture3->currentX = Picture3->TextWidth(find + middle);
    Picture3->currentY = y;
    Picture3->foreColor = platform::OldColor(AndColor);
    Picture3->Print(andText);
}

void Form8::ChangeFindWhatColor()
{
    // ChooseColor works on a copy, so a choice that is given up leaves FindWhatColor as it was;
    // the swatch and the sample are then drawn again with the unchanged colour.
    std::uint32_t color = FindWhatColor;
    if (platform::ChooseColor(color))
        FindWhatColor = color;
    Picture1->SetBackColor(platform::OldColor(FindWhatColor));
    LoadExample();
}

void Form8::ChangeAndColor()
{
    // The same steps as for the first colour; LoadExample redraws both sample words, since each of
    // them ends in this one.
    std::uint32_t color = AndColor;
    if (platform::ChooseColor(color))
        AndColor = color;
    Picture2->SetBackColor(platform::OldColor(AndColor));
    LoadExample();
}

} // namespace search
