// The -oir models that cut a stem, through the whole driver: a table of forms across every
// model and tense, the defective dépourvoir and falloir in full, and the participles.
#include "support/EngineTestSupport.h"

#include "conjugation/ModelProcedures.h"

#include <gtest/gtest.h>

#include <utility>

using namespace conjugation;
using namespace enginetest;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::Utf8;

TEST(ModelsOirTest, EveryModelGivesItsFormsInEveryTense)
{
    // A row gives the infinitive, the use (0 plain, 1 pronominal), the cell and the expected text.
    // The cells sit where a stem may change, so recevoir has both "je reçois" (1) and "nous
    // recevons" (4), and valoir both "que je vaille" (25) and "que nous valions" (28).
    ExpectSimpleForms({
        // 24: the cedilla before o and u only; the apostrophe is one letter of the cut.
        {u"apercevoir", 0, 1, u"j'aperçois"}, {u"apercevoir", 0, 3, u"il aperçoit"},
        {u"apercevoir", 0, 4, u"nous apercevons"}, {u"apercevoir", 0, 6, u"ils aperçoivent"},
        {u"apercevoir", 0, 7, u"j'apercevais"}, {u"apercevoir", 0, 13, u"j'aperçus"},
        {u"apercevoir", 0, 16, u"nous aperçûmes"}, {u"apercevoir", 0, 19, u"j'apercevrai"},
        {u"apercevoir", 0, 25, u"que j'aperçoive"}, {u"apercevoir", 0, 28, u"que nous apercevions"},
        {u"apercevoir", 0, 33, u"qu'il aperçût"}, {u"apercevoir", 0, 37, u"j'apercevrais"},
        {u"apercevoir", 0, 43, u"apercevant"},
        {u"recevoir", 0, 1, u"je reçois"}, {u"recevoir", 0, 4, u"nous recevons"},
        {u"recevoir", 1, 30, u"qu'ils se reçoivent"},
        {u"entr'apercevoir", 0, 1, u"j'entr'aperçois"}, {u"décevoir", 0, 42, u"ils décevraient"},
        // 47
        {u"pourvoir", 0, 1, u"je pourvois"}, {u"pourvoir", 0, 4, u"nous pourvoyons"},
        {u"pourvoir", 0, 6, u"ils pourvoient"}, {u"pourvoir", 0, 11, u"vous pourvoyiez"},
        {u"pourvoir", 0, 13, u"je pourvus"}, {u"pourvoir", 0, 19, u"je pourvoirai"},
        {u"pourvoir", 0, 25, u"que je pourvoie"}, {u"pourvoir", 0, 28, u"que nous pourvoyions"},
        {u"pourvoir", 0, 36, u"qu'ils pourvussent"}, {u"pourvoir", 0, 42, u"ils pourvoiraient"},
        {u"pourvoir", 0, 43, u"pourvoyant"},
        // 51: the shortest stem, d
        {u"devoir", 0, 1, u"je dois"}, {u"devoir", 0, 3, u"il doit"}, {u"devoir", 0, 4, u"nous devons"},
        {u"devoir", 0, 6, u"ils doivent"}, {u"devoir", 0, 10, u"nous devions"}, {u"devoir", 0, 18, u"ils durent"},
        {u"devoir", 0, 19, u"je devrai"}, {u"devoir", 0, 25, u"que je doive"}, {u"devoir", 0, 29, u"que vous deviez"},
        {u"devoir", 0, 33, u"qu'il dût"}, {u"devoir", 0, 40, u"nous devrions"}, {u"devoir", 0, 43, u"devant"},
        {u"redevoir", 0, 1, u"je redois"},
        // 55
        {u"mouvoir", 0, 1, u"je meus"}, {u"mouvoir", 0, 4, u"nous mouvons"}, {u"mouvoir", 0, 6, u"ils meuvent"},
        {u"mouvoir", 0, 9, u"il mouvait"}, {u"mouvoir", 0, 13, u"je mus"}, {u"mouvoir", 0, 19, u"je mouvrai"},
        {u"mouvoir", 0, 27, u"qu'il meuve"}, {u"mouvoir", 0, 28, u"que nous mouvions"},
        {u"mouvoir", 0, 33, u"qu'il mût"}, {u"mouvoir", 0, 39, u"il mouvrait"}, {u"mouvoir", 0, 43, u"mouvant"},
        {u"émouvoir", 0, 1, u"j'émeus"}, {u"promouvoir", 0, 24, u"ils promouvront"},
        // 58: err after the stem, but prévoir keeps oir
        {u"voir", 0, 1, u"je vois"}, {u"voir", 0, 4, u"nous voyons"}, {u"voir", 0, 6, u"ils voient"},
        {u"voir", 0, 7, u"je voyais"}, {u"voir", 0, 13, u"je vis"}, {u"voir", 0, 16, u"nous vîmes"},
        {u"voir", 0, 19, u"je verrai"}, {u"voir", 0, 25, u"que je voie"}, {u"voir", 0, 28, u"que nous voyions"},
        {u"voir", 0, 33, u"qu'il vît"}, {u"voir", 0, 37, u"je verrais"}, {u"voir", 0, 43, u"voyant"},
        {u"revoir", 0, 19, u"je reverrai"}, {u"entrevoir", 0, 24, u"ils entreverront"},
        {u"prévoir", 0, 19, u"je prévoirai"}, {u"prévoir", 0, 24, u"ils prévoiront"},
        {u"prévoir", 0, 37, u"je prévoirais"}, {u"prévoir", 0, 13, u"je prévis"},
        // 60
        {u"valoir", 0, 1, u"je vaux"}, {u"valoir", 0, 3, u"il vaut"}, {u"valoir", 0, 4, u"nous valons"},
        {u"valoir", 0, 6, u"ils valent"}, {u"valoir", 0, 7, u"je valais"}, {u"valoir", 0, 13, u"je valus"},
        {u"valoir", 0, 19, u"je vaudrai"}, {u"valoir", 0, 25, u"que je vaille"},
        {u"valoir", 0, 28, u"que nous valions"}, {u"valoir", 0, 30, u"qu'ils vaillent"},
        {u"valoir", 0, 33, u"qu'il valût"}, {u"valoir", 0, 37, u"je vaudrais"}, {u"valoir", 0, 43, u"valant"},
        {u"équivaloir", 0, 1, u"j'équivaux"}, {u"équivaloir", 0, 25, u"que j'équivaille"},
        {u"revaloir", 0, 27, u"qu'il revaille"},
    });
}

