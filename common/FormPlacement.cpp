// Dialog placement on real windows and the frame metrics of this platform.
#include "common/FormPlacement.h"

#include "platform/Form.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <optional>

namespace common
{

namespace
{

FormRect RectOf(const platform::Form& form)
{
    return FormRect{form.LeftTwips(), form.TopTwips(), form.WidthTwips(), form.HeightTwips()};
}

// The widths in pixels of the frame the window manager puts around a window.
struct FrameEdges
{
    int left = 0, top = 0, right = 0, bottom = 0;
};

FrameEdges FrameEdgesOf(const platform::Form& form)
{
    if (form.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect frame = form.frameGeometry();
    const QRect inside = form.geometry();
    // A window on the screen has the frame the window system gives it, none on some systems.
    if (frame != inside || form.isVisible())
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                frame.bottom() - inside.bottom()};
    // Not shown yet, so the window manager has not said: the style's caption and border stand in.
    const QStyle* style = form.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &form);
    const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &form);
    return {border, caption + border, border, border};
}

void MoveTo(platform::Form& form, const FormRect& place)
{
    form.MoveTwips(place.Left, place.Top);
}

// The part of the screen the form's own rectangle may take so that its frame stays on the
// screen too: the screen less the frame's edges.
FormRect RoomInside(const FormRect& screen, const FrameEdges& frame)
{
    return FormRect{screen.Left + platform::PixelsToTwipsX(frame.left),
                    screen.Top + platform::PixelsToTwipsY(frame.top),
                    screen.Width - platform::PixelsToTwipsX(frame.left + frame.right),
                    screen.Height - platform::PixelsToTwipsY(frame.top + frame.bottom)};
}

} // namespace

FormRect FramedRectOf(const platform::Form& form)
{
    const FrameEdges frame = FrameEdgesOf(form);
    const FormRect inside = RectOf(form);
    return FormRect{inside.Left - platform::PixelsToTwipsX(frame.left),
                    inside.Top - platform::PixelsToTwipsY(frame.top),
                    inside.Width + platform::PixelsToTwipsX(frame.left + frame.right),
                    inside.Height + platform::PixelsToTwipsY(frame.top + frame.bottom)};
}

// The screen under the form's centre, else the one Qt has given it, else the primary screen.
std::optional<FormRect> ScreenAreaOf(const platform::Form& form)
{
    const QScreen* screen = QGuiApplication::screenAt(form.geometry().center());
    if (screen == nullptr)
        screen = form.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    const QRect area = screen->availableGeometry();
    return FormRect{platform::PixelsToTwipsX(area.x()), platform::PixelsToTwipsY(area.y()),
                    platform::PixelsToTwipsX(area.width()), platform::PixelsToTwipsY(area.height())};
}

void CenterForm(platform::Form& form, const platform::Form& owner)
{
    MoveTo(form, CenterForm(RectOf(form), RectOf(owner)));
}

void KeepFormOnScreen(platform::Form& form)
{
    // Without any screen there is nothing to keep the form on.
    if (const std::optional<FormRect> screen = ScreenAreaOf(form))
        MoveTo(form, KeepFormOnScreen(RectOf(form), RoomInside(*screen, FrameEdgesOf(form))));
}

void FitFormOnScreen(platform::Form& form)
{
    const std::optional<FormRect> screen = ScreenAreaOf(form);
    if (!screen)
        return;
    // The frame is outside the form's rectangle, so the form gets the screen less the frame's
    // edges, lest a fitted window put its caption off the screen.
    const FormRect fitted = FitFormOnScreen(RectOf(form), RoomInside(*screen, FrameEdgesOf(form)));
    form.MoveTwips(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
}

void CenterAndKeepFormOnScreen(platform::Form& form, const platform::Form* owner)
{
    if (owner != nullptr && owner != &form)
    {
        CenterForm(form, *owner);
        KeepFormOnScreen(form);
        return;
    }
    if (const std::optional<FormRect> screen = ScreenAreaOf(form))
        MoveTo(form, CenterAndKeepFormOnScreen(RectOf(form), std::nullopt, *screen));
}

void ReadSystemMetrics()
{
    // Qt draws the caption, borders and frame outside a window's geometry, so only the menu bar
    // takes room from a layout: measure one with a menu in it, in the application's style.
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    SystemMetricPixels pixels;
    pixels.MenuHeight = bar.sizeHint().height();
    StoreSystemMetrics(pixels, platform::TwipsPerPixelX(), platform::TwipsPerPixelY());
}

} // namespace common
