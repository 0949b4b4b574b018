// The -re models of croître, clore, conduire, dire, faire, vaincre, coudre, croire, lire, moudre,
// suivre, vivre and rire, through the whole driver.
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <utility>

using namespace conjugation;
using namespace enginetest;
using enginetest::Conjugate;
using enginetest::Utf8;

// Each row names a verb and gives thirteen strings. Read against croître's full table in the next
// test, the first twelve stand for SimpleForms cells 3, 4, 6, 10, 15, 16, 19, 27, 30, 33, 41 and
// 43, and the last for the participle line. Every tense gives at least one form this way, so a
// wrong stem or ending in a single tense shows up without all 43 cells being listed.
TEST(ModelsReSecondTest, EveryModelWritesItsEndingsOnItsStem)
{
    // The strings carry no cell number, so their order inside a row is what ties them to a cell.
    // In clore's row "ils closent" stands second because that form is in cell 4, and the empty
    // third string says that cell 6 is blank. "N'existe pas" belongs to the il cell of a missing
    // tense, here 15 and 33, while the nous cells 10 and 16 stay empty.
    const ProbeRow rows[] = {
        {u"croître", // model 13
         {u"il croît", u"nous croissons", u"ils croissent", u"nous croissions", u"il crût", u"nous crûmes",
          u"je croîtrai", u"qu'il croisse", u"qu'ils croissent", u"qu'il crût", u"vous croîtriez", u"croissant",
          u"crû, ue"}},
        {u"clore", // model 37: the ils form moves into row 4 of the présent
         {u"il clôt", u"ils closent", u"", u"", u"N'existe pas", u"", u"je clorai", u"qu'il close", u"qu'ils closent",
          u"N'existe pas", u"vous cloriez", u"closant", u"clos, se"}},
        {u"enclore", // model 37 with every person of the présent
         {u"il enclot", u"nous enclosons", u"ils enclosent", u"", u"N'existe pas", u"", u"j'enclorai",
          u"qu'il enclose", u"qu'ils enclosent", u"N'existe pas", u"vous encloriez", u"enclosant", u"enclos, se"}},
        {u"conduire", // model 38
         {u"il conduit", u"nous conduisons", u"ils conduisent", u"nous conduisions", u"il conduisit",
          u"nous conduisîmes", u"je conduirai", u"qu'il conduise", u"qu'ils conduisent", u"qu'il conduisît",
          u"vous conduiriez", u"conduisant", u"conduit, uite"}},
        {u"dire", // model 41
         {u"il dit", u"nous disons", u"ils disent", u"nous disions", u"il dit", u"nous dîmes", u"je dirai",
          u"qu'il dise", u"qu'ils disent", u"qu'il dît", u"vous diriez", u"disant", u"dit, e"}},
        {u"faire", // model 42
         {u"il fait", u"nous faisons", u"ils font", u"nous faisions", u"il fit", u"nous fîmes", u"je ferai",
          u"qu'il fasse", u"qu'ils fassent", u"qu'il fît", u"vous feriez", u"faisant", u"fait, te"}},
        {u"vaincre", // model 43
         {u"il vainc", u"nous vainquons", u"ils vainquent", u"nous vainquions", u"il vainquit", u"nous vainquîmes",
          u"je vaincrai", u"qu'il vainque", u"qu'ils vainquent", u"qu'il vainquît", u"vous vaincriez",
          u"vainquant", u"vaincu, ue"}},
        {u"coudre", // model 44
         {u"il coud", u"nous cousons", u"ils cousent", u"nous cousions", u"il cousit", u"nous cousîmes",
          u"je coudrai", u"qu'il couse", u"qu'ils cousent", u"qu'il cousît", u"vous coudriez", u"cousant",
          u"cousu, ue"}},
        {u"croire", // model 46
         {u"il croit", u"nous croyons", u"ils croient", u"nous croyions", u"il crut", u"nous crûmes", u"je croirai",
          u"qu'il croie", u"qu'ils croient", u"qu'il crût", u"vous croiriez", u"croyant", u"cru, ue"}},
        {u"lire", // model 53: the whole feminine participle
         {u"il lit", u"nous lisons", u"ils lisent", u"nous lisions", u"il lut", u"nous lûmes", u"je lirai",
          u"qu'il lise", u"qu'ils lisent", u"qu'il lût", u"vous liriez", u"lisant", u"lu, lue"}},
        {u"élire", // model 53
         {u"il élit", u"nous élisons", u"ils élisent", u"nous élisions", u"il élut", u"nous élûmes", u"j'élirai",
          u"qu'il élise", u"qu'ils élisent", u"qu'il élût", u"vous éliriez", u"élisant", u"élu, élue"}},
        {u"moudre", // model 54
         {u"il moud", u"nous moulons", u"ils moulent", u"nous moulions", u"il moulut", u"nous moulûmes",
          u"je moudrai", u"qu'il moule", u"qu'ils moulent", u"qu'il moulût", u"vous moudriez", u"moulant",
          u"moulu, ue"}},
        {u"suivre", // model 69
         {u"il suit", u"nous suivons", u"ils suivent", u"nous suivions", u"il suivit", u"nous suivîmes",
          u"je suivrai", u"qu'il suive", u"qu'ils suivent", u"qu'il suivît", u"vous suivriez", u"suivant",
          u"suivi, ie"}},
        {u"vivre", // model 71
         {u"il vit", u"nous vivons", u"ils vivent", u"nous vivions", u"il vécut", u"nous vécûmes", u"je vivrai",
          u"qu'il vive", u"qu'ils vivent", u"qu'il vécût", u"vous vivriez", u"vivant", u"vécu"}},
        {u"rire", // model 73
         {u"il rit", u"nous rions", u"ils rient", u"nous riions", u"il rit", u"nous rîmes", u"je rirai", u"qu'il rie",
          u"qu'ils rient", u"qu'il rît", u"vous ririez", u"riant", u"ri"}},
    };
    for (const ProbeRow& row : rows)
        ExpectProbe(row);
}

