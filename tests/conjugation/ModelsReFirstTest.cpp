// The -re models of battre, absoudre, traire, plaire, joindre, mettre, paraître, rendre, prendre,
// boire, conclure, écrire and confire, through the whole driver.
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

TEST(ModelsReFirstTest, EveryModelWritesItsEndingsOnItsStem)
{
    // The strings are positional: SimpleForms cells 3, 4, 6, 10, 15, 16, 19, 27, 30, 33, 41 and
    // 43, then the participle line, thirteen to a row. In a missing tense the third person
    // singular (15, 33) is "N'existe pas" and the other person (16) is empty. Models 26, 34 and 36
    // have two rows because their verbs part ways: "il attend" adds nothing to the stem where "il
    // rompt" adds a t, and conclure has "conclu" where inclure has "inclus".
    const ProbeRow rows[] = {
        {u"abattre", // model 4
         {u"il abat", u"nous abattons", u"ils abattent", u"nous abattions", u"il abattit", u"nous abattîmes",
          u"j'abattrai", u"qu'il abatte", u"qu'ils abattent", u"qu'il abattît", u"vous abattriez", u"abattant",
          u"abattu, ue"}},
        {u"absoudre", // model 7: no passé simple, no imparfait du subjonctif
         {u"il absout", u"nous absolvons", u"ils absolvent", u"nous absolvions", u"N'existe pas", u"",
          u"j'absoudrai", u"qu'il absolve", u"qu'ils absolvent", u"N'existe pas", u"vous absoudriez", u"absolvant",
          u"absous, oute"}},
        {u"traire", // model 10: no passé simple, no imparfait du subjonctif
         {u"il trait", u"nous trayons", u"ils traient", u"nous trayions", u"N'existe pas", u"", u"je trairai",
          u"qu'il traie", u"qu'ils traient", u"N'existe pas", u"vous trairiez", u"trayant", u"trait, aite"}},
        {u"plaire", // model 15
         {u"il plaît", u"nous plaisons", u"ils plaisent", u"nous plaisions", u"il plut", u"nous plûmes",
          u"je plairai", u"qu'il plaise", u"qu'ils plaisent", u"qu'il plût", u"vous plairiez", u"plaisant", u"plu"}},
        {u"craindre", // model 20
         {u"il craint", u"nous craignons", u"ils craignent", u"nous craignions", u"il craignit", u"nous craignîmes",
          u"je craindrai", u"qu'il craigne", u"qu'ils craignent", u"qu'il craignît", u"vous craindriez",
          u"craignant", u"craint, te"}},
        {u"mettre", // model 21
         {u"il met", u"nous mettons", u"ils mettent", u"nous mettions", u"il mit", u"nous mîmes", u"je mettrai",
          u"qu'il mette", u"qu'ils mettent", u"qu'il mît", u"vous mettriez", u"mettant", u"mis, ise"}},
        {u"connaître", // model 25, "î" counted as one letter of the cut
         {u"il connaît", u"nous connaissons", u"ils connaissent", u"nous connaissions", u"il connut",
          u"nous connûmes", u"je connaîtrai", u"qu'il connaisse", u"qu'ils connaissent", u"qu'il connût",
          u"vous connaîtriez", u"connaissant", u"connu, ue"}},
        {u"attendre", // model 26
         {u"il attend", u"nous attendons", u"ils attendent", u"nous attendions", u"il attendit",
          u"nous attendîmes", u"j'attendrai", u"qu'il attende", u"qu'ils attendent", u"qu'il attendît",
          u"vous attendriez", u"attendant", u"attendu, ue"}},
        {u"rompre", // model 26, stem in "p"
         {u"il rompt", u"nous rompons", u"ils rompent", u"nous rompions", u"il rompit", u"nous rompîmes",
          u"je romprai", u"qu'il rompe", u"qu'ils rompent", u"qu'il rompît", u"vous rompriez", u"rompant",
          u"rompu, ue"}},
        {u"prendre", // model 27
         {u"il prend", u"nous prenons", u"ils prennent", u"nous prenions", u"il prit", u"nous prîmes",
          u"je prendrai", u"qu'il prenne", u"qu'ils prennent", u"qu'il prît", u"vous prendriez", u"prenant",
          u"pris, prise"}},
        {u"boire", // model 30
         {u"il boit", u"nous buvons", u"ils boivent", u"nous buvions", u"il but", u"nous bûmes", u"je boirai",
          u"qu'il boive", u"qu'ils boivent", u"qu'il bût", u"vous boiriez", u"buvant", u"bu, ue"}},
        {u"conclure", // model 34
         {u"il conclut", u"nous concluons", u"ils concluent", u"nous concluions", u"il conclut", u"nous conclûmes",
          u"je conclurai", u"qu'il conclue", u"qu'ils concluent", u"qu'il conclût", u"vous concluriez",
          u"concluant", u"conclu, ue"}},
        {u"inclure", // model 34, participle in "us"
         {u"il inclut", u"nous incluons", u"ils incluent", u"nous incluions", u"il inclut", u"nous inclûmes",
          u"j'inclurai", u"qu'il inclue", u"qu'ils incluent", u"qu'il inclût", u"vous incluriez", u"incluant",
          u"inclus, use"}},
        {u"écrire", // model 35, "é" counted as one letter of the cut
         {u"il écrit", u"nous écrivons", u"ils écrivent", u"nous écrivions", u"il écrivit", u"nous écrivîmes",
          u"j'écrirai", u"qu'il écrive", u"qu'ils écrivent", u"qu'il écrivît", u"vous écririez", u"écrivant",
          u"écrit, ite"}},
        {u"confire", // model 36
         {u"il confit", u"nous confisons", u"ils confisent", u"nous confisions", u"il confit", u"nous confîmes",
          u"je confirai", u"qu'il confise", u"qu'ils confisent", u"qu'il confît", u"vous confiriez", u"confisant",
          u"confit, ite"}},
        {u"circoncire", // model 36, participle in "is"
         {u"il circoncit", u"nous circoncisons", u"ils circoncisent", u"nous circoncisions", u"il circoncit",
          u"nous circoncîmes", u"je circoncirai", u"qu'il circoncise", u"qu'ils circoncisent", u"qu'il circoncît",
          u"vous circonciriez", u"circoncisant", u"circoncis, ise"}},
    };
    for (const ProbeRow& row : rows)
        ExpectProbe(row);
}

