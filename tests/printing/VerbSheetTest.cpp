// The verb sheet as the drawing operations a printer receives: the title, the rule, 15 headings
// and 85 form lines at their places, fonts and colours, from the form tables as they stand.
#include "printing/VerbSheet.h"

#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "printing/PrintOutput.h"

#include "support/EngineTestSupport.h"
#include "RecordingTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace printingtest;
using conjugation::CompoundForms;
using conjugation::ParticipleForms;
using conjugation::SimpleForms;

namespace
{

constexpr double Pitch = 240.0 / 1440; // a 240-twip line
constexpr double Offset = 0.25;        // the stand-in printer's margins

std::u16string Marker(char16_t table, std::size_t cell)
{
    std::u16string text(1, table);
    for (char digit : std::to_string(cell))
        text += static_cast<char16_t>(digit);
    return text;
}

// Every cell holds its own name ("S1" .. "S43", "C1" .. "C50", "P1" .. "P4"), so a drawn text
// says which cell it came from; one cell is empty, as a missing form is.
void FillMarkedTables()
{
    for (std::size_t cell = 1; cell < SimpleForms.size(); ++cell)
        SimpleForms[cell] = Marker(u'S', cell);
    for (std::size_t cell = 1; cell < CompoundForms.size(); ++cell)
        CompoundForms[cell] = Marker(u'C', cell);
    for (std::size_t cell = 1; cell < ParticipleForms.size(); ++cell)
        ParticipleForms[cell] = Marker(u'P', cell);
    SimpleForms[14] = u"";
}

// The sheet on the stand-in Letter printer, as its texts.
std::vector<Drawn> PrintSheet(FakePrinter& printer)
{
    const ScopedPrinter use(&printer);
    printing::OutBeginDoc(nullptr, true, 12240, 15840);
    printing::DrawVerbSheet(8.5, Pitch);
    printing::OutEndDoc();
    return printer.Texts();
}

TEST(VerbSheetTest, EveryCellGoesToItsBlockLineAndColumn)
{
    enginetest::EnsureLexiconLoaded();
    const conjugation::ScopedEngineInputs inputs(enginetest::FindVerb(u"chanter"), 0, 0, 0);
    FillMarkedTables();
    FakePrinter printer;
    const std::vector<Drawn> texts = PrintSheet(printer);

    ASSERT_EQ(texts.size(), 101u) << "the title, 15 headings and 85 form lines";
    const Drawn& title = texts[0];
    EXPECT_EQ(title.text, u"CHANTER");
    EXPECT_EQ(title.font, u"Arial");
    EXPECT_DOUBLE_EQ(title.points, 18);
    EXPECT_DOUBLE_EQ(title.y, 0.6 - Offset);
    EXPECT_DOUBLE_EQ(title.x + Offset, 4.25 - 7 * 18.0 / 144 / 2) << "centred on the paper";
    EXPECT_FALSE(title.bold);
    EXPECT_EQ(title.color, 0u);

    // Expected: per block, its heading then its lines, left column then right.
    struct Expected
    {
        std::u16string text;
        double x, y;
        bool heading;
    };
    std::vector<Expected> expected;
    const double right = 0.48 * 8.5;
    for (int k = 1; k <= 8; ++k)
    {
        const printing::SheetBlock& block = printing::SheetBlocks[static_cast<std::size_t>(k)];
        const double top = 7.5 * (k - 1);
        expected.push_back({block.LeftHeading, 1, 1.05 + top * Pitch, true});
        for (int j = 1; j <= block.LeftLines; ++j)
            expected.push_back({SimpleForms[static_cast<std::size_t>(block.FirstSimpleCell + j - 1)], 1,
                                1.05 + (top + j) * Pitch, false});
        if (block.RightHeading == nullptr)
            continue;
        expected.push_back({block.RightHeading, right, 1.05 + top * Pitch, true});
        for (int j = 1; j <= 6; ++j)
            expected.push_back({CompoundForms[static_cast<std::size_t>(block.FirstCompoundCell + j - 1)],
                                right, 1.05 + (top + j) * Pitch, false});
    }
    ASSERT_EQ(expected.size(), 100u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const Drawn& drawn = texts[i + 1];
        const Expected& want = expected[i];
        SCOPED_TRACE("line " + std::to_string(i + 2));
        EXPECT_EQ(drawn.text, want.text);
        EXPECT_NEAR(drawn.x + Offset, want.x, 1e-12);
        EXPECT_NEAR(drawn.y + Offset, want.y, 1e-12);
        EXPECT_EQ(drawn.font, u"Arial");
        EXPECT_DOUBLE_EQ(drawn.points, 10);
        EXPECT_EQ(drawn.bold, want.heading);
        EXPECT_EQ(drawn.color, want.heading ? 0xFF0000u : 0u);
    }

    // The cells in order: S1-S6 beside C1-C6, ... the participe présent last, at 1.05 + 53.5 pitches.
    EXPECT_EQ(texts[2].text, u"S1");
    EXPECT_EQ(texts[9].text, u"C1");
    EXPECT_EQ(texts[16].text, u"S7");
    EXPECT_EQ(texts[31].text, u"");
    EXPECT_EQ(texts[100].text, u"S43");
    EXPECT_NEAR(texts[100].y + Offset, 1.05 + 53.5 / 6, 1e-12); // 9.97 inches
    EXPECT_NEAR(texts[8].x + Offset, 4.08, 1e-12);

    // Nothing of the compound cells 43 to 50 or the participle table.
    for (const Drawn& drawn : texts)
    {
        for (std::size_t cell = 43; cell <= 50; ++cell)
            EXPECT_NE(drawn.text, Marker(u'C', cell));
        for (std::size_t cell = 1; cell <= 4; ++cell)
            EXPECT_NE(drawn.text, Marker(u'P', cell));
    }

    // The rule, between the title and the first block, in black.
    ASSERT_EQ(printer.drawn[1].kind, Drawn::Line);
    EXPECT_DOUBLE_EQ(printer.drawn[1].x + Offset, 1);
    EXPECT_DOUBLE_EQ(printer.drawn[1].x2 + Offset, 7.5);
    EXPECT_DOUBLE_EQ(printer.drawn[1].y + Offset, 0.9);
    EXPECT_DOUBLE_EQ(printer.drawn[1].y2 + Offset, 0.9);
    EXPECT_EQ(printer.drawn.size(), 102u) << "one rule and no other shape";
}

TEST(VerbSheetTest, TheHeadingsAreTheSheetsOwnWrittenRight)
{
    const std::vector<std::u16string> headings = {
        u"Présent de l'Indicatif",
        u"Passé Composé",
        u"Imparfait de l'Indicatif",
        u"Plus-que-parfait de l'Indicatif",
        u"Passé Simple",
        u"Passé Antérieur",
        u"Futur Simple",
        u"Futur Antérieur",
        u"Présent du Subjonctif",
        u"Passé du Subjonctif",
        u"Imparfait du Subjonctif",
        u"Plus-que-parfait du Subjonctif",
        u"Conditionnel",
        u"Conditionnel Passé",
        u"Participe Présent",
    };
    enginetest::EnsureLexiconLoaded();
    const conjugation::ScopedEngineInputs inputs(1, 0, 0, 0);
    FakePrinter printer;
    std::vector<std::u16string> drawn;
    for (const Drawn& text : PrintSheet(printer))
        if (text.bold)
            drawn.push_back(text.text);
    EXPECT_EQ(drawn, headings);
}

TEST(VerbSheetTest, TheTitleIsTheInfinitiveInCapitalsAndPronominalWhenShownSo)
{
    struct Case
    {
        std::u16string infinitive;
        int pronominal;
        std::u16string title;
    } const cases[] = {
        {u"parler", 0, u"PARLER"},       {u"laver", 1, u"SE LAVER"}, {u"écrier", 1, u"S'ÉCRIER"},
        {u"aller", 1, u"S'EN ALLER"},    {u"gésir", 0, u"GÉSIR"},    {u"céder", 0, u"CÉDER"},
        {u"habiller", 1, u"S'HABILLER"}, {u"hâter", 1, u"SE HÂTER"}, {u"falloir", 1, u"S'EN FALLOIR"},
    };
    for (const Case& c : cases)
    {
        enginetest::Conjugate(c.infinitive, c.pronominal);
        FakePrinter printer;
        const std::vector<Drawn> texts = PrintSheet(printer);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, c.title) << enginetest::Utf8(c.infinitive);
        // The forms are those the display computed, in the use it shows.
        EXPECT_EQ(texts[2].text, SimpleForms[1]) << enginetest::Utf8(c.infinitive);
    }
    EXPECT_EQ(printing::Capitals(u"œuvrer ÿ à-ç"), u"ŒUVRER Ÿ À-Ç");
    conjugation::PronominalMode = 0;
}

TEST(VerbSheetTest, AMissingTensePrintsTheCellsAsTheEngineLeftThem)
{
    // "puer" has no passé simple: block 3's lines are empty but for "N'existe pas" in person 3.
    enginetest::Conjugate(u"puer");
    FakePrinter printer;
    const std::vector<Drawn> texts = PrintSheet(printer);
    ASSERT_EQ(texts.size(), 101u);
    EXPECT_EQ(texts[29].text, u"Passé Simple");
    const std::u16string expected[] = {u"", u"", u"N'existe pas", u"", u"", u""};
    for (int person = 1; person <= 6; ++person)
        EXPECT_EQ(texts[static_cast<std::size_t>(29 + person)].text, expected[person - 1]) << person;
}

} // namespace
