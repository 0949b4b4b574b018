// The -ir models: each model's stem and endings on a typical verb, whole tables of the
// verbs with the shortest stems and of maudire, and the verbs that need more than their
// model's cut (saillir, ressortir à, amuïr).
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace conjugation;
using namespace enginetest;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::Utf8;

namespace
{

// The lexicon index of the entry with this infinitive and this model; 0 when none.
std::int16_t FindVerbOfModel(const std::u16string& infinitive, int model)
{
    // The loop below reads the lexicon arrays directly, so they have to be filled before VerbCount
    // is used.
    enginetest::EnsureLexiconLoaded();
    // Entries are numbered from 1, which leaves 0 free as the answer for no match. The scan
    // returns the first entry whose infinitive and model both agree, so of two entries sharing
    // both the lower index wins.
    for (int i = 1; i <= lexicon::VerbCount; ++i)
        if (lexicon::Infinitives[i] == infinitive && lexicon::ConjugationModel(i) == model)
            return static_cast<std::int16_t>(i);
    return 0;
}

// What one verb should look like right after its model procedure, before any pronoun is added. A
// row is checked against ParticipleForms[1], ParticipleForms[3] and the chosen cells of
// SimpleForms joined to VerbStem.
struct ModelCase
{
    int model;
    std::u16string infinitive;
    std::u16string participle;
    // Only the ending shown after the comma of the participle line: "ue" for venu, "te" for
    // ouvert. It may be empty, as for dormir.
    std::u16string feminine;
    std::vector<CellCase> forms; // stem + ending, no pronouns
};

} // namespace

