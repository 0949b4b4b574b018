// The conjugation driver end to end on model-2 verbs: whole tables, the auxiliaries by usage
// class, the pronouns with their elision, and the restricted and defective verbs.
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace conjugation;
using namespace enginetest;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::Utf8;

TEST(ConjugateVerbTest, AbaisserPlainGivesTheWholeTable)
{
    Conjugate(u"abaisser");
    const std::u16string expected[44] = {
        u"",
        u"j'abaisse", u"tu abaisses", u"il abaisse", u"nous abaissons", u"vous abaissez", u"ils abaissent",
        u"j'abaissais", u"tu abaissais", u"il abaissait", u"nous abaissions", u"vous abaissiez", u"ils abaissaient",
        u"j'abaissai", u"tu abaissas", u"il abaissa", u"nous abaissâmes", u"vous abaissâtes", u"ils abaissèrent",
        u"j'abaisserai", u"tu abaisseras", u"il abaissera", u"nous abaisserons", u"vous abaisserez",
        u"ils abaisseront",
        u"que j'abaisse", u"que tu abaisses", u"qu'il abaisse", u"que nous abaissions", u"que vous abaissiez",
        u"qu'ils abaissent",
        u"que j'abaissasse", u"que tu abaissasses", u"qu'il abaissât", u"que nous abaissassions",
        u"que vous abaissassiez", u"qu'ils abaissassent",
        u"j'abaisserais", u"tu abaisserais", u"il abaisserait", u"nous abaisserions", u"vous abaisseriez",
        u"ils abaisseraient",
        u"abaissant",
    };
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(expected[cell])) << "SimpleForms " << cell;
    ExpectCompound({{1, u"j'ai abaissé"}, {4, u"nous avons abaissé"}, {9, u"il avait abaissé"},
                    {18, u"ils eurent abaissé"}, {25, u"que j'aie abaissé"}, {36, u"qu'ils eussent abaissé"},
                    {42, u"ils auraient abaissé"}, {43, u"ayant abaissé"}, {44, u"avoir abaissé"},
                    {45, u"j'eusse abaissé"}, {50, u"ils eussent abaissé"}});
    EXPECT_EQ(Utf8(ParticipleForms[1]), "abaissé");
    EXPECT_EQ(Utf8(ParticipleForms[2]), "abaissé");
    EXPECT_EQ(Utf8(ParticipleForms[3]), "ée");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "abaissé, ée");
}

TEST(ConjugateVerbTest, AbaisserPronominalTakesReflexivePronounsAndEtre)
{
    Conjugate(u"abaisser", 1);
    ExpectSimple({{1, u"je m'abaisse"}, {2, u"tu t'abaisses"}, {3, u"il s'abaisse"}, {4, u"nous nous abaissons"},
                  {5, u"vous vous abaissez"}, {6, u"ils s'abaissent"}, {25, u"que je m'abaisse"},
                  {33, u"qu'il s'abaissât"}, {43, u"s'abaissant"}});
    ExpectCompound({{1, u"je me suis abaissé"}, {4, u"nous nous sommes abaissés"}, {30, u"qu'ils se soient abaissés"},
                    {43, u""}, {44, u"s'être abaissé"}, {47, u"il se fût abaissé"}, {48, u"nous nous fussions abaissés"}});
    EXPECT_EQ(Utf8(ParticipleForms[2]), "abaissés");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "s'étant abaissé");
}

