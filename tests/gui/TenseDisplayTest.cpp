// The tense display in the real window: its drawing (blocks, headings, places), its layout and
// scroll bars, the caption and the display commands. The layout decisions alone are tested in
// tests/conjugator/TableLayoutTest.cpp; the time of a redraw is measured in
// bench/MainWindowBench.cpp.
#include "MainFrmTestSupport.h"

#include "platform/OldFonts.h"

#include <cmath>

using namespace mainfrmtest;
using conjugator::MainFrm;

namespace
{

// SetUp stores the address of the window that FreshMainWindow returns by reference, so the fixture
// borrows the window and has nothing to delete.
class TenseDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override { window = &FreshMainWindow(); }

    platform::PictureBox& Tab(int tab)
    {
        return Find<platform::PictureBox>(*window, QStringLiteral("TabContainerPic_%1").arg(tab));
    }
    platform::PictureBox& Full()
    {
        return Find<platform::PictureBox>(*window, QStringLiteral("FullContainer"));
    }
    platform::ScrollBar& Bar(const QString& name) { return Find<platform::ScrollBar>(*window, name); }
    // FindVerb gives the verb's number counted from 1, while the list of the box counts from 0,
    // hence the minus one. Choosing the row is what makes the window conjugate and redraw, so a
    // test reads forms, widths and drawings after this call.
    void Show(std::u16string_view infinitive) { window->Combo1().SetListIndex(FindVerb(infinitive) - 1); }

    // The entry drawn with this text; fails the test when there is none.
    static const platform::PictureBox::DrawnText& Entry(const platform::PictureBox& box,
                                                        std::u16string_view text)
    {
        // The first match wins, so this suits texts that stand once on a container, such as
        // headings.
        for (const auto& drawn : box.Drawn())
            if (platform::FromQString(drawn.text) == text)
                return drawn;
        // An ASSERT macro needs a function returning void, and here a reference must come back.
        // The exception ends the test body at once, and GoogleTest reports it as a failure with
        // the missing text.
        throw std::runtime_error("not drawn: " +
                                 QString::fromStdU16String(std::u16string(text)).toStdString());
    }

    // Half the height of a table line in twips. It measures MS Sans Serif at size 9, so it fits
    // drawings made in that font and size and no longer matches after a change of the table font.
    double HalfLine() const
    {
        return 0.5 * platform::PixelsToTwipsY(
                         QFontMetrics(platform::OldFont(QStringLiteral("MS Sans Serif"), 9)).height());
    }

    MainFrm* window = nullptr;
};

TEST_F(TenseDisplayTest, TabsDrawFourBlocksOfHeadingAndSixPersons)
{
    Show(u"parler");
    const double c = window->getformwidth();
    const double r = window->getformheight();
    const double half = HalfLine();

    const auto& indicatif = Tab(0);
    // Four blocks of one heading and six persons make 4 × 7 = 28 entries. The check is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(indicatif.Drawn().size(), 28u);
    const auto& first = indicatif.Drawn()[0];
    EXPECT_EQ(first.text, QStringLiteral("Présent de l'Indicatif"));
    EXPECT_DOUBLE_EQ(first.x, 45);
    EXPECT_DOUBLE_EQ(first.y, 45);
    EXPECT_TRUE(first.bold);
    EXPECT_EQ(first.color, QColor(0, 0, 255));
    const auto& je = indicatif.Drawn()[1];
    EXPECT_EQ(je.text, QStringLiteral("je parle"));
    EXPECT_FALSE(je.bold);
    EXPECT_EQ(je.color, QColor(Qt::black));
    // With a half line of 100 twips this is 45 + 200 + 100 = 345.
    EXPECT_DOUBLE_EQ(je.y, 45 + 2 * half + half) << "a line below the heading and half a line more";

    const auto& imparfait = Entry(indicatif, u"Imparfait de l'Indicatif");
    EXPECT_DOUBLE_EQ(imparfait.x, c + 45);
    EXPECT_DOUBLE_EQ(imparfait.y, 45);
    const auto& passeSimple = Entry(indicatif, u"Passé Simple");
    EXPECT_DOUBLE_EQ(passeSimple.x, 45);
    // On the tabs the lower row starts at r + half, not at 45 + r as on the full screen.
    EXPECT_DOUBLE_EQ(passeSimple.y, r + half);
    EXPECT_DOUBLE_EQ(Entry(indicatif, u"Futur").x, c + 45);
    EXPECT_EQ(indicatif.Drawn().back().text, QStringLiteral("ils parleront"));

    // The headings as they are spelled, on the tabs they belong to.
    EXPECT_TRUE(WasDrawn(Tab(1), u"Plus-que-parfait de l'Indicatif"));
    EXPECT_TRUE(WasDrawn(Tab(1), u"j'avais parlé"));
    for (std::u16string_view heading : {u"Présent du Subjonctif", u"Passé du Subjonctif",
                                        u"Imparfait du Subjonctif", u"Plus-que-parfait du Subjonctif"})
        EXPECT_TRUE(WasDrawn(Tab(2), heading))
            << QString::fromStdU16String(std::u16string(heading)).toStdString();
    EXPECT_TRUE(WasDrawn(Tab(2), u"que je parle"));
    EXPECT_TRUE(WasDrawn(Tab(3), u"Conditionnel Passé 2"));
    EXPECT_TRUE(WasDrawn(Tab(3), u"j'eusse parlé"));
}

