// The two-spelling models, asseoir (29) and the -ayer verbs (32): both spellings of each, the
// choice buttons that choose the spelling, the hand-over after a press by code, and the search
// that leaves the buttons alone.
#include "support/EngineTestSupport.h"

#include "conjugation/ModelProcedures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace conjugation;
using enginetest::Conjugate;
using enginetest::FindVerb;
using enginetest::RecordingButtons;
using enginetest::ScopedButtons;
using enginetest::Utf8;

namespace
{

// An expected text with the SimpleForms cell it belongs to, so that a case can list a few cells
// and skip the others.
struct CellCase
{
    int cell;
    std::u16string form;
};

// VerbStem followed by each cell after the model procedure alone, as the driver joins them
// before adding pronouns.
std::u16string JoinedCell(int cell)
{
    // Valid only after a model procedure has been called directly. Once the driver has run, the
    // cells hold whole forms with their pronouns, such as "j'assieds", and joining the stem again
    // would double it.
    return VerbStem + SimpleForms[cell];
}

} // namespace

// The engine's inputs and flags are module-level: every test starts and ends with no search,
// the first spelling and the choice buttons setting the auxiliary.
class ModelsSpellingVariantTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    // The button sets are locals of the test bodies, so none may stay installed after a test.
    // TearDown also runs when a body was left early by a fatal failure.
    void TearDown() override
    {
        Reset();
        SetMainWindowButtons(nullptr);
    }

    static void Reset()
    {
        SearchRunning = 0;
        SpellingVariant = 0;
        ChoiceButtonTarget = 0;
        AuxiliaryChoice = 0;
        PronominalMode = 0;
    }

    // Runs the driver on a verb with the given spelling stored beforehand. The spelling must be
    // set before ConjugateVerb, which reads it to choose the forms and the button to press. A verb
    // that is not found ends only this helper, not the calling test, which then goes on with the
    // tables as they were.
    static void Show(const std::u16string& infinitive, int spelling)
    {
        CurrentVerb = FindVerb(infinitive);
        ASSERT_NE(CurrentVerb, 0) << Utf8(infinitive);
        SpellingVariant = spelling;
        ConjugateVerb();
    }

    // The infinitive only labels a failure; nothing is conjugated here, so the caller must have
    // run the verb first.
    static void ExpectSimple(const std::u16string& infinitive, std::initializer_list<CellCase> cases)
    {
        for (const CellCase& c : cases)
            EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << Utf8(infinitive) << " SimpleForms " << c.cell;
    }
};

TEST_F(ModelsSpellingVariantTest, EachSpellingGivesItsFormsInEveryTense)
{
    struct SpellingCase
    {
        std::u16string infinitive;
        int spelling;
        std::u16string participleLine;
        std::vector<CellCase> simple;
    };
    // The two rows of asseoir agree in the passé simple and the subjonctif imparfait, where the
    // stem is neither ie nor oi: "j'assis" and "qu'il assît". For payer the rows differ only
    // before a silent e, as in cells 1, 6, 19, 25 and 37, while "nous payons" and "payant" are the
    // same in both.
    const SpellingCase cases[] = {
        {u"asseoir", 0, u"assis, ise",
         {{1, u"j'assieds"}, {3, u"il assied"}, {4, u"nous asseyons"}, {6, u"ils asseyent"},
          {9, u"il asseyait"}, {13, u"j'assis"}, {18, u"ils assirent"}, {19, u"j'assiérai"},
          {25, u"que j'asseye"}, {28, u"que nous asseyions"}, {33, u"qu'il assît"}, {37, u"j'assiérais"},
          {43, u"asseyant"}}},
        {u"asseoir", 1, u"assis, ise",
         {{1, u"j'assois"}, {3, u"il assoit"}, {4, u"nous assoyons"}, {6, u"ils assoient"},
          {9, u"il assoyait"}, {13, u"j'assis"}, {18, u"ils assirent"}, {19, u"j'assoirai"},
          {25, u"que j'assoie"}, {28, u"que nous assoyions"}, {33, u"qu'il assît"}, {37, u"j'assoirais"},
          {43, u"assoyant"}}},
        {u"rasseoir", 1, u"rassis, ise", {{1, u"je rassois"}, {19, u"je rassoirai"}}},
        {u"payer", 0, u"payé, ée",
         {{1, u"je paie"}, {4, u"nous payons"}, {6, u"ils paient"}, {10, u"nous payions"},
          {16, u"nous payâmes"}, {19, u"je paierai"}, {25, u"que je paie"}, {29, u"que vous payiez"},
          {33, u"qu'il payât"}, {37, u"je paierais"}, {43, u"payant"}}},
        {u"payer", 1, u"payé, ée",
         {{1, u"je paye"}, {4, u"nous payons"}, {6, u"ils payent"}, {10, u"nous payions"},
          {16, u"nous payâmes"}, {19, u"je payerai"}, {25, u"que je paye"}, {29, u"que vous payiez"},
          {33, u"qu'il payât"}, {37, u"je payerais"}, {43, u"payant"}}},
        {u"essayer", 1, u"essayé, ée", {{1, u"j'essaye"}, {30, u"qu'ils essayent"}, {42, u"ils essayeraient"}}},
    };
    for (const SpellingCase& c : cases)
    {
        // No buttons are installed in this test, so the stored value alone chooses the spelling.
        // It is set again for each row.
        SpellingVariant = c.spelling;
        Conjugate(c.infinitive);
        EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(c.participleLine)) << Utf8(c.infinitive) << " " << c.spelling;
        for (const CellCase& cell : c.simple)
            EXPECT_EQ(Utf8(SimpleForms[cell.cell]), Utf8(cell.form))
                << Utf8(c.infinitive) << " spelling " << c.spelling << " SimpleForms " << cell.cell;
    }

    // s'asseoir: the participle ends in s and takes no plural s.
    SpellingVariant = 0;
    Conjugate(u"asseoir", 1);
    ExpectSimple(u"asseoir", {{1, u"je m'assieds"}, {4, u"nous nous asseyons"}, {43, u"s'asseyant"}});
    EXPECT_EQ(Utf8(CompoundForms[1]), "je me suis assis");
    EXPECT_EQ(Utf8(CompoundForms[4]), "nous nous sommes assis");
}