// The line is the masculine followed by the feminine ending. The circumflex varies within one
// family: mouvoir has "mû", but émouvoir "ému" and promouvoir "promu". Falloir has no feminine, so
// its line is the participle alone.
TEST(ModelsOirTest, ParticiplesAndTheirLine)
{
    struct Case
    {
        std::u16string infinitive;
        std::u16string line;
    };
    const Case cases[] = {
        {u"apercevoir", u"aperçu, ue"}, {u"entr'apercevoir", u"entr'aperçu, ue"}, {u"recevoir", u"reçu, ue"},
        {u"pourvoir", u"pourvu, ue"},   {u"devoir", u"dû, ue"},     {u"redevoir", u"redû, ue"},
        {u"mouvoir", u"mû, ue"},        {u"émouvoir", u"ému, ue"},  {u"promouvoir", u"promu, ue"},
        {u"voir", u"vu, ue"},           {u"prévoir", u"prévu, ue"}, {u"valoir", u"valu, ue"},
        {u"falloir", u"fallu"},
    };
    for (const Case& c : cases)
    {
        Conjugate(c.infinitive);
        EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(c.line)) << Utf8(c.infinitive);
    }
    // A plural subject changes the participle only with être: recevoir keeps "reçu" after "nous
    // avons", while voir in the pronominal use has "vus".
    ExpectCompoundForms({{u"recevoir", 0, 4, u"nous avons reçu"}, {u"voir", 1, 4, u"nous nous sommes vus"}});
}

