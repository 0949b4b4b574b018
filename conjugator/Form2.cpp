// The splash window and the conjugator's start-up, with the splash pictures it draws itself.
#include "conjugator/Form2.h"

#include "common/FormPlacement.h"
#include "common/HelpCalls.h"
#include "common/ResourceStrings.h"
#include "common/SplashFrame.h"
#include "common/WindowPlacement.h"
#include "conjugation/EngineState.h"
#include "conjugator/MainFrm.h"
#include "conjugator/Preferences.h"
#include "conjugator/StartupState.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/EventLoop.h"
#include "platform/Label.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace conjugator
{

std::u16string WindowsVersion;

namespace
{

// The splash's size in twips, and the etched frame's outer rectangle.
constexpr double SplashWidth = 4380;
constexpr double SplashHeight = 2796;
constexpr double FrameLeft = 240;
constexpr double FrameTop = 240;
constexpr double FrameRight = 4155;
constexpr double FrameBottom = 2595;

const QColor SplashBackColor(0xC0, 0xC0, 0xC0);

// The splash scene's pale background gradient.
QImage DrawSplashBackground()
{
    QImage image(SplashPictureWidth, SplashPictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, SplashPictureWidth * 0.3, SplashPictureHeight);
    sky.setColorAt(0.0, QColor(0xFB, 0xF8, 0xEE));
    sky.setColorAt(0.55, QColor(0xE4, 0xE8, 0xF0));
    sky.setColorAt(1.0, QColor(0xB8, 0xC6, 0xDE));
    painter.fillRect(image.rect(), sky);
    return image;
}

// The gradient reduced to the sixteen colours with an ordered dither, so that it still reads as
// a gradient on a 16-colour display. Every pixel of the result is one of the sixteen.
QImage DitherToSixteenColors(const QImage& source)
{
    static constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr double Spread = 64;

    QImage dithered(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
    {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* out = reinterpret_cast<QRgb*>(dithered.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
        {
            const double offset = ((Bayer[y % 4][x % 4] + 0.5) / 16.0 - 0.5) * Spread;
            QRgb best = common::SixteenColors().front();
            double bestDistance = std::numeric_limits<double>::max();
            for (const QRgb candidate : common::SixteenColors())
            {
                const double dr = qRed(in[x]) + offset - qRed(candidate);
                const double dg = qGreen(in[x]) + offset - qGreen(candidate);
                const double db = qBlue(in[x]) + offset - qBlue(candidate);
                const double distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance)
                {
                    bestDistance = distance;
                    best = candidate;
                }
            }
            out[x] = best;
        }
    }
    return dithered;
}

// On the background: a tricolour rule under the title (which the splash's own label draws) and
// a few conjugated forms below it. Image1 is larger than the splash, so only about the upper
// left 325 × 193 pixels show; the scene is centred on that part. In sixteen colours the
// drawing uses palette colours only and no smoothing, so it stays crisp.
void DrawSplashForeground(QImage& image, bool sixteenColors)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, !sixteenColors);
    painter.setRenderHint(QPainter::TextAntialiasing, !sixteenColors);

    constexpr int VisibleCentre = 162;
    constexpr int RuleTop = 96;
    constexpr int StripeWidth = 26;
    const QColor stripes[] = {
        sixteenColors ? QColor(0x00, 0x00, 0x80) : QColor(0x00, 0x35, 0x9A),
        QColor(0xFF, 0xFF, 0xFF),
        sixteenColors ? QColor(0xFF, 0x00, 0x00) : QColor(0xD8, 0x2B, 0x2B),
    };
    for (int i = 0; i < 3; ++i)
        painter.fillRect(VisibleCentre - 3 * StripeWidth / 2 + i * StripeWidth, RuleTop, StripeWidth, 3,
                         stripes[i]);

    QFont forms(platform::InstalledFamily(QStringLiteral("Times New Roman")));
    forms.setItalic(true);
    forms.setPixelSize(13);
    forms.setStyleStrategy(sixteenColors ? QFont::NoAntialias : QFont::PreferAntialias);
    painter.setFont(forms);
    painter.setPen(sixteenColors ? QColor(0x00, 0x00, 0x80) : QColor(0x3C, 0x50, 0x82));
    const QString lines[] = {
        QStringLiteral("je parle · tu parles · il parle"),
        QStringLiteral("nous finissons · vous finissez"),
        QStringLiteral("ils sont venus · qu'elle eût vu"),
    };
    int y = 108;
    for (const QString& line : lines)
    {
        painter.drawText(QRect(0, y, 2 * VisibleCentre, 17), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += 17;
    }
}

// The digits at the start of the text, without leading zeros; "" when it starts with none.
std::string_view TakeNumber(std::string_view& text)
{
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    std::string_view digits = text.substr(0, end);
    text.remove_prefix(end);
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

double ScreenWidthTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? platform::PixelsToTwipsX(screen->geometry().width()) : 0;
}

double ScreenHeightTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? platform::PixelsToTwipsY(screen->geometry().height()) : 0;
}

} // namespace

std::u16string VersionTextFromRelease(std::string_view release)
{
    std::string_view major = TakeNumber(release);
    std::string_view minor;
    if (!major.empty() && !release.empty() && release.front() == '.')
    {
        release.remove_prefix(1);
        minor = TakeNumber(release);
    }
    if (major.empty())
        major = "0";
    if (minor.empty())
        minor = "0";
    std::u16string text(1, u' ');
    text.append(major.begin(), major.end());
    text.push_back(u'.');
    text.append(minor.begin(), minor.end());
    return text;
}

