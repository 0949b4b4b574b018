// The -er models whose stem changes: a table of forms across every model and tense through
// the whole driver, and whole tables of the stem followed by each ending for the models that
// move letters out of the stem (11, 17) and for dépecer and rapiécer.
#include "support/EngineTestSupport.h"

#include "conjugation/ModelProcedures.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

using namespace conjugation;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::Utf8;

namespace
{

// Holds one expected form and its cell. The unnamed namespace keeps this type apart from a type of
// the same name in another test source.
struct CellCase
{
    int cell;
    std::u16string form;
};

// One verb run through the driver, with a chosen handful of cells. The forms in the list are
// complete, with pronoun and elision, unlike the bare forms in the whole tables further down.
struct VerbCase
{
    std::u16string infinitive;
    // 0 for the plain use, 1 for the use with a reflexive pronoun, as in "je me mange"; handed on
    // to Conjugate.
    int pronominal;
    std::u16string participle; // ParticipleForms 1
    std::vector<CellCase> simple;
};

using Joined = std::array<std::u16string, 44>;

// Runs one model procedure over tables left full of another verb's text and returns VerbStem
// followed by each cell, as the driver joins them before adding pronouns.
Joined RunModel(void (*procedure)(std::int16_t), const std::u16string& infinitive)
{
    // A missing verb is reported with EXPECT because ASSERT can only leave a function that returns
    // void, and this one returns the table.
    const std::int16_t verb = FindVerb(infinitive);
    EXPECT_NE(verb, 0) << Utf8(infinitive);
    // Cells and stem both start with a wrong text. A cell that is not written reads as "stale",
    // and a procedure that leaves the stem alone puts "stale" in front of all its forms. The
    // second case matters for model 17, whose stem has to be emptied on purpose.
    for (auto& cell : SimpleForms)
        cell = u"stale";
    VerbStem = u"stale";
    procedure(verb);
    // The result is a copy with entry 0 left empty, so it stays valid when a later run overwrites
    // the shared tables. VerbStem and ParticipleForms are not copied: they must be read before the
    // next run.
    Joined joined;
    for (int cell = 1; cell <= 43; ++cell)
        joined[cell] = VerbStem + SimpleForms[cell];
    return joined;
}

// Taking the array by reference with its size fixes it at 44 entries. A table written with one
// string too few still compiles, since the end is filled with empty strings, and then every cell
// after the gap is reported as wrong.
void ExpectTable(const Joined& actual, const std::u16string (&expected)[44], const std::u16string& infinitive)
{
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(actual[cell]), Utf8(expected[cell])) << Utf8(infinitive) << " cell " << cell;
}

} // namespace