// The plural of dû and mû has no circumflex; with avoir the participle stays singular.
TEST(ModelsOirTest, DuAndMuLoseTheCircumflexInThePlural)
{
    // "dus" is not "dû" with an s added, so the plural has to be formed apart from the singular.
    // The block of the conditionnel passé 2 starts at 45, so 48 is nous and 50 is ils: both are
    // plural, but only the pronominal row takes "dus".
    ExpectCompoundForms({
        {u"devoir", 0, 1, u"j'ai dû"}, {u"devoir", 0, 4, u"nous avons dû"}, {u"devoir", 0, 50, u"ils eussent dû"},
        {u"devoir", 1, 1, u"je me suis dû"}, {u"devoir", 1, 4, u"nous nous sommes dus"},
        {u"devoir", 1, 48, u"nous nous fussions dus"},
        {u"mouvoir", 0, 6, u"ils ont mû"}, {u"mouvoir", 1, 3, u"il s'est mû"}, {u"mouvoir", 1, 6, u"ils se sont mus"},
        {u"émouvoir", 1, 6, u"ils se sont émus"},
    });
}

TEST(ModelsOirTest, PrevaloirFormsItsSubjunctiveOnTheRegularStem)
{
    // The difference from valoir lies in cells 25, 27 and 30, where valoir has "vaille" and
    // "vaillent"; "prévalions" in cell 28 would fit either pattern. The last three rows confirm
    // that the other tenses still follow valoir: "prévaux", "prévaudrai", "prévalus".
    ExpectSimpleForms({
        {u"prévaloir", 0, 25, u"que je prévale"}, {u"prévaloir", 0, 27, u"qu'il prévale"},
        {u"prévaloir", 0, 28, u"que nous prévalions"}, {u"prévaloir", 0, 30, u"qu'ils prévalent"},
        {u"prévaloir", 1, 25, u"que je me prévale"}, {u"prévaloir", 0, 1, u"je prévaux"},
        {u"prévaloir", 0, 19, u"je prévaudrai"}, {u"prévaloir", 0, 13, u"je prévalus"},
    });
}

// Pourvoir goes through the same ConjugateModel47 and has forms in all these tenses, so the gaps
// checked here depend on the verb and not on the model.
TEST(ModelsOirTest, DepourvoirKeepsOnlyThePastSimpleAndTheCompoundTenses)
{
    Conjugate(u"dépourvoir");
    for (int cell = 1; cell <= 42; ++cell)
    {
        // The reverse of Cell(): cell 15 gives block 14 / 6 = 2, the passé simple, and person 14 %
        // 6 + 1 = 3.
        const int block = (cell - 1) / 6;
        const int person = (cell - 1) % 6 + 1;
        if (block == PastSimple)
            continue;
        // A missing tense is not simply blank: its third person singular reads "N'existe pas" and
        // the five other persons are empty.
        EXPECT_EQ(Utf8(SimpleForms[cell]), person == 3 ? "N'existe pas" : "") << "SimpleForms " << cell;
    }
    const std::u16string pastSimple[6] = {u"je dépourvus",      u"tu dépourvus",      u"il dépourvut",
                                          u"nous dépourvûmes", u"vous dépourvûtes", u"ils dépourvurent"};
    for (int person = 1; person <= 6; ++person)
        EXPECT_EQ(Utf8(SimpleForms[Cell(PastSimple, person)]), Utf8(pastSimple[person - 1]));
    // The participe présent is missing, but the past participle has to survive, since the compound
    // tenses are built on it.
    EXPECT_EQ(Utf8(SimpleForms[43]), "");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "dépourvu, ue");
    const std::u16string compound[] = {u"",
                                       u"j'ai dépourvu", u"tu as dépourvu", u"il a dépourvu",
                                       u"nous avons dépourvu", u"vous avez dépourvu", u"ils ont dépourvu"};
    for (int cell = 1; cell <= 6; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), Utf8(compound[cell]));
    // The auxiliary supplies the tense here, so "qu'il eût dépourvu" exists although the verb has
    // no imparfait du subjonctif of its own in cells 31 to 36.
    EXPECT_EQ(Utf8(CompoundForms[33]), "qu'il eût dépourvu");
    EXPECT_EQ(Utf8(CompoundForms[43]), "ayant dépourvu");
    EXPECT_EQ(Utf8(CompoundForms[44]), "avoir dépourvu");
    EXPECT_EQ(Utf8(CompoundForms[50]), "ils eussent dépourvu");
}