// One block of the display: its heading and the six cells it shows, or the participle block.
struct BlockPlace
{
    const char16_t* heading;
    int column, row;
    char table; // 'S' SimpleForms, 'C' CompoundForms, 'P' the participle block
    // Index of the first of six consecutive cells in the table: 7 stands for cells 7 to 12. The
    // participle block reads fixed cells instead, so its 0 is not used.
    int first;
};

// Each tab's four blocks (column and row in its 2 × 2 grid) and the full screen's sixteen.
// clang-format off
const BlockPlace TabPlaces[4][4] = {
    {{u"Présent de l'Indicatif", 0, 0, 'S', 1}, {u"Imparfait de l'Indicatif", 1, 0, 'S', 7},
     {u"Passé Simple", 0, 1, 'S', 13}, {u"Futur", 1, 1, 'S', 19}},
    {{u"Passé Composé", 0, 0, 'C', 1}, {u"Plus-que-parfait de l'Indicatif", 1, 0, 'C', 7},
     {u"Passé Antérieur", 0, 1, 'C', 13}, {u"Futur Antérieur", 1, 1, 'C', 19}},
    {{u"Présent du Subjonctif", 0, 0, 'S', 25}, {u"Passé du Subjonctif", 1, 0, 'C', 25},
     {u"Imparfait du Subjonctif", 0, 1, 'S', 31}, {u"Plus-que-parfait du Subjonctif", 1, 1, 'C', 31}},
    {{u"Conditionnel", 0, 0, 'S', 37}, {u"Conditionnel Passé 1", 1, 0, 'C', 37},
     {u"Participe Présent", 0, 1, 'P', 0}, {u"Conditionnel Passé 2", 1, 1, 'C', 45}},
};
// The full screen pairs the tenses: a simple tense stands left of the compound one that starts at
// the same cell, as Futur (S 19) beside Futur Antérieur (C 19). The exception is the last pair,
// the participles beside Conditionnel Passé 2, which starts at cell 45.
const BlockPlace FullPlaces[16] = {
    {u"Présent de l'Indicatif", 0, 0, 'S', 1}, {u"Passé Composé", 1, 0, 'C', 1},
    {u"Présent du Subjonctif", 2, 0, 'S', 25}, {u"Passé du Subjonctif", 3, 0, 'C', 25},
    {u"Imparfait de l'Indicatif", 0, 1, 'S', 7}, {u"Plus-que-parfait de l'Indicatif", 1, 1, 'C', 7},
    {u"Imparfait du Subjonctif", 2, 1, 'S', 31}, {u"Plus-que-parfait du Subjonctif", 3, 1, 'C', 31},
    {u"Passé Simple", 0, 2, 'S', 13}, {u"Passé Antérieur", 1, 2, 'C', 13},
    {u"Conditionnel", 2, 2, 'S', 37}, {u"Conditionnel Passé 1", 3, 2, 'C', 37},
    {u"Futur", 0, 3, 'S', 19}, {u"Futur Antérieur", 1, 3, 'C', 19},
    {u"Participe Présent", 2, 3, 'P', 0}, {u"Conditionnel Passé 2", 3, 3, 'C', 45},
};
// clang-format on

