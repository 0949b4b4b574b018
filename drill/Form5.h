// The "Correct" box Form5 that confirms a right typed answer; the drill waits until it is closed.
#pragma once

#include "platform/Form.h"

class QLabel;

namespace platform
{
class CommandButton;
}

namespace drill
{

class Form5 : public platform::Form
{
public:
    explicit Form5(const platform::Form& cardWindow);

protected:
    void OnLoad() override;

private:
    const platform::Form& cardWindow_;
    QLabel* Label1 = nullptr;
    platform::CommandButton* Command1 = nullptr;
};

} // namespace drill