TEST(ModelsOirTest, FalloirHasTheThirdPersonSingularAlone)
{
    Conjugate(u"falloir");
    // Indexed by block below, so the entries must keep the order of the tenses from Present, which
    // is 0, to Conditional.
    const std::u16string third[7] = {u"il faut",      u"il fallait",    u"il fallut",   u"il faudra",
                                     u"qu'il faille", u"qu'il fallût", u"il faudrait"};
    for (int block = Present; block <= Conditional; ++block)
        for (int person = 1; person <= 6; ++person)
        {
            const int cell = Cell(block, person);
            EXPECT_EQ(Utf8(SimpleForms[cell]), person == 3 ? Utf8(third[block]) : "") << "SimpleForms " << cell;
            // Compares two truth values: the cell must be empty for five persons and filled for
            // the third. The text itself is compared further down, for cells 3 and 27 only.
            EXPECT_EQ(CompoundForms[cell].empty(), person != 3) << "CompoundForms " << cell;
        }
    // The forms without a person are missing too: no participe présent here, and below no "ayant
    // fallu" and no "avoir fallu".
    EXPECT_EQ(Utf8(SimpleForms[43]), "");
    EXPECT_EQ(Utf8(CompoundForms[3]), "il a fallu");
    EXPECT_EQ(Utf8(CompoundForms[27]), "qu'il ait fallu");
    EXPECT_EQ(Utf8(CompoundForms[43]), "");
    EXPECT_EQ(Utf8(CompoundForms[44]), "");
    // This block comes after the two forms without a person, outside the seven that Cell()
    // numbers, so it needs its own loop; its third person singular is 45 + 2 = 47.
    for (int cell = 45; cell <= 50; ++cell)
        EXPECT_EQ(Utf8(CompoundForms[cell]), cell == 47 ? "il eût fallu" : "") << "CompoundForms " << cell;
}

// A procedure writes every cell, so nothing of an earlier verb can survive in the tables
// of a run that does not clear them first (the verb search's own conjugation).
TEST(ModelsOirTest, EveryProcedureWritesEveryCell)
{
    // Model 47 is run twice because dépourvoir lacks tenses that pourvoir has, and the cells of
    // the missing ones must be written as well.
    const std::pair<void (*)(std::int16_t), std::u16string> runs[] = {
        {ConjugateModel24, u"recevoir"}, {ConjugateModel47, u"pourvoir"}, {ConjugateModel47, u"dépourvoir"},
        {ConjugateModel51, u"devoir"},   {ConjugateModel55, u"mouvoir"},  {ConjugateModel58, u"voir"},
        {ConjugateModel60, u"valoir"},   {ConjugateModel62, u"falloir"},
    };
    for (const auto& [procedure, infinitive] : runs)
    {
        // The mark must be something no form can be. An empty string would not do, since a
        // procedure may rightly write an empty cell and a skipped one would look the same; with
        // "?" in place, writing "" passes and skipping the cell fails.
        for (auto& cell : SimpleForms)
            cell.assign(1, u'?');
        ParticipleForms.fill(std::u16string(1, u'?'));
        // The restrictions step, which clears the flags, is not run here, so a flag raised by one
        // procedure would still be up for the next.
        FormRestrictions.fill(0);
        procedure(FindVerb(infinitive));
        for (int cell = 1; cell <= 43; ++cell)
            EXPECT_NE(Utf8(SimpleForms[cell]), "?") << Utf8(infinitive) << " SimpleForms " << cell;
        for (int cell = 1; cell <= 3; ++cell)
            EXPECT_NE(Utf8(ParticipleForms[cell]), "?") << Utf8(infinitive) << " ParticipleForms " << cell;
    }
    // The flags are shared state, so any still raised by the last procedure must not reach the
    // tests that run after this one.
    FormRestrictions.fill(0);
}
