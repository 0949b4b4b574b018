// Models of the -re verbs: battre, absoudre, traire, plaire, the -indre verbs and others.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"
#include "conjugation/ReEndings.h"

namespace conjugation
{

using namespace reendings;

// battre: abat + s, abattons, abattis, abattrai; abattu, ue.
void ConjugateModel4(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"tu", u"ue");
    SetEndings(Present, u"s", u"s", u"", u"tons", u"tez", u"tent");
    SetImperfectAndPresentParticiple(u"t");
    SetPastSimpleInI(u"t");
    SetFutureAndConditional(u"tr");
    SetPresentSubjunctive(u"t", u"t");
}

// absoudre: abso + us, absolvons, absoudrai; absous, oute. The passé simple and the imparfait
// du subjonctif are not in use, but for résoudre, whose résolus and résolu are everyday forms.
void ConjugateModel7(std::int16_t verb)
{
    SetStem(verb, 4);
    const bool resoudre = InfinitiveOf(verb) == u"résoudre";
    if (resoudre)
        SetParticiples(u"lu", u"ue");
    else
        SetParticiples(u"us", u"oute");
    SetEndings(Present, u"us", u"us", u"ut", u"lvons", u"lvez", u"lvent");
    SetImperfectAndPresentParticiple(u"lv");
    SetFutureAndConditional(u"udr");
    SetPresentSubjunctive(u"lv", u"lv");
    if (resoudre)
        SetPastSimpleInU(u"l");
    else
        SetNoPastSimple();
}

// traire: tra + is, trayons, trairai; trait, aite; no passé simple.
void ConjugateModel10(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"it", u"aite");
    SetEndings(Present, u"is", u"is", u"it", u"yons", u"yez", u"ient");
    SetImperfectAndPresentParticiple(u"y");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"i", u"y");
    SetNoPastSimple();
}

// plaire: pl + ais, plaît, plaisons, plus, plairai; plu, invariable. taire shares the model but
// writes "il tait" without the circumflex, and its participle agrees (tu, tue).
void ConjugateModel15(std::int16_t verb)
{
    SetStem(verb, 4);
    const bool taire = InfinitiveOf(verb) == u"taire";
    SetParticiples(u"u", taire ? u"ue" : u"");
    SetEndings(Present, u"ais", u"ais", taire ? u"ait" : u"aît", u"aisons", u"aisez", u"aisent");
    SetImperfectAndPresentParticiple(u"ais");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"air");
    SetPresentSubjunctive(u"ais", u"ais");
}

// joindre, peindre, craindre: joi + ns, joignons, joignis, joindrai; joint, te.
void ConjugateModel20(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"nt", u"te");
    SetEndings(Present, u"ns", u"ns", u"nt", u"gnons", u"gnez", u"gnent");
    SetImperfectAndPresentParticiple(u"gn");
    SetPastSimpleInI(u"gn");
    SetFutureAndConditional(u"ndr");
    SetPresentSubjunctive(u"gn", u"gn");
}

// mettre: m + ets, mettons, mis, mettrai; mis, ise.
void ConjugateModel21(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"is", u"ise");
    SetEndings(Present, u"ets", u"ets", u"et", u"ettons", u"ettez", u"ettent");
    SetImperfectAndPresentParticiple(u"ett");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"ettr");
    SetPresentSubjunctive(u"ett", u"ett");
}

// paraître: par + ais, paraît, paraissons, parus, paraîtrai; paru, ue.
void ConjugateModel25(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"u", u"ue");
    SetEndings(Present, u"ais", u"ais", u"aît", u"aissons", u"aissez", u"aissent");
    SetImperfectAndPresentParticiple(u"aiss");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"aîtr");
    SetPresentSubjunctive(u"aiss", u"aiss");
}

