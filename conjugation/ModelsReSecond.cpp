// Models of the -re verbs: croître, clore, conduire, dire, faire and others.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"
#include "conjugation/ReEndings.h"

namespace conjugation
{

using namespace reendings;

// croître: cr + oîs, croissons, crûs, croîtrai; crû, ue. The circumflex of croîs, crûs and crû
// keeps croître apart from croire; accroître and décroître, which cannot be mistaken, write it
// only where every verb in -oître does (il accroît, accroîtrai) and in the regular nous accrûmes
// and qu'il accrût: accrois, accrus, accru. recroître keeps croître's spelling (recrû).
void ConjugateModel13(std::int16_t verb)
{
    SetStem(verb, 5);
    const std::u16string& infinitive = InfinitiveOf(verb);
    const bool plain = infinitive == u"accroître" || infinitive == u"décroître";
    SetParticiples(plain ? u"u" : u"û", u"ue");
    if (plain)
        SetEndings(Present, u"ois", u"ois", u"oît", u"oissons", u"oissez", u"oissent");
    else
        SetEndings(Present, u"oîs", u"oîs", u"oît", u"oissons", u"oissez", u"oissent");
    SetImperfectAndPresentParticiple(u"oiss");
    if (plain)
    {
        SetPastSimpleInU(u"");
    }
    else
    {
        SetEndings(PastSimple, u"ûs", u"ûs", u"ût", u"ûmes", u"ûtes", u"ûrent");
        SetEndings(ImperfectSubjunctive, u"ûsse", u"ûsses", u"ût", u"ûssions", u"ûssiez", u"ûssent");
    }
    SetFutureAndConditional(u"oîtr");
    SetPresentSubjunctive(u"oiss", u"oiss");
}

// clore: cl + os, clôt, closent, clorai; clos, se. No imparfait and no passé simple; but for
// enclore, the présent has no nous and vous either.
void ConjugateModel37(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"os", u"se");
    const std::u16string& infinitive = InfinitiveOf(verb);
    const bool enclore = infinitive == u"enclore";
    const bool plainThird = enclore || infinitive == u"éclore" || infinitive == u"déclore";
    SetEndings(Present, u"os", u"os", plainThird ? u"ot" : u"ôt", enclore ? u"osons" : u"",
               enclore ? u"osez" : u"", u"osent");
    ClearEndings(Imperfect);
    SetFutureAndConditional(u"or");
    SetPresentSubjunctive(u"os", u"os");
    SetPresentParticiple(u"osant");
    SetNoPastSimple();
    if (!enclore)
        PersonCode() = 2;
    FormRestrictions[3] = 1;
}

// conduire: condu + is, conduisons, conduisis, conduirai; conduit, uite. luire and reluire take
// the modern passé simple luis, luit; they and nuire have an invariable participle in -i (lui, nui).
void ConjugateModel38(std::int16_t verb)
{
    SetStem(verb, 3);
    const std::u16string& infinitive = InfinitiveOf(verb);
    const bool luire = infinitive == u"luire" || infinitive == u"reluire";
    if (luire || infinitive == u"nuire" || infinitive == u"entre-nuire")
        SetParticiples(u"i", u"");
    else
        SetParticiples(u"it", u"uite");
    SetEndings(Present, u"is", u"is", u"it", u"isons", u"isez", u"isent");
    SetImperfectAndPresentParticiple(u"is");
    SetPastSimpleInI(u"is");
    if (luire)
        SetEndings(PastSimple, u"is", u"is", u"it", u"îmes", u"îtes", u"irent");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"is", u"is");
}

// dire: d + is, disons, dites, dis, dirai; dit, e. Only dire and redire write "vous dites".
void ConjugateModel41(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"it", u"e");
    const std::u16string& infinitive = InfinitiveOf(verb);
    const bool dites = infinitive == u"dire" || infinitive == u"redire";
    SetEndings(Present, u"is", u"is", u"it", u"isons", dites ? u"ites" : u"isez", u"isent");
    SetImperfectAndPresentParticiple(u"is");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"is", u"is");
}

