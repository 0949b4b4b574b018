// The models that write whole forms, through the whole driver: a table across every model,
// full tables of aller (s'en aller), avoir, être and the defective verbs, pouvoir in its
// impersonal pronominal use, and the re- compounds that take their own forms.
#include "support/EngineTestSupport.h"

#include "conjugation/ModelProcedures.h"

#include <gtest/gtest.h>

#include <utility>

using namespace conjugation;
using namespace enginetest;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::Utf8;

namespace
{

// A verb with no past participle: every compound tense shows "N'existe pas" in its
// person-3 row and nothing else, and there is no participle line.
void ExpectNoCompoundTenses()
{
    // Cells 1 to 42 are seven tenses of six persons, so (cell - 1) % 6 is 2 at the third person of
    // each tense: cells 3, 9, 15 and so on up to 39. The other cells must be empty, not marked.
    for (int cell = 1; cell <= 42; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), (cell - 1) % 6 == 2 ? "N'existe pas" : "") << "CompoundForms " << cell;
    // The compound table runs past the seven tenses. Cells 43 and 44 hold the compound participle
    // and infinitive, and 45 to 50 hold one more row of six persons. Those two extra cells shift
    // the row, so its third person is 47 and the modulo test above would not find it.
    for (int cell = 43; cell <= 50; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), cell == 47 ? "N'existe pas" : "") << "CompoundForms " << cell;
    EXPECT_EQ(Utf8(ParticipleForms[4]), "");
}

} // namespace