// A text drawn at a place, for comparing what a container drew with what it should draw.
struct Placed
{
    std::u16string text;
    double x, y;
    bool heading;
};

// What one block draws with its heading's top left corner at (x, y): heading, half a line,
// then its lines one below the other.
void AddBlock(std::vector<Placed>& out, const BlockPlace& block, double x, double y, double half)
{
    const double line = 2 * half;
    out.push_back({block.heading, x, y, true});
    y += line + half;
    if (block.table == 'P')
    {
        // The forms come from the global tables of the current verb, so AddBlock must run after
        // Show. Cell 43 of the simple forms holds the participe présent, right after the
        // Conditionnel's cells 37 to 42.
        out.push_back({conjugation::SimpleForms[43], x, y, false});
        // One line plus a blank one. Counted in half lines from the top of the block, the heading
        // is at 0, the participe présent at 3, the second heading at 7 and its forms at 10.
        y += line + 2 * half;
        out.push_back({u"Participe Passé", x, y, true});
        // Two entries of the participle table share one drawn text, which reads "parlé, ée" for
        // parler. They are added without a test for emptiness, so this expectation fits verbs that
        // have a past participle.
        out.push_back({conjugation::ParticipleForms[1] + u", " + conjugation::ParticipleForms[3], x,
                       y + line + half, false});
        return;
    }
    // y moves down one line per person whatever the cell holds, so a blank cell keeps its line in
    // the expectation.
    for (int person = 0; person < 6; ++person, y += line)
    {
        const int cell = block.first + person;
        out.push_back({block.table == 'S' ? conjugation::SimpleForms[cell] : conjugation::CompoundForms[cell],
                       x, y, false});
    }
}

// The container drew exactly these texts at these places, headings in blue bold, the rest in
// black; the order of the blocks is free.
void ExpectDrawing(const platform::PictureBox& box, const std::vector<Placed>& expected)
{
    const auto& drawn = box.Drawn();
    // Equal sizes rule out surplus texts, which the search below would not notice. EXPECT lets
    // that search go on and name the missing ones.
    EXPECT_EQ(drawn.size(), expected.size());
    for (const Placed& want : expected)
    {
        // Text and place must both match, as the same text can stand in more than one block. A
        // hundredth of a twip absorbs rounding when the same place is summed in another order.
        const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const auto& d) {
            return platform::FromQString(d.text) == want.text && std::abs(d.x - want.x) < 0.01 &&
                   std::abs(d.y - want.y) < 0.01;
        });
        if (found == drawn.end())
        {
            ADD_FAILURE() << "\"" << QString::fromStdU16String(want.text).toStdString() << "\" not drawn at ("
                          << want.x << ", " << want.y << ")";
            // Skips the two checks below, which would read through the end iterator.
            continue;
        }
        EXPECT_EQ(found->bold, want.heading) << found->text.toStdString();
        EXPECT_EQ(found->color, want.heading ? QColor(0, 0, 255) : QColor(Qt::black))
            << found->text.toStdString();
    }
}

TEST_F(TenseDisplayTest, EveryTabDrawsItsFourBlocksFromTheirCellsInTheirPlaces)
{
    Show(u"parler");
    const double c = window->getformwidth();
    const double r = window->getformheight();
    const double half = HalfLine();
    for (int tab = 0; tab < 4; ++tab)
    {
        SCOPED_TRACE(testing::Message() << "tab " << tab);
        std::vector<Placed> expected;
        for (const BlockPlace& block : TabPlaces[tab])
            AddBlock(expected, block, 45 + block.column * c, block.row == 0 ? 45 : r + half, half);
        ExpectDrawing(Tab(tab), expected);
    }
}

TEST_F(TenseDisplayTest, FullScreenDrawsEveryBlockFromItsCellsInItsPlace)
{
    window->resize(1100, 760);
    Show(u"parler");
    Command(*window, "mnufullscreen").trigger();
    const double c = window->getformwidth();
    const double r = window->getformheight();
    const double half = HalfLine();
    std::vector<Placed> expected;
    for (const BlockPlace& block : FullPlaces)
        AddBlock(expected, block, 45 + block.column * c, 45 + block.row * r, half);
    ExpectDrawing(Full(), expected);
    // ScreenMode is a namespace variable that outlives this test, so the display goes back to the
    // tabs before the next one.
    Command(*window, "mnutabbedscreen").trigger();
}