TEST_F(ModelsSpellingVariantTest, AsseoirGivesWholeTablesInBothSpellings)
{
    const std::int16_t verb = FindVerb(u"asseoir");
    // These are bare forms without pronouns, since the procedure is called directly. Entry 0 is a
    // filler that keeps index and cell number equal.
    const std::u16string ie[44] = {
        u"",
        u"assieds", u"assieds", u"assied", u"asseyons", u"asseyez", u"asseyent",
        u"asseyais", u"asseyais", u"asseyait", u"asseyions", u"asseyiez", u"asseyaient",
        u"assis", u"assis", u"assit", u"assîmes", u"assîtes", u"assirent",
        u"assiérai", u"assiéras", u"assiéra", u"assiérons", u"assiérez", u"assiéront",
        u"asseye", u"asseyes", u"asseye", u"asseyions", u"asseyiez", u"asseyent",
        u"assisse", u"assisses", u"assît", u"assissions", u"assissiez", u"assissent",
        u"assiérais", u"assiérais", u"assiérait", u"assiérions", u"assiériez", u"assiéraient",
        u"asseyant",
    };
    const std::u16string oi[44] = {
        u"",
        u"assois", u"assois", u"assoit", u"assoyons", u"assoyez", u"assoient",
        u"assoyais", u"assoyais", u"assoyait", u"assoyions", u"assoyiez", u"assoyaient",
        u"assis", u"assis", u"assit", u"assîmes", u"assîtes", u"assirent",
        u"assoirai", u"assoiras", u"assoira", u"assoirons", u"assoirez", u"assoiront",
        u"assoie", u"assoies", u"assoie", u"assoyions", u"assoyiez", u"assoient",
        u"assisse", u"assisses", u"assît", u"assissions", u"assissiez", u"assissent",
        u"assoirais", u"assoirais", u"assoirait", u"assoirions", u"assoiriez", u"assoiraient",
        u"assoyant",
    };
    for (int spelling : {0, 1})
    {
        // Every cell gets a wrong text first. A cell that the procedure fails to write would read
        // "assstale" instead of passing on a value left by the run before.
        for (auto& cell : SimpleForms)
            cell = u"stale";
        SpellingVariant = spelling;
        ConjugateModel29(verb);
        // The value 1 makes the choice buttons set the spelling; 0 leaves them setting the
        // auxiliary.
        EXPECT_EQ(ChoiceButtonTarget, 1);
        // The stem ends before the letters that differ, so both spellings share it: "ass" + "ieds"
        // and "ass" + "ois". Participle entries 1 and 2 hold the whole word, entry 3 only the
        // feminine ending.
        EXPECT_EQ(Utf8(VerbStem), "ass");
        EXPECT_EQ(Utf8(ParticipleForms[1]), "assis");
        EXPECT_EQ(Utf8(ParticipleForms[2]), "assis");
        EXPECT_EQ(Utf8(ParticipleForms[3]), "ise");
        const std::u16string(&expected)[44] = spelling == 0 ? ie : oi;
        for (int cell = 1; cell <= 43; ++cell)
            EXPECT_EQ(Utf8(JoinedCell(cell)), Utf8(expected[cell])) << "spelling " << spelling << " cell " << cell;
    }
}

