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
    Put(Cell(Imperfect, 1), base, u"ais");
    Put(Cell(Imperfect, 2), base, u"ais");
    Put(Cell(Imperfect, 3), base, u"ait");
    Put(Cell(Imperfect, 4), base, u"ions");
    Put(Cell(Imperfect, 5), base, u"iez");
    Put(Cell(Imperfect, 6), base, u"aient");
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
    Put(Cell(Future, 1), base, u"ai");
    Put(Cell(Future, 2), base, u"as");
    Put(Cell(Future, 3), base, u"a");
    Put(Cell(Future, 4), base, u"ons");
    Put(Cell(Future, 5), base, u"ez");
    Put(Cell(Future, 6), base, u"ont");
    Put(Cell(Conditional, 1), base, u"ais");
    Put(Cell(Conditional, 2), base, u"ais");
    Put(Cell(Conditional, 3), base, u"ait");
    Put(Cell(Conditional, 4), base, u"ions");
    Put(Cell(Conditional, 5), base, u"iez");
    Put(Cell(Conditional, 6), base, u"aient");
}

// Passé simple in -is and the imparfait du subjonctif built on it ("v" gives écrivis,
// écrivîmes, écrivisse, écrivît).
inline void SetPastSimpleInI(std::u16string_view base)
{
    Put(Cell(PastSimple, 1), base, u"is");
    Put(Cell(PastSimple, 2), base, u"is");
    Put(Cell(PastSimple, 3), base, u"it");
    Put(Cell(PastSimple, 4), base, u"îmes");
    Put(Cell(PastSimple, 5), base, u"îtes");
    Put(Cell(PastSimple, 6), base, u"irent");
    Put(Cell(ImperfectSubjunctive, 1), base, u"isse");
    Put(Cell(ImperfectSubjunctive, 2), base, u"isses");
    Put(Cell(ImperfectSubjunctive, 3), base, u"ît");
    Put(Cell(ImperfectSubjunctive, 4), base, u"issions");
    Put(Cell(ImperfectSubjunctive, 5), base, u"issiez");
    Put(Cell(ImperfectSubjunctive, 6), base, u"issent");
}

// Passé simple in -us and its imparfait du subjonctif ("l" gives moulus, moulûmes, moulusse,
// moulût).
inline void SetPastSimpleInU(std::u16string_view base)
{
    Put(Cell(PastSimple, 1), base, u"us");
    Put(Cell(PastSimple, 2), base, u"us");
    Put(Cell(PastSimple, 3), base, u"ut");
    Put(Cell(PastSimple, 4), base, u"ûmes");
    Put(Cell(PastSimple, 5), base, u"ûtes");
    Put(Cell(PastSimple, 6), base, u"urent");
    Put(Cell(ImperfectSubjunctive, 1), base, u"usse");
    Put(Cell(ImperfectSubjunctive, 2), base, u"usses");
    Put(Cell(ImperfectSubjunctive, 3), base, u"ût");
    Put(Cell(ImperfectSubjunctive, 4), base, u"ussions");
    Put(Cell(ImperfectSubjunctive, 5), base, u"ussiez");
    Put(Cell(ImperfectSubjunctive, 6), base, u"ussent");
}

// The verb has neither passé simple nor imparfait du subjonctif: both blocks are left empty and
// flagged, and the restrictions step shows "N'existe pas" in their third person.
inline void SetNoPastSimple()
{
    SetEndings(PastSimple, u"", u"", u"", u"", u"", u"");
    SetEndings(ImperfectSubjunctive, u"", u"", u"", u"", u"", u"");
    FormRestrictions[5] = 1;
    FormRestrictions[11] = 1;
}

} // namespace conjugation::reendings