void ReadWindowsVersion()
{
    WindowsVersion = VersionTextFromRelease(QSysInfo::kernelVersion().toStdString());
}

std::uint64_t ScreenColorsForDepth(int bitsPerPixel, int planes)
{
    constexpr std::uint64_t Most = std::numeric_limits<std::uint64_t>::max();
    if (bitsPerPixel < 0 || planes < 1)
        return 1;
    if (bitsPerPixel >= 64)
        return Most;
    const std::uint64_t perPlane = std::uint64_t{1} << bitsPerPixel;
    const auto planeCount = static_cast<std::uint64_t>(planes);
    return perPlane > Most / planeCount ? Most : perPlane * planeCount;
}

QImage SplashPicture(std::uint64_t screenColors)
{
    const bool sixteenColors = screenColors <= 256;
    QImage picture = DrawSplashBackground();
    if (sixteenColors)
        picture = DitherToSixteenColors(picture);
    DrawSplashForeground(picture, sixteenColors);
    if (!sixteenColors)
        return picture.convertToFormat(QImage::Format_RGB888);
    // Every pixel is a palette colour by now, so the nearest-colour mapping is exact.
    return picture.convertToFormat(QImage::Format_Indexed8, common::SixteenColors(), Qt::ThresholdDither);
}

Form2::Form2(std::filesystem::path programFolder, std::chrono::milliseconds hold)
    : programFolder_(std::move(programFolder)), hold_(hold), Timer1(this)
{
    setObjectName(QStringLiteral("Form2"));
    // A borderless splash with no task-bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(platform::TwipsToPixelsX(SplashWidth), platform::TwipsToPixelsY(SplashHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SplashBackColor);
    setPalette(colours);
    setCursor(Qt::WaitCursor);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    platform::PlaceTwips(Image1, 0, 0, 5055, 3375);

    common::BuildEtchedFrame(*this, {FrameLeft, FrameTop, FrameRight, FrameBottom}, Picture);

    QFont titleFont = platform::OldFont(QStringLiteral("Times New Roman"), 24);
    titleFont.setItalic(true);
    Label1 = new platform::Label(this, QStringLiteral("Label1"));
    Label1->setFont(titleFont);
    Label1->move(0, platform::TwipsToPixelsY(615));

    Label6 = new platform::Label(this, QStringLiteral("Label6"));
    Label6->move(platform::TwipsToPixelsX(288), platform::TwipsToPixelsY(288));

    Timer1.SetInterval(1);
    Timer1.onTimer = [this] { RunStartup(); };
}

void Form2::OnLoad()
{
    PrepareSplash();
    // The timer runs while the splash is loaded; its first tick starts the start-up.
    Timer1.SetEnabled(true);
}

void Form2::OnUnload()
{
    // A splash unloaded before its first tick never starts the program.
    Timer1.SetEnabled(false);
}

void Form2::PrepareSplash()
{
    common::LoadResourceStrings(common::Program::Vorlane);

    const QScreen* display = screen();
    ScreenColors = ScreenColorsForDepth(display != nullptr ? display->depth() : 0);

    Label1->setText(platform::ToQString(common::AppTitle));
    Label1->adjustSize();

    Image1->setPixmap(QPixmap::fromImage(SplashPicture(ScreenColors)));

    ReadWindowsVersion();

    Label6->setText(QStringLiteral("Loading... "));
    Label6->adjustSize();

    StartingUp = true;

    common::SetHelpFile(programFolder_ / std::filesystem::path(common::HelpFileName));

    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    Label1->move((width() - Label1->width()) / 2, Label1->y());

    LoadPreferences(PreferencesFolder(programFolder_), common::AppTitle, ScreenWidthTwips(),
                    ScreenHeightTwips());
    const common::FormRect splash{LeftTwips(), TopTwips(), WidthTwips(), HeightTwips()};
    const common::FormRect centred = common::CenterForm(splash, MainWindowRect());
    MoveTwips(centred.Left, centred.Top);

    common::KeepFormOnScreen(*this);
}

void Form2::RunStartup()
{
    // The start-up runs once: the timer only has to start it.
    Timer1.SetEnabled(false);

    const auto t0 = std::chrono::steady_clock::now();

    MainFrm& main = MainWindow();
    // The main window writes the preferences where the splash read them.
    main.SetProgramFolder(programFolder_);
    main.Load();

    lexicon::LoadVerbLexicon();

    main.LoadCombo();

    const int listed = main.Combo1().count();
    conjugation::CurrentVerb = LastVerb >= 1 && LastVerb <= listed ? LastVerb : std::int16_t{1};

    // Runs MatchTypedVerb, which selects the entry and so draws the verb.
    main.Combo1().SetText(platform::ToQString(lexicon::Infinitives[conjugation::CurrentVerb]));

    main.loadtext();
    main.GetEnglish();

    platform::WaitOutHold(t0, hold_);
    // A logout during the hold: the main window is never shown; the shut-down closes it.
    if (platform::StopRequested())
    {
        StartingUp = false;
        Unload();
        return;
    }

    hide();

    main.Show();

    if (ScreenMode == 1)
        main.tabit();
    else
        main.fullit();

    platform::YieldToEventLoop();

    // The splash is hidden by now, so changing its flags does not show it again.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);

    StartingUp = false;

    Unload();
}

} // namespace conjugator