TEST_F(ModelsSpellingVariantTest, PayerWithTheYSpellingGivesTheWholeTable)
{
    const std::u16string y[44] = {
        u"",
        u"paye", u"payes", u"paye", u"payons", u"payez", u"payent",
        u"payais", u"payais", u"payait", u"payions", u"payiez", u"payaient",
        u"payai", u"payas", u"paya", u"payâmes", u"payâtes", u"payèrent",
        u"payerai", u"payeras", u"payera", u"payerons", u"payerez", u"payeront",
        u"paye", u"payes", u"paye", u"payions", u"payiez", u"payent",
        u"payasse", u"payasses", u"payât", u"payassions", u"payassiez", u"payassent",
        u"payerais", u"payerais", u"payerait", u"payerions", u"payeriez", u"payeraient",
        u"payant",
    };
    SpellingVariant = 1;
    ConjugateModel32(FindVerb(u"payer"));
    EXPECT_EQ(ChoiceButtonTarget, 1);
    // The y is cut off with the ending, so each cell starts with the letter that varies: "pa" +
    // "ye" here, "pa" + "ie" in the first spelling.
    EXPECT_EQ(Utf8(VerbStem), "pa");
    EXPECT_EQ(Utf8(ParticipleForms[1]), "payé");
    EXPECT_EQ(Utf8(ParticipleForms[3]), "ée");
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(JoinedCell(cell)), Utf8(y[cell])) << "cell " << cell;
}

TEST_F(ModelsSpellingVariantTest, ASpellingOtherThanZeroOrOneGivesOiForAsseoirAndIForPayer)
{
    // The two models test the value differently. Asseoir writes ie only for 0 and oi for the rest;
    // payer writes y only for 1 and i for the rest. An out of range 2 therefore falls on opposite
    // sides.
    SpellingVariant = 2;
    Conjugate(u"asseoir");
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'assois");
    SpellingVariant = 2;
    Conjugate(u"payer");
    EXPECT_EQ(Utf8(SimpleForms[1]), "je paie");

    // With the main window's buttons the value counts as the first spelling: the first button
    // is pressed and its handler stores 0.
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    // The press replaces the 2 with 0 and conjugates again, so the result is "j'assieds" and not
    // the "j'assois" that the same value gives without buttons.
    Show(u"asseoir", 2);
    EXPECT_EQ(buttons.events, std::vector<std::string>{"press first"});
    EXPECT_EQ(SpellingVariant, 0);
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'assieds");
}

