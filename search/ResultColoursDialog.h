// The result colours dialog: the two highlight colours as swatches and on a two-line
// example; OK redraws the results window, Cancel puts both colours back.
#pragma once

#include "platform/EventLoop.h"
#include "platform/Form.h"

#include <cstdint>

namespace platform
{
class CommandButton;
class Label;
class PictureBox;
} // namespace platform

namespace search
{

class Form7;

inline constexpr int ResultColoursHelpTopic = 800;

class Form8 : public platform::Form
{
public:
    explicit Form8(Form7& results);

    void LoadExample();
    void ChangeFindWhatColor();
    void ChangeAndColor();

protected:
    void OnLoad() override { PrepareColoursDialog(); }

private:
    void PrepareColoursDialog();
    void DrawSamples();

    Form7& results_;
    std::uint32_t keptFindWhat_ = 0;
    std::uint32_t keptAnd_ = 0;
    platform::Label* Label1 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::CommandButton* Command1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::PictureBox* Picture2 = nullptr;
    platform::CommandButton* Command2 = nullptr;
    platform::CommandButton* Command3 = nullptr;
    platform::CommandButton* Command4 = nullptr;
    platform::CommandButton* Command5 = nullptr;
    QWidget* Frame1 = nullptr;
    platform::PictureBox* Picture5 = nullptr;
    platform::PictureBox* Picture4 = nullptr;
    platform::PictureBox* Picture3 = nullptr;
    platform::Timer Timer1;
};

} // namespace search