TEST(ModelsStemChangeErTest, EveryModelGivesItsFormsInEveryTense)
{
    // The cells are picked where the stem changes and right next to where it does not. For
    // abroger, "nous abrogeons" in 4 needs the extra e before o, while "vous abrogez" in 5 does
    // not. The futur in 19 separates models that look alike in the présent: "j'abrège" goes with
    // "j'abrégerai", but "j'acisèle" goes with "j'acisèlerai".
    const VerbCase cases[] = {
        // 5: y becomes i before a silent e, in the futur too.
        {u"aboyer", 0, u"aboyé",
         {{1, u"j'aboie"}, {4, u"nous aboyons"}, {6, u"ils aboient"}, {9, u"il aboyait"}, {18, u"ils aboyèrent"},
          {19, u"j'aboierai"}, {26, u"que tu aboies"}, {28, u"que nous aboyions"}, {33, u"qu'il aboyât"},
          {41, u"vous aboieriez"}, {43, u"aboyant"}}},
        {u"appuyer", 0, u"appuyé", {{3, u"il appuie"}, {5, u"vous appuyez"}, {24, u"ils appuieront"}}},
        // 6: é / è and the soft g; the futur keeps é.
        {u"abréger", 0, u"abrégé",
         {{1, u"j'abrège"}, {4, u"nous abrégeons"}, {6, u"ils abrègent"}, {7, u"j'abrégeais"},
          {10, u"nous abrégions"}, {13, u"j'abrégeai"}, {18, u"ils abrégèrent"}, {19, u"j'abrégerai"},
          {25, u"que j'abrège"}, {28, u"que nous abrégions"}, {31, u"que j'abrégeasse"}, {37, u"j'abrégerais"},
          {43, u"abrégeant"}}},
        {u"assiéger", 0, u"assiégé", {{3, u"il assiège"}, {16, u"nous assiégeâmes"}}},
        // 9: the soft g before a, â and o only.
        {u"abroger", 0, u"abrogé",
         {{1, u"j'abroge"}, {4, u"nous abrogeons"}, {5, u"vous abrogez"}, {7, u"j'abrogeais"},
          {10, u"nous abrogions"}, {12, u"ils abrogeaient"}, {13, u"j'abrogeai"}, {17, u"vous abrogeâtes"},
          {18, u"ils abrogèrent"}, {19, u"j'abrogerai"}, {28, u"que nous abrogions"}, {33, u"qu'il abrogeât"},
          {34, u"que nous abrogeassions"}, {42, u"ils abrogeraient"}, {43, u"abrogeant"}}},
        {u"manger", 1, u"mangé", {{1, u"je me mange"}, {4, u"nous nous mangeons"}, {43, u"se mangeant"}}},
        // 11: the é and the letters after it move into the cells.
        {u"accéder", 0, u"accédé",
         {{1, u"j'accède"}, {4, u"nous accédons"}, {6, u"ils accèdent"}, {8, u"tu accédais"},
          {15, u"il accéda"}, {19, u"j'accéderai"}, {27, u"qu'il accède"}, {29, u"que vous accédiez"},
          {36, u"qu'ils accédassent"}, {39, u"il accéderait"}, {43, u"accédant"}}},
        {u"célébrer", 0, u"célébré", {{1, u"je célèbre"}, {4, u"nous célébrons"}, {6, u"ils célèbrent"}}},
        {u"aérer", 1, u"aéré", {{1, u"je m'aère"}, {4, u"nous nous aérons"}, {43, u"s'aérant"}}},
        // 16: e / è, in the futur too.
        {u"aciseler", 0, u"aciselé",
         {{1, u"j'acisèle"}, {4, u"nous aciselons"}, {6, u"ils acisèlent"}, {11, u"vous aciseliez"},
          {14, u"tu aciselas"}, {19, u"j'acisèlerai"}, {25, u"que j'acisèle"}, {29, u"que vous aciseliez"},
          {35, u"que vous aciselassiez"}, {38, u"tu acisèlerais"}, {43, u"aciselant"}}},
        {u"celer", 0, u"celé", {{1, u"je cèle"}, {4, u"nous celons"}}},
        // 17: whole forms on the stressed and the plain stem; elision still works on them.
        {u"achever", 0, u"achevé",
         {{1, u"j'achève"}, {4, u"nous achevons"}, {6, u"ils achèvent"}, {7, u"j'achevais"},
          {13, u"j'achevai"}, {19, u"j'achèverai"}, {30, u"qu'ils achèvent"}, {28, u"que nous achevions"},
          {31, u"que j'achevasse"}, {37, u"j'achèverais"}, {43, u"achevant"}}},
        {u"lever", 1, u"levé", {{1, u"je me lève"}, {5, u"vous vous levez"}, {19, u"je me lèverai"}, {43, u"se levant"}}},
        {u"sevrer", 0, u"sevré", {{1, u"je sèvre"}, {4, u"nous sevrons"}, {19, u"je sèvrerai"}, {43, u"sevrant"}}},
        // 19: the cedilla before a, â and o only.
        {u"avancer", 0, u"avancé",
         {{1, u"j'avance"}, {4, u"nous avançons"}, {5, u"vous avancez"}, {7, u"j'avançais"},
          {10, u"nous avancions"}, {13, u"j'avançai"}, {18, u"ils avancèrent"}, {19, u"j'avancerai"},
          {28, u"que nous avancions"}, {33, u"qu'il avançât"}, {40, u"nous avancerions"}, {43, u"avançant"}}},
        // 22: e / è, in the futur too.
        {u"acheter", 0, u"acheté",
         {{1, u"j'achète"}, {4, u"nous achetons"}, {6, u"ils achètent"}, {9, u"il achetait"},
          {16, u"nous achetâmes"}, {19, u"j'achèterai"}, {27, u"qu'il achète"}, {29, u"que vous achetiez"},
          {32, u"que tu achetasses"}, {42, u"ils achèteraient"}, {43, u"achetant"}}},
        // 23: the consonant doubles before a silent e.
        {u"appeler", 0, u"appelé",
         {{1, u"j'appelle"}, {2, u"tu appelles"}, {4, u"nous appelons"}, {6, u"ils appellent"},
          {10, u"nous appelions"}, {18, u"ils appelèrent"}, {19, u"j'appellerai"}, {24, u"ils appelleront"},
          {27, u"qu'il appelle"}, {28, u"que nous appelions"}, {29, u"que vous appeliez"},
          {30, u"qu'ils appellent"}, {31, u"que j'appelasse"}, {37, u"j'appellerais"}, {43, u"appelant"}}},
        {u"jeter", 0, u"jeté", {{1, u"je jette"}, {4, u"nous jetons"}, {19, u"je jetterai"}}},
        // 49: e / è with the cedilla.
        {u"dépecer", 0, u"dépecé",
         {{1, u"je dépèce"}, {4, u"nous dépeçons"}, {5, u"vous dépecez"}, {6, u"ils dépècent"},
          {7, u"je dépeçais"}, {10, u"nous dépecions"}, {13, u"je dépeçai"}, {18, u"ils dépecèrent"},
          {19, u"je dépècerai"}, {25, u"que je dépèce"}, {28, u"que nous dépecions"}, {33, u"qu'il dépeçât"},
          {37, u"je dépècerais"}, {43, u"dépeçant"}}},
        // 59: the futur on err.
        {u"envoyer", 0, u"envoyé",
         {{1, u"j'envoie"}, {4, u"nous envoyons"}, {6, u"ils envoient"}, {10, u"nous envoyions"},
          {16, u"nous envoyâmes"}, {19, u"j'enverrai"}, {24, u"ils enverront"}, {25, u"que j'envoie"},
          {28, u"que nous envoyions"}, {33, u"qu'il envoyât"}, {37, u"j'enverrais"}, {43, u"envoyant"}}},
        {u"renvoyer", 0, u"renvoyé", {{1, u"je renvoie"}, {19, u"je renverrai"}}},
    };
    for (const VerbCase& c : cases)
    {
        // The driver runs anew for each row, so plain and pronominal verbs can be mixed in the
        // list.
        Conjugate(c.infinitive, c.pronominal);
        // Entry 1 is the bare participle even in the pronominal rows: manger with its pronoun
        // still gives "mangé" here. Entry 3 is the same feminine ending for the whole list because
        // all the verbs end in -er.
        EXPECT_EQ(Utf8(ParticipleForms[1]), Utf8(c.participle)) << Utf8(c.infinitive);
        EXPECT_EQ(Utf8(ParticipleForms[3]), "ée") << Utf8(c.infinitive);
        for (const CellCase& cell : c.simple)
            EXPECT_EQ(Utf8(SimpleForms[cell.cell]), Utf8(cell.form)) << Utf8(c.infinitive) << " SimpleForms " << cell.cell;
    }
}

