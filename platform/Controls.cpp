// Controls with the old platform's event rules.
#include "platform/Controls.h"

#include "platform/Twips.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QWheelEvent>

namespace platform
{

// Places controls by twips and gives Qt widgets a fixed event order: a setter first changes the
// widget with its signals blocked or flagged, then updates its own state, and calls the handler
// itself last. User actions reach the same handlers through Qt signals or overridden events.
// PictureBox instead draws into an image that paintEvent copies to the screen, and lists its texts
// and lines beside it. Cls creates that image and starts the lists afresh, so each drawing method
// calls it first when no image exists.
void PlaceTwips(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(TwipRect(left, top, width, height));
}

RibbonButton::RibbonButton(QWidget* parent, const QString& name) : QToolButton(parent)
{
    setObjectName(name);
    setCheckable(true);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void RibbonButton::SetValue(bool down)
{
    // An unchanged value runs no handler. This also ends the exchange between partners, because a
    // button that is already up is not raised again.
    if (down == value_)
        return;
    // Stored before any handler runs, so that the partner's handler and this one both read the new
    // value.
    value_ = down;
    {
        const QSignalBlocker blocker(this);
        setChecked(down);
    }
    // The partner goes up first, so its handler gets false before this button's handler gets true.
    // At no time do the handlers see both buttons down.
    if (down && partner_ != nullptr && partner_->Value())
        partner_->SetValue(false);
    if (onClick)
        onClick(down);
}

QPixmap DisabledPicture(const QPixmap& picture)
{
    // Grey and faint, so that a button that is off cannot be taken for one that is on.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        // The cast to QRgb holds because the image was converted to 32-bit ARGB above.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            // Halving the grey and adding 128 keeps it in the upper half of the range: black (0)
            // becomes 128 and white (255) becomes 255. Opacity falls to two fifths, so a solid
            // pixel goes from 255 to 102 and a clear one stays clear.
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    QPixmap disabled = QPixmap::fromImage(image);
    // Without the same ratio, the disabled picture would have another logical size than the normal
    // one on a scaled display.
    disabled.setDevicePixelRatio(picture.devicePixelRatio());
    return disabled;
}

void RibbonButton::SetPicture(const QPixmap& picture)
{
    QIcon icon(picture);
    if (!picture.isNull())
        icon.addPixmap(DisabledPicture(picture), QIcon::Disabled);
    setIcon(icon);
    // The icon size is in logical pixels: a picture 64 pixels wide with ratio 2 gives an icon 32
    // wide.
    setIconSize(picture.isNull() ? QSize() : picture.deviceIndependentSize().toSize());
}

void RibbonButton::nextCheckState()
{
    // A user's click toggles, except that a grouped button that is down stays down.
    if (partner_ != nullptr && value_)
    {
        const QSignalBlocker blocker(this);
        setChecked(true);
        return;
    }
    // Going through SetValue gives a user's click the same partner handling and handler call as a
    // value set by code.
    SetValue(!value_);
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown(event->button());
    if (event->button() == Qt::LeftButton)
        QToolButton::mousePressEvent(event);
    else
        event->accept();
}

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    // The user's typing raises Change; picking an entry from the list raises Click.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { RaiseChange(); });
    connect(this, &QComboBox::activated, this, [this](int) {
        // Kept before the handler runs, so that a SetListIndex(-1) made inside it puts back the
        // text just picked.
        lastText_ = currentText();
        if (onClick)
            onClick();
    });
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void ComboBox::SetListIndex(int index)
{
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
        // Selecting no entry empties the edit field, so the last known text is written back. With
        // "avoir" showing, SetListIndex(-1) leaves "avoir" in the box but no entry selected.
        if (index < 0)
            setEditText(lastText_);
    }
    lastText_ = currentText();
    if (onClick)
        onClick();
}

void ComboBox::SetText(const QString& text)
{
    if (text == currentText())
        return;
    {
        const QSignalBlocker blocker(this);
        setEditText(text);
    }
    RaiseChange();
}

void ComboBox::ReplaceSelection(const QString& text)
{
    {
        const QSignalBlocker blocker(this);
        lineEdit()->insert(text);
    }
    RaiseChange();
}

void ComboBox::RaiseChange()
{
    // A text that is no list entry leaves no entry selected.
    const int match = findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Acts only when an entry is still selected and the text matches none. If entry 3 is selected
    // and a letter is added to its text, the index goes from 3 to -1.
    if (match != currentIndex() && match < 0)
    {
        const QSignalBlocker blocker(this);
        // Text and caret are saved first, because clearing the index empties the field and setting
        // the text moves the caret to its end. Without this, typing in the middle of a word would
        // throw the caret to the end.
        const QString text = currentText();
        const int cursor = lineEdit()->cursorPosition();
        setCurrentIndex(-1);
        setEditText(text);
        lineEdit()->setCursorPosition(cursor);
    }
    lastText_ = currentText();
    if (onChange)
        onChange();
}

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent), backColor_(palette().window().color())
{
    setObjectName(name);
}

