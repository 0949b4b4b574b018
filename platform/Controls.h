// Controls with the old platform's event rules: events raised when code sets a value are
// delivered synchronously and exactly once, by calling the handler, not by relying on
// whether a Qt signal fires.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace platform
{

// Places a child control at a twip rectangle of its parent.
void PlaceTwips(QWidget* control, double left, double top, double width, double height);

// A ribbon-style toggle button with a picture. Setting its value by code runs its click
// handler before returning. Two buttons can form a group: one going down raises the other,
// and a user's click on the button that is down leaves it down.
// The picture a button shows while it is disabled.
QPixmap DisabledPicture(const QPixmap& picture);

class RibbonButton : public QToolButton
{
public:
    RibbonButton(QWidget* parent, const QString& name);

    bool Value() const { return value_; }
    void SetValue(bool down);
    void SetPicture(const QPixmap& picture);
    void SetGroupPartner(RibbonButton* partner) { partner_ = partner; }

    std::function<void(bool)> onClick;                // with the new value
    std::function<void(Qt::MouseButton)> onMouseDown; // every mouse button

protected:
    void nextCheckState() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool value_ = false;
    RibbonButton* partner_ = nullptr;
};

// An editable drop-down combo box: no completion, Enter inserts nothing, so list position k
// stays entry k. Setting the list index always raises Click; setting the text raises Change
// only when it differs.
class ComboBox : public QComboBox
{
public:
    ComboBox(QWidget* parent, const QString& name);

    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // Replaces the selected text (or inserts at the caret), as typing would; raises Change.
    void ReplaceSelection(const QString& text);

    std::function<void()> onClick;
    std::function<void()> onChange;

protected:
    // The wheel over the closed box scrolls whatever lies under it, never the entry: a user
    // scrolling the window must not lose the selected text.
    void wheelEvent(QWheelEvent* event) override;

private:
    void RaiseChange();
    QString lastText_;
};

// A drawing surface that keeps its drawing. Lengths are in twips; Print puts the text's top
// at CurrentY, then moves to the next line by TextHeight and back to x = 0.
class PictureBox : public QWidget
{
public:
    PictureBox(QWidget* parent, const QString& name);

    void Cls();
    void Print(const QString& text);
    // Prints the text as one run whose pieces have colours of their own: each piece starts
    // where the text before it ends in the laid-out run, so no gap or overlap opens between
    // pieces at any scale. Pieces are (start, length, colour), in order, covering the text.
    struct ColouredPiece
    {
        qsizetype start, length;
        QColor color;
    };
    void PrintPieces(const QString& text, const std::vector<ColouredPiece>& pieces);
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("T")) const;

    double currentX = 0;
    double currentY = 0;
    QColor foreColor = Qt::black;

    // A line in the fore colour between two twip points.
    void Line(double x1, double y1, double x2, double y2);
    // Paints on the picture's drawing in pixels: boxes, circles, images.
    void Paint(const std::function<void(QPainter&)>& paint);

    void SetBackColor(const QColor& color);
    // Everything drawn since the last Cls, for tests: the texts in drawing order with their
    // twip positions.
    struct DrawnText
    {
        QString text;
        double x, y;
        bool bold;
        QColor color;
    };
    const std::vector<DrawnText>& Drawn() const { return drawn_; }
    struct DrawnLine
    {
        double x1, y1, x2, y2;
        QColor color;
    };
    const std::vector<DrawnLine>& DrawnLines() const { return drawnLines_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
    QColor backColor_;
    std::vector<DrawnText> drawn_;
    std::vector<DrawnLine> drawnLines_;
};

// A scroll bar that keeps Change (value set, arrow or page click, thumb released) apart from
// Scroll (thumb dragged).
class ScrollBar : public QScrollBar
{
public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent, const QString& name);

    void SetValue(int value); // raises Change when the value differs
    std::function<void()> onChange;
    std::function<void()> onScroll;

private:
    bool settingByCode_ = false;
};

// A tab strip; selecting a tab by code or by the user raises Click.
class TabStrip : public QTabBar
{
public:
    TabStrip(QWidget* parent, const QString& name);
    void SelectTab(int index); // 0-based; raises Click
    std::function<void()> onClick;

private:
    bool selectingByCode_ = false;
};

} // namespace platform
