// Dialog placement geometry and the stored window-frame metrics.
#include "common/WindowPlacement.h"

#include <algorithm>

namespace common
{

double MenuHeight = 0;
double BorderWidth = 0;
double BorderHeight = 0;
double CaptionHeight = 0;
double FrameHeight = 0;
double FrameWidth = 0;

FormRect CenterForm(const FormRect& form, const FormRect& owner)
{
    FormRect moved = form;
    moved.Left = owner.Left + owner.Width / 2 - form.Width / 2;
    moved.Top = owner.Top + owner.Height / 2 - form.Height / 2;
    return moved;
}

FormRect KeepFormOnScreen(const FormRect& form, const FormRect& screen)
{
    FormRect moved = form;
    if (moved.Top < screen.Top)
        moved.Top = screen.Top;
    if (moved.Left < screen.Left)
        moved.Left = screen.Left;
    // The far edges last, so that an oversized form keeps its bottom and right edge visible.
    if (moved.Top > screen.Top + screen.Height - moved.Height)
        moved.Top = screen.Top + screen.Height - moved.Height;
    if (moved.Left > screen.Left + screen.Width - moved.Width)
        moved.Left = screen.Left + screen.Width - moved.Width;
    return moved;
}

FormRect FitFormOnScreen(const FormRect& form, const FormRect& screen)
{
    FormRect fitted = form;
    fitted.Width = std::min(form.Width, screen.Width);
    fitted.Height = std::min(form.Height, screen.Height);
    return KeepFormOnScreen(fitted, screen);
}

FormRect CenterAndKeepFormOnScreen(const FormRect& form, const std::optional<FormRect>& owner,
                                   const FormRect& screen)
{
    return KeepFormOnScreen(CenterForm(form, owner.value_or(screen)), screen);
}

void StoreSystemMetrics(const SystemMetricPixels& pixels, double twipsPerPixelX, double twipsPerPixelY)
{
    BorderWidth = pixels.BorderWidth * twipsPerPixelX;
    BorderHeight = pixels.BorderHeight * twipsPerPixelY;
    CaptionHeight = pixels.CaptionHeight * twipsPerPixelY;
    FrameHeight = pixels.FrameHeight * twipsPerPixelY;
    FrameWidth = pixels.FrameWidth * twipsPerPixelX;
    MenuHeight = pixels.MenuHeight * twipsPerPixelY;
}

} // namespace common
