// Models that write whole forms: aller, avoir, être and the other verbs whose forms share no
// stem worth cutting. The stem is empty, except for the re- compounds of paître, pleuvoir and
// vouloir, whose stem is the prefix in front of the base verb's whole forms.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

#include <initializer_list>

namespace conjugation
{

namespace
{

void SetWholeParticiples(std::u16string_view singular, std::u16string_view plural, std::u16string_view feminine)
{
    VerbStem.clear();
    ParticipleForms[1].assign(singular);
    ParticipleForms[2].assign(plural);
    ParticipleForms[3].assign(feminine);
}

// Writes only the il and ils forms of one block.
void SetThirdPersons(int block, std::u16string_view il, std::u16string_view ils)
{
    SetEndings(block, u"", u"", il, u"", u"", ils);
}

void MarkMissing(std::initializer_list<int> flags)
{
    for (int flag : flags)
        FormRestrictions[flag] = 1;
}

// The tenses built on a past participle or a passé simple: passé composé, plus-que-parfait,
// passé simple, passé antérieur, futur antérieur, passé du subjonctif, imparfait du
// subjonctif, plus-que-parfait du subjonctif, conditionnel passé.
void MarkPastTensesMissing()
{
    MarkMissing({2, 4, 5, 6, 8, 10, 11, 12, 14});
}

} // namespace

// aller; in the pronominal use the driver puts "en " in front ("je m'en vais").
void ConjugateModel1(std::int16_t)
{
    SetWholeParticiples(u"allé", u"allé", u"ée");
    SetEndings(Present, u"vais", u"vas", u"va", u"allons", u"allez", u"vont");
    SetEndings(Imperfect, u"allais", u"allais", u"allait", u"allions", u"alliez", u"allaient");
    SetEndings(PastSimple, u"allai", u"allas", u"alla", u"allâmes", u"allâtes", u"allèrent");
    SetEndings(Future, u"irai", u"iras", u"ira", u"irons", u"irez", u"iront");
    SetEndings(PresentSubjunctive, u"aille", u"ailles", u"aille", u"allions", u"alliez", u"aillent");
    SetEndings(ImperfectSubjunctive, u"allasse", u"allasses", u"allât", u"allassions", u"allassiez",
               u"allassent");
    SetEndings(Conditional, u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient");
    SetPresentParticiple(u"allant");
}

// avoir.
void ConjugateModel31(std::int16_t)
{
    SetWholeParticiples(u"eu", u"eu", u"eue");
    SetEndings(Present, u"ai", u"as", u"a", u"avons", u"avez", u"ont");
    SetEndings(Imperfect, u"avais", u"avais", u"avait", u"avions", u"aviez", u"avaient");
    SetEndings(PastSimple, u"eus", u"eus", u"eut", u"eûmes", u"eûtes", u"eurent");
    SetEndings(Future, u"aurai", u"auras", u"aura", u"aurons", u"aurez", u"auront");
    SetEndings(PresentSubjunctive, u"aie", u"aies", u"ait", u"ayons", u"ayez", u"aient");
    SetEndings(ImperfectSubjunctive, u"eusse", u"eusses", u"eût", u"eussions", u"eussiez", u"eussent");
    SetEndings(Conditional, u"aurais", u"aurais", u"aurait", u"aurions", u"auriez", u"auraient");
    SetPresentParticiple(u"ayant");
}

// être; été has no feminine.
void ConjugateModel61(std::int16_t)
{
    SetWholeParticiples(u"été", u"été", u"");
    SetEndings(Present, u"suis", u"es", u"est", u"sommes", u"êtes", u"sont");
    SetEndings(Imperfect, u"étais", u"étais", u"était", u"étions", u"étiez", u"étaient");
    SetEndings(PastSimple, u"fus", u"fus", u"fut", u"fûmes", u"fûtes", u"furent");
    SetEndings(Future, u"serai", u"seras", u"sera", u"serons", u"serez", u"seront");
    SetEndings(PresentSubjunctive, u"sois", u"sois", u"soit", u"soyons", u"soyez", u"soient");
    SetEndings(ImperfectSubjunctive, u"fusse", u"fusses", u"fût", u"fussions", u"fussiez", u"fussent");
    SetEndings(Conditional, u"serais", u"serais", u"serait", u"serions", u"seriez", u"seraient");
    SetPresentParticiple(u"étant");
}

// naître; it writes its plural participle itself.
void ConjugateModel66(std::int16_t)
{
    SetWholeParticiples(u"né", u"nés", u"née");
    SetEndings(Present, u"nais", u"nais", u"naît", u"naissons", u"naissez", u"naissent");
    SetEndings(Imperfect, u"naissais", u"naissais", u"naissait", u"naissions", u"naissiez", u"naissaient");
    SetEndings(PastSimple, u"naquis", u"naquis", u"naquit", u"naquîmes", u"naquîtes", u"naquirent");
    SetEndings(Future, u"naîtrai", u"naîtras", u"naîtra", u"naîtrons", u"naîtrez", u"naîtront");
    SetEndings(PresentSubjunctive, u"naisse", u"naisses", u"naisse", u"naissions", u"naissiez", u"naissent");
    SetEndings(ImperfectSubjunctive, u"naquisse", u"naquisses", u"naquît", u"naquissions", u"naquissiez",
               u"naquissent");
    SetEndings(Conditional, u"naîtrais", u"naîtrais", u"naîtrait", u"naîtrions", u"naîtriez", u"naîtraient");
    SetPresentParticiple(u"naissant");
}

// paître, which has no passé simple and no past participle, so no compound tense; and
// repaître, which has both ("il se reput", "repu").
void ConjugateModel67(std::int16_t verb)
{
    SetStem(verb, 6); // the prefix: "" for paître, "re" for repaître
    const bool prefixed = !VerbStem.empty();
    if (prefixed)
        SetParticiples(u"pu", u"ue");
    else
        SetWholeParticiples(u"", u"", u"");
    SetEndings(Present, u"pais", u"pais", u"paît", u"paissons", u"paissez", u"paissent");
    SetEndings(Imperfect, u"paissais", u"paissais", u"paissait", u"paissions", u"paissiez", u"paissaient");
    if (prefixed)
        SetEndings(PastSimple, u"pus", u"pus", u"put", u"pûmes", u"pûtes", u"purent");
    else
        ClearEndings(PastSimple);
    SetEndings(Future, u"paîtrai", u"paîtras", u"paîtra", u"paîtrons", u"paîtrez", u"paîtront");
    SetEndings(PresentSubjunctive, u"paisse", u"paisses", u"paisse", u"paissions", u"paissiez", u"paissent");
    if (prefixed)
        SetEndings(ImperfectSubjunctive, u"pusse", u"pusses", u"pût", u"pussions", u"pussiez", u"pussent");
    else
        ClearEndings(ImperfectSubjunctive);
    SetEndings(Conditional, u"paîtrais", u"paîtrais", u"paîtrait", u"paîtrions", u"paîtriez", u"paîtraient");
    SetPresentParticiple(u"paissant");
    if (!prefixed)
        MarkPastTensesMissing();
}

// pleuvoir, repleuvoir: the third person singular alone.
void ConjugateModel68(std::int16_t verb)
{
    SetStem(verb, 8); // the prefix: "" for pleuvoir, "re" for repleuvoir
    SetParticiples(u"plu", u"");
    for (int block = Present; block <= Conditional; ++block)
        ClearEndings(block);
    SimpleForms[Cell(Present, 3)].assign(u"pleut");
    SimpleForms[Cell(Imperfect, 3)].assign(u"pleuvait");
    SimpleForms[Cell(PastSimple, 3)].assign(u"plut");
    SimpleForms[Cell(Future, 3)].assign(u"pleuvra");
    SimpleForms[Cell(PresentSubjunctive, 3)].assign(u"pleuve");
    SimpleForms[Cell(ImperfectSubjunctive, 3)].assign(u"plût");
    SimpleForms[Cell(Conditional, 3)].assign(u"pleuvrait");
    SetPresentParticiple(u"pleuvant");
    PersonCode() = 3;
}

// pouvoir.
void ConjugateModel70(std::int16_t)
{
    SetWholeParticiples(u"pu", u"pu", u"");
    SetEndings(Present, u"peux", u"peux", u"peut", u"pouvons", u"pouvez", u"peuvent");
    SetEndings(Imperfect, u"pouvais", u"pouvais", u"pouvait", u"pouvions", u"pouviez", u"pouvaient");
    SetEndings(PastSimple, u"pus", u"pus", u"put", u"pûmes", u"pûtes", u"purent");
    SetEndings(Future, u"pourrai", u"pourras", u"pourra", u"pourrons", u"pourrez", u"pourront");
    SetEndings(PresentSubjunctive, u"puisse", u"puisses", u"puisse", u"puissions", u"puissiez", u"puissent");
    SetEndings(ImperfectSubjunctive, u"pusse", u"pusses", u"pût", u"pussions", u"pussiez", u"pussent");
    SetEndings(Conditional, u"pourrais", u"pourrais", u"pourrait", u"pourrions", u"pourriez", u"pourraient");
    SetPresentParticiple(u"pouvant");
}

// vouloir, revouloir.
void ConjugateModel72(std::int16_t verb)
{
    SetStem(verb, 7); // the prefix: "" for vouloir, "re" for revouloir
    SetParticiples(u"voulu", u"ue");
    SetEndings(Present, u"veux", u"veux", u"veut", u"voulons", u"voulez", u"veulent");
    SetEndings(Imperfect, u"voulais", u"voulais", u"voulait", u"voulions", u"vouliez", u"voulaient");
    SetEndings(PastSimple, u"voulus", u"voulus", u"voulut", u"voulûmes", u"voulûtes", u"voulurent");
    SetEndings(Future, u"voudrai", u"voudras", u"voudra", u"voudrons", u"voudrez", u"voudront");
    SetEndings(PresentSubjunctive, u"veuille", u"veuilles", u"veuille", u"voulions", u"vouliez", u"veuillent");
    SetEndings(ImperfectSubjunctive, u"voulusse", u"voulusses", u"voulût", u"voulussions", u"voulussiez",
               u"voulussent");
    SetEndings(Conditional, u"voudrais", u"voudrais", u"voudrait", u"voudrions", u"voudriez", u"voudraient");
    SetPresentParticiple(u"voulant");
}

// savoir.
void ConjugateModel74(std::int16_t)
{
    SetWholeParticiples(u"su", u"su", u"sue");
    SetEndings(Present, u"sais", u"sais", u"sait", u"savons", u"savez", u"savent");
    SetEndings(Imperfect, u"savais", u"savais", u"savait", u"savions", u"saviez", u"savaient");
    SetEndings(PastSimple, u"sus", u"sus", u"sut", u"sûmes", u"sûtes", u"surent");
    SetEndings(Future, u"saurai", u"sauras", u"saura", u"saurons", u"saurez", u"sauront");
    SetEndings(PresentSubjunctive, u"sache", u"saches", u"sache", u"sachions", u"sachiez", u"sachent");
    SetEndings(ImperfectSubjunctive, u"susse", u"susses", u"sût", u"sussions", u"sussiez", u"sussent");
    SetEndings(Conditional, u"saurais", u"saurais", u"saurait", u"saurions", u"sauriez", u"sauraient");
    SetPresentParticiple(u"sachant");
}

// surseoir.
void ConjugateModel75(std::int16_t)
{
    SetWholeParticiples(u"sursis", u"sursis", u"ise");
    SetEndings(Present, u"sursois", u"sursois", u"sursoit", u"sursoyons", u"sursoyez", u"sursoient");
    SetEndings(Imperfect, u"sursoyais", u"sursoyais", u"sursoyait", u"sursoyions", u"sursoyiez", u"sursoyaient");
    SetEndings(PastSimple, u"sursis", u"sursis", u"sursit", u"sursîmes", u"sursîtes", u"sursirent");
    SetEndings(Future, u"surseoirai", u"surseoiras", u"surseoira", u"surseoirons", u"surseoirez",
               u"surseoiront");
    SetEndings(PresentSubjunctive, u"sursoie", u"sursoies", u"sursoie", u"sursoyions", u"sursoyiez",
               u"sursoient");
    SetEndings(ImperfectSubjunctive, u"sursisse", u"sursisses", u"sursît", u"sursissions", u"sursissiez",
               u"sursissent");
    SetEndings(Conditional, u"surseoirais", u"surseoirais", u"surseoirait", u"surseoirions", u"surseoiriez",
               u"surseoiraient");
    SetPresentParticiple(u"sursoyant");
}

// gésir: only the présent, the imparfait and the participe présent.
void ConjugateModel76(std::int16_t)
{
    SetWholeParticiples(u"", u"", u"");
    SetEndings(Present, u"gis", u"gis", u"gît", u"gisons", u"gisez", u"gisent");
    SetEndings(Imperfect, u"gisais", u"gisais", u"gisait", u"gisions", u"gisiez", u"gisaient");
    for (int block = PastSimple; block <= Conditional; ++block)
        ClearEndings(block);
    SetPresentParticiple(u"gisant");
    MarkMissing({2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
}

// bruire: third persons only, no passé simple and no past participle.
void ConjugateModel77(std::int16_t)
{
    SetWholeParticiples(u"", u"", u"");
    SetThirdPersons(Present, u"bruit", u"bruissent");
    SetThirdPersons(Imperfect, u"bruissait", u"bruissaient");
    ClearEndings(PastSimple);
    SetThirdPersons(Future, u"bruira", u"bruiront");
    SetThirdPersons(PresentSubjunctive, u"bruisse", u"bruissent");
    ClearEndings(ImperfectSubjunctive);
    SetThirdPersons(Conditional, u"bruirait", u"bruiraient");
    SetPresentParticiple(u"bruissant");
    PersonCode() = 6;
    MarkPastTensesMissing();
}

// seoir (to suit): third persons only, no passé simple and no past participle; the
// participe présent shows both forms in one cell.
void ConjugateModel78(std::int16_t)
{
    SetWholeParticiples(u"", u"", u"");
    SetThirdPersons(Present, u"sied", u"siéent");
    SetThirdPersons(Imperfect, u"seyait", u"seyaient");
    ClearEndings(PastSimple);
    SetThirdPersons(Future, u"siéra", u"siéront");
    SetThirdPersons(PresentSubjunctive, u"siée", u"siéent");
    ClearEndings(ImperfectSubjunctive);
    SetThirdPersons(Conditional, u"siérait", u"siéraient");
    SetPresentParticiple(u"séant (seyant)");
    MarkPastTensesMissing();
    PersonCode() = 6;
}

} // namespace conjugation
