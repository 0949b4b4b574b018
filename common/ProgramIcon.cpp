// Drawing the programs' icons.
#include "common/ProgramIcon.h"

#include "platform/OldFonts.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace common
{

QPixmap ProgramIcon(Program program, int side)
{
    side = std::max(side, 8);
    QPixmap icon(side, side);
    icon.fill(Qt::transparent);

    // The conjugator's tile is a deep blue, the drill's a deep green, so the two programs stand
    // apart in a task list.
    const bool drill = program == Program::Memorel;
    const QColor tile = drill ? QColor(0x1E, 0x6B, 0x3A) : QColor(0x1F, 0x3F, 0x8F);
    const QColor accent = drill ? QColor(0xFF, 0xD8, 0x4D) : QColor(0xFF, 0xC2, 0x3D);

    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(0.5, 0.5, side - 1.0, side - 1.0);
    QPainterPath rounded;
    rounded.addRoundedRect(area, side * 0.18, side * 0.18);
    painter.fillPath(rounded, tile);
    painter.setPen(QPen(tile.darker(160), std::max(1.0, side / 32.0)));
    painter.drawPath(rounded);

    // The program's capital on the left, a large accented "é" on the right.
    QFont font = platform::OldFont(QStringLiteral("Arial"), 10, true);
    font.setPixelSize(std::max(6, side * 5 / 8));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF left(0, 0, side * 0.54, side * 0.96);
    painter.drawText(left, Qt::AlignRight | Qt::AlignVCenter,
                     drill ? QStringLiteral("M") : QStringLiteral("V"));
    painter.setPen(accent);
    const QRectF right(side * 0.52, 0, side * 0.46, side * 0.96);
    painter.drawText(right, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("\u00e9"));
    return icon;
}

QIcon ProgramWindowIcon(Program program)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(ProgramIcon(program, side));
    return icon;
}

} // namespace common