TEST(ConjugateVerbTest, PronounsElideBeforeVowelsAndMuteHButNotAspiratedH)
{
    struct Case
    {
        std::u16string infinitive;
        int pronominal;
        int cell;
        std::u16string form;
    };
    const Case cases[] = {
        {u"aimer", 0, 1, u"j'aime"},          {u"aimer", 0, 25, u"que j'aime"},    {u"aimer", 0, 7, u"j'aimais"},
        {u"ôter", 0, 1, u"j'ôte"},            {u"user", 0, 1, u"j'use"},           {u"ânonner", 0, 1, u"j'ânonne"},
        {u"habiter", 0, 1, u"j'habite"},      {u"habiter", 0, 25, u"que j'habite"},
        {u"habiller", 1, 1, u"je m'habille"}, {u"habiller", 1, 43, u"s'habillant"},
        {u"hacher", 0, 1, u"je hache"},       {u"hacher", 0, 25, u"que je hache"},
        {u"hâter", 1, 1, u"je me hâte"},      {u"hâter", 1, 43, u"se hâtant"},
        {u"laver", 1, 1, u"je me lave"},      {u"laver", 1, 6, u"ils se lavent"},  {u"laver", 1, 43, u"se lavant"},
        {u"parler", 0, 27, u"qu'il parle"},   {u"parler", 0, 30, u"qu'ils parlent"},
    };
    for (const Case& c : cases)
    {
        Conjugate(c.infinitive, c.pronominal);
        EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << Utf8(c.infinitive) << " cell " << c.cell;
    }
}

// Each form decides the elision of its reflexive pronoun: être, the one verb whose je form
// begins otherwise than the rest of a tense, shown pronominal through the Pronominal Override.
TEST(ConjugateVerbTest, TheReflexivePronounElidesFormByForm)
{
    const ScopedUsageClass overridden(FindVerb(u"être"), 3);
    Conjugate(u"être", 1);
    ExpectSimple({{1, u"je me suis"}, {2, u"tu t'es"}, {3, u"il s'est"}, {4, u"nous nous sommes"},
                  {5, u"vous vous êtes"}, {6, u"ils se sont"}, {7, u"je m'étais"}, {12, u"ils s'étaient"},
                  {13, u"je me fus"}, {27, u"qu'il se soit"}, {43, u"s'étant"}});
}

TEST(ConjugateVerbTest, EtreVerbsAgreeInThePlural)
{
    Conjugate(u"arriver");
    ExpectCompound({{1, u"je suis arrivé"}, {4, u"nous sommes arrivés"}, {36, u"qu'ils fussent arrivés"},
                    {43, u"étant arrivé"}, {44, u"être arrivé"}});
}

TEST(ConjugateVerbTest, InvariableParticipleOnlyWithAvoirAndThePronominalTable)
{
    // parler (usage class 4) in the pronominal use: "ils se sont parlé".
    Conjugate(u"parler", 1);
    ExpectCompound({{4, u"nous nous sommes parlé"}, {6, u"ils se sont parlé"}});
    // With être itself the participle agrees, as in "nous sommes convenus".
    const enginetest::ScopedUsageClass asConvenir(FindVerb(u"arriver"), 10);
    Conjugate(u"arriver", 0, 1);
    ExpectCompound({{4, u"nous sommes arrivés"}, {6, u"ils sont arrivés"}});
}

TEST(ConjugateVerbTest, PuerLacksItsCompoundTensesAndTwoSimpleOnes)
{
    Conjugate(u"puer");
    ExpectSimple({{1, u"je pue"}, {6, u"ils puent"}, {13, u""}, {15, u"N'existe pas"}, {18, u""},
                  {31, u""}, {33, u"N'existe pas"}, {19, u"je puerai"}, {43, u"puant"}});
    for (int block = 0; block < 7; ++block)
        for (int person = 1; person <= 6; ++person)
            EXPECT_EQ(Utf8(CompoundForms[Cell(block, person)]), person == 3 ? "N'existe pas" : "")
                << "CompoundForms " << Cell(block, person);
    ExpectCompound({{43, u"ayant pué"}, {44, u""}, {45, u""}, {47, u"N'existe pas"}, {50, u""}});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "pué, ée");
}

TEST(ConjugateVerbTest, ThirdPersonsOnlyForResulter)
{
    Conjugate(u"résulter");
    ExpectSimple({{1, u""}, {2, u""}, {3, u"il résulte"}, {4, u""}, {5, u""}, {6, u"ils résultent"},
                  {43, u"résultant"}});
    ExpectCompound({{3, u"il a résulté"}, {6, u"ils ont résulté"}, {45, u""}, {46, u""}, {47, u"il eût résulté"},
                    {48, u""}, {49, u""}, {50, u"ils eussent résulté"}});
}

