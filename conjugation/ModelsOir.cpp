// Models of the -oir verbs that cut a stem: the -cevoir verbs, pourvoir, devoir, mouvoir,
// voir, valoir and falloir, with their compounds.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

namespace
{

} // namespace

// apercevoir, concevoir, recevoir ...: the c takes a cedilla before o and u.
void ConjugateModel24(std::int16_t verb)
{
    SetStem(verb, 6);
    SetParticiples(u"çu", u"ue");
    SetEndings(Present, u"çois", u"çois", u"çoit", u"cevons", u"cevez", u"çoivent");
    SetEndings(Imperfect, u"cevais", u"cevais", u"cevait", u"cevions", u"ceviez", u"cevaient");
    SetEndings(PastSimple, u"çus", u"çus", u"çut", u"çûmes", u"çûtes", u"çurent");
    SetEndings(Future, u"cevrai", u"cevras", u"cevra", u"cevrons", u"cevrez", u"cevront");
    SetEndings(PresentSubjunctive, u"çoive", u"çoives", u"çoive", u"cevions", u"ceviez", u"çoivent");
    SetEndings(ImperfectSubjunctive, u"çusse", u"çusses", u"çût", u"çussions", u"çussiez", u"çussent");
    SetEndings(Conditional, u"cevrais", u"cevrais", u"cevrait", u"cevrions", u"cevriez", u"cevraient");
    SetPresentParticiple(u"cevant");
}

