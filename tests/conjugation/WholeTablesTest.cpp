// Every simple form of common verbs of the model families, with their pronouns, as a grammar
// gives them: a wrong ending, stem or pronoun in any of the 43 cells fails. (The regular -er
// model, tenir, mourir, être and avoir have whole tables of their own next to their models.)
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{

// One expected conjugation: a verb, the spelling to conjugate it with, its simple forms and its
// participle line. The test walks the rows of Tables, conjugates each verb through the engine's
// global state and compares the tables that come out with the row. A new verb family needs one
// more row and no new code, but the row has to be complete, since its cells are matched by
// position and not by tense or person.
struct WholeTable
{
    // Handed to Conjugate as it stands, accents included. It does not identify a row alone: payer
    // has two rows, so a row is known by its infinitive together with its spelling.
    const char16_t* infinitive;
    // Copied to conjugation::SpellingVariant before the verb is conjugated. For payer, 0 gives "je
    // paie" and 1 gives "je paye"; the rows of the other verbs use 0.
    int spelling;
    // Indexed like SimpleForms, hence the empty string that opens each row. Seven blocks of six
    // persons follow: present, imperfect, simple past, future, present subjunctive, imperfect
    // subjunctive and conditional. Person p (1 to 6) of block t (from 0) is cell 6 * t + p, so
    // cell 27 = 6 * 4 + 3 is the third person singular of the present subjunctive, "qu'il appelle"
    // for appeler. Cell 43 is the present participle. A form left out of a row still compiles: the
    // later forms move down one cell and cell 43 stays empty.
    std::u16string forms[44]; // cell 0 unused
    // The past participle as one line, masculine first and then the feminine, compared with
    // ParticipleForms[4]. The feminine is sometimes an ending and sometimes a whole word ("mis,
    // ise" but "pris, prise"), so it can't be derived from the forms above and is spelled out for
    // each row.
    const char16_t* participleLine;
};

// clang-format off
const WholeTable Tables[] = {
    // a stem-change -er model: the doubled l before a silent e
    {u"appeler", 0, {u"",
        u"j'appelle", u"tu appelles", u"il appelle", u"nous appelons", u"vous appelez", u"ils appellent",
        u"j'appelais", u"tu appelais", u"il appelait", u"nous appelions", u"vous appeliez", u"ils appelaient",
        u"j'appelai", u"tu appelas", u"il appela", u"nous appelâmes", u"vous appelâtes", u"ils appelèrent",
        u"j'appellerai", u"tu appelleras", u"il appellera", u"nous appellerons", u"vous appellerez",
        u"ils appelleront",
        u"que j'appelle", u"que tu appelles", u"qu'il appelle", u"que nous appelions", u"que vous appeliez",
        u"qu'ils appellent",
        u"que j'appelasse", u"que tu appelasses", u"qu'il appelât", u"que nous appelassions",
        u"que vous appelassiez", u"qu'ils appelassent",
        u"j'appellerais", u"tu appellerais", u"il appellerait", u"nous appellerions", u"vous appelleriez",
        u"ils appelleraient",
        u"appelant"}, u"appelé, ée"},
    // a stem-change -er model: è before a silent e
    {u"acheter", 0, {u"",
        u"j'achète", u"tu achètes", u"il achète", u"nous achetons", u"vous achetez", u"ils achètent",
        u"j'achetais", u"tu achetais", u"il achetait", u"nous achetions", u"vous achetiez", u"ils achetaient",
        u"j'achetai", u"tu achetas", u"il acheta", u"nous achetâmes", u"vous achetâtes", u"ils achetèrent",
        u"j'achèterai", u"tu achèteras", u"il achètera", u"nous achèterons", u"vous achèterez",
        u"ils achèteront",
        u"que j'achète", u"que tu achètes", u"qu'il achète", u"que nous achetions", u"que vous achetiez",
        u"qu'ils achètent",
        u"que j'achetasse", u"que tu achetasses", u"qu'il achetât", u"que nous achetassions",
        u"que vous achetassiez", u"qu'ils achetassent",
        u"j'achèterais", u"tu achèterais", u"il achèterait", u"nous achèterions", u"vous achèteriez",
        u"ils achèteraient",
        u"achetant"}, u"acheté, ée"},
    // the spelling-variant model, both spellings
    {u"payer", 0, {u"",
        u"je paie", u"tu paies", u"il paie", u"nous payons", u"vous payez", u"ils paient",
        u"je payais", u"tu payais", u"il payait", u"nous payions", u"vous payiez", u"ils payaient",
        u"je payai", u"tu payas", u"il paya", u"nous payâmes", u"vous payâtes", u"ils payèrent",
        u"je paierai", u"tu paieras", u"il paiera", u"nous paierons", u"vous paierez", u"ils paieront",
        u"que je paie", u"que tu paies", u"qu'il paie", u"que nous payions", u"que vous payiez",
        u"qu'ils paient",
        u"que je payasse", u"que tu payasses", u"qu'il payât", u"que nous payassions", u"que vous payassiez",
        u"qu'ils payassent",
        u"je paierais", u"tu paierais", u"il paierait", u"nous paierions", u"vous paieriez",
        u"ils paieraient",
        u"payant"}, u"payé, ée"},
    {u"payer", 1, {u"",
        u"je paye", u"tu payes", u"il paye", u"nous payons", u"vous payez", u"ils payent",
        u"je payais", u"tu payais", u"il payait", u"nous payions", u"vous payiez", u"ils payaient",
        u"je payai", u"tu payas", u"il paya", u"nous payâmes", u"vous payâtes", u"ils payèrent",
        u"je payerai", u"tu payeras", u"il payera", u"nous payerons", u"vous payerez", u"ils payeront",
        u"que je paye", u"que tu payes", u"qu'il paye", u"que nous payions", u"que vous payiez",
        u"qu'ils payent",
        u"que je payasse", u"que tu payasses", u"qu'il payât", u"que nous payassions", u"que vous payassiez",
        u"qu'ils payassent",
        u"je payerais", u"tu payerais", u"il payerait", u"nous payerions", u"vous payeriez",
        u"ils payeraient",
        u"payant"}, u"payé, ée"},
    // -ir with -iss-
    {u"finir", 0, {u"",
        u"je finis", u"tu finis", u"il finit", u"nous finissons", u"vous finissez", u"ils finissent",
        u"je finissais", u"tu finissais", u"il finissait", u"nous finissions", u"vous finissiez",
        u"ils finissaient",
        u"je finis", u"tu finis", u"il finit", u"nous finîmes", u"vous finîtes", u"ils finirent",
        u"je finirai", u"tu finiras", u"il finira", u"nous finirons", u"vous finirez", u"ils finiront",
        u"que je finisse", u"que tu finisses", u"qu'il finisse", u"que nous finissions",
        u"que vous finissiez", u"qu'ils finissent",
        u"que je finisse", u"que tu finisses", u"qu'il finît", u"que nous finissions", u"que vous finissiez",
        u"qu'ils finissent",
        u"je finirais", u"tu finirais", u"il finirait", u"nous finirions", u"vous finiriez",
        u"ils finiraient",
        u"finissant"}, u"fini, ie"},
    // -re
    {u"prendre", 0, {u"",
        u"je prends", u"tu prends", u"il prend", u"nous prenons", u"vous prenez", u"ils prennent",
        u"je prenais", u"tu prenais", u"il prenait", u"nous prenions", u"vous preniez", u"ils prenaient",
        u"je pris", u"tu pris", u"il prit", u"nous prîmes", u"vous prîtes", u"ils prirent",
        u"je prendrai", u"tu prendras", u"il prendra", u"nous prendrons", u"vous prendrez",
        u"ils prendront",
        u"que je prenne", u"que tu prennes", u"qu'il prenne", u"que nous prenions", u"que vous preniez",
        u"qu'ils prennent",
        u"que je prisse", u"que tu prisses", u"qu'il prît", u"que nous prissions", u"que vous prissiez",
        u"qu'ils prissent",
        u"je prendrais", u"tu prendrais", u"il prendrait", u"nous prendrions", u"vous prendriez",
        u"ils prendraient",
        u"prenant"}, u"pris, prise"},
    {u"mettre", 0, {u"",
        u"je mets", u"tu mets", u"il met", u"nous mettons", u"vous mettez", u"ils mettent",
        u"je mettais", u"tu mettais", u"il mettait", u"nous mettions", u"vous mettiez", u"ils mettaient",
        u"je mis", u"tu mis", u"il mit", u"nous mîmes", u"vous mîtes", u"ils mirent",
        u"je mettrai", u"tu mettras", u"il mettra", u"nous mettrons", u"vous mettrez", u"ils mettront",
        u"que je mette", u"que tu mettes", u"qu'il mette", u"que nous mettions", u"que vous mettiez",
        u"qu'ils mettent",
        u"que je misse", u"que tu misses", u"qu'il mît", u"que nous missions", u"que vous missiez",
        u"qu'ils missent",
        u"je mettrais", u"tu mettrais", u"il mettrait", u"nous mettrions", u"vous mettriez",
        u"ils mettraient",
        u"mettant"}, u"mis, ise"},
    // -oir
    {u"recevoir", 0, {u"",
        u"je reçois", u"tu reçois", u"il reçoit", u"nous recevons", u"vous recevez", u"ils reçoivent",
        u"je recevais", u"tu recevais", u"il recevait", u"nous recevions", u"vous receviez",
        u"ils recevaient",
        u"je reçus", u"tu reçus", u"il reçut", u"nous reçûmes", u"vous reçûtes", u"ils reçurent",
        u"je recevrai", u"tu recevras", u"il recevra", u"nous recevrons", u"vous recevrez",
        u"ils recevront",
        u"que je reçoive", u"que tu reçoives", u"qu'il reçoive", u"que nous recevions",
        u"que vous receviez", u"qu'ils reçoivent",
        u"que je reçusse", u"que tu reçusses", u"qu'il reçût", u"que nous reçussions",
        u"que vous reçussiez", u"qu'ils reçussent",
        u"je recevrais", u"tu recevrais", u"il recevrait", u"nous recevrions", u"vous recevriez",
        u"ils recevraient",
        u"recevant"}, u"reçu, ue"},
    {u"voir", 0, {u"",
        u"je vois", u"tu vois", u"il voit", u"nous voyons", u"vous voyez", u"ils voient",
        u"je voyais", u"tu voyais", u"il voyait", u"nous voyions", u"vous voyiez", u"ils voyaient",
        u"je vis", u"tu vis", u"il vit", u"nous vîmes", u"vous vîtes", u"ils virent",
        u"je verrai", u"tu verras", u"il verra", u"nous verrons", u"vous verrez", u"ils verront",
        u"que je voie", u"que tu voies", u"qu'il voie", u"que nous voyions", u"que vous voyiez",
        u"qu'ils voient",
        u"que je visse", u"que tu visses", u"qu'il vît", u"que nous vissions", u"que vous vissiez",
        u"qu'ils vissent",
        u"je verrais", u"tu verrais", u"il verrait", u"nous verrions", u"vous verriez", u"ils verraient",
        u"voyant"}, u"vu, ue"},
    // whole-form models
    {u"aller", 0, {u"",
        u"je vais", u"tu vas", u"il va", u"nous allons", u"vous allez", u"ils vont",
        u"j'allais", u"tu allais", u"il allait", u"nous allions", u"vous alliez", u"ils allaient",
        u"j'allai", u"tu allas", u"il alla", u"nous allâmes", u"vous allâtes", u"ils allèrent",
        u"j'irai", u"tu iras", u"il ira", u"nous irons", u"vous irez", u"ils iront",
        u"que j'aille", u"que tu ailles", u"qu'il aille", u"que nous allions", u"que vous alliez",
        u"qu'ils aillent",
        u"que j'allasse", u"que tu allasses", u"qu'il allât", u"que nous allassions", u"que vous allassiez",
        u"qu'ils allassent",
        u"j'irais", u"tu irais", u"il irait", u"nous irions", u"vous iriez", u"ils iraient",
        u"allant"}, u"allé, ée"},
    {u"faire", 0, {u"",
        u"je fais", u"tu fais", u"il fait", u"nous faisons", u"vous faites", u"ils font",
        u"je faisais", u"tu faisais", u"il faisait", u"nous faisions", u"vous faisiez", u"ils faisaient",
        u"je fis", u"tu fis", u"il fit", u"nous fîmes", u"vous fîtes", u"ils firent",
        u"je ferai", u"tu feras", u"il fera", u"nous ferons", u"vous ferez", u"ils feront",
        u"que je fasse", u"que tu fasses", u"qu'il fasse", u"que nous fassions", u"que vous fassiez",
        u"qu'ils fassent",
        u"que je fisse", u"que tu fisses", u"qu'il fît", u"que nous fissions", u"que vous fissiez",
        u"qu'ils fissent",
        u"je ferais", u"tu ferais", u"il ferait", u"nous ferions", u"vous feriez", u"ils feraient",
        u"faisant"}, u"fait, te"},
};
// clang-format on

TEST(WholeTablesTest, EveryFamilyGivesEverySimpleFormOfItsCommonVerb)
{
    // The rows do not depend on their order: each one sets its own spelling before it conjugates.
    // The checks on the tables do not end the loop when they fail, so one run can report several
    // damaged verbs.
    for (const WholeTable& table : Tables)
    {
        // The cells are compared inside a helper, whose failure messages would not tell which verb
        // was being tested. The trace adds it for the length of one pass. The spelling number is
        // part of the label because the infinitive alone would not tell payer's two rows apart.
        SCOPED_TRACE(Utf8(table.infinitive) + " spelling " + std::to_string(table.spelling));
        // This has to come before Conjugate, because the spelling is an input of the conjugation
        // and not something applied to finished tables. It is a global that keeps its value from
        // one pass to the next: after payer's second row it is 1, and finir's row must set it back
        // to 0.
        conjugation::SpellingVariant = table.spelling;
        // Fills the global form tables that the next two checks read, so nothing that conjugates
        // another verb may come between them. The expected forms have plain subject pronouns, "je
        // mets" and not "je me mets", so the rows describe the verb outside its pronominal use.
        Conjugate(table.infinitive);
        // The whole array is passed, with its unused cell 0, so that an index means the same form
        // on both sides.
        ExpectSimpleTable(table.forms);
        // The participle line is not one of the 43 simple forms and needs its own check. Both
        // sides are turned into UTF-8 so that a failure prints readable text with its accents
        // instead of a list of 16-bit units.
        EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(table.participleLine));
    }
    // The spelling is shared with the other tests in the same process, which may expect the
    // default. The last row happens to use 0 already; the reset keeps the test harmless when a row
    // with spelling 1 is put at the end.
    conjugation::SpellingVariant = 0;
}

} // namespace