// Samples the models' simple forms at the cells where the stem or the subject pronoun changes.
// Verbs with a full table in a later test, such as avoir and gésir, are left to that test.
TEST(ModelsWholeFormsTest, EveryModelGivesItsFormsInEveryTense)
{
    // Each row gives the infinitive, 0 for the plain or 1 for the pronominal conjugation, the cell
    // and the expected text. A cell is six times the tense's position, counted from zero, plus the
    // person: 33 is 5 * 6 + 3, the third person of the imperfect subjunctive. Cell 43 is the
    // present participle. The number above each group is that of the ConjugateModel procedure for
    // its verb.
    ExpectSimpleForms({
        // 1: j' before the forms in a and i only
        {u"aller", 0, 1, u"je vais"}, {u"aller", 0, 3, u"il va"}, {u"aller", 0, 6, u"ils vont"},
        {u"aller", 0, 7, u"j'allais"}, {u"aller", 0, 13, u"j'allai"}, {u"aller", 0, 18, u"ils allèrent"},
        {u"aller", 0, 19, u"j'irai"}, {u"aller", 0, 25, u"que j'aille"}, {u"aller", 0, 28, u"que nous allions"},
        {u"aller", 0, 33, u"qu'il allât"}, {u"aller", 0, 37, u"j'irais"}, {u"aller", 0, 43, u"allant"},
        // 66
        {u"naître", 0, 1, u"je nais"}, {u"naître", 0, 3, u"il naît"}, {u"naître", 0, 4, u"nous naissons"},
        {u"naître", 0, 9, u"il naissait"}, {u"naître", 0, 13, u"je naquis"}, {u"naître", 0, 16, u"nous naquîmes"},
        {u"naître", 0, 21, u"il naîtra"}, {u"naître", 0, 25, u"que je naisse"}, {u"naître", 0, 33, u"qu'il naquît"},
        {u"naître", 0, 42, u"ils naîtraient"}, {u"naître", 0, 43, u"naissant"},
        // 67
        {u"paître", 0, 1, u"je pais"}, {u"paître", 0, 3, u"il paît"}, {u"paître", 0, 4, u"nous paissons"},
        {u"paître", 0, 7, u"je paissais"}, {u"paître", 0, 19, u"je paîtrai"}, {u"paître", 0, 25, u"que je paisse"},
        {u"paître", 0, 37, u"je paîtrais"}, {u"paître", 0, 43, u"paissant"},
        // 68
        {u"pleuvoir", 0, 3, u"il pleut"}, {u"pleuvoir", 0, 9, u"il pleuvait"}, {u"pleuvoir", 0, 15, u"il plut"},
        {u"pleuvoir", 0, 21, u"il pleuvra"}, {u"pleuvoir", 0, 27, u"qu'il pleuve"}, {u"pleuvoir", 0, 33, u"qu'il plût"},
        {u"pleuvoir", 0, 39, u"il pleuvrait"}, {u"pleuvoir", 0, 43, u"pleuvant"}, {u"pleuvoir", 0, 1, u""},
        {u"pleuvoir", 0, 6, u""},
        // 70
        {u"pouvoir", 0, 1, u"je peux"}, {u"pouvoir", 0, 6, u"ils peuvent"}, {u"pouvoir", 0, 10, u"nous pouvions"},
        {u"pouvoir", 0, 13, u"je pus"}, {u"pouvoir", 0, 19, u"je pourrai"}, {u"pouvoir", 0, 25, u"que je puisse"},
        {u"pouvoir", 0, 33, u"qu'il pût"}, {u"pouvoir", 0, 37, u"je pourrais"}, {u"pouvoir", 0, 43, u"pouvant"},
        // 72
        {u"vouloir", 0, 1, u"je veux"}, {u"vouloir", 0, 4, u"nous voulons"}, {u"vouloir", 0, 6, u"ils veulent"},
        {u"vouloir", 0, 7, u"je voulais"}, {u"vouloir", 0, 13, u"je voulus"}, {u"vouloir", 0, 19, u"je voudrai"},
        {u"vouloir", 0, 25, u"que je veuille"}, {u"vouloir", 0, 28, u"que nous voulions"},
        {u"vouloir", 0, 33, u"qu'il voulût"}, {u"vouloir", 0, 37, u"je voudrais"}, {u"vouloir", 0, 43, u"voulant"},
        // 74
        {u"savoir", 0, 1, u"je sais"}, {u"savoir", 0, 4, u"nous savons"}, {u"savoir", 0, 7, u"je savais"},
        {u"savoir", 0, 13, u"je sus"}, {u"savoir", 0, 19, u"je saurai"}, {u"savoir", 0, 25, u"que je sache"},
        {u"savoir", 0, 33, u"qu'il sût"}, {u"savoir", 0, 37, u"je saurais"}, {u"savoir", 0, 43, u"sachant"},
        // 75
        {u"surseoir", 0, 1, u"je sursois"}, {u"surseoir", 0, 4, u"nous sursoyons"}, {u"surseoir", 0, 6, u"ils sursoient"},
        {u"surseoir", 0, 7, u"je sursoyais"}, {u"surseoir", 0, 13, u"je sursis"}, {u"surseoir", 0, 19, u"je surseoirai"},
        {u"surseoir", 0, 25, u"que je sursoie"}, {u"surseoir", 0, 28, u"que nous sursoyions"},
        {u"surseoir", 0, 33, u"qu'il sursît"}, {u"surseoir", 0, 37, u"je surseoirais"},
        {u"surseoir", 0, 43, u"sursoyant"},
    });
}

TEST(ModelsWholeFormsTest, ParticiplesAndTheirLine)
{
    // The line is what is shown for the participle: the masculine singular, followed by the
    // feminine ending when there is one. An invariable participle such as "plu" stands alone, and
    // a verb without one leaves both texts empty.
    struct Case
    {
        std::u16string infinitive;
        std::u16string singular;
        std::u16string line;
    };
    const Case cases[] = {
        {u"aller", u"allé", u"allé, ée"},  {u"avoir", u"eu", u"eu, eue"},       {u"être", u"été", u"été"},
        {u"naître", u"né", u"né, née"},    {u"paître", u"", u""},               {u"pleuvoir", u"plu", u"plu"},
        {u"pouvoir", u"pu", u"pu"},        {u"vouloir", u"voulu", u"voulu, ue"}, {u"savoir", u"su", u"su, sue"},
        {u"surseoir", u"sursis", u"sursis, ise"}, {u"gésir", u"", u""},         {u"bruire", u"", u""},
        {u"seoir", u"", u""},
    };
    // Each Conjugate call replaces the shared result tables, so both texts are checked before the
    // next verb is conjugated.
    for (const Case& c : cases)
    {
        Conjugate(c.infinitive);
        // Slot 1 holds the masculine singular alone, without the feminine ending that slot 4 adds.
        EXPECT_EQ(Utf8(ParticipleForms[1]), Utf8(c.singular)) << Utf8(c.infinitive);
        EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(c.line)) << Utf8(c.infinitive);
    }
    // naître writes its own plural; the être table does not add a second "s".
    ExpectCompoundForms({{u"naître", 0, 1, u"je suis né"}, {u"naître", 0, 4, u"nous sommes nés"},
                         {u"naître", 0, 50, u"ils fussent nés"}, {u"aller", 0, 6, u"ils sont allés"},
                         {u"être", 0, 1, u"j'ai été"}, {u"avoir", 0, 43, u"ayant eu"},
                         {u"savoir", 1, 6, u"ils se sont sus"}, {u"surseoir", 0, 4, u"nous avons sursis"}});
}