TEST(ModelsStemChangeErTest, ProceduresSetNoRestrictionAndTheDriverBuildsTheCompounds)
{
    // Each procedure is paired with a verb of its own model. The procedures are called directly,
    // so a wrong pairing would not be noticed by the driver's choice of model.
    const std::pair<void (*)(std::int16_t), const char16_t*> procedures[] = {
        {ConjugateModel5, u"aboyer"},   {ConjugateModel6, u"abréger"},  {ConjugateModel9, u"abroger"},
        {ConjugateModel11, u"accéder"}, {ConjugateModel16, u"celer"},   {ConjugateModel17, u"achever"},
        {ConjugateModel19, u"avancer"}, {ConjugateModel22, u"acheter"}, {ConjugateModel23, u"appeler"},
        {ConjugateModel49, u"dépecer"}, {ConjugateModel59, u"envoyer"},
    };
    // The procedures run here without the driver, so restrictions left by a verb of an earlier
    // test have to be cleared by hand. The clearing is done once, before the loop: if one
    // procedure set a restriction, the verbs after it could fail as well, and the first infinitive
    // reported is the one to look at.
    FormRestrictions.fill(0);
    for (const auto& [procedure, infinitive] : procedures)
    {
        procedure(FindVerb(infinitive));
        for (int cell = 0; cell <= 15; ++cell)
            EXPECT_EQ(FormRestrictions[cell], 0) << Utf8(infinitive) << " FormRestrictions " << cell;
    }

    // The whole forms of model 17 go through the pronominal use like any others.
    Conjugate(u"achever", 1);
    // The reflexive me loses its e before the a of "achève". This works although the stem is
    // empty, so the elision has to look at the joined form and not at VerbStem.
    EXPECT_EQ(Utf8(SimpleForms[1]), "je m'achève");
    // The pronominal use takes être, and the participle gets its plural s with nous: "achevé" in
    // cell 1, "achevés" in cell 4.
    EXPECT_EQ(Utf8(CompoundForms[1]), "je me suis achevé");
    EXPECT_EQ(Utf8(CompoundForms[4]), "nous nous sommes achevés");
    // In the pronominal use entry 4 holds the compound participle with "s'étant", where the plain
    // use has the masculine and feminine line.
    EXPECT_EQ(Utf8(ParticipleForms[4]), "s'étant achevé");
}