TEST(ModelsReFirstTest, BranchesFollowTheWholeInfinitiveOrTheLastStemLetter)
{
    struct Case
    {
        std::u16string verb;
        // The tenses start at cell 1, so 0 is free to stand for the participle line; other values
        // are cells of SimpleForms.
        int cell;
        std::u16string form;
    };
    // The participles are chosen as contrasts: occlure goes with inclure ("us") and exclure with
    // conclure ("u"), while déconfire and frire keep the "it" of confire, not the "is" of
    // circoncire. In the présent, the stem of répondre ends in d and is the whole form, whereas
    // the stems in p take a t.
    const Case cases[] = {
        // Participles chosen by the whole infinitive.
        {u"occlure", 0, u"occlus, use"},
        {u"exclure", 0, u"exclu, ue"},
        {u"déconfire", 0, u"déconfit, ite"},
        {u"frire", 0, u"frit, ite"},
        // The présent third person chosen by the stem's last letter.
        {u"corrompre", 3, u"il corrompt"},
        {u"interrompre", 3, u"il interrompt"},
        {u"répondre", 3, u"il répond"},
    };
    for (const Case& c : cases)
    {
        Conjugate(c.verb);
        // Refers into the shared tables, so it has to be read before the next Conjugate overwrites
        // them.
        const std::u16string& actual = c.cell == 0 ? ParticipleForms[4] : SimpleForms[c.cell];
        EXPECT_EQ(Utf8(actual), Utf8(c.form)) << Utf8(c.verb);
    }
}