// faire: f + ais, faisons, faites, font, fis, ferai, fasse; fait, te.
void ConjugateModel42(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"ait", u"te");
    SetEndings(Present, u"ais", u"ais", u"ait", u"aisons", u"aites", u"ont");
    SetImperfectAndPresentParticiple(u"ais");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"er");
    SetPresentSubjunctive(u"ass", u"ass");
}

// vaincre: vain + cs, vainc, vainquons, vainquis, vaincrai; vaincu, ue.
void ConjugateModel43(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"cu", u"ue");
    SetEndings(Present, u"cs", u"cs", u"c", u"quons", u"quez", u"quent");
    SetImperfectAndPresentParticiple(u"qu");
    SetPastSimpleInI(u"qu");
    SetFutureAndConditional(u"cr");
    SetPresentSubjunctive(u"qu", u"qu");
}

// coudre: cou + ds, coud, cousons, cousis, coudrai; cousu, ue.
void ConjugateModel44(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"su", u"ue");
    SetEndings(Present, u"ds", u"ds", u"d", u"sons", u"sez", u"sent");
    SetImperfectAndPresentParticiple(u"s");
    SetPastSimpleInI(u"s");
    SetFutureAndConditional(u"dr");
    SetPresentSubjunctive(u"s", u"s");
}

// croire: cr + ois, croyons, croient, crus, croirai, croie; cru, ue.
void ConjugateModel46(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"u", u"ue");
    SetEndings(Present, u"ois", u"ois", u"oit", u"oyons", u"oyez", u"oient");
    SetImperfectAndPresentParticiple(u"oy");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"oir");
    SetPresentSubjunctive(u"oi", u"oy");
}

// lire: l + is, lisons, lus, lirai; lu, shown with the whole feminine "lue".
void ConjugateModel53(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"u", u"");
    ParticipleForms[3].assign(VerbStem).append(u"ue");
    SetEndings(Present, u"is", u"is", u"it", u"isons", u"isez", u"isent");
    SetImperfectAndPresentParticiple(u"is");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"is", u"is");
}

// moudre: mou + ds, moud, moulons, moulus, moudrai; moulu, ue.
void ConjugateModel54(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"lu", u"ue");
    SetEndings(Present, u"ds", u"ds", u"d", u"lons", u"lez", u"lent");
    SetImperfectAndPresentParticiple(u"l");
    SetPastSimpleInU(u"l");
    SetFutureAndConditional(u"dr");
    SetPresentSubjunctive(u"l", u"l");
}

// suivre: sui + s, suit, suivons, suivis, suivrai; suivi, ie.
void ConjugateModel69(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"vi", u"ie");
    SetEndings(Present, u"s", u"s", u"t", u"vons", u"vez", u"vent");
    SetImperfectAndPresentParticiple(u"v");
    SetPastSimpleInI(u"v");
    SetFutureAndConditional(u"vr");
    SetPresentSubjunctive(u"v", u"v");
}

// vivre: v + is, vivons, vécus, vivrai; vécu, shown without a feminine.
void ConjugateModel71(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"écu", u"");
    SetEndings(Present, u"is", u"is", u"it", u"ivons", u"ivez", u"ivent");
    SetImperfectAndPresentParticiple(u"iv");
    SetPastSimpleInU(u"éc");
    SetFutureAndConditional(u"ivr");
    SetPresentSubjunctive(u"iv", u"iv");
}

// rire: r + is, rions, riions, ris, rirai, rie; ri, invariable.
void ConjugateModel73(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"i", u"");
    SetEndings(Present, u"is", u"is", u"it", u"ions", u"iez", u"ient");
    SetImperfectAndPresentParticiple(u"i");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"i", u"i");
}

} // namespace conjugation