TEST(ModelsStemChangeErTest, ModelElevenMovesTheAccentedSyllableOutOfTheStem)
{
    // accéder: a one-letter tail; the stem is cut to acc.
    const std::u16string accederTable[44] = {
        u"",
        u"accède", u"accèdes", u"accède", u"accédons", u"accédez", u"accèdent",
        u"accédais", u"accédais", u"accédait", u"accédions", u"accédiez", u"accédaient",
        u"accédai", u"accédas", u"accéda", u"accédâmes", u"accédâtes", u"accédèrent",
        u"accéderai", u"accéderas", u"accédera", u"accéderons", u"accéderez", u"accéderont",
        u"accède", u"accèdes", u"accède", u"accédions", u"accédiez", u"accèdent",
        u"accédasse", u"accédasses", u"accédât", u"accédassions", u"accédassiez", u"accédassent",
        u"accéderais", u"accéderais", u"accéderait", u"accéderions", u"accéderiez", u"accéderaient",
        u"accédant",
    };
    // The è stands in cells 1, 2, 3 and 6 and in the same persons of the subjonctif présent, 25,
    // 26, 27 and 30. The futur and the conditionnel keep é, as in "accéderai", although a silent e
    // follows there too.
    ExpectTable(RunModel(ConjugateModel11, u"accéder"), accederTable, u"accéder");
    // Without -er the verb leaves "accéd". The last consonant and the é before it are then taken
    // off as well, which gives "acc", and the cells hold "ède" or "édons". The stem can be checked
    // here because RunModel leaves it as the procedure wrote it.
    EXPECT_EQ(Utf8(VerbStem), "acc");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "accédé");
    EXPECT_EQ(Utf8(ParticipleForms[2]), "accédé");

    // célébrer: a two-letter tail; the probe is taken from the stem as first cut, so only the
    // last é moves.
    const std::u16string celebrerTable[44] = {
        u"",
        u"célèbre", u"célèbres", u"célèbre", u"célébrons", u"célébrez", u"célèbrent",
        u"célébrais", u"célébrais", u"célébrait", u"célébrions", u"célébriez", u"célébraient",
        u"célébrai", u"célébras", u"célébra", u"célébrâmes", u"célébrâtes", u"célébrèrent",
        u"célébrerai", u"célébreras", u"célébrera", u"célébrerons", u"célébrerez", u"célébreront",
        u"célèbre", u"célèbres", u"célèbre", u"célébrions", u"célébriez", u"célèbrent",
        u"célébrasse", u"célébrasses", u"célébrât", u"célébrassions", u"célébrassiez", u"célébrassent",
        u"célébrerais", u"célébrerais", u"célébrerait", u"célébrerions", u"célébreriez", u"célébreraient",
        u"célébrant",
    };
    ExpectTable(RunModel(ConjugateModel11, u"célébrer"), celebrerTable, u"célébrer");
    // From "célébr" the tail "br" and the é before it move into the cells. The first é stays in
    // the stem and is never changed, so cell 1 joins as "cél" + "èbre".
    EXPECT_EQ(Utf8(VerbStem), "cél");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "célébré");

    // aérer: a stem of three letters, cut to one.
    RunModel(ConjugateModel11, u"aérer");
    EXPECT_EQ(Utf8(VerbStem), "a");
    // The raw cells are read here without the stem, to show that the accented vowel is in the cell
    // itself: "ère" where the accent changes, "érons" where it does not.
    EXPECT_EQ(Utf8(SimpleForms[1]), "ère");
    EXPECT_EQ(Utf8(SimpleForms[4]), "érons");
}

