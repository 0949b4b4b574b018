// Where dialogs go when they load: centred over their owner, then moved wholly onto the
// screen; and the window-frame metrics that the window layouts subtract. All values in twips.
#pragma once

#include <optional>

namespace common
{

// A window's outer rectangle, or the screen's, in twips.
struct FormRect
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    friend bool operator==(const FormRect&, const FormRect&) = default;
};

// The form moved so that its centre is the owner's centre; its size is kept.
FormRect CenterForm(const FormRect& form, const FormRect& owner);

// The form moved into the screen: first its top and left onto the screen's top and left edges,
// then its bottom and right edges. A form taller or wider than the screen therefore ends with
// its bottom or right edge on the screen's edge and its top or left off the screen.
FormRect KeepFormOnScreen(const FormRect& form, const FormRect& screen);

// A restored main window on the screen: no larger than the screen, then moved wholly onto it.
// A rectangle saved on a larger screen, or at a smaller scale, thus opens whole.
FormRect FitFormOnScreen(const FormRect& form, const FormRect& screen);

// The drill's placement: centred over the owner, or in the middle of the screen when the form
// is its own owner (no owner given), then kept on the screen.
FormRect CenterAndKeepFormOnScreen(const FormRect& form, const std::optional<FormRect>& owner,
                                   const FormRect& screen);

// Window-frame metrics in twips, set once by ReadSystemMetrics before the first layout.
extern double MenuHeight;
extern double BorderWidth;
extern double BorderHeight;
extern double CaptionHeight;
extern double FrameHeight;
extern double FrameWidth;

// The metrics in pixels as the platform reports them. Qt puts the caption, borders and frame
// outside the window's geometry, so the platform reports them as 0 and gives the real menu
// bar's height.
struct SystemMetricPixels
{
    int MenuHeight = 0;
    int BorderWidth = 0;
    int BorderHeight = 0;
    int CaptionHeight = 0;
    int FrameHeight = 0;
    int FrameWidth = 0;
};

// Sets the six metrics from pixels: widths by the horizontal twips per pixel, heights by the
// vertical. The platform's ReadSystemMetrics measures the pixels and calls this.
void StoreSystemMetrics(const SystemMetricPixels& pixels, double twipsPerPixelX, double twipsPerPixelY);

} // namespace common