TEST(ConjugateVerbTest, CaStandsForTheSubjectOfBoumerAlsoInTheSubjunctive)
{
    Conjugate(u"boumer");
    ExpectSimple({{1, u""}, {3, u"ça boume"}, {6, u""}, {9, u"ça boumait"}, {27, u"que ça boume"},
                  {33, u"que ça boumât"}});
    ExpectCompound({{3, u"ça a boumé"}, {27, u"que ça ait boumé"}, {45, u""}, {47, u"ça eût boumé"}, {50, u""}});
}

TEST(ConjugateVerbTest, ConjugatingAgainGivesTheSameTablesAndClearsTheRestrictions)
{
    Conjugate(u"boumer");
    const auto simple = SimpleForms;
    const auto compound = CompoundForms;
    const auto participles = ParticipleForms;
    Conjugate(u"abaisser", 1);
    Conjugate(u"boumer");
    EXPECT_EQ(SimpleForms, simple);
    EXPECT_EQ(CompoundForms, compound);
    EXPECT_EQ(ParticipleForms, participles);
    for (int cell = 0; cell <= 15; ++cell)
        EXPECT_EQ(FormRestrictions[cell], 0) << cell;
}

TEST(ConjugateVerbTest, AVerbOutsideTheLexiconLeavesNothingOfThePreviousOne)
{
    Conjugate(u"abaisser", 1);
    for (std::int16_t verb : {std::int16_t(0), std::int16_t(-1), std::int16_t(7000)})
    {
        CurrentVerb = verb;
        ConjugateVerb();
        for (const auto& cell : SimpleForms)
            EXPECT_TRUE(cell.empty());
        for (const auto& cell : CompoundForms)
            EXPECT_TRUE(cell.empty());
        for (const auto& cell : ParticipleForms)
            EXPECT_TRUE(cell.empty());
        EXPECT_TRUE(VerbStem.empty());
    }
    // Model numbers without a procedure run nothing.
    for (int model : {-5, 0, 63, 64, 79, 1000})
        RunModelProcedure(model, FindVerb(u"abaisser"));
}

TEST(ConjugateVerbTest, FalloirIsPronominalOnlyWithEn)
{
    Conjugate(u"falloir", 1);
    ExpectSimple({{1, u""}, {3, u"il s'en faut"}, {9, u"il s'en fallait"}, {27, u"qu'il s'en faille"}});
    ExpectCompound({{3, u"il s'en est fallu"}, {47, u"il s'en fût fallu"}});
}

// "se souvenir" has every person, with être; its plain use and the other impersonal verbs of its
// class keep the third person singular alone.
TEST(ConjugateVerbTest, SeSouvenirHasEveryPerson)
{
    Conjugate(u"souvenir", 1);
    ExpectSimple(1, {u"je me souviens", u"tu te souviens", u"il se souvient", u"nous nous souvenons",
                     u"vous vous souvenez", u"ils se souviennent"});
    ExpectCells(CompoundForms, 1,
                {u"je me suis souvenu", u"tu t'es souvenu", u"il s'est souvenu", u"nous nous sommes souvenus",
                 u"vous vous êtes souvenus", u"ils se sont souvenus"});

    Conjugate(u"souvenir", 0);
    ExpectSimple({{1, u""}, {3, u"il souvient"}, {6, u""}});
    for (const char16_t* infinitive : {u"falloir", u"geler", u"glacer"})
    {
        SCOPED_TRACE(Utf8(infinitive));
        Conjugate(infinitive, 1);
        ExpectSimple({{1, u""}, {2, u""}, {4, u""}, {5, u""}, {6, u""}});
        EXPECT_FALSE(SimpleForms[3].empty());
        ExpectCompound({{1, u""}, {6, u""}});
    }
}