// With "en" in between, the reflexive pronoun elides in each person that can elide, and the verb's
// own initial no longer matters: "je m'en vais" and "je m'en allais" begin alike, while plain
// aller alternates between "je vais" and "j'allais".
TEST(ModelsWholeFormsTest, SenAllerTakesEnAfterTheReflexivePronoun)
{
    Conjugate(u"aller", 1);
    // Entry 0 is a filler, so that the person, which is also the cell number in the present,
    // indexes the array directly.
    const std::u16string present[7] = {u"",           u"je m'en vais",       u"tu t'en vas",      u"il s'en va",
                                       u"nous nous en allons", u"vous vous en allez", u"ils s'en vont"};
    for (int person = 1; person <= 6; ++person)
        EXPECT_EQ(Utf8(SimpleForms[person]), Utf8(present[person])) << person;
    EXPECT_EQ(Utf8(SimpleForms[7]), "je m'en allais");
    EXPECT_EQ(Utf8(SimpleForms[19]), "je m'en irai");
    EXPECT_EQ(Utf8(SimpleForms[25]), "que je m'en aille");
    EXPECT_EQ(Utf8(SimpleForms[43]), "s'en allant");
    EXPECT_EQ(Utf8(CompoundForms[1]), "je m'en suis allé");
    // The participle agrees with a plural subject here, so "allé" in cell 1 becomes "allés" in
    // cell 4.
    EXPECT_EQ(Utf8(CompoundForms[4]), "nous nous en sommes allés");
    EXPECT_EQ(Utf8(CompoundForms[44]), "s'en être allé");
    // In the pronominal conjugation the participle line is a whole phrase with its auxiliary, not
    // the "allé, ée" of the plain verb.
    EXPECT_EQ(Utf8(ParticipleForms[4]), "s'en étant allé");
}

TEST(ModelsWholeFormsTest, EtreFullTable)
{
    Conjugate(u"être");
    // One row per tense, in cell order. The empty first entry keeps each index equal to its cell
    // number, and the last entry, 43, is the present participle.
    const std::u16string expected[44] = {
        u"",
        u"je suis", u"tu es", u"il est", u"nous sommes", u"vous êtes", u"ils sont",
        u"j'étais", u"tu étais", u"il était", u"nous étions", u"vous étiez", u"ils étaient",
        u"je fus", u"tu fus", u"il fut", u"nous fûmes", u"vous fûtes", u"ils furent",
        u"je serai", u"tu seras", u"il sera", u"nous serons", u"vous serez", u"ils seront",
        u"que je sois", u"que tu sois", u"qu'il soit", u"que nous soyons", u"que vous soyez", u"qu'ils soient",
        u"que je fusse", u"que tu fusses", u"qu'il fût", u"que nous fussions", u"que vous fussiez", u"qu'ils fussent",
        u"je serais", u"tu serais", u"il serait", u"nous serions", u"vous seriez", u"ils seraient",
        u"étant",
    };
    ExpectSimpleTable(expected);
    // être takes avoir as its auxiliary, so none of its compound forms is built on its own simple
    // forms.
    ExpectCompoundForms({{u"être", 0, 4, u"nous avons été"}, {u"être", 0, 43, u"ayant été"},
                         {u"être", 0, 44, u"avoir été"}});
}

