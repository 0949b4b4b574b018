// The verb sheet as the drawing operations a printer receives: the title, the rule, 15 headings
// and 85 form lines at their places, fonts and colours, from the form tables as they stand.
#include "printing/VerbSheet.h"

#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "printing/PrintOutput.h"

#include "RecordingTargets.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

using namespace printingtest;
using conjugation::CompoundForms;
using conjugation::ParticipleForms;
using conjugation::SimpleForms;

namespace
{

constexpr double Pitch = 240.0 / 1440; // a 240-twip line
// (8.5 - 8) / 2 across and (11 - 10.5) / 2 down. Recorded positions lack it, so the tests add it
// back to get places on the paper.
constexpr double Offset = 0.25;        // the stand-in printer's margins

// The table's letter followed by the cell's number, so Marker(u'S', 14) is "S14". The digits are
// ASCII and can be widened one by one.
std::u16string Marker(char16_t table, std::size_t cell)
{
    std::u16string text(1, table);
    for (char digit : std::to_string(cell))
        text += static_cast<char16_t>(digit);
    return text;
}

// The fifteen headings in the order they are drawn: each block's left column, then its right.
const std::vector<std::u16string> SheetHeadings = {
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

// Every cell holds its own name ("S1" .. "S43", "C1" .. "C50", "P1" .. "P4"), so a drawn text
// says which cell it came from; one cell is empty, as a missing form is.
void FillMarkedTables()
{
    // Cells are numbered from 1; cell 0 of each table is left alone.
    for (std::size_t cell = 1; cell < SimpleForms.size(); ++cell)
        SimpleForms[cell] = Marker(u'S', cell);
    for (std::size_t cell = 1; cell < CompoundForms.size(); ++cell)
        CompoundForms[cell] = Marker(u'C', cell);
    for (std::size_t cell = 1; cell < ParticipleForms.size(); ++cell)
        ParticipleForms[cell] = Marker(u'P', cell);
    // Emptied after the loop, which would otherwise mark it again. Cell 14 is the second line of
    // block 2, counting blocks from 0.
    SimpleForms[14] = u"";
}

// The sheet on the stand-in Letter printer, as its texts.
std::vector<Drawn> PrintSheet(FakePrinter& printer)
{
    // Current for the whole document and withdrawn before the caller's printer can go out of
    // scope.
    const ScopedPrinter use(&printer);
    printing::OutBeginDoc(nullptr, true, 12240, 15840);
    printing::DrawVerbSheet(8.5, Pitch);
    printing::OutEndDoc();
    // Ending the job does not clear the record. The rule is missing from the result but stays in
    // printer.drawn for a test that needs it.
    return printer.Texts();
}

// Marks every cell, prints, and rebuilds the expected sheet from the block arithmetic. Since the
// marks come out as they were put in, the sheet reads the tables as they stand and does not
// compute the forms anew. The verb supplies only the title.
TEST(VerbSheetTest, EveryCellGoesToItsBlockLineAndColumn)
{
    enginetest::EnsureLexiconLoaded();
    const conjugation::ScopedEngineInputs inputs(enginetest::FindVerb(u"chanter"), 0, 0, 0);
    FillMarkedTables();
    FakePrinter printer;
    const std::vector<Drawn> texts = PrintSheet(printer);

    // Seven blocks of two columns with six lines give 84 lines, and the participe présent is the
    // 85th. The count is asserted because the indexes below rely on it.
    ASSERT_EQ(texts.size(), 101u) << "the title, 15 headings and 85 form lines";
    const Drawn& title = texts[0];
    EXPECT_EQ(title.text, u"CHANTER");
    EXPECT_EQ(title.font, u"Arial");
    EXPECT_DOUBLE_EQ(title.points, 18);
    EXPECT_DOUBLE_EQ(title.y, 0.6 - Offset);
    // Seven letters at 18 points are 0.875 inch wide, so the title starts 0.4375 inch left of the
    // middle, at 3.8125.
    EXPECT_DOUBLE_EQ(title.x + Offset, 4.25 - 7 * 18.0 / 144 / 2) << "centred on the paper";
    EXPECT_FALSE(title.bold);
    EXPECT_EQ(title.color, 0u);

    // Expected: per block, its heading then its lines, left column then right. Block k (0 to 6)
    // prints simple cells 6k+1 to 6k+6 beside the same compound cells; block 7 the participe
    // présent alone.
    struct Expected
    {
        std::u16string text;
        double x, y;
        bool heading;
    };
    std::vector<Expected> expected;
    // The right column starts at 48 percent of the page width, 4.08 inches on Letter.
    const double right = 0.48 * 8.5;
    for (std::size_t column = 0; column < SheetHeadings.size(); ++column)
    {
        // Two headings to a block, even ones on the left: column 5 is the right side of block 2,
        // and column 14 the left side of block 7, which has no right side.
        const std::size_t block = column / 2;
        const bool left = column % 2 == 0;
        const double x = left ? 1 : right;
        // A block takes 7.5 pitches: its heading, six lines and half a line of space. Block 7
        // therefore has its heading at 52.5 pitches and its only line at 53.5.
        const double top = 7.5 * static_cast<double>(block);
        expected.push_back({SheetHeadings[column], x, 1.05 + top * Pitch, true});
        const std::size_t lines = block == 7 ? 1 : 6;
        for (std::size_t j = 1; j <= lines; ++j)
        {
            // Block 1 begins with cell 7 and block 6 ends with cell 42, so block 7 goes on with
            // 43.
            const std::size_t cell = block == 7 ? 43 : 6 * block + j;
            // The text is taken from the table itself, so the emptied cell is expected as an empty
            // line at its usual place.
            expected.push_back({left ? SimpleForms[cell] : CompoundForms[cell], x,
                                1.05 + (top + static_cast<double>(j)) * Pitch, false});
        }
    }
    ASSERT_EQ(expected.size(), 100u);
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        // Index 0 is the title, so the expected lines are shifted by one.
        const Drawn& drawn = texts[i + 1];
        const Expected& want = expected[i];
        SCOPED_TRACE("line " + std::to_string(i + 2));
        EXPECT_EQ(drawn.text, want.text);
        // Heights are sums of fractional pitches and can differ in the last bits, hence the
        // tolerance.
        EXPECT_NEAR(drawn.x + Offset, want.x, 1e-12);
        EXPECT_NEAR(drawn.y + Offset, want.y, 1e-12);
        EXPECT_EQ(drawn.font, u"Arial");
        EXPECT_DOUBLE_EQ(drawn.points, 10);
        // Bold and the second colour mark headings only; form lines are plain and black.
        EXPECT_EQ(drawn.bold, want.heading);
        EXPECT_EQ(drawn.color, want.heading ? 0xFF0000u : 0u);
    }

    // The cells in order: S1-S6 beside C1-C6, ... the participe présent last, at 1.05 + 53.5 pitches.
    EXPECT_EQ(texts[2].text, u"S1");
    // After the title come a heading and six lines, so the second heading has index 8 and its
    // first form 9; block 1 starts at 15 and its first form is 16.
    EXPECT_EQ(texts[9].text, u"C1");
    EXPECT_EQ(texts[16].text, u"S7");
    // Cell 14: a missing form is still sent as an empty text, so the number of texts does not
    // depend on the verb.
    EXPECT_EQ(texts[31].text, u"");
    EXPECT_EQ(texts[100].text, u"S43");
    EXPECT_NEAR(texts[100].y + Offset, 1.05 + 53.5 / 6, 1e-12); // 9.97 inches
    EXPECT_NEAR(texts[8].x + Offset, 4.08, 1e-12);

    // Nothing of the compound cells 43 to 50 or the participle table.
    for (const Drawn& drawn : texts)
    {
        // The compound table is longer than the sheet's right column, which stops at cell 42.
        for (std::size_t cell = 43; cell <= 50; ++cell)
            EXPECT_NE(drawn.text, Marker(u'C', cell));
        for (std::size_t cell = 1; cell <= 4; ++cell)
            EXPECT_NE(drawn.text, Marker(u'P', cell));
    }

    // The rule, between the title and the first block, in black.
    ASSERT_EQ(printer.drawn[1].kind, Drawn::Line);
    // Positions both, so the offset is added back to each end. The rule starts in line with the
    // left column, at 1 inch, and ends at 7.5.
    EXPECT_DOUBLE_EQ(printer.drawn[1].x + Offset, 1);
    EXPECT_DOUBLE_EQ(printer.drawn[1].x2 + Offset, 7.5);
    EXPECT_DOUBLE_EQ(printer.drawn[1].y + Offset, 0.9);
    EXPECT_DOUBLE_EQ(printer.drawn[1].y2 + Offset, 0.9);
    // The 101 texts and the rule.
    EXPECT_EQ(printer.drawn.size(), 102u) << "one rule and no other shape";
}

// The headings are picked out by their bold type, which neither the title nor a form line has.
// Comparing the whole list checks their order and number along with the spelling.
TEST(VerbSheetTest, TheHeadingsAreTheSheetsOwnWrittenRight)
{
    enginetest::EnsureLexiconLoaded();
    // Any verb will do, since the headings do not depend on it.
    const conjugation::ScopedEngineInputs inputs(1, 0, 0, 0);
    FakePrinter printer;
    std::vector<std::u16string> drawn;
    for (const Drawn& text : PrintSheet(printer))
        if (text.bold)
            drawn.push_back(text.text);
    EXPECT_EQ(drawn, SheetHeadings);
}

// The pronoun is SE before a consonant and S' before a vowel or a mute h, as in habiller; the h of
// hâter is aspirated and keeps SE. For aller and falloir the title takes S'EN. Accents stay on the
// capitals.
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
        // Must come before the sheet is printed: it fills the form tables that DrawVerbSheet
        // reads.
        enginetest::Conjugate(c.infinitive, c.pronominal);
        FakePrinter printer;
        const std::vector<Drawn> texts = PrintSheet(printer);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, c.title) << enginetest::Utf8(c.infinitive);
        // The forms are those the display computed, in the use it shows.
        EXPECT_EQ(texts[2].text, SimpleForms[1]) << enginetest::Utf8(c.infinitive);
    }
    // The mode is global and outlives the test, so it is put back to 0 for the tests that follow.
    conjugation::PronominalMode = 0;
}

