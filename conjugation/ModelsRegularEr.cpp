// Model 2: the regular verbs in -er.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

using namespace std::string_view_literals;

namespace
{

constexpr EndingTable RegularErEndings = {{
    {u"e", u"es", u"e", u"ons", u"ez", u"ent"},
    {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"},
    {u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent"},
    {u"erai", u"eras", u"era", u"erons", u"erez", u"eront"},
    {u"e", u"es", u"e", u"ions", u"iez", u"ent"},
    {u"asse", u"asses", u"ât", u"assions", u"assiez", u"assent"},
    {u"erais", u"erais", u"erait", u"erions", u"eriez", u"eraient"},
}, u"ant"};

} // namespace

void ConjugateModel2(std::int16_t verb)
{
    SetStem(verb, 2);
    SetParticiples(u"é", u"ée");
    WriteEndings(RegularErEndings);

    // puer has neither passé simple nor imparfait du subjonctif; the defective-tense step
    // marks them missing.
    if (InfinitiveOf(verb) == u"puer"sv)
    {
        ClearEndings(PastSimple);
        ClearEndings(ImperfectSubjunctive);
    }
}

} // namespace conjugation