// The cells run in blocks of six persons, je to ils: présent from 1, imparfait from 7, passé
// simple from 13, futur from 19, subjonctif présent from 25, subjonctif imparfait from 31 and
// conditionnel from 37, with the participe présent alone in 43. Adding 0 to 5 to a block's start
// gives the person, so "qu'il crût" is 31 + 2 = 33.
TEST(ModelsReSecondTest, CroitreGivesTheWholeTable)
{
    Conjugate(u"croître");
    // Entry 0 is an empty filler that makes an index in this array equal to the cell number; the
    // loop below starts at 1 and does not look at it.
    const std::u16string expected[44] = {
        u"",
        u"je croîs", u"tu croîs", u"il croît", u"nous croissons", u"vous croissez", u"ils croissent",
        u"je croissais", u"tu croissais", u"il croissait", u"nous croissions", u"vous croissiez", u"ils croissaient",
        u"je crûs", u"tu crûs", u"il crût", u"nous crûmes", u"vous crûtes", u"ils crûrent",
        u"je croîtrai", u"tu croîtras", u"il croîtra", u"nous croîtrons", u"vous croîtrez", u"ils croîtront",
        u"que je croisse", u"que tu croisses", u"qu'il croisse", u"que nous croissions", u"que vous croissiez",
        u"qu'ils croissent",
        u"que je crûsse", u"que tu crûsses", u"qu'il crût", u"que nous crûssions", u"que vous crûssiez",
        u"qu'ils crûssent",
        u"je croîtrais", u"tu croîtrais", u"il croîtrait", u"nous croîtrions", u"vous croîtriez", u"ils croîtraient",
        u"croissant",
    };
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(expected[cell])) << "SimpleForms " << cell;
    EXPECT_EQ(Utf8(ParticipleForms[4]), "crû, ue");
}

TEST(ModelsReSecondTest, AccroitreAndDecroitreWriteTheCircumflexOnlyWhereNoCroireFormIsNear)
{
    // il accroît and accroîtrai keep the circumflex of every -oître verb, nous accrûmes and qu'il
    // accrût the one of every passé simple; the rest is written as croire's forms are.
    Conjugate(u"accroître");
    // The first argument is the cell of the first string and the others follow cell by cell, so
    // this covers 1 to 4. Of these only the il form in 3 has the circumflex.
    ExpectSimple(1, {u"j'accrois", u"tu accrois", u"il accroît", u"nous accroissons"});
    // In cells 13 to 18 the circumflex stands in nous and vous alone, where croître has it in all
    // six persons.
    ExpectSimple(13, {u"j'accrus", u"tu accrus", u"il accrut", u"nous accrûmes", u"vous accrûtes", u"ils accrurent"});
    ExpectSimple(31, {u"que j'accrusse", u"que tu accrusses", u"qu'il accrût", u"que nous accrussions",
                      u"que vous accrussiez", u"qu'ils accrussent"});
    ExpectSimple(19, {u"j'accroîtrai"});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "accru, ue");
    EXPECT_EQ(Utf8(CompoundForms[1]), "j'ai accru");

    Conjugate(u"décroître");
    ExpectSimple(1, {u"je décrois", u"tu décrois", u"il décroît"});
    ExpectSimple(15, {u"il décrut"});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "décru, ue");

    // recroître is spelled as croître.
    Conjugate(u"recroître");
    // Cells 1 and 15 are the ones that tell the two spellings apart: décroître gives "je décrois"
    // and "il décrut" there, without the circumflex.
    ExpectSimple(1, {u"je recroîs"});
    ExpectSimple(15, {u"il recrût"});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "recrû, ue");
}