// The model procedure alone, through the dispatch of the verb's stored model: a few cells of
// every tense, so that a wrong ending or a table given to the wrong model shows.
TEST(ModelsIrTest, EveryModelGivesItsStemAndEndings)
{
    // Cells run in blocks of six persons, so cell = 6 * block + person: 33 is 6 * 5 + 3, the third
    // person singular of the imparfait du subjonctif, and 43 is the participe présent on its own.
    // Where a model appears twice, the second verb shows that the stem follows the infinitive
    // (ouvrir, offrir) or that a detail depends on the verb (endormir has the feminine "e", dormir
    // none).
    const ModelCase cases[] = {
        {3, u"finir", u"fini", u"ie",
         {{1, u"finis"}, {4, u"finissons"}, {6, u"finissent"}, {9, u"finissait"}, {13, u"finis"}, {16, u"finîmes"},
          {18, u"finirent"}, {19, u"finirai"}, {27, u"finisse"}, {28, u"finissions"}, {33, u"finît"},
          {40, u"finirions"}, {43, u"finissant"}}},
        {8, u"venir", u"venu", u"ue",
         {{3, u"vient"}, {4, u"venons"}, {6, u"viennent"}, {7, u"venais"}, {15, u"vint"}, {16, u"vînmes"},
          {18, u"vinrent"}, {22, u"viendrons"}, {25, u"vienne"}, {28, u"venions"}, {33, u"vînt"},
          {35, u"vinssiez"}, {37, u"viendrais"}, {43, u"venant"}}},
        {12, u"courir", u"couru", u"ue",
         {{3, u"court"}, {4, u"courons"}, {10, u"courions"}, {13, u"courus"}, {16, u"courûmes"}, {19, u"courrai"},
          {25, u"coure"}, {33, u"courût"}, {37, u"courrais"}, {42, u"courraient"}, {43, u"courant"}}},
        {14, u"accueillir", u"accueilli", u"ie",
         {{1, u"accueille"}, {4, u"accueillons"}, {8, u"accueillais"}, {13, u"accueillis"}, {15, u"accueillit"},
          {16, u"accueillîmes"}, {19, u"accueillerai"}, {25, u"accueille"}, {31, u"accueillisse"},
          {33, u"accueillît"}, {37, u"accueillerais"}, {43, u"accueillant"}}},
        {18, u"acquérir", u"acquis", u"ise",
         {{2, u"acquiers"}, {3, u"acquiert"}, {4, u"acquérons"}, {6, u"acquièrent"}, {9, u"acquérait"},
          {13, u"acquis"}, {19, u"acquerrai"}, {25, u"acquière"}, {28, u"acquérions"}, {33, u"acquît"},
          {40, u"acquerrions"}, {43, u"acquérant"}}},
        {28, u"tressaillir", u"tressailli", u"ie",
         {{1, u"tressaille"}, {4, u"tressaillons"}, {9, u"tressaillait"}, {15, u"tressaillit"},
          {19, u"tressaillirai"}, {24, u"tressailliront"}, {27, u"tressaille"}, {33, u"tressaillît"},
          {39, u"tressaillirait"}, {43, u"tressaillant"}}},
        {33, u"bouillir", u"bouilli", u"ie",
         {{1, u"bous"}, {3, u"bout"}, {4, u"bouillons"}, {9, u"bouillait"}, {13, u"bouillis"}, {17, u"bouillîtes"},
          {21, u"bouillira"}, {25, u"bouille"}, {33, u"bouillît"}, {42, u"bouilliraient"}, {43, u"bouillant"}}},
        {39, u"consentir", u"consenti", u"ie",
         {{1, u"consens"}, {3, u"consent"}, {4, u"consentons"}, {10, u"consentions"}, {15, u"consentit"},
          {22, u"consentirons"}, {26, u"consentes"}, {36, u"consentissent"}, {37, u"consentirais"},
          {43, u"consentant"}}},
        {40, u"servir", u"servi", u"ie",
         {{1, u"sers"}, {3, u"sert"}, {5, u"servez"}, {9, u"servait"}, {16, u"servîmes"}, {19, u"servirai"},
          {25, u"serve"}, {33, u"servît"}, {41, u"serviriez"}, {43, u"servant"}}},
        {45, u"ouvrir", u"ouvert", u"te",
         {{1, u"ouvre"}, {2, u"ouvres"}, {4, u"ouvrons"}, {12, u"ouvraient"}, {15, u"ouvrit"}, {20, u"ouvriras"},
          {30, u"ouvrent"}, {33, u"ouvrît"}, {40, u"ouvririons"}, {43, u"ouvrant"}}},
        {45, u"offrir", u"offert", u"te", {{3, u"offre"}, {19, u"offrirai"}}},
        {48, u"partir", u"parti", u"ie",
         {{1, u"pars"}, {3, u"part"}, {4, u"partons"}, {9, u"partait"}, {18, u"partirent"}, {19, u"partirai"},
          {25, u"parte"}, {33, u"partît"}, {42, u"partiraient"}, {43, u"partant"}}},
        {48, u"sentir", u"senti", u"ie", {{1, u"sens"}, {4, u"sentons"}}},
        {50, u"vêtir", u"vêtu", u"ue",
         {{1, u"vêts"}, {3, u"vêt"}, {4, u"vêtons"}, {9, u"vêtait"}, {15, u"vêtit"}, {21, u"vêtira"},
          {25, u"vête"}, {33, u"vêtît"}, {39, u"vêtirait"}, {43, u"vêtant"}}},
        {50, u"revêtir", u"revêtu", u"ue", {{3, u"revêt"}, {6, u"revêtent"}}},
        {52, u"endormir", u"endormi", u"e",
         {{1, u"endors"}, {3, u"endort"}, {4, u"endormons"}, {9, u"endormait"}, {16, u"endormîmes"},
          {19, u"endormirai"}, {27, u"endorme"}, {33, u"endormît"}, {40, u"endormirions"}, {43, u"endormant"}}},
        {52, u"dormir", u"dormi", u"", {{3, u"dort"}, {21, u"dormira"}}},
        {56, u"fuir", u"fui", u"ie",
         {{1, u"fuis"}, {3, u"fuit"}, {4, u"fuyons"}, {6, u"fuient"}, {9, u"fuyait"}, {15, u"fuit"},
          {19, u"fuirai"}, {25, u"fuie"}, {28, u"fuyions"}, {33, u"fuît"}, {39, u"fuirait"}, {43, u"fuyant"}}},
        {57, u"haïr", u"haï", u"ïe",
         {{1, u"hais"}, {3, u"hait"}, {4, u"haïssons"}, {9, u"haïssait"}, {16, u"haïmes"}, {18, u"haïrent"},
          {19, u"haïrai"}, {25, u"haïsse"}, {33, u"haït"}, {39, u"haïrait"}, {43, u"haïssant"}}},
        {65, u"mourir", u"mort", u"te",
         {{1, u"meurs"}, {3, u"meurt"}, {4, u"mourons"}, {6, u"meurent"}, {9, u"mourait"}, {15, u"mourut"},
          {19, u"mourrai"}, {25, u"meure"}, {28, u"mourions"}, {33, u"mourût"}, {42, u"mourraient"},
          {43, u"mourant"}}},
    };
    for (const ModelCase& c : cases)
    {
        SCOPED_TRACE(Utf8(c.infinitive));
        const std::int16_t verb = FindVerb(c.infinitive);
        // A failed ASSERT leaves the whole test, so no procedure runs with index 0, which is no
        // entry; the rows after a missing verb then go unchecked too.
        ASSERT_NE(verb, 0);
        ASSERT_EQ(lexicon::ConjugationModel(verb), c.model);
        // Empties the cells filled by the previous row. Otherwise an ending that the next
        // procedure leaves out would still hold old text, and the check for empty cells below
        // would pass.
        ClearFormTables();
        RunModelProcedure(c.model, verb);
        EXPECT_EQ(Utf8(ParticipleForms[1]), Utf8(c.participle));
        EXPECT_EQ(Utf8(ParticipleForms[3]), Utf8(c.feminine));
        // SimpleForms holds bare endings at this stage: for vêtir the stem "vêt" and the "s" of
        // cell 1 give "vêts". Joining them exposes a wrong cut as well as a wrong ending.
        for (const CellCase& f : c.forms)
            EXPECT_EQ(Utf8(VerbStem + SimpleForms[f.cell]), Utf8(f.form)) << "cell " << f.cell;
        // Only vêtir's "il vêt" is the bare stem; any other empty cell is an ending left out.
        for (int cell = 1; cell <= 43; ++cell)
        {
            // Tied to the model and not to the infinitive, so it covers revêtir too, whose "il
            // revêt" is likewise the stem alone.
            const bool bareStem = c.model == 50 && cell == 3;
            // For the bare stem this accepts any content, which loses nothing, because cell 3 is
            // listed for both verbs of model 50 and compared above.
            EXPECT_TRUE(bareStem || !SimpleForms[cell].empty()) << "cell " << cell << " left unwritten";
        }
    }
}

