// A "Yes"/"No" pair of check boxes of the drill's option dialogs: exactly one box is checked,
// and a click on either box turns the pair over. Setting a box from code raises the same
// click as the user's, synchronously.
#pragma once

#include <QCheckBox>

#include <array>
#include <functional>

namespace drill
{

// A check box that reports every mouse press and lets only the left button toggle it, so that
// a right press can open help without changing the box.
class HelpCheckBox : public QCheckBox
{
public:
    HelpCheckBox(QWidget* parent, const QString& name);

    std::function<void(Qt::MouseButton)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class CheckBoxPair
{
public:
    static constexpr int Yes = 0;
    static constexpr int No = 1;

    // The boxes are named name_0 ("Yes") and name_1 ("No").
    CheckBoxPair(QWidget* parent, const QString& name);

    QCheckBox& Box(int index) { return *boxes_[index]; }
    bool IsChecked(int index) const { return boxes_[index]->isChecked(); }
    // Sets a box's value from code; when the value changes, the pair's click runs at once.
    void SetValue(int index, bool checked);
    void SetEnabled(bool enabled);

    // The pair's own rule, run once the pair is settled after each click (the user's or
    // SetValue's).
    std::function<void()> onSettled;
    // Every mouse press on either box, with its button; a right press does not toggle the box.
    std::function<void(Qt::MouseButton)> onMouseDown;

private:
    void Click(int index);

    std::array<QCheckBox*, 2> boxes_{};
    bool settling_ = false; // stops the clicks that settling the pair raises itself
};

} // namespace drill