TEST_F(TenseDisplayTest, ParticipleBlockShowsBothParticiplesOrOnlyTheHeadingOfAMissingOne)
{
    Show(u"parler");
    const double half = HalfLine();
    const double line = 2 * half;
    const auto& participles = Tab(3);
    const auto& present = Entry(participles, u"Participe Présent");
    EXPECT_DOUBLE_EQ(present.x, 45);
    EXPECT_DOUBLE_EQ(present.y, window->getformheight() + half);
    EXPECT_DOUBLE_EQ(Entry(participles, u"parlant").y, present.y + line + half);
    const auto& past = Entry(participles, u"Participe Passé");
    // Seven half lines below the first heading: two for the heading, one for the gap, two for the
    // participe présent and two left blank.
    EXPECT_DOUBLE_EQ(past.y, present.y + line + half + line + 2 * half);
    EXPECT_DOUBLE_EQ(Entry(participles, u"parlé, ée").y, past.y + line + half);

    Show(u"venir");
    EXPECT_TRUE(WasDrawn(Tab(3), u"venu, ue"));

    // bruire has no past participle: the heading stands alone after the participe présent.
    Show(u"bruire");
    std::vector<std::u16string> texts = DrawnTexts(Tab(3));
    const auto heading = std::find(texts.begin(), texts.end(), u"Participe Passé");
    ASSERT_NE(heading, texts.end());
    // Nothing was drawn between the two headings. This relies on the order of drawing, in which
    // the participle block comes right before Conditionnel Passé 2.
    EXPECT_EQ(std::next(heading), std::find(texts.begin(), texts.end(), u"Conditionnel Passé 2"));
}

TEST_F(TenseDisplayTest, MissingTenseShowsItsHeadingAndNExistePasOnTheThirdLine)
{
    Show(u"puer");
    const std::vector<std::u16string> texts = DrawnTexts(Tab(0));
    const auto heading = std::find(texts.begin(), texts.end(), u"Passé Simple");
    // The heading and its six lines need seven entries. A heading that was not found gives a
    // distance of 0, so the ASSERT also covers that case before heading + 7 is formed.
    ASSERT_GE(std::distance(heading, texts.end()), 7);
    EXPECT_EQ(std::vector<std::u16string>(heading + 1, heading + 7),
              (std::vector<std::u16string>{u"", u"", u"N'existe pas", u"", u"", u""}));
}

TEST_F(TenseDisplayTest, CaptionIsTheInfinitiveInCapitals)
{
    // The cases cover the choice of prefix: S' before a vowel, accented or not, and before the h
    // of habiller, SE before the h of hâter, S'EN for aller and falloir, and no prefix with mode
    // 0.
    struct
    {
        const char16_t* infinitive;
        int pronominal;
        const char* caption;
    } const cases[] = {
        {u"écouter", 0, "ÉCOUTER"},      {u"écouter", 1, "S'ÉCOUTER"},   {u"aller", 1, "S'EN ALLER"},
        {u"falloir", 1, "S'EN FALLOIR"}, {u"habiller", 1, "S'HABILLER"}, {u"ôter", 1, "S'ÔTER"},
        {u"hâter", 1, "SE HÂTER"},       {u"habiller", 0, "HABILLER"},
    };
    for (const auto& c : cases)
    {
        // The mode has to be set before Show, which builds the caption from it. écouter comes
        // twice in a row, so choosing the row that is already current must still bring the caption
        // up to date.
        conjugation::PronominalMode = c.pronominal;
        Show(c.infinitive);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
    }
}

