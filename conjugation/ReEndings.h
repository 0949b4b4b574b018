// Tense blocks that the -re models build on one base: the base of the tense followed by the
// endings that all these verbs share ("buv" + "ais", "oir" + "ai", "v" + "isse").
#pragma once

#include "conjugation/ModelSupport.h"

#include <string_view>

namespace conjugation::reendings
{

inline void Put(int cell, std::u16string_view base, std::u16string_view ending)
{
    SimpleForms[cell].assign(base).append(ending);
}

// Imparfait and participe présent share one base: "buv" gives buvais ... buvaient and buvant.
inline void SetImperfectAndPresentParticiple(std::u16string_view base)
{
    SetEndingsOn(Imperfect, base, u"ais", u"ais", u"ait", u"ions", u"iez", u"aient");
    Put(PresentParticipleCell, base, u"ant");
}

// Présent du subjonctif: the singular and third plural on one base, nous and vous on the
// imparfait's base ("oiv" and "uv" give boive, boives, boive, buvions, buviez, boivent).
inline void SetPresentSubjunctive(std::u16string_view base, std::u16string_view nousVousBase)
{
    Put(Cell(PresentSubjunctive, 1), base, u"e");
    Put(Cell(PresentSubjunctive, 2), base, u"es");
    Put(Cell(PresentSubjunctive, 3), base, u"e");
    Put(Cell(PresentSubjunctive, 4), nousVousBase, u"ions");
    Put(Cell(PresentSubjunctive, 5), nousVousBase, u"iez");
    Put(Cell(PresentSubjunctive, 6), base, u"ent");
}

// Futur and conditionnel on the stem of the infinitive ("oir" gives boirai and boirais).
inline void SetFutureAndConditional(std::u16string_view base)
{
    SetEndingsOn(Future, base, u"ai", u"as", u"a", u"ons", u"ez", u"ont");
    SetEndingsOn(Conditional, base, u"ais", u"ais", u"ait", u"ions", u"iez", u"aient");
}

// Passé simple in -is and the imparfait du subjonctif built on it ("v" gives écrivis,
// écrivîmes, écrivisse, écrivît).
inline void SetPastSimpleInI(std::u16string_view base)
{
    SetEndingsOn(PastSimple, base, u"is", u"is", u"it", u"îmes", u"îtes", u"irent");
    SetEndingsOn(ImperfectSubjunctive, base, u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent");
}

// Passé simple in -us and its imparfait du subjonctif ("l" gives moulus, moulûmes, moulusse,
// moulût).
inline void SetPastSimpleInU(std::u16string_view base)
{
    SetEndingsOn(PastSimple, base, u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent");
    SetEndingsOn(ImperfectSubjunctive, base, u"usse", u"usses", u"ût", u"ussions", u"ussiez", u"ussent");
}

// The verb has neither passé simple nor imparfait du subjonctif: both blocks are left empty and
// flagged, and the restrictions step shows "N'existe pas" in their third person.
inline void SetNoPastSimple()
{
    ClearEndings(PastSimple);
    ClearEndings(ImperfectSubjunctive);
    FormRestrictions[5] = 1;
    FormRestrictions[11] = 1;
}

} // namespace conjugation::reendings
