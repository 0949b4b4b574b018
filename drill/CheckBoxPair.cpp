// The Yes/No check-box pair and its click rule.
#include "drill/CheckBoxPair.h"

#include <QMouseEvent>

namespace drill
{

HelpCheckBox::HelpCheckBox(QWidget* parent, const QString& name) : QCheckBox(parent)
{
    setObjectName(name);
}

void HelpCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (onMouseDown)
        onMouseDown(event->button());
    if (event->button() == Qt::LeftButton)
        QCheckBox::mousePressEvent(event);
    else
        event->accept();
}

CheckBoxPair::CheckBoxPair(QWidget* parent, const QString& name)
{
    for (int index : {Yes, No})
    {
        auto* box = new HelpCheckBox(parent, name + QStringLiteral("_%1").arg(index));
        box->onMouseDown = [this](Qt::MouseButton button) {
            if (onMouseDown)
                onMouseDown(button);
        };
        // The user's click has toggled the box already.
        QObject::connect(box, &QCheckBox::clicked, box, [this, index](bool) { Click(index); });
        boxes_[index] = box;
    }
}

void CheckBoxPair::SetValue(int index, bool checked)
{
    if (boxes_[index]->isChecked() == checked)
        return;
    boxes_[index]->setChecked(checked);
    Click(index);
}

void CheckBoxPair::SetEnabled(bool enabled)
{
    for (QCheckBox* box : boxes_)
        box->setEnabled(enabled);
}

void CheckBoxPair::Click(int index)
{
    if (settling_)
        return;
    settling_ = true;
    // The other box takes the opposite value, so exactly one of the two is checked.
    SetValue(1 - index, !boxes_[index]->isChecked());
    settling_ = false;
    if (onSettled)
        onSettled();
}

} // namespace drill