TEST(ModelsWholeFormsTest, AvoirFullTable)
{
    Conjugate(u"avoir");
    const std::u16string expected[44] = {
        u"",
        u"j'ai", u"tu as", u"il a", u"nous avons", u"vous avez", u"ils ont",
        u"j'avais", u"tu avais", u"il avait", u"nous avions", u"vous aviez", u"ils avaient",
        u"j'eus", u"tu eus", u"il eut", u"nous eûmes", u"vous eûtes", u"ils eurent",
        u"j'aurai", u"tu auras", u"il aura", u"nous aurons", u"vous aurez", u"ils auront",
        u"que j'aie", u"que tu aies", u"qu'il ait", u"que nous ayons", u"que vous ayez", u"qu'ils aient",
        u"que j'eusse", u"que tu eusses", u"qu'il eût", u"que nous eussions", u"que vous eussiez", u"qu'ils eussent",
        u"j'aurais", u"tu aurais", u"il aurait", u"nous aurions", u"vous auriez", u"ils auraient",
        u"ayant",
    };
    ExpectSimpleTable(expected);
    // Cells 31 and 45 hold the same words apart from "que": the first belongs to the subjunctive,
    // the second to the extra row that follows the compound infinitive.
    ExpectCompoundForms({{u"avoir", 0, 1, u"j'ai eu"}, {u"avoir", 0, 31, u"que j'eusse eu"},
                         {u"avoir", 0, 45, u"j'eusse eu"}});
}

TEST(ModelsWholeFormsTest, PaitreLacksThePastSimpleAndEveryCompoundTense)
{
    Conjugate(u"paître");
    // A missing simple tense is marked in the same way as a missing compound one, in the third
    // person alone. For these two tenses the marks fall in cells 15 and 33, and the other five
    // persons stay empty.
    for (int block : {PastSimple, ImperfectSubjunctive})
        for (int person = 1; person <= 6; ++person)
            EXPECT_EQ(Utf8(SimpleForms[Cell(block, person)]), person == 3 ? "N'existe pas" : "")
                << "SimpleForms " << Cell(block, person);
    // Cells from tenses that do exist show that the gaps stay within the two missing ones.
    EXPECT_EQ(Utf8(SimpleForms[6]), "ils paissent");
    EXPECT_EQ(Utf8(SimpleForms[30]), "qu'ils paissent");
    EXPECT_EQ(Utf8(SimpleForms[43]), "paissant");
    ExpectNoCompoundTenses();
}

TEST(ModelsWholeFormsTest, GesirHasThePresentAndTheImperfectAlone)
{
    Conjugate(u"gésir");
    // Only cells 1 to 12 and the participle hold forms. Each of the other five tenses carries its
    // mark in the third person, in cells 15, 21, 27, 33 and 39.
    const std::u16string expected[44] = {
        u"",
        u"je gis", u"tu gis", u"il gît", u"nous gisons", u"vous gisez", u"ils gisent",
        u"je gisais", u"tu gisais", u"il gisait", u"nous gisions", u"vous gisiez", u"ils gisaient",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"gisant",
    };
    ExpectSimpleTable(expected);
    ExpectNoCompoundTenses();
}

TEST(ModelsWholeFormsTest, BruireAndSeoirHaveTheThirdPersonsAlone)
{
    Conjugate(u"bruire");
    // Two kinds of gap differ here. A tense the verb has leaves the persons it lacks empty without
    // a mark, while a tense missing altogether shows "N'existe pas" in its third person singular.
    const std::u16string bruire[44] = {
        u"",
        u"", u"", u"il bruit", u"", u"", u"ils bruissent",
        u"", u"", u"il bruissait", u"", u"", u"ils bruissaient",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"il bruira", u"", u"", u"ils bruiront",
        u"", u"", u"qu'il bruisse", u"", u"", u"qu'ils bruissent",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"il bruirait", u"", u"", u"ils bruiraient",
        u"bruissant",
    };
    ExpectSimpleTable(bruire);
    ExpectNoCompoundTenses();

    // This call overwrites the tables of bruire, so all the checks on that verb have to come
    // before it.
    Conjugate(u"seoir");
    // The last cell holds two participles in one text, the second in brackets, so the comparison
    // covers both.
    const std::u16string seoir[44] = {
        u"",
        u"", u"", u"il sied", u"", u"", u"ils siéent",
        u"", u"", u"il seyait", u"", u"", u"ils seyaient",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"il siéra", u"", u"", u"ils siéront",
        u"", u"", u"qu'il siée", u"", u"", u"qu'ils siéent",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"", u"", u"il siérait", u"", u"", u"ils siéraient",
        u"séant (seyant)",
    };
    ExpectSimpleTable(seoir);
    ExpectNoCompoundTenses();
}