// Runs the full driver, so the expected cells carry their pronouns and, in the two subjunctives,
// "que" with its elision in "qu'il". With one letter left as the stem, the endings supply nearly
// the whole word, as in "t" + "iendrai".
TEST(ModelsIrTest, TenirHasTheShortestStem)
{
    Conjugate(u"tenir");
    EXPECT_EQ(Utf8(VerbStem), "t");
    // Entry 0 is a filler that makes the index equal the cell number: one unused entry, seven
    // tenses of six persons and the participe présent make 44.
    const std::u16string expected[44] = {
        u"",
        u"je tiens", u"tu tiens", u"il tient", u"nous tenons", u"vous tenez", u"ils tiennent",
        u"je tenais", u"tu tenais", u"il tenait", u"nous tenions", u"vous teniez", u"ils tenaient",
        u"je tins", u"tu tins", u"il tint", u"nous tînmes", u"vous tîntes", u"ils tinrent",
        u"je tiendrai", u"tu tiendras", u"il tiendra", u"nous tiendrons", u"vous tiendrez", u"ils tiendront",
        u"que je tienne", u"que tu tiennes", u"qu'il tienne", u"que nous tenions", u"que vous teniez",
        u"qu'ils tiennent",
        u"que je tinsse", u"que tu tinsses", u"qu'il tînt", u"que nous tinssions", u"que vous tinssiez",
        u"qu'ils tinssent",
        u"je tiendrais", u"tu tiendrais", u"il tiendrait", u"nous tiendrions", u"vous tiendriez",
        u"ils tiendraient",
        u"tenant",
    };
    ExpectSimpleTable(expected);
    EXPECT_EQ(Utf8(ParticipleForms[4]), "tenu, ue");
    ExpectCompound({{1, u"j'ai tenu"}, {4, u"nous avons tenu"}});
}