// The title's capitals: every small letter of Latin-1 and œ, but the division sign between
// them, which has no capital; what is not a small letter stays.
TEST(VerbSheetTest, CapitalsRaiseSmallLettersAndLeaveTheDivisionSign)
{
    // In Latin-1 the small letters from à to þ lie 32 above their capitals, and the division sign
    // sits among them, so a plain shift would turn it into the multiplication sign. The capitals
    // of ÿ and œ lie outside Latin-1 and do not follow that shift. ß comes just before the range
    // and stays, as do letters that are capitals already.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"œuvrer ÿ à-ç", u"ŒUVRER Ÿ À-Ç"},
        {u"÷", u"÷"},
        {u"ö÷ø þ", u"Ö÷Ø Þ"},
        {u"ß S'EN", u"ß S'EN"},
    };
    // Compared as UTF-8 so that a failure shows readable letters.
    for (const auto& [text, capitals] : cases)
        EXPECT_EQ(enginetest::Utf8(printing::Capitals(text)), enginetest::Utf8(capitals))
            << enginetest::Utf8(text);
}

// The whole sheet of a verb as literal lines: each heading followed by the forms of its column.
TEST(VerbSheetTest, TheSheetsOfParlerAndSeLaverShowEachTenseUnderItsHeading)
{
    struct Case
    {
        std::u16string infinitive;
        int pronominal;
        std::u16string title;
        // Fifteen lists: six forms in each but the last, which holds the participle alone. With
        // the title and the headings that makes the 101 texts of a sheet.
        std::vector<std::vector<std::u16string>> columns; // in the order of SheetHeadings
    } const cases[] = {
        {u"parler",
         0,
         u"PARLER",
         {
             {u"je parle", u"tu parles", u"il parle", u"nous parlons", u"vous parlez", u"ils parlent"},
             {u"j'ai parlé", u"tu as parlé", u"il a parlé", u"nous avons parlé", u"vous avez parlé",
              u"ils ont parlé"},
             {u"je parlais", u"tu parlais", u"il parlait", u"nous parlions", u"vous parliez",
              u"ils parlaient"},
             {u"j'avais parlé", u"tu avais parlé", u"il avait parlé", u"nous avions parlé",
              u"vous aviez parlé", u"ils avaient parlé"},
             {u"je parlai", u"tu parlas", u"il parla", u"nous parlâmes", u"vous parlâtes", u"ils parlèrent"},
             {u"j'eus parlé", u"tu eus parlé", u"il eut parlé", u"nous eûmes parlé", u"vous eûtes parlé",
              u"ils eurent parlé"},
             {u"je parlerai", u"tu parleras", u"il parlera", u"nous parlerons", u"vous parlerez",
              u"ils parleront"},
             {u"j'aurai parlé", u"tu auras parlé", u"il aura parlé", u"nous aurons parlé",
              u"vous aurez parlé", u"ils auront parlé"},
             {u"que je parle", u"que tu parles", u"qu'il parle", u"que nous parlions", u"que vous parliez",
              u"qu'ils parlent"},
             {u"que j'aie parlé", u"que tu aies parlé", u"qu'il ait parlé", u"que nous ayons parlé",
              u"que vous ayez parlé", u"qu'ils aient parlé"},
             {u"que je parlasse", u"que tu parlasses", u"qu'il parlât", u"que nous parlassions",
              u"que vous parlassiez", u"qu'ils parlassent"},
             {u"que j'eusse parlé", u"que tu eusses parlé", u"qu'il eût parlé", u"que nous eussions parlé",
              u"que vous eussiez parlé", u"qu'ils eussent parlé"},
             {u"je parlerais", u"tu parlerais", u"il parlerait", u"nous parlerions", u"vous parleriez",
              u"ils parleraient"},
             {u"j'aurais parlé", u"tu aurais parlé", u"il aurait parlé", u"nous aurions parlé",
              u"vous auriez parlé", u"ils auraient parlé"},
             {u"parlant"},
         }},
        {u"laver",
         1,
         u"SE LAVER",
         {
             {u"je me lave", u"tu te laves", u"il se lave", u"nous nous lavons", u"vous vous lavez",
              u"ils se lavent"},
             {u"je me suis lavé", u"tu t'es lavé", u"il s'est lavé", u"nous nous sommes lavés",
              u"vous vous êtes lavés", u"ils se sont lavés"},
             {u"je me lavais", u"tu te lavais", u"il se lavait", u"nous nous lavions", u"vous vous laviez",
              u"ils se lavaient"},
             {u"je m'étais lavé", u"tu t'étais lavé", u"il s'était lavé", u"nous nous étions lavés",
              u"vous vous étiez lavés", u"ils s'étaient lavés"},
             {u"je me lavai", u"tu te lavas", u"il se lava", u"nous nous lavâmes", u"vous vous lavâtes",
              u"ils se lavèrent"},
             {u"je me fus lavé", u"tu te fus lavé", u"il se fut lavé", u"nous nous fûmes lavés",
              u"vous vous fûtes lavés", u"ils se furent lavés"},
             {u"je me laverai", u"tu te laveras", u"il se lavera", u"nous nous laverons",
              u"vous vous laverez", u"ils se laveront"},
             {u"je me serai lavé", u"tu te seras lavé", u"il se sera lavé", u"nous nous serons lavés",
              u"vous vous serez lavés", u"ils se seront lavés"},
             {u"que je me lave", u"que tu te laves", u"qu'il se lave", u"que nous nous lavions",
              u"que vous vous laviez", u"qu'ils se lavent"},
             {u"que je me sois lavé", u"que tu te sois lavé", u"qu'il se soit lavé",
              u"que nous nous soyons lavés", u"que vous vous soyez lavés", u"qu'ils se soient lavés"},
             {u"que je me lavasse", u"que tu te lavasses", u"qu'il se lavât", u"que nous nous lavassions",
              u"que vous vous lavassiez", u"qu'ils se lavassent"},
             {u"que je me fusse lavé", u"que tu te fusses lavé", u"qu'il se fût lavé",
              u"que nous nous fussions lavés", u"que vous vous fussiez lavés", u"qu'ils se fussent lavés"},
             {u"je me laverais", u"tu te laverais", u"il se laverait", u"nous nous laverions",
              u"vous vous laveriez", u"ils se laveraient"},
             {u"je me serais lavé", u"tu te serais lavé", u"il se serait lavé", u"nous nous serions lavés",
              u"vous vous seriez lavés", u"ils se seraient lavés"},
             {u"se lavant"},
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(enginetest::Utf8(c.title));
        std::vector<std::u16string> expected = {c.title};
        // Checked before the loop, which uses the same index for both lists.
        ASSERT_EQ(c.columns.size(), SheetHeadings.size());
        for (std::size_t column = 0; column < c.columns.size(); ++column)
        {
            expected.push_back(SheetHeadings[column]);
            // The heading goes in before its forms, the order in which the sheet draws a column. A
            // form printed in the wrong column or a heading over the wrong tense therefore shows
            // up as a differing line.
            expected.insert(expected.end(), c.columns[column].begin(), c.columns[column].end());
        }
        // Unlike the test with marked cells, this one takes the forms that the engine computes, so
        // it covers the path from the infinitive to the printed line.
        enginetest::Conjugate(c.infinitive, c.pronominal);
        FakePrinter printer;
        const std::vector<Drawn> texts = PrintSheet(printer);
        // Ends the test on a missing or extra text, because the loop reads both lists up to the
        // same index.
        ASSERT_EQ(texts.size(), expected.size());
        for (std::size_t line = 0; line < texts.size(); ++line)
            EXPECT_EQ(enginetest::Utf8(texts[line].text), enginetest::Utf8(expected[line]))
                << "line " << line;
    }
    // The last case leaves the pronominal use on, and the mode is global.
    conjugation::PronominalMode = 0;
}

// The sheet neither skips a missing tense nor closes the gap: the heading and all six lines are
// drawn, so the blocks below keep their places.
TEST(VerbSheetTest, AMissingTensePrintsTheCellsAsTheEngineLeftThem)
{
    // "puer" has no passé simple: block 3's lines are empty but for "N'existe pas" in person 3.
    enginetest::Conjugate(u"puer");
    FakePrinter printer;
    const std::vector<Drawn> texts = PrintSheet(printer);
    ASSERT_EQ(texts.size(), 101u);
    // The third block from the top: the title and two blocks of 14 texts come before it, so its
    // heading has index 1 + 2 * 14 = 29.
    EXPECT_EQ(texts[29].text, u"Passé Simple");
    const std::u16string expected[] = {u"", u"", u"N'existe pas", u"", u"", u""};
    // Persons count from 1, so person 3 is texts[32] and is compared with expected[2]. The index
    // is a signed sum and is cast for the vector.
    for (int person = 1; person <= 6; ++person)
        EXPECT_EQ(texts[static_cast<std::size_t>(29 + person)].text, expected[person - 1]) << person;
}

} // namespace