// A tense that does not exist still fills its six cells: the text "N'existe pas" goes in the il
// cell and the other five are empty. Checking whole blocks proves that no form of the verb is left
// in them.
TEST(ModelsReSecondTest, CloreVerbsLackThreeTensesAndMostLackNousAndVous)
{
    Conjugate(u"clore");
    // With nous and vous missing, the ils form closes up to cell 4 and cells 5 and 6 are blank.
    // Code that takes cell 6 for ils would find nothing here.
    ExpectSimple(1, {u"je clos", u"tu clos", u"il clôt", u"ils closent", u"", u""});
    ExpectSimple(7, {u"", u"", u"N'existe pas", u"", u"", u""});
    ExpectSimple(13, {u"", u"", u"N'existe pas", u"", u"", u""});
    ExpectSimple(31, {u"", u"", u"N'existe pas", u"", u"", u""});
    // The subjonctif présent keeps all six persons, each in its usual cell.
    ExpectSimple(25, {u"que je close", u"que tu closes", u"qu'il close", u"que nous closions", u"que vous closiez",
                      u"qu'ils closent"});
    // The compound tenses need only the auxiliary and the participle, so they are complete even
    // where the simple tense is missing: "nous avons clos" exists although the présent has no nous
    // form. Cell 50 is an ils form but not a multiple of six, so the block arithmetic of
    // SimpleForms must not be carried on to the end of CompoundForms.
    EXPECT_EQ(Utf8(CompoundForms[4]), "nous avons clos");
    EXPECT_EQ(Utf8(CompoundForms[9]), "il avait clos");
    EXPECT_EQ(Utf8(CompoundForms[15]), "il eut clos");
    EXPECT_EQ(Utf8(CompoundForms[50]), "ils eussent clos");

    const std::pair<std::u16string, std::u16string> third[] = {
        {u"éclore", u"il éclot"}, {u"déclore", u"il déclot"}, {u"enclore", u"il enclot"}};
    // All three verbs write the il form without the circumflex of "il clôt". Cell 5 then separates
    // them: enclore has its vous form there, the other two have an empty cell.
    for (const auto& [verb, form] : third)
    {
        Conjugate(verb);
        EXPECT_EQ(Utf8(SimpleForms[3]), Utf8(form));
        EXPECT_EQ(Utf8(SimpleForms[5]), verb == u"enclore" ? "vous enclosez" : "") << Utf8(verb);
    }
}

// The short form replaces the stem in -s- in the passé simple only. The subjonctif imparfait of
// luire still has "luisisse", so it cannot be derived from "je luis". Nuire is the contrast: it
// keeps "il nuisit" in the same cell 15.
TEST(ModelsReSecondTest, LuireAndReluireTakeTheShortPastSimple)
{
    Conjugate(u"luire");
    ExpectSimple(13, {u"je luis", u"tu luis", u"il luit", u"nous luîmes", u"vous luîtes", u"ils luirent"});
    ExpectSimple(31, {u"que je luisisse", u"que tu luisisses", u"qu'il luisît"});
    Conjugate(u"reluire");
    ExpectSimple(15, {u"il reluit", u"nous reluîmes"});
    Conjugate(u"nuire");
    ExpectSimple(15, {u"il nuisit", u"nous nuisîmes"});
}

TEST(ModelsReSecondTest, LuireAndNuireHaveInvariableParticiplesInI)
{
    struct Case
    {
        std::u16string verb;
        std::u16string line;
        std::u16string passeCompose;
    };
    const Case cases[] = {
        {u"luire", u"lui", u"j'ai lui"},
        {u"reluire", u"relui", u"j'ai relui"},
        {u"nuire", u"nui", u"j'ai nui"},
        {u"entre-nuire", u"entre-nui", u"j'ai entre-nui"},
        // The rest of the model keeps its participle in -uit.
        {u"cuire", u"cuit, uite", u"j'ai cuit"},
        {u"détruire", u"détruit, uite", u"j'ai détruit"},
    };
    for (const Case& c : cases)
    {
        // The participle is checked both by itself and inside a compound form, because the line
        // may carry a feminine ending that the compound must not: cuire gives "cuit, uite" but
        // "j'ai cuit".
        Conjugate(c.verb);
        EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(c.line)) << Utf8(c.verb);
        EXPECT_EQ(Utf8(CompoundForms[1]), Utf8(c.passeCompose)) << Utf8(c.verb);
    }
}

TEST(ModelsReSecondTest, OnlyDireAndRedireWriteVousDites)
{
    // The other compounds of dire take the regular ending on the stem in -s-, so the prefix alone
    // decides the vous form in cell 5.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"dire", u"vous dites"},           {u"redire", u"vous redites"},   {u"contredire", u"vous contredisez"},
        {u"dédire", u"vous dédisez"},       {u"interdire", u"vous interdisez"}, {u"médire", u"vous médisez"},
        {u"prédire", u"vous prédisez"},
    };
    for (const auto& [verb, form] : cases)
    {
        Conjugate(verb);
        EXPECT_EQ(Utf8(SimpleForms[5]), Utf8(form));
    }
}

TEST(ModelsReSecondTest, FaireAndItsCompounds)
{
    Conjugate(u"faire");
    ExpectSimple(1, {u"je fais", u"tu fais", u"il fait", u"nous faisons", u"vous faites", u"ils font"});
    // Satisfaire must follow faire in the two irregular persons, cells 5 and 6, which regular
    // endings would not give.
    Conjugate(u"satisfaire");
    ExpectSimple(5, {u"vous satisfaites", u"ils satisfont"});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "satisfait, te");
}
