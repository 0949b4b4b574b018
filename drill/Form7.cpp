// The drill's splash window, its picture and the start-up it runs.
#include "drill/Form7.h"

#include "common/FormPlacement.h"
#include "common/ResourceStrings.h"
#include "common/SplashFrame.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/DialogBackground.h"
#include "drill/DrillFiles.h"
#include "drill/DrillOptions.h"
#include "drill/Form1.h"
#include "lexicon/VerbLexicon.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/EventLoop.h"
#include "platform/OldFonts.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QEventLoop>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace drill
{

namespace
{

constexpr double SplashWidth = 4392;
constexpr double SplashHeight = 2796;
constexpr double FrameLeft = 240;
constexpr double FrameTop = 240;
constexpr double FrameRight = 4170;
constexpr double FrameBottom = 2607;

constexpr int PictureWidth = 337;
constexpr int PictureHeight = 225;

// Two cards, front and back, on a pale ground, under the title that the splash's labels print.
void DrawSplashScene(QImage& image, bool sixteenColors)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, !sixteenColors);
    QLinearGradient ground(0, 0, PictureWidth * 0.3, PictureHeight);
    ground.setColorAt(0.0, QColor(0xFB, 0xF8, 0xEE));
    ground.setColorAt(1.0, QColor(0xC8, 0xD2, 0xE6));
    painter.fillRect(image.rect(), ground);

    const QColor edge = sixteenColors ? QColor(0x00, 0x00, 0x80) : QColor(0x3C, 0x50, 0x82);
    QFont cardFont(platform::InstalledFamily(QStringLiteral("Times New Roman")));
    cardFont.setItalic(true);
    cardFont.setPixelSize(12);
    cardFont.setStyleStrategy(sixteenColors ? QFont::NoAntialias : QFont::PreferAntialias);
    painter.setFont(cardFont);
    // Only about the upper left 293 × 186 pixels show inside the splash; the cards stand in the
    // middle of that part, under the title.
    const QRect front(40, 94, 96, 50);
    const QRect back(156, 94, 96, 50);
    for (const QRect& card : {front, back})
    {
        painter.setPen(QPen(edge, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(card);
    }
    painter.setPen(QColor(0x00, 0x00, 0xFF));
    painter.drawText(front, Qt::AlignCenter, QStringLiteral("finir"));
    painter.setPen(sixteenColors ? QColor(0x80, 0x00, 0x00) : QColor(0xB0, 0x20, 0x20));
    painter.drawText(back, Qt::AlignCenter, QStringLiteral("nous finissons"));
}

} // namespace

QImage DrillSplashPicture(std::uint64_t screenColors)
{
    const bool sixteenColors = screenColors <= 256;
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    DrawSplashScene(picture, sixteenColors);
    if (!sixteenColors)
        return picture.convertToFormat(QImage::Format_RGB888);
    return picture.convertToFormat(QImage::Format_Indexed8, common::SixteenColors(), Qt::OrderedDither);
}

Form7::Form7(std::filesystem::path programFolder, std::filesystem::path dataFolder,
             std::chrono::milliseconds hold)
    : programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)), hold_(hold), Timer1(this)
{
    setObjectName(QStringLiteral("Form7"));
    // A fixed box without caption, close box or task-bar entry.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setFixedSize(platform::TwipsToPixelsX(SplashWidth), platform::TwipsToPixelsY(SplashHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(colours);
    setCursor(Qt::WaitCursor);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    platform::PlaceTwips(Image1, 0, 0, 5055, 3375);

    common::BuildEtchedFrame(*this, {FrameLeft, FrameTop, FrameRight, FrameBottom}, Picture);

    QFont titleFont = platform::OldFont(QStringLiteral("Times New Roman"), 24);
    titleFont.setItalic(true);
    Label1 = new QLabel(QStringLiteral("Memorel "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(titleFont);
    Label1->adjustSize();
    Label1->move(0, platform::TwipsToPixelsY(456));

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(platform::OldFont(QStringLiteral("Times New Roman"), 9.6));
    Label6->move(0, platform::TwipsToPixelsY(960));

    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->move(platform::TwipsToPixelsX(288), platform::TwipsToPixelsY(324));

    Timer1.SetInterval(1);
    Timer1.onTimer = [this] { RunDrillStartup(); };
}

void Form7::OnLoad()
{
    PrepareDrillSplash();
    Timer1.SetEnabled(true);
}

void Form7::OnUnload()
{
    Timer1.SetEnabled(false);
}

void Form7::PrepareDrillSplash()
{
    const QScreen* display = screen();
    ScreenColors = ScreenColorsForDepth(display != nullptr ? display->depth() : 0);

    Label7->setText(QStringLiteral("Loading... "));
    Label7->adjustSize();

    common::LoadResourceStrings(common::Program::Memorel);

    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    Image1->setPixmap(QPixmap::fromImage(DrillSplashPicture(ScreenColors)));

    Label6->setText(QStringLiteral("for ") + platform::ToQString(common::AppTitle));
    Label6->adjustSize();

    Label1->move((width() - Label1->width()) / 2, Label1->y());
    Label6->move((width() - Label6->width()) / 2, Label6->y());

    common::CenterAndKeepFormOnScreen(*this, nullptr);
}

void Form7::RunDrillStartup()
{
    Timer1.SetEnabled(false);
    if (startupDone_)
        return;
    show();
    platform::YieldToEventLoop();

    Form1& cards = CardWindowForm();
    cards.SetProgramFolder(programFolder_);
    cards.SetSplash(this);
    cards.Load();

    const auto t0 = std::chrono::steady_clock::now();

    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();

    DataFolder = dataFolder_;
    ReadOptions();
    LoadCardSet();

    SeedRandomFromClock();

    // The first card is drawn on the hidden card window; a set with no card to ask says so now,
    // over the splash that stays on top.
    {
        const platform::ScopedMessageOwner overSplash(*this);
        ResetSession();
        UpdateStatusBar(0);
        ShowNextCard();
    }
    cards.ShowCardState();

    platform::WaitOutHold(t0, hold_);
    // A logout during the start-up: the card window is never shown; the shut-down that follows
    // saves and ends the program.
    if (platform::StopRequested())
    {
        hide();
        startupDone_ = true;
        return;
    }

    hide();
    CardWindow.MainButtonVisible = true;
    cards.ShowCardState();
    cards.Show();
    cards.FocusFirstCard();
    platform::YieldToEventLoop();

    setWindowFlag(Qt::WindowStaysOnTopHint, false);

    StartingUp = false;
    startupDone_ = true;
}

} // namespace drill
