// The verb box as a user meets it: typing any listed infinitive selects it, the list follows
// the box, and the wheel over the closed box leaves the verb alone.
#include "MainFrmTestSupport.h"

#include <QWheelEvent>

using namespace mainfrmtest;

namespace
{

class VerbBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { window = &FreshMainWindow(); }
    platform::ComboBox& Combo() { return window->Combo1(); }
    conjugator::MainFrm* window = nullptr;
};

TEST_F(VerbBoxTest, TypingAVerbWithAnAccentInItsFirstLettersSelectsIt)
{
    for (const QString& infinitive : {QStringLiteral("décider"), QStringLiteral("écrire"),
                                     QStringLiteral("répondre"), QStringLiteral("bâtir")})
    {
        Combo().SetListIndex(0);
        EmptyVerbBox(*window);
        TypeIntoVerbBox(*window, infinitive);
        const int verb = FindVerb(platform::FromQString(infinitive));
        EXPECT_EQ(conjugation::CurrentVerb, verb) << infinitive.toStdString();
        EXPECT_EQ(Combo().ListIndex(), verb - 1) << infinitive.toStdString();
        EXPECT_EQ(window->windowTitle(), infinitive.toUpper());
    }
}

TEST_F(VerbBoxTest, SavedVerbOutsideThePrefixRowsIsHighlightedInTheList)
{
    // As the start-up sets the saved verb: the box text alone must bring the list along.
    const int ecrire = FindVerb(u"écrire");
    Combo().SetText(QStringLiteral("écrire"));
    EXPECT_EQ(conjugation::CurrentVerb, ecrire);
    EXPECT_EQ(Combo().ListIndex(), ecrire - 1);
    EXPECT_EQ(Combo().itemText(Combo().currentIndex()), QStringLiteral("écrire"));
}

TEST_F(VerbBoxTest, WheelOverTheClosedBoxKeepsTheVerb)
{
    const int chanter = FindVerb(u"chanter");
    window->OpenVerb(static_cast<std::int16_t>(chanter), 0);
    ASSERT_EQ(conjugation::CurrentVerb, chanter);
    for (int delta : {-120, 120, -360})
    {
        const QPointF at(Combo().width() / 2.0, Combo().height() / 2.0);
        QWheelEvent wheel(at, Combo().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Combo(), &wheel);
        EXPECT_EQ(Combo().ListIndex(), chanter - 1) << delta;
        EXPECT_EQ(Combo().Text(), QStringLiteral("chanter")) << delta;
        EXPECT_EQ(conjugation::CurrentVerb, chanter) << delta;
    }
}

} // namespace