void PictureBox::SetBackColor(const QColor& color)
{
    // A new colour also erases the drawing and resets the position, so it has to be set before
    // anything is drawn.
    backColor_ = color;
    Cls();
}

void PictureBox::Cls()
{
    // The drawing has the screen's own pixels, so text stays sharp on a scaled display; a very
    // large surface (a page zoomed far in) keeps one pixel a point to bound its memory.
    const QSize logical = size().expandedTo(QSize(1, 1));
    const qreal screenRatio = devicePixelRatioF();
    // At ratio 2, a surface of 3000 by 3000 would take 36 million pixels, over the limit of
    // 16,777,216, so it is drawn at ratio 1 with 9 million.
    const double pixels = double(logical.width()) * logical.height() * screenRatio * screenRatio;
    const qreal ratio = pixels > 16.0 * 1024 * 1024 ? 1.0 : screenRatio;
    image_ = QImage(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    image_.fill(backColor_);
    // The lists are emptied together with the image, so they describe only what was drawn since.
    drawn_.clear();
    drawnLines_.clear();
    currentX = 0;
    currentY = 0;
    update();
}

double PictureBox::TextWidth(const QString& text) const
{
    return PixelsToTwipsX(QFontMetrics(font()).horizontalAdvance(text));
}

double PictureBox::TextHeight(const QString& text) const
{
    // One line-height definition everywhere: the font's height, whatever the text.
    Q_UNUSED(text);
    return PixelsToTwipsY(QFontMetrics(font()).height());
}

void PictureBox::Print(const QString& text)
{
    if (image_.isNull())
        Cls();
    {
        QPainter painter(&image_);
        painter.setFont(font());
        painter.setPen(foreColor);
        // Fractions of a pixel are kept, so that evenly spaced lines stay evenly spaced on a
        // scaled display or a scaled page.
        const QFontMetricsF metrics(font());
        // drawText places the baseline, so the ascent is added to bring the top of the text to
        // currentY.
        painter.drawText(QPointF(currentX / TwipsPerPixelX(), currentY / TwipsPerPixelY() + metrics.ascent()),
                         text);
    }
    drawn_.push_back({text, currentX, currentY, font().bold(), foreColor});
    currentY += TextHeight(text);
    currentX = 0;
    update();
}

void PictureBox::PrintPieces(const QString& text, const std::vector<ColouredPiece>& pieces)
{
    if (image_.isNull())
        Cls();
    QList<QTextLayout::FormatRange> formats;
    for (const ColouredPiece& piece : pieces)
    {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(piece.start);
        range.length = static_cast<int>(piece.length);
        range.format.setForeground(piece.color);
        formats.append(range);
    }
    QTextLayout layout(text, font(), &image_);
    layout.setFormats(formats);
    layout.beginLayout();
    // The line gets no width, so it takes the whole text and never wraps.
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QPointF at(currentX / TwipsPerPixelX(), currentY / TwipsPerPixelY());
    {
        QPainter painter(&image_);
        painter.setPen(foreColor);
        // The line's top is the text's top, as Print puts it.
        if (line.isValid())
            layout.draw(&painter, at);
    }
    for (const ColouredPiece& piece : pieces)
    {
        // cursorToX gives the piece's start in pixels from the line's start, so it is turned into
        // twips and added to currentX. For "aimons" in pieces (0, 3) and (3, 3), the second is
        // recorded where "aim" ends.
        const double x = line.isValid() ? line.cursorToX(static_cast<int>(piece.start)) : 0;
        drawn_.push_back({QString(text.constData() + piece.start, piece.length),
                          currentX + x * TwipsPerPixelX(), currentY, font().bold(), piece.color});
    }
    currentY += TextHeight(text);
    currentX = 0;
    update();
}

void PictureBox::Line(double x1, double y1, double x2, double y2)
{
    Paint([&](QPainter& painter) {
        painter.setPen(foreColor);
        painter.drawLine(QPointF(x1 / TwipsPerPixelX(), y1 / TwipsPerPixelY()),
                         QPointF(x2 / TwipsPerPixelX(), y2 / TwipsPerPixelY()));
    });
    // Recorded after Paint, because Paint may have to call Cls, which would empty the list again.
    drawnLines_.push_back({x1, y1, x2, y2, foreColor});
}

void PictureBox::Paint(const std::function<void(QPainter&)>& paint)
{
    if (image_.isNull())
        Cls();
    {
        QPainter painter(&image_);
        paint(painter);
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColor_);
    if (!image_.isNull())
        painter.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keep the drawing when the surface grows.
    const QSize drawn = image_.deviceIndependentSize().toSize();
    // Shrinking the widget leaves the image alone, so the hidden part reappears when it grows
    // back. Each side grows separately: a drawing of 400 by 300 in a widget of 500 by 200 becomes
    // 500 by 300.
    if (image_.isNull() || (drawn.width() >= width() && drawn.height() >= height()))
        return;
    // The old ratio is kept, so the existing drawing is copied without rescaling.
    const qreal ratio = image_.devicePixelRatio();
    QImage larger(drawn.expandedTo(size()) * ratio, QImage::Format_ARGB32_Premultiplied);
    larger.setDevicePixelRatio(ratio);
    larger.fill(backColor_);
    QPainter(&larger).drawImage(0, 0, image_);
    image_ = larger;
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name)
    : QScrollBar(orientation, parent)
{
    setObjectName(name);
    // Changes made through SetValue are left to SetValue. Of the rest, those made while the thumb
    // is held raise Scroll and the others raise Change.
    connect(this, &QScrollBar::valueChanged, this, [this](int) {
        if (settingByCode_)
            return;
        if (isSliderDown())
        {
            if (onScroll)
                onScroll();
        }
        else if (onChange)
            onChange();
    });
    // The drag itself raised only Scroll, so the release raises the Change that closes it, even if
    // the thumb is back where it started.
    connect(this, &QScrollBar::sliderReleased, this, [this]() {
        if (onChange)
            onChange();
    });
}

void ScrollBar::SetValue(int value)
{
    const int old = this->value();
    settingByCode_ = true;
    setValue(value);
    settingByCode_ = false;
    // Compared after setting, because setValue limits the value to the range. In a range of 0 to
    // 10 with the bar at 10, SetValue(15) changes nothing and raises nothing.
    if (this->value() != old && onChange)
        onChange();
}

TabStrip::TabStrip(QWidget* parent, const QString& name) : QTabBar(parent)
{
    setObjectName(name);
    connect(this, &QTabBar::currentChanged, this, [this](int) {
        if (!selectingByCode_ && onClick)
            onClick();
    });
}

void TabStrip::SelectTab(int index)
{
    // The flag silences the signal, so the handler runs once from here, even when the tab was
    // already the current one and Qt would send no signal.
    selectingByCode_ = true;
    setCurrentIndex(index);
    selectingByCode_ = false;
    if (onClick)
        onClick();
}

} // namespace platform