// The t of the infinitive is absent from "je fous" and "tu fous" but back in "nous foutons" and
// through the imparfait and futur, so the whole table is compared.
TEST(ModelsReFirstTest, FoutreIsConjugatedOnFouAndLacksItsPastSimple)
{
    Conjugate(u"foutre");
    // Entry 0 only aligns the index with the cell number. The two gaps are cells 13 to 18 and 31
    // to 36, each with its "N'existe pas" in the third person singular, 15 and 33.
    const std::u16string expected[44] = {
        u"",
        u"je fous", u"tu fous", u"il fout", u"nous foutons", u"vous foutez", u"ils foutent",
        u"je foutais", u"tu foutais", u"il foutait", u"nous foutions", u"vous foutiez", u"ils foutaient",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"je foutrai", u"tu foutras", u"il foutra", u"nous foutrons", u"vous foutrez", u"ils foutront",
        u"que je foute", u"que tu foutes", u"qu'il foute", u"que nous foutions", u"que vous foutiez",
        u"qu'ils foutent",
        u"", u"", u"N'existe pas", u"", u"", u"",
        u"je foutrais", u"tu foutrais", u"il foutrait", u"nous foutrions", u"vous foutriez", u"ils foutraient",
        u"foutant",
    };
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(expected[cell])) << "SimpleForms " << cell;

    // The passé antérieur and the plus-que-parfait du subjonctif go with the missing simple tenses;
    // the other compound tenses keep the participle cut from the first stem.
    EXPECT_EQ(Utf8(ParticipleForms[4]), "foutu, ue");
    // The list is compared with consecutive cells from the number given, here 13 to 18; a list of
    // one item checks that single cell.
    ExpectCells(CompoundForms, 13, {u"", u"", u"N'existe pas", u"", u"", u""});
    ExpectCells(CompoundForms, 31, {u"", u"", u"N'existe pas", u"", u"", u""});
    ExpectCells(CompoundForms, 1, {u"j'ai foutu"});
    ExpectCells(CompoundForms, 25, {u"que j'aie foutu"});
    // Both this block and the plus-que-parfait du subjonctif use "eusse" with the participle, yet
    // only the latter, from cell 31, is blank. The two have to be treated separately.
    ExpectCells(CompoundForms, 45, {u"j'eusse foutu"});
}

TEST(ModelsReFirstTest, TaireWritesIlTaitAndAgreesItsParticiple)
{
    // The circumflex of il plaît, il complaît, il déplaît is not taire's: il tait, il se tait.
    const std::pair<std::u16string, std::u16string> third[] = {
        {u"plaire", u"il plaît"}, {u"complaire", u"il complaît"}, {u"déplaire", u"il déplaît"}, {u"taire", u"il tait"}};
    // Complaire and déplaire show that the circumflex goes with the whole family of plaire, not
    // with that one infinitive.
    for (const auto& [verb, form] : third)
    {
        Conjugate(verb);
        EXPECT_EQ(Utf8(SimpleForms[3]), Utf8(form));
    }

    Conjugate(u"taire");
    ExpectSimple(1, {u"je tais", u"tu tais", u"il tait", u"nous taisons", u"vous taisez", u"ils taisent"});
    // Taire has a feminine where plaire shows none: its line is "plu" alone.
    EXPECT_EQ(Utf8(ParticipleForms[4]), "tu, ue");

    Conjugate(u"taire", 1);
    EXPECT_EQ(Utf8(SimpleForms[3]), "il se tait");
    // The pronominal use takes être, so a plural subject needs the plural participle "tus", which
    // the line above does not show.
    EXPECT_EQ(Utf8(CompoundForms[4]), "nous nous sommes tus");
}

// Résoudre has the présent of absoudre ("résout", "résolvons" beside "absout", "absolvons") but
// two things that verb lacks: a passé simple with its imparfait du subjonctif, and a participle in
// "u" instead of "ous".
TEST(ModelsReFirstTest, ResoudreHasItsPastSimpleAndParticipleInL)
{
    Conjugate(u"résoudre");
    ExpectSimple(1, {u"je résous", u"tu résous", u"il résout", u"nous résolvons", u"vous résolvez", u"ils résolvent"});
    ExpectSimple(13, {u"je résolus", u"tu résolus", u"il résolut", u"nous résolûmes", u"vous résolûtes",
                      u"ils résolurent"});
    // The two tenses stand or fall together: absoudre, which has no passé simple, lacks this one
    // as well.
    ExpectSimple(31, {u"que je résolusse", u"que tu résolusses", u"qu'il résolût", u"que nous résolussions",
                      u"que vous résolussiez", u"qu'ils résolussent"});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "résolu, ue");
    ExpectCells(CompoundForms, 1, {u"j'ai résolu"});
    // The passé antérieur is present because the passé simple is; for foutre, which lacks the
    // passé simple, the same cell reads "N'existe pas".
    ExpectCells(CompoundForms, 15, {u"il eut résolu"});

    // dissoudre keeps the model's participle and its missing passé simple.
    Conjugate(u"dissoudre");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "dissous, oute");
    EXPECT_EQ(Utf8(SimpleForms[15]), "N'existe pas");
}

// An empty feminine has to take the comma with it: the line is "suffi", whereas confire, which has
// a feminine, shows "confit, ite".
TEST(ModelsReFirstTest, SuffireShowsNoFeminine)
{
    Conjugate(u"suffire");
    EXPECT_EQ(Utf8(ParticipleForms[3]), "");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "suffi");
    // The compound tenses with avoir use the masculine singular, so the missing feminine does not
    // affect them.
    ExpectCells(CompoundForms, 1, {u"j'ai suffi"});
}