TEST_F(TenseDisplayTest, WiderFormsWidenTheColumnsAndAShorterVerbNarrowsThemAgain)
{
    Show(u"parler");
    const int narrow = window->getformwidth();
    const int narrowContainer = Tab(0).width();

    conjugation::PronominalMode = 1;
    Show(u"institutionnaliser");
    // Guards the premise of the test: cell 34 is the nous form of the block that starts at cell
    // 31, a text long enough to need a wider column than parler does.
    ASSERT_EQ(conjugation::CompoundForms[34], u"que nous nous fussions institutionnalisés");
    const int wide = window->getformwidth();
    EXPECT_GT(wide, narrow);
    // A tab has two columns, so its container is twice the column width, turned from twips into
    // pixels.
    EXPECT_EQ(Tab(0).width(), platform::TwipsToPixelsX(2 * wide)) << "laid out again for the new width";
    EXPECT_DOUBLE_EQ(Entry(Tab(0), u"Imparfait de l'Indicatif").x, wide + 45);

    conjugation::PronominalMode = 0;
    Show(u"parler");
    // Exact equality with the first values shows that the width is computed anew for the verb and
    // not kept as a maximum.
    EXPECT_EQ(window->getformwidth(), narrow);
    EXPECT_EQ(Tab(0).width(), narrowContainer);
}

TEST_F(TenseDisplayTest, SmallTabGetsBarsThatStepByOneRowAndOneColumn)
{
    window->resize(300, 260);
    auto& vertical = Bar(QStringLiteral("TabVScroll_0"));
    auto& horizontal = Bar(QStringLiteral("TabHScroll_0"));
    EXPECT_TRUE(vertical.isVisible());
    EXPECT_TRUE(horizontal.isVisible());
    EXPECT_TRUE(Find<QWidget>(*window, QStringLiteral("FillerPic_0")).isVisible());
    EXPECT_EQ(vertical.pageStep(), conjugator::RoundToInt16(window->getformheight()));
    EXPECT_EQ(horizontal.pageStep(), window->getformwidth());

    // The bars move the drawing inside its holder. A new layout keeps their values, so start
    // from 0 whatever an earlier test left.
    vertical.SetValue(0);
    horizontal.SetValue(0);
    vertical.SetValue(500);
    // A scroll value is a distance in twips, and the drawing moves the opposite way: a value of
    // 500 puts the container at -500 twips, converted to pixels.
    EXPECT_EQ(Tab(0).y(), platform::TwipsToPixelsY(-500));
    horizontal.SetValue(300);
    EXPECT_EQ(Tab(0).x(), platform::TwipsToPixelsX(-300));

    // Large enough again: no bar.
    window->resize(1000, 700);
    EXPECT_FALSE(vertical.isVisible());
    EXPECT_FALSE(horizontal.isVisible());
}