// pourvoir, and dépourvoir, which keeps only its passé simple and compound tenses (the
// defective-tense step marks the others missing).
void ConjugateModel47(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"u", u"ue");
    if (InfinitiveOf(verb) == u"dépourvoir")
    {
        ClearEndings(Present);
        ClearEndings(Imperfect);
        SetEndings(PastSimple, u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent");
        for (int block = Future; block <= Conditional; ++block)
            ClearEndings(block);
        SetPresentParticiple(u"");
        return;
    }
    SetEndings(Present, u"ois", u"ois", u"oit", u"oyons", u"oyez", u"oient");
    SetEndings(Imperfect, u"oyais", u"oyais", u"oyait", u"oyions", u"oyiez", u"oyaient");
    SetEndings(PastSimple, u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent");
    SetEndings(Future, u"oirai", u"oiras", u"oira", u"oirons", u"oirez", u"oiront");
    SetEndings(PresentSubjunctive, u"oie", u"oies", u"oie", u"oyions", u"oyiez", u"oient");
    SetEndings(ImperfectSubjunctive, u"usse", u"usses", u"ût", u"ussions", u"ussiez", u"ussent");
    SetEndings(Conditional, u"oirais", u"oirais", u"oirait", u"oirions", u"oiriez", u"oiraient");
    SetPresentParticiple(u"oyant");
}

// devoir, redevoir.
void ConjugateModel51(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"û", u"ue");
    SetEndings(Present, u"ois", u"ois", u"oit", u"evons", u"evez", u"oivent");
    SetEndings(Imperfect, u"evais", u"evais", u"evait", u"evions", u"eviez", u"evaient");
    SetEndings(PastSimple, u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent");
    SetEndings(Future, u"evrai", u"evras", u"evra", u"evrons", u"evrez", u"evront");
    SetEndings(PresentSubjunctive, u"oive", u"oives", u"oive", u"evions", u"eviez", u"oivent");
    SetEndings(ImperfectSubjunctive, u"usse", u"usses", u"ût", u"ussions", u"ussiez", u"ussent");
    SetEndings(Conditional, u"evrais", u"evrais", u"evrait", u"evrions", u"evriez", u"evraient");
    SetPresentParticiple(u"evant");
}

// mouvoir, émouvoir, promouvoir; only mouvoir itself writes its participle mû.
void ConjugateModel55(std::int16_t verb)
{
    SetStem(verb, 6);
    if (InfinitiveOf(verb) == u"mouvoir")
        SetParticiples(u"û", u"ue");
    else
        SetParticiples(u"u", u"ue");
    SetEndings(Present, u"eus", u"eus", u"eut", u"ouvons", u"ouvez", u"euvent");
    SetEndings(Imperfect, u"ouvais", u"ouvais", u"ouvait", u"ouvions", u"ouviez", u"ouvaient");
    SetEndings(PastSimple, u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent");
    SetEndings(Future, u"ouvrai", u"ouvras", u"ouvra", u"ouvrons", u"ouvrez", u"ouvront");
    SetEndings(PresentSubjunctive, u"euve", u"euves", u"euve", u"ouvions", u"ouviez", u"euvent");
    SetEndings(ImperfectSubjunctive, u"usse", u"usses", u"ût", u"ussions", u"ussiez", u"ussent");
    SetEndings(Conditional, u"ouvrais", u"ouvrais", u"ouvrait", u"ouvrions", u"ouvriez", u"ouvraient");
    SetPresentParticiple(u"ouvant");
}

// voir, entrevoir, revoir, and prévoir, whose futur and conditionnel keep the infinitive.
void ConjugateModel58(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"u", u"ue");
    SetEndings(Present, u"ois", u"ois", u"oit", u"oyons", u"oyez", u"oient");
    SetEndings(Imperfect, u"oyais", u"oyais", u"oyait", u"oyions", u"oyiez", u"oyaient");
    SetEndings(PastSimple, u"is", u"is", u"it", u"îmes", u"îtes", u"irent");
    SetEndings(PresentSubjunctive, u"oie", u"oies", u"oie", u"oyions", u"oyiez", u"oient");
    SetEndings(ImperfectSubjunctive, u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent");
    SetPresentParticiple(u"oyant");
    if (InfinitiveOf(verb) == u"prévoir")
    {
        SetEndings(Future, u"oirai", u"oiras", u"oira", u"oirons", u"oirez", u"oiront");
        SetEndings(Conditional, u"oirais", u"oirais", u"oirait", u"oirions", u"oiriez", u"oiraient");
    }
    else
    {
        SetEndings(Future, u"errai", u"erras", u"erra", u"errons", u"errez", u"erront");
        SetEndings(Conditional, u"errais", u"errais", u"errait", u"errions", u"erriez", u"erraient");
    }
}

// valoir, équivaloir, revaloir, prévaloir.
void ConjugateModel60(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"lu", u"ue");
    SetEndings(Present, u"ux", u"ux", u"ut", u"lons", u"lez", u"lent");
    SetEndings(Imperfect, u"lais", u"lais", u"lait", u"lions", u"liez", u"laient");
    SetEndings(PastSimple, u"lus", u"lus", u"lut", u"lûmes", u"lûtes", u"lurent");
    SetEndings(Future, u"udrai", u"udras", u"udra", u"udrons", u"udrez", u"udront");
    // prévaloir forms its subjunctive on the regular stem: "que je prévale", not "prévaille".
    if (InfinitiveOf(verb) == u"prévaloir")
        SetEndings(PresentSubjunctive, u"le", u"les", u"le", u"lions", u"liez", u"lent");
    else
        SetEndings(PresentSubjunctive, u"ille", u"illes", u"ille", u"lions", u"liez", u"illent");
    SetEndings(ImperfectSubjunctive, u"lusse", u"lusses", u"lût", u"lussions", u"lussiez", u"lussent");
    SetEndings(Conditional, u"udrais", u"udrais", u"udrait", u"udrions", u"udriez", u"udraient");
    SetPresentParticiple(u"lant");
}

// falloir: the third person singular alone, no participe présent.
void ConjugateModel62(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"llu", u"");
    for (int block = Present; block <= Conditional; ++block)
        ClearEndings(block);
    SimpleForms[Cell(Present, 3)].assign(u"ut");
    SimpleForms[Cell(Imperfect, 3)].assign(u"llait");
    SimpleForms[Cell(PastSimple, 3)].assign(u"llut");
    SimpleForms[Cell(Future, 3)].assign(u"udra");
    SimpleForms[Cell(PresentSubjunctive, 3)].assign(u"ille");
    SimpleForms[Cell(ImperfectSubjunctive, 3)].assign(u"llût");
    SimpleForms[Cell(Conditional, 3)].assign(u"udrait");
    SetPresentParticiple(u"");
    PersonCode() = 3;
}

} // namespace conjugation