// This model differs from the others in what a cell means: it already holds the complete word and
// VerbStem is empty. Joining the two still gives the right form, so the driver needs no special
// case for it.
TEST(ModelsStemChangeErTest, ModelSeventeenWritesWholeFormsWithAnEmptyStem)
{
    const std::u16string acheverTable[44] = {
        u"",
        u"achève", u"achèves", u"achève", u"achevons", u"achevez", u"achèvent",
        u"achevais", u"achevais", u"achevait", u"achevions", u"acheviez", u"achevaient",
        u"achevai", u"achevas", u"acheva", u"achevâmes", u"achevâtes", u"achevèrent",
        u"achèverai", u"achèveras", u"achèvera", u"achèverons", u"achèverez", u"achèveront",
        u"achève", u"achèves", u"achève", u"achevions", u"acheviez", u"achèvent",
        u"achevasse", u"achevasses", u"achevât", u"achevassions", u"achevassiez", u"achevassent",
        u"achèverais", u"achèverais", u"achèverait", u"achèverions", u"achèveriez", u"achèveraient",
        u"achevant",
    };
    // Unlike model 11, the è also runs through the futur and the conditionnel, cells 19 to 24 and
    // 37 to 42: "achèverai" beside "accéderai".
    ExpectTable(RunModel(ConjugateModel17, u"achever"), acheverTable, u"achever");
    // Any text left in the stem would be written in front of each complete word.
    EXPECT_EQ(Utf8(VerbStem), "");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "achevé");
    EXPECT_EQ(Utf8(ParticipleForms[2]), "achevé");
    EXPECT_EQ(Utf8(ParticipleForms[3]), "ée");

    // The head keeps everything before the changing e: enchifrener, liserer.
    const Joined enchifrener = RunModel(ConjugateModel17, u"enchifrener");
    // The e that changes is the last one of the stem: "enchifr" + "èn" + "e" in cell 1 and
    // "enchifr" + "en" + "ons" in cell 4. The earlier letters are kept as they are.
    EXPECT_EQ(Utf8(enchifrener[1]), "enchifrène");
    EXPECT_EQ(Utf8(enchifrener[4]), "enchifrenons");
    // This run overwrites the shared tables, but the copy held for enchifrener is not touched.
    EXPECT_EQ(Utf8(RunModel(ConjugateModel17, u"liserer")[6]), "lisèrent");
}