TEST(ModelsWholeFormsTest, PleuvoirHasTheThirdPersonSingularAlone)
{
    Conjugate(u"pleuvoir");
    // The third person is left out of the list because it is the one that holds a form. Unlike
    // bruire, this verb has an empty third person plural as well.
    for (int block = Present; block <= Conditional; ++block)
        for (int person : {1, 2, 4, 5, 6})
        {
            EXPECT_EQ(Utf8(SimpleForms[Cell(block, person)]), "") << "SimpleForms " << Cell(block, person);
            EXPECT_EQ(Utf8(CompoundForms[Cell(block, person)]), "") << "CompoundForms " << Cell(block, person);
        }
    EXPECT_EQ(Utf8(CompoundForms[3]), "il a plu");
    EXPECT_EQ(Utf8(CompoundForms[43]), "ayant plu");
    EXPECT_EQ(Utf8(CompoundForms[44]), "avoir plu");
    // These cells lie beyond the last one Cell reaches in the loop above, which is 42, so they
    // need their own check. Their third person is 47.
    for (int cell = 45; cell <= 50; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), cell == 47 ? "il eût plu" : "") << "CompoundForms " << cell;
}

// Pronominal pouvoir is impersonal: "ça se peut" with the first choice, "il se peut" with the
// second.
TEST(ModelsWholeFormsTest, PouvoirPronominalIsImpersonal)
{
    // The last argument selects the subject: 0 gives "ça" and 1 gives "il".
    Conjugate(u"pouvoir", 1, 0);
    for (int block = Present; block <= Conditional; ++block)
        for (int person : {1, 2, 4, 5, 6})
            EXPECT_EQ(Utf8(SimpleForms[Cell(block, person)]), "") << "SimpleForms " << Cell(block, person);
    // Indexed by tense, not by cell. Entries 4 and 5 are the subjunctives, where "que" stays whole
    // before "ça" but elides before "il" in the second run.
    const std::u16string ca[7] = {u"ça se peut",        u"ça se pouvait",    u"ça se put",       u"ça se pourra",
                                  u"que ça se puisse", u"que ça se pût", u"ça se pourrait"};
    for (int block = Present; block <= Conditional; ++block)
        EXPECT_EQ(Utf8(SimpleForms[Cell(block, 3)]), Utf8(ca[block])) << "block " << block;
    // The pronominal use takes être, and the pronoun elides before "est" but not before "fût" in
    // cell 47.
    EXPECT_EQ(Utf8(CompoundForms[3]), "ça s'est pu");
    EXPECT_EQ(Utf8(CompoundForms[47]), "ça se fût pu");

    Conjugate(u"pouvoir", 1, 1);
    const std::u16string il[7] = {u"il se peut",        u"il se pouvait",    u"il se put",       u"il se pourra",
                                  u"qu'il se puisse", u"qu'il se pût", u"il se pourrait"};
    for (int block = Present; block <= Conditional; ++block)
        EXPECT_EQ(Utf8(SimpleForms[Cell(block, 3)]), Utf8(il[block])) << "block " << block;
    // Cell 4 here and cell 50 below stand for the plural, which stays empty with this subject too.
    EXPECT_EQ(Utf8(SimpleForms[4]), "");
    EXPECT_EQ(Utf8(CompoundForms[3]), "il s'est pu");
    EXPECT_EQ(Utf8(CompoundForms[47]), "il se fût pu");
    EXPECT_EQ(Utf8(CompoundForms[50]), "");
}