TEST_F(ModelsSpellingVariantTest, TheButtonOfTheStoredSpellingIsPressedAndItsConjugationStands)
{
    // The pictures belong to the verb and are the same for both spellings; the last two fields are
    // the expected SimpleForms cells 1 and 19.
    struct HandOverCase
    {
        std::u16string infinitive;
        int spelling;
        ChoicePicture first;
        ChoicePicture second;
        std::u16string present1;
        std::u16string future1;
    };
    const HandOverCase cases[] = {
        {u"asseoir", 0, ChoicePicture::Ie, ChoicePicture::Oi, u"j'assieds", u"j'assiérai"},
        {u"asseoir", 1, ChoicePicture::Ie, ChoicePicture::Oi, u"j'assois", u"j'assoirai"},
        {u"balayer", 0, ChoicePicture::I, ChoicePicture::Y, u"je balaie", u"je balaierai"},
        {u"balayer", 1, ChoicePicture::I, ChoicePicture::Y, u"je balaye", u"je balayerai"},
    };
    for (const HandOverCase& c : cases)
    {
        SCOPED_TRACE(Utf8(c.infinitive) + " spelling " + std::to_string(c.spelling));
        // The other button was left down by a verb whose auxiliary it chose.
        RecordingButtons buttons;
        ScopedButtons installed(buttons);
        // With spelling 0 this puts button 1 down, and the reverse. The driver must see that the
        // wrong button is down and press the other one.
        buttons.choiceDown[1 - c.spelling] = true;
        // Pictures of a verb whose auxiliary was being chosen, which must give way to the pair of
        // this verb.
        buttons.pictures[0] = ChoicePicture::A;
        buttons.pictures[1] = ChoicePicture::E;

        Show(c.infinitive, c.spelling);
        EXPECT_EQ(buttons.events, std::vector<std::string>{c.spelling == 0 ? "press first" : "press second"});
        // One press leads to exactly one redraw, so the conjugation started by the press does not
        // press again.
        EXPECT_EQ(buttons.redraws, 1);
        EXPECT_EQ(SpellingVariant, c.spelling);
        // The press must reach the spelling and not the auxiliary. Since the second button would
        // store a value in either case, this line shows that the target had been switched before
        // the press.
        EXPECT_EQ(AuxiliaryChoice, 0);
        EXPECT_EQ(ChoiceButtonTarget, 1);
        EXPECT_TRUE(buttons.choiceEnabled[0]);
        EXPECT_TRUE(buttons.choiceEnabled[1]);
        EXPECT_TRUE(buttons.choiceDown[c.spelling]);
        EXPECT_EQ(buttons.pictures[0], c.first);
        EXPECT_EQ(buttons.pictures[1], c.second);
        // Whole forms, once: the outer conjugation added nothing after the press.
        EXPECT_EQ(Utf8(SimpleForms[1]), Utf8(c.present1));
        EXPECT_EQ(Utf8(SimpleForms[19]), Utf8(c.future1));
        for (int cell = 0; cell <= 15; ++cell)
            EXPECT_EQ(FormRestrictions[cell], 0) << cell;
        // The tables are kept before the second run, so that any text added twice or lost in it
        // shows as a difference.
        const auto simple = SimpleForms;
        const auto compound = CompoundForms;
        const auto participles = ParticipleForms;

        // The button is down now: the next redraw presses nothing and finds the same tables.
        ConjugateVerb();
        EXPECT_EQ(buttons.redraws, 1);
        EXPECT_EQ(SimpleForms, simple);
        EXPECT_EQ(CompoundForms, compound);
        EXPECT_EQ(ParticipleForms, participles);

        // The user's click on the other button chooses the other spelling.
        buttons.PressChoice(c.spelling == 0 ? ChoiceButton::Second : ChoiceButton::First);
        EXPECT_EQ(SpellingVariant, 1 - c.spelling);
        EXPECT_EQ(AuxiliaryChoice, 0);
        EXPECT_NE(Utf8(SimpleForms[1]), Utf8(c.present1));
    }
}

// A search conjugates many verbs without showing them, so the spelling must come straight from
// SpellingVariant. The first button is down while spelling 1 is asked for, a state that would
// bring a press if no search were running.
TEST_F(ModelsSpellingVariantTest, WhileTheSearchRunsTheButtonsAreLeftAlone)
{
    RecordingButtons buttons;
    ScopedButtons installed(buttons);
    buttons.choiceDown[0] = true;
    buttons.pictures[0] = ChoicePicture::A;
    buttons.pictures[1] = ChoicePicture::E;
    SearchRunning = -1;

    // Three runs with both spellings: the stored value is obeyed each time, although the button
    // that is down never changes.
    Show(u"asseoir", 1);
    EXPECT_EQ(Utf8(SimpleForms[1]), "j'assois");
    Show(u"balayer", 1);
    EXPECT_EQ(Utf8(SimpleForms[1]), "je balaye");
    Show(u"balayer", 0);
    EXPECT_EQ(Utf8(SimpleForms[1]), "je balaie");

    EXPECT_TRUE(buttons.events.empty());
    EXPECT_EQ(buttons.redraws, 0);
    EXPECT_FALSE(buttons.choiceEnabled[0]);
    EXPECT_FALSE(buttons.choiceEnabled[1]);
    EXPECT_TRUE(buttons.choiceDown[0]);
    EXPECT_FALSE(buttons.choiceDown[1]);
    EXPECT_EQ(buttons.pictures[0], ChoicePicture::A);
    EXPECT_EQ(buttons.pictures[1], ChoicePicture::E);
    // The target is still switched during a search; only the buttons are spared. Reset had put it
    // at 0 before the test.
    EXPECT_EQ(ChoiceButtonTarget, 1);
}