TEST_F(TenseDisplayTest, FullScreenDrawsTheSixteenBlocksOnOneGrid)
{
    window->resize(1100, 760);
    Show(u"parler");
    Command(*window, "mnufullscreen").trigger();
    EXPECT_EQ(conjugator::ScreenMode, 2);
    EXPECT_TRUE(Command(*window, "mnufullscreen").isChecked());
    EXPECT_FALSE(Command(*window, "mnutabbedscreen").isChecked());
    EXPECT_TRUE(Full().isVisible());
    EXPECT_FALSE(Find<QWidget>(*window, QStringLiteral("TabStrip1")).isVisible());
    EXPECT_FALSE(Find<QWidget>(*window, QStringLiteral("TabHolderPic_0")).isVisible());

    const double c = window->getformwidth();
    const double r = window->getformheight();
    struct
    {
        const char16_t* heading;
        int column, row;
    } const places[] = {
        {u"Présent de l'Indicatif", 0, 0}, {u"Passé Composé", 1, 0},
        {u"Présent du Subjonctif", 2, 0},  {u"Imparfait de l'Indicatif", 0, 1},
        {u"Conditionnel", 2, 2},           {u"Futur Antérieur", 1, 3},
        {u"Participe Présent", 2, 3},      {u"Conditionnel Passé 2", 3, 3},
    };
    for (const auto& place : places)
    {
        const auto& drawn = Entry(Full(), place.heading);
        EXPECT_DOUBLE_EQ(drawn.x, 45 + place.column * c) << drawn.text.toStdString();
        EXPECT_DOUBLE_EQ(drawn.y, 45 + place.row * r) << drawn.text.toStdString();
    }
    // Fifteen blocks have a heading and six lines, and the participle block has two headings and
    // two texts: 105 + 4 = 109.
    EXPECT_EQ(Full().Drawn().size(), 15u * 7u + 4u);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PARLER"));

    // The grid fits: no bar, no corner square.
    EXPECT_FALSE(Bar(QStringLiteral("HScroll1")).isVisible());
    EXPECT_FALSE(Bar(QStringLiteral("VScroll2")).isVisible());
    EXPECT_FALSE(Find<QWidget>(*window, QStringLiteral("FullFiller")).isVisible());

    // Narrower than the grid, still as high: the horizontal bar alone, stepping by a column.
    window->resize(platform::TwipsToPixelsX(3 * c), 760);
    auto& horizontal = Bar(QStringLiteral("HScroll1"));
    EXPECT_TRUE(horizontal.isVisible());
    EXPECT_FALSE(Bar(QStringLiteral("VScroll2")).isVisible());
    EXPECT_EQ(horizontal.pageStep(), static_cast<int>(c));
    EXPECT_EQ(horizontal.singleStep(), 15);
    horizontal.SetValue(900);
    EXPECT_EQ(Full().x(), platform::TwipsToPixelsX(-900));

    // Smaller both ways: both bars and the corner square, the grid back at its first cell.
    window->resize(platform::TwipsToPixelsX(3 * c), 400);
    EXPECT_TRUE(Bar(QStringLiteral("VScroll2")).isVisible());
    EXPECT_TRUE(Find<QWidget>(*window, QStringLiteral("FullFiller")).isVisible());
    EXPECT_EQ(Bar(QStringLiteral("VScroll2")).pageStep(), conjugator::RoundToInt16(r));
    // The 900 set above is gone: here, unlike on the tabs, the new layout starts the bar at 0
    // again.
    EXPECT_EQ(horizontal.value(), 0);
    // 600 twips is the resting height of the container, so its scrolled position is 600 minus the
    // value of the bar: 450 leaves 150 twips.
    EXPECT_EQ(Full().pos(), QPoint(0, platform::TwipsToPixelsY(600)));
    Bar(QStringLiteral("VScroll2")).SetValue(450);
    EXPECT_EQ(Full().y(), platform::TwipsToPixelsY(600 - 450));

    // And back to the tabs.
    Command(*window, "mnutabbedscreen").trigger();
    EXPECT_EQ(conjugator::ScreenMode, 1);
    EXPECT_FALSE(Full().isVisible());
    EXPECT_TRUE(Find<QWidget>(*window, QStringLiteral("TabHolderPic_0")).isVisible());
    EXPECT_EQ(Find<platform::TabStrip>(*window, QStringLiteral("TabStrip1")).currentIndex(), 0);
}

TEST_F(TenseDisplayTest, ClickingATabBringsItsHolderToTheFront)
{
    auto& strip = Find<platform::TabStrip>(*window, QStringLiteral("TabStrip1"));
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.tabRect(2).center());
    EXPECT_EQ(strip.currentIndex(), 2);
    // The holder in front is the last of the four among its siblings.
    const QObjectList& siblings =
        Find<QWidget>(*window, QStringLiteral("TabHolderPic_2")).parentWidget()->children();
    // Qt stacks siblings in the order of the children list, and raising a widget moves it to the
    // end. The loop overwrites front at each holder, so the last one remains; the parent has at
    // least TabHolderPic_2, so front does not stay at -1.
    int front = -1;
    for (int i = 0; i < siblings.size(); ++i)
        if (siblings[i]->objectName().startsWith(QStringLiteral("TabHolderPic_")))
            front = i;
    EXPECT_EQ(siblings[front]->objectName(), QStringLiteral("TabHolderPic_2"));
}

TEST_F(TenseDisplayTest, LargerTableFontGivesLargerCellsAndALayoutBeforeTheDraw)
{
    Show(u"parler");
    const int width9 = window->getformwidth();
    const double pitch9 = window->getformheight();

    // The answer for the font dialog has to be waiting before the command runs, because the
    // command asks for a font while it is being triggered.
    platform::script::NextFontAnswer({true, u"MS Sans Serif", 12});
    Command(*window, "mnufonts").trigger();
    const int width12 = window->getformwidth();
    EXPECT_GT(width12, width9);
    EXPECT_GT(window->getformheight(), pitch9);
    EXPECT_EQ(Tab(0).width(), platform::TwipsToPixelsX(2 * width12));
    // The place of the text uses the new width, so the layout came before the draw. A draw made
    // first would have left Futur at width9 + 45.
    EXPECT_DOUBLE_EQ(Entry(Tab(0), u"Futur").x, width12 + 45);
}

} // namespace