TEST(ModelsIrTest, MourirHasItsOwnPluralParticiple)
{
    Conjugate(u"mourir");
    EXPECT_EQ(Utf8(VerbStem), "m");
    const std::u16string expected[44] = {
        u"",
        u"je meurs", u"tu meurs", u"il meurt", u"nous mourons", u"vous mourez", u"ils meurent",
        u"je mourais", u"tu mourais", u"il mourait", u"nous mourions", u"vous mouriez", u"ils mouraient",
        u"je mourus", u"tu mourus", u"il mourut", u"nous mourûmes", u"vous mourûtes", u"ils moururent",
        u"je mourrai", u"tu mourras", u"il mourra", u"nous mourrons", u"vous mourrez", u"ils mourront",
        u"que je meure", u"que tu meures", u"qu'il meure", u"que nous mourions", u"que vous mouriez",
        u"qu'ils meurent",
        u"que je mourusse", u"que tu mourusses", u"qu'il mourût", u"que nous mourussions", u"que vous mourussiez",
        u"qu'ils mourussent",
        u"je mourrais", u"tu mourrais", u"il mourrait", u"nous mourrions", u"vous mourriez", u"ils mourraient",
        u"mourant",
    };
    ExpectSimpleTable(expected);
    EXPECT_EQ(Utf8(ParticipleForms[2]), "morts");
    EXPECT_EQ(Utf8(ParticipleForms[4]), "mort, te");
    // With être the participle agrees with the subject, so both numbers are probed: cells 4, 36
    // and 50 are plural persons and take "morts", while cell 1 and the two forms without a person,
    // 43 and 44, keep "mort".
    ExpectCompound({{1, u"je suis mort"}, {4, u"nous sommes morts"}, {36, u"qu'ils fussent morts"},
                    {43, u"étant mort"}, {44, u"être mort"}, {50, u"ils fussent morts"}});
}

TEST(ModelsIrTest, MaudireConjugatesOnMaud)
{
    Conjugate(u"maudire");
    // Several tenses coincide here, so a mix-up between them would show in few cells. The singular
    // of the présent equals that of the passé simple, and the two subjunctives differ only in the
    // third person singular, "maudisse" in cell 27 against "maudît" in cell 33.
    const std::u16string expected[44] = {
        u"",
        u"je maudis", u"tu maudis", u"il maudit", u"nous maudissons", u"vous maudissez", u"ils maudissent",
        u"je maudissais", u"tu maudissais", u"il maudissait", u"nous maudissions", u"vous maudissiez",
        u"ils maudissaient",
        u"je maudis", u"tu maudis", u"il maudit", u"nous maudîmes", u"vous maudîtes", u"ils maudirent",
        u"je maudirai", u"tu maudiras", u"il maudira", u"nous maudirons", u"vous maudirez", u"ils maudiront",
        u"que je maudisse", u"que tu maudisses", u"qu'il maudisse", u"que nous maudissions",
        u"que vous maudissiez", u"qu'ils maudissent",
        u"que je maudisse", u"que tu maudisses", u"qu'il maudît", u"que nous maudissions",
        u"que vous maudissiez", u"qu'ils maudissent",
        u"je maudirais", u"tu maudirais", u"il maudirait", u"nous maudirions", u"vous maudiriez",
        u"ils maudiraient",
        u"maudissant",
    };
    ExpectSimpleTable(expected);
    EXPECT_EQ(Utf8(ParticipleForms[4]), "maudit, ite");
    ExpectCompound({{1, u"j'ai maudit"}, {44, u"avoir maudit"}});
}

