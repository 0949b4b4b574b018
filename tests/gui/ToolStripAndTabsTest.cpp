// What a user sees of the tool strip and the tab strip: disabled buttons look disabled, and a
// narrow window keeps its tabs in sight with usable scroll arrows.
#include "MainFrmTestSupport.h"

#include <QIcon>
#include <QTabBar>
#include <QToolButton>

using namespace mainfrmtest;

namespace
{

// The mean opacity of a picture and whether every visible pixel is grey.
struct PictureLook
{
    double opacity = 0;
    bool grey = true;
};

PictureLook Look(const QPixmap& picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    PictureLook look;
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QRgb pixel = image.pixel(x, y);
            alpha += qAlpha(pixel);
            if (qAlpha(pixel) > 0 && (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)))
                look.grey = false;
        }
    look.opacity = alpha / (255.0 * image.width() * image.height());
    return look;
}

TEST(ToolStripAndTabsTest, DisabledToolButtonsShowAFaintGreyPicture)
{
    conjugator::MainFrm& window = FreshMainWindow();
    for (const char* name : {"SSRibbon1", "SSRibbon2", "SSRibbon3"})
    {
        const auto& button = Find<platform::RibbonButton>(window, QString::fromLatin1(name));
        const QPixmap normal = button.icon().pixmap(button.iconSize(), QIcon::Normal);
        const QPixmap disabled = button.icon().pixmap(button.iconSize(), QIcon::Disabled);
        const PictureLook on = Look(normal);
        const PictureLook off = Look(disabled);
        EXPECT_FALSE(on.grey) << name << ": the pictures have colour";
        EXPECT_TRUE(off.grey) << name;
        EXPECT_LT(off.opacity, on.opacity * 0.6) << name;
    }
}

TEST(ToolStripAndTabsTest, NarrowWindowKeepsTheTabsInSightWithTheArrowsInTheirRow)
{
    conjugator::MainFrm& window = FreshMainWindow(380, 500);
    QApplication::processEvents();
    const auto& strip = Find<QTabBar>(window, QStringLiteral("TabStrip1"));
    const int row = strip.tabRect(0).height();
    ASSERT_GT(strip.tabRect(3).right(), strip.width()) << "the four tabs must not fit, or there is nothing to test";
    EXPECT_EQ(strip.height(), row);
    EXPECT_EQ(strip.tabRect(0).left(), 0) << "the first tab stays at the start of the row";
    const auto arrows = strip.findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    for (const QToolButton* arrow : arrows)
    {
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_EQ(arrow->y(), 0);
        EXPECT_EQ(arrow->height(), row);
        EXPECT_LE(arrow->geometry().right(), strip.width());
    }
    // The page below the tabs still holds the tables.
    const auto& holder = Find<QWidget>(window, QStringLiteral("TabHolderPic_0"));
    EXPECT_GE(holder.y(), strip.geometry().bottom());
    EXPECT_GT(holder.height(), 200);
}

} // namespace