// The re- compounds are conjugated as their base verb with the prefix in front; repaître,
// unlike paître, has a passé simple and a participle.
TEST(ModelsWholeFormsTest, ReCompoundsTakeTheirOwnForms)
{
    // The past simple rows for repaître matter most: paître has only a mark in cell 15 and nothing
    // in cell 13, yet both verbs go through the same model.
    ExpectSimpleForms({
        {u"repaître", 0, 1, u"je repais"}, {u"repaître", 0, 3, u"il repaît"}, {u"repaître", 0, 4, u"nous repaissons"},
        {u"repaître", 0, 13, u"je repus"}, {u"repaître", 0, 16, u"nous repûmes"}, {u"repaître", 0, 19, u"je repaîtrai"},
        {u"repaître", 0, 33, u"qu'il repût"}, {u"repaître", 0, 43, u"repaissant"},
        {u"repaître", 1, 1, u"je me repais"}, {u"repaître", 1, 15, u"il se reput"},
        {u"repleuvoir", 0, 3, u"il repleut"}, {u"repleuvoir", 0, 15, u"il replut"},
        {u"repleuvoir", 0, 21, u"il repleuvra"}, {u"repleuvoir", 0, 43, u"repleuvant"}, {u"repleuvoir", 0, 1, u""},
        {u"revouloir", 0, 1, u"je reveux"}, {u"revouloir", 0, 6, u"ils reveulent"},
        {u"revouloir", 0, 19, u"je revoudrai"}, {u"revouloir", 0, 25, u"que je reveuille"},
        {u"revouloir", 0, 43, u"revoulant"},
    });
    ExpectCompoundForms({
        {u"repaître", 0, 1, u"j'ai repu"}, {u"repaître", 1, 4, u"nous nous sommes repus"},
        {u"repleuvoir", 0, 3, u"il a replu"}, {u"revouloir", 0, 1, u"j'ai revoulu"},
    });
    Conjugate(u"repaître");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "repu, ue");
    Conjugate(u"revouloir");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "revoulu, ue");
}

// A procedure writes every cell, so nothing of an earlier verb can survive in the tables
// of a run that does not clear them first (the verb search's own conjugation).
TEST(ModelsWholeFormsTest, EveryProcedureWritesEveryCell)
{
    // Model 67 is listed twice because paître and repaître get different forms from it, so both
    // paths have to fill the tables.
    const std::pair<void (*)(std::int16_t), std::u16string> runs[] = {
        {ConjugateModel1, u"aller"},     {ConjugateModel31, u"avoir"},   {ConjugateModel61, u"être"},
        {ConjugateModel66, u"naître"},   {ConjugateModel67, u"paître"},  {ConjugateModel67, u"repaître"},
        {ConjugateModel68, u"pleuvoir"}, {ConjugateModel70, u"pouvoir"}, {ConjugateModel72, u"vouloir"},
        {ConjugateModel74, u"savoir"},   {ConjugateModel75, u"surseoir"}, {ConjugateModel76, u"gésir"},
        {ConjugateModel77, u"bruire"},   {ConjugateModel78, u"seoir"},
    };
    for (const auto& [procedure, infinitive] : runs)
    {
        // An empty text is a valid result for a missing form, so clearing the cells could not
        // reveal one that was skipped. A "?" left over after the run can.
        for (auto& cell : SimpleForms)
            cell.assign(1, u'?');
        ParticipleForms.fill(std::u16string(1, u'?'));
        VerbStem.assign(1, u'?');
        // Starts each procedure from the same state, whichever verb ran before it.
        FormRestrictions.fill(0);
        // Called directly, not through Conjugate, so that nothing but the procedure itself can
        // replace the marks.
        procedure(FindVerb(infinitive));
        for (int cell = 1; cell <= 43; ++cell)
            EXPECT_NE(Utf8(SimpleForms[cell]), "?") << Utf8(infinitive) << " SimpleForms " << cell;
        for (int cell = 1; cell <= 3; ++cell)
            EXPECT_NE(Utf8(ParticipleForms[cell]), "?") << Utf8(infinitive) << " ParticipleForms " << cell;
        EXPECT_NE(Utf8(VerbStem), "?") << Utf8(infinitive);
    }
    // The array is shared, so it is zeroed again after the last procedure and later tests do not
    // inherit its entries.
    FormRestrictions.fill(0);
}