// rendre: rend + s, rend, rendons, rendis, rendrai; rendu, ue. The -rompre verbs write "il rompt";
// foutre is conjugated on "fou" with a "t" before every ending but the singular présent, and has
// no passé simple.
void ConjugateModel26(std::int16_t verb)
{
    SetStem(verb, 2);
    SetParticiples(u"u", u"ue");
    const char16_t last = VerbStem.empty() ? u'\0' : VerbStem.back();
    if (last == u't')
    {
        VerbStem.assign(CutLast(InfinitiveOf(verb), 3));
        SetEndings(Present, u"s", u"s", u"t", u"tons", u"tez", u"tent");
        SetImperfectAndPresentParticiple(u"t");
        SetPastSimpleInI(u"t");
        SetFutureAndConditional(u"tr");
        SetPresentSubjunctive(u"t", u"t");
        FormRestrictions[5] = 1;
        FormRestrictions[6] = 1;
        FormRestrictions[11] = 1;
        FormRestrictions[12] = 1;
        return;
    }
    SetEndings(Present, u"s", u"s", last == u'p' ? u"t" : u"", u"ons", u"ez", u"ent");
    SetImperfectAndPresentParticiple(u"");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"r");
    SetPresentSubjunctive(u"", u"");
}

// prendre: pr + ends, prenons, prennent, pris, prendrai; pris, shown with "prise".
void ConjugateModel27(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"is", u"prise");
    SetEndings(Present, u"ends", u"ends", u"end", u"enons", u"enez", u"ennent");
    SetImperfectAndPresentParticiple(u"en");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"endr");
    SetPresentSubjunctive(u"enn", u"en");
}

// boire: b + ois, buvons, boivent, bus, boirai; bu, ue.
void ConjugateModel30(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"u", u"ue");
    SetEndings(Present, u"ois", u"ois", u"oit", u"uvons", u"uvez", u"oivent");
    SetImperfectAndPresentParticiple(u"uv");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"oir");
    SetPresentSubjunctive(u"oiv", u"uv");
}

// conclure: concl + us, concluons, conclus, conclurai; conclu, ue, but inclus, use and occlus, use.
void ConjugateModel34(std::int16_t verb)
{
    SetStem(verb, 3);
    const std::u16string& infinitive = InfinitiveOf(verb);
    if (infinitive == u"inclure" || infinitive == u"occlure")
        SetParticiples(u"us", u"use");
    else
        SetParticiples(u"u", u"ue");
    SetEndings(Present, u"us", u"us", u"ut", u"uons", u"uez", u"uent");
    SetImperfectAndPresentParticiple(u"u");
    SetPastSimpleInU(u"");
    SetFutureAndConditional(u"ur");
    SetPresentSubjunctive(u"u", u"u");
}

// écrire: écri + s, écrivons, écrivis, écrirai; écrit, ite.
void ConjugateModel35(std::int16_t verb)
{
    SetStem(verb, 2);
    SetParticiples(u"t", u"ite");
    SetEndings(Present, u"s", u"s", u"t", u"vons", u"vez", u"vent");
    SetImperfectAndPresentParticiple(u"v");
    SetPastSimpleInI(u"v");
    SetFutureAndConditional(u"r");
    SetPresentSubjunctive(u"v", u"v");
}

// confire: conf + is, confisons, confis, confirai; confit, ite, but circoncis, ise and suffi,
// invariable.
void ConjugateModel36(std::int16_t verb)
{
    SetStem(verb, 3);
    const std::u16string& infinitive = InfinitiveOf(verb);
    if (infinitive == u"circoncire")
        SetParticiples(u"is", u"ise");
    else if (infinitive == u"suffire")
        SetParticiples(u"i", u"");
    else
        SetParticiples(u"it", u"ite");
    SetEndings(Present, u"is", u"is", u"it", u"isons", u"isez", u"isent");
    SetImperfectAndPresentParticiple(u"is");
    SetPastSimpleInI(u"");
    SetFutureAndConditional(u"ir");
    SetPresentSubjunctive(u"is", u"is");
}

} // namespace conjugation
