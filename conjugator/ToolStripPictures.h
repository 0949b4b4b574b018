// The pictures of the main window's tool buttons and of the choice buttons, drawn by the
// program itself at start.
#pragma once

#include <QPixmap>
#include <QString>

namespace conjugator
{

// One of the choice pictures: the letters ("a", "é", "ça" ...) dark on a grey ground, side ×
// side pixels.
QPixmap ChoiceLetterPicture(const QString& letters, int side);

// The print button: a small printer with a sheet.
QPixmap PrintButtonPicture(int side);
// The search button: a magnifying glass.
QPixmap SearchButtonPicture(int side);
// The pronominal button: the pronoun "se".
QPixmap PronominalButtonPicture(int side);

} // namespace conjugator