// saillir is stored twice: to jut out (model 28), with its futur and conditionnel on
// "saill-er-", and to gush out (model 3), conjugated as finir. Both are third persons only.
TEST(ModelsIrTest, SaillirTakesTheFuturOfItsSense)
{
    // The infinitive alone cannot tell the two entries apart, so each is looked up with its model
    // and then conjugated by index, not by name.
    const std::int16_t jutting = FindVerbOfModel(u"saillir", 28);
    const std::int16_t gushing = FindVerbOfModel(u"saillir", 3);
    ASSERT_NE(jutting, 0);
    ASSERT_NE(gushing, 0);

    ConjugateIndex(jutting);
    // The empty string for cell 1 is itself a check: a person the verb lacks is left blank,
    // without the "N'existe pas" that marks a whole missing tense.
    ExpectSimple({{1, u""}, {3, u"il saille"}, {6, u"ils saillent"}, {9, u"il saillait"}, {21, u"il saillera"},
                  {24, u"ils sailleront"}, {27, u"qu'il saille"}, {33, u"qu'il saillît"}, {39, u"il saillerait"},
                  {42, u"ils sailleraient"}, {43, u"saillant"}});
    // The full run shows no first or second person, so the procedure is run alone on cleared
    // tables to see all six endings it writes.
    ClearFormTables();
    RunModelProcedure(28, jutting);
    for (int person = 1; person <= 6; ++person)
    {
        // Two bytes of the UTF-8 text are enough because "er" is plain ASCII; an empty cell gives
        // an empty piece and fails. The check matters because tressaillir, of the same model 28,
        // has "ir" at this place: "tressaillirai".
        EXPECT_EQ(Utf8(SimpleForms[Cell(Future, person)]).substr(0, 2), "er") << "futur " << person;
        EXPECT_EQ(Utf8(SimpleForms[Cell(Conditional, person)]).substr(0, 2), "er") << "conditionnel " << person;
    }

    // The second entry must not pick up the "er" of the first: its futur is "saillira", and its
    // présent plural has the "iss" of finir.
    ConjugateIndex(gushing);
    ExpectSimple({{3, u"il saillit"}, {6, u"ils saillissent"}, {21, u"il saillira"}, {39, u"il saillirait"},
                  {43, u"saillissant"}});
}

// "ressortir à" conjugates ressortir as finir and keeps "à" after every form.
TEST(ModelsIrTest, RessortirAKeepsItsPrepositionAfterTheVerb)
{
    // The name includes the preposition, so its last letters are not the verb's ending. The stem
    // has to be cut from "ressortir" and "à" put after the finished form, which in compound tenses
    // means after the participle.
    Conjugate(u"ressortir à");
    ExpectSimple({{1, u"je ressortis à"}, {3, u"il ressortit à"}, {4, u"nous ressortissons à"},
                  {9, u"il ressortissait à"}, {15, u"il ressortit à"}, {18, u"ils ressortirent à"},
                  {21, u"il ressortira à"}, {27, u"qu'il ressortisse à"}, {33, u"qu'il ressortît à"},
                  {39, u"il ressortirait à"}, {43, u"ressortissant à"}});
    ExpectCompound({{1, u"j'ai ressorti à"}, {43, u"ayant ressorti à"}, {44, u"avoir ressorti à"}});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "ressorti à");
}

// The tréma stays where finir has a plain or circumflexed i: "amuïmes" beside "finîmes". Haïr
// differs, since it drops the tréma in the singular of the présent ("hais").
TEST(ModelsIrTest, AmuirKeepsItsTrema)
{
    Conjugate(u"amuïr");
    // Cells 3 and 33 share the verb form "amuït", because the tréma takes the place of the
    // circumflex in "finît"; only "qu'" tells them apart.
    ExpectSimple({{1, u"j'amuïs"}, {3, u"il amuït"}, {4, u"nous amuïssons"}, {9, u"il amuïssait"},
                  {16, u"nous amuïmes"}, {21, u"il amuïra"}, {25, u"que j'amuïsse"}, {33, u"qu'il amuït"},
                  {39, u"il amuïrait"}, {43, u"amuïssant"}});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "amuï, ïe");

    Conjugate(u"amuïr", 1);
    ExpectSimple({{3, u"il s'amuït"}, {43, u"s'amuïssant"}});
    // The pronominal use takes être, so the participle agrees: "amuï" for il, "amuïs" for ils.
    ExpectCompound({{3, u"il s'est amuï"}, {6, u"ils se sont amuïs"}});
}

TEST(ModelsIrTest, EstourbirIsConjugatedAsFinir)
{
    Conjugate(u"estourbir");
    ExpectSimple({{1, u"j'estourbis"}, {3, u"il estourbit"}, {4, u"nous estourbissons"}, {16, u"nous estourbîmes"},
                  {19, u"j'estourbirai"}, {43, u"estourbissant"}});
    EXPECT_EQ(Utf8(ParticipleForms[4]), "estourbi, ie");
}