// Two changes meet in this model and depend on different letters. The vowel becomes è before a
// silent e, and c takes the cedilla before a, â and o. So "dépeçons" has the cedilla with a plain
// e, "dépèce" has the è with a plain c, and "dépecions" has neither.
TEST(ModelsStemChangeErTest, DepecerAndRapiecerKeepTheirOwnVowelWhereItDoesNotChange)
{
    const std::u16string depecerTable[44] = {
        u"",
        u"dépèce", u"dépèces", u"dépèce", u"dépeçons", u"dépecez", u"dépècent",
        u"dépeçais", u"dépeçais", u"dépeçait", u"dépecions", u"dépeciez", u"dépeçaient",
        u"dépeçai", u"dépeças", u"dépeça", u"dépeçâmes", u"dépeçâtes", u"dépecèrent",
        u"dépècerai", u"dépèceras", u"dépècera", u"dépècerons", u"dépècerez", u"dépèceront",
        u"dépèce", u"dépèces", u"dépèce", u"dépecions", u"dépeciez", u"dépècent",
        u"dépeçasse", u"dépeçasses", u"dépeçât", u"dépeçassions", u"dépeçassiez", u"dépeçassent",
        u"dépècerais", u"dépècerais", u"dépècerait", u"dépècerions", u"dépèceriez", u"dépèceraient",
        u"dépeçant",
    };
    // The futur and the conditionnel have è in every person, "dépècerai" and "dépècerais", which
    // is where this verb parts from rapiécer.
    ExpectTable(RunModel(ConjugateModel49, u"dépecer"), depecerTable, u"dépecer");
    // The stem stops before the vowel that changes, so the cells hold both the vowel and the c:
    // "dép" + "èce", "dép" + "eçons". The first é belongs to the stem and stays.
    EXPECT_EQ(Utf8(VerbStem), "dép");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "dépecé");

    // rapiécer: è only before a silent e; é elsewhere, and in the futur as céder has it.
    const std::u16string rapiecerTable[44] = {
        u"",
        u"rapièce", u"rapièces", u"rapièce", u"rapiéçons", u"rapiécez", u"rapiècent",
        u"rapiéçais", u"rapiéçais", u"rapiéçait", u"rapiécions", u"rapiéciez", u"rapiéçaient",
        u"rapiéçai", u"rapiéças", u"rapiéça", u"rapiéçâmes", u"rapiéçâtes", u"rapiécèrent",
        u"rapiécerai", u"rapiéceras", u"rapiécera", u"rapiécerons", u"rapiécerez", u"rapiéceront",
        u"rapièce", u"rapièces", u"rapièce", u"rapiécions", u"rapiéciez", u"rapiècent",
        u"rapiéçasse", u"rapiéçasses", u"rapiéçât", u"rapiéçassions", u"rapiéçassiez", u"rapiéçassent",
        u"rapiécerais", u"rapiécerais", u"rapiécerait", u"rapiécerions", u"rapiéceriez", u"rapiéceraient",
        u"rapiéçant",
    };
    // The same procedure has to find out which vowel the verb itself has. A fixed e would give
    // "rapiecons" in place of "rapiéçons", and the futur would come out with è as dépecer's does.
    // The participle checked next keeps the é for the same reason.
    ExpectTable(RunModel(ConjugateModel49, u"rapiécer"), rapiecerTable, u"rapiécer");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "rapiécé");
}
