// The "Correct" box.
#include "drill/Form5.h"

#include "common/FormPlacement.h"
#include "platform/CommandButton.h"
#include "platform/Controls.h"
#include "platform/OldFonts.h"
#include "platform/Twips.h"

#include <QLabel>

namespace drill
{

Form5::Form5(const platform::Form& cardWindow) : platform::Form(cardWindow.window()), cardWindow_(cardWindow)
{
    setObjectName(QStringLiteral("Form5"));
    // A fixed box with neither caption text nor close box: OK closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setFixedSize(platform::TwipsToPixelsX(2628), platform::TwipsToPixelsY(1308));

    Label1 = new QLabel(QStringLiteral("Correct"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(platform::OldFont(QStringLiteral("MS Sans Serif"), 24));
    Label1->adjustSize();
    Label1->move(platform::TwipsToPixelsX(510), platform::TwipsToPixelsY(120));

    Command1 = new platform::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    platform::PlaceTwips(Command1, 780, 840, 1125, 345);
    Command1->setDefault(true);
    Command1->SetCancel(true);
    Command1->onClick = [this] { Unload(); };
}

void Form5::OnLoad()
{
    common::CenterAndKeepFormOnScreen(*this, &cardWindow_);
    // The text stands 45 twips left of the box's centre line.
    const double left = (WidthTwips() - platform::PixelsToTwipsX(Label1->width())) / 2 - 45;
    Label1->move(platform::TwipsToPixelsX(left), Label1->y());
    Command1->setFocus();
}

} // namespace drill
