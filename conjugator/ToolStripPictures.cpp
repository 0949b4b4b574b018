// The tool buttons' pictures, drawn with QPainter so the program carries no picture files.
#include "conjugator/ToolStripPictures.h"

#include "platform/OldFonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace conjugator
{

namespace
{

// A square of side device-independent pixels, drawn at the screen's pixel ratio so that the
// picture stays sharp on a high-density screen.
QPixmap Blank(int side, const QColor& ground)
{
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    const int pixels = static_cast<int>(std::ceil(side * ratio));
    QPixmap picture(pixels, pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    return picture;
}

// The largest bold font in which the text fits the width.
QFont FittingFont(const QString& text, int width, int height)
{
    QFont font = platform::OldFont(QStringLiteral("Arial"), 8, true);
    font.setPixelSize(std::max(6, height * 2 / 3));
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

QPixmap ChoiceLetterPicture(const QString& letters, int side)
{
    QPixmap picture = Blank(side, QColor(0xC0, 0xC0, 0xC0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A thin etched edge, as the old grey pictures had.
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, side - 1, side - 1);
    painter.setFont(FittingFont(letters, side - 4, side));
    painter.setPen(QColor(0, 0, 0x80));
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, letters);
    return picture;
}

QPixmap PrintButtonPicture(int side)
{
    QPixmap picture = Blank(side, Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = side / 24.0;
    // The sheet coming out of the top.
    painter.setPen(QPen(Qt::black, s));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7 * s, 2 * s, 10 * s, 9 * s));
    painter.drawLine(QPointF(9 * s, 5 * s), QPointF(15 * s, 5 * s));
    painter.drawLine(QPointF(9 * s, 7.5 * s), QPointF(15 * s, 7.5 * s));
    // The body and the paper tray.
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawRoundedRect(QRectF(3 * s, 10 * s, 18 * s, 8 * s), 1.5 * s, 1.5 * s);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6 * s, 15 * s, 12 * s, 6 * s));
    painter.setBrush(QColor(0, 0xC0, 0));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(18.5 * s, 12.5 * s), 1 * s, 1 * s);
    return picture;
}

QPixmap SearchButtonPicture(int side)
{
    QPixmap picture = Blank(side, Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = side / 24.0;
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15 * s, 15 * s), QPointF(21 * s, 21 * s));
    painter.setPen(QPen(Qt::black, 2 * s));
    painter.setBrush(QColor(0xC0, 0xE0, 0xFF));
    painter.drawEllipse(QPointF(10 * s, 10 * s), 6.5 * s, 6.5 * s);
    return picture;
}

QPixmap PronominalButtonPicture(int side)
{
    QPixmap picture = Blank(side, Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QString text = QStringLiteral("se");
    QFont font = FittingFont(text, side - 2, side);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0x80));
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, text);
    return picture;
}

} // namespace conjugator
