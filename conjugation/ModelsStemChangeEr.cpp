// Models of the -er verbs whose stem changes with the ending: y becomes i before a silent e,
// é or e becomes è, the last consonant doubles, and g and c stay soft before a, â and o.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

namespace
{

// One tense block whose forms are a changed part followed by an ending: persons 1, 2, 3 and
// 6 take `stressed`, persons 4 and 5 take `unstressed` (pass the same text twice for a block
// that does not change). Assigns into the existing cells.
void SetJoined(int block, std::u16string_view stressed, std::u16string_view unstressed, std::u16string_view je,
               std::u16string_view tu, std::u16string_view il, std::u16string_view nous, std::u16string_view vous,
               std::u16string_view ils)
{
    const int first = Cell(block, 1);
    SimpleForms[first].assign(stressed).append(je);
    SimpleForms[first + 1].assign(stressed).append(tu);
    SimpleForms[first + 2].assign(stressed).append(il);
    SimpleForms[first + 3].assign(unstressed).append(nous);
    SimpleForms[first + 4].assign(unstressed).append(vous);
    SimpleForms[first + 5].assign(stressed).append(ils);
}

void SetJoinedPresentParticiple(std::u16string_view part, std::u16string_view ending)
{
    SimpleForms[PresentParticipleCell].assign(part).append(ending);
}

// The first two of the text's last three characters (the whole text when it is shorter),
// as two characters; a missing one is 0.
struct Probe
{
    char16_t first = 0;
    char16_t second = 0;
};

Probe ProbeOf(std::u16string_view text)
{
    const std::u16string_view lastThree = text.size() > 3 ? text.substr(text.size() - 3) : text;
    Probe probe;
    if (!lastThree.empty())
        probe.first = lastThree[0];
    if (lastThree.size() > 1)
        probe.second = lastThree[1];
    return probe;
}

std::u16string_view LastOf(std::u16string_view text, std::size_t k)
{
    return text.size() > k ? text.substr(text.size() - k) : text;
}

// The endings of the regular -er verb after a stem that ends in a changed part; used by the
// models whose whole stem alternates (11, 17, 49).
void SetErEndingsAfter(std::u16string_view stressed, std::u16string_view unstressed, std::u16string_view future)
{
    SetJoined(Present, stressed, unstressed, u"e", u"es", u"e", u"ons", u"ez", u"ent");
    SetJoined(Imperfect, unstressed, unstressed, u"ais", u"ais", u"ait", u"ions", u"iez", u"aient");
    SetJoined(PastSimple, unstressed, unstressed, u"ai", u"as", u"a", u"âmes", u"âtes", u"èrent");
    SetJoined(Future, future, future, u"erai", u"eras", u"era", u"erons", u"erez", u"eront");
    SetJoined(PresentSubjunctive, stressed, unstressed, u"e", u"es", u"e", u"ions", u"iez", u"ent");
    SetJoined(ImperfectSubjunctive, unstressed, unstressed, u"asse", u"asses", u"ât", u"assions", u"assiez",
              u"assent");
    SetJoined(Conditional, future, future, u"erais", u"erais", u"erait", u"erions", u"eriez", u"eraient");
    SetJoinedPresentParticiple(unstressed, u"ant");
}

} // namespace

// aboyer, appuyer, nettoyer ...: y becomes i before a silent e.
void ConjugateModel5(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"yé", u"ée");
    SetEndings(Present, u"ie", u"ies", u"ie", u"yons", u"yez", u"ient");
    SetEndings(Imperfect, u"yais", u"yais", u"yait", u"yions", u"yiez", u"yaient");
    SetEndings(PastSimple, u"yai", u"yas", u"ya", u"yâmes", u"yâtes", u"yèrent");
    SetEndings(Future, u"ierai", u"ieras", u"iera", u"ierons", u"ierez", u"ieront");
    SetEndings(PresentSubjunctive, u"ie", u"ies", u"ie", u"yions", u"yiez", u"ient");
    SetEndings(ImperfectSubjunctive, u"yasse", u"yasses", u"yât", u"yassions", u"yassiez", u"yassent");
    SetEndings(Conditional, u"ierais", u"ierais", u"ierait", u"ierions", u"ieriez", u"ieraient");
    SetPresentParticiple(u"yant");
}

// abréger, protéger, siéger ...: é becomes è before a silent e, and g stays soft as "ge".
void ConjugateModel6(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"égé", u"ée");
    SetEndings(Present, u"ège", u"èges", u"ège", u"égeons", u"égez", u"ègent");
    SetEndings(Imperfect, u"égeais", u"égeais", u"égeait", u"égions", u"égiez", u"égeaient");
    SetEndings(PastSimple, u"égeai", u"égeas", u"égea", u"égeâmes", u"égeâtes", u"égèrent");
    SetEndings(Future, u"égerai", u"égeras", u"égera", u"égerons", u"égerez", u"égeront");
    SetEndings(PresentSubjunctive, u"ège", u"èges", u"ège", u"égions", u"égiez", u"ègent");
    SetEndings(ImperfectSubjunctive, u"égeasse", u"égeasses", u"égeât", u"égeassions", u"égeassiez", u"égeassent");
    SetEndings(Conditional, u"égerais", u"égerais", u"égerait", u"égerions", u"égeriez", u"égeraient");
    SetPresentParticiple(u"égeant");
}

// manger, changer, nager ...: the regular -er verb with "ge" before a, â and o.
void ConjugateModel9(std::int16_t verb)
{
    ConjugateModel2(verb);
    SimpleForms[Cell(Present, 4)].assign(u"eons");
    SimpleForms[Cell(Imperfect, 1)].assign(u"eais");
    SimpleForms[Cell(Imperfect, 2)].assign(u"eais");
    SimpleForms[Cell(Imperfect, 3)].assign(u"eait");
    SimpleForms[Cell(Imperfect, 6)].assign(u"eaient");
    SimpleForms[Cell(PastSimple, 1)].assign(u"eai");
    SimpleForms[Cell(PastSimple, 2)].assign(u"eas");
    SimpleForms[Cell(PastSimple, 3)].assign(u"ea");
    SimpleForms[Cell(PastSimple, 4)].assign(u"eâmes");
    SimpleForms[Cell(PastSimple, 5)].assign(u"eâtes");
    SetEndings(ImperfectSubjunctive, u"easse", u"easses", u"eât", u"eassions", u"eassiez", u"eassent");
    SetPresentParticiple(u"eant");
}

// céder, célébrer, régler ...: the é of the last syllable of the stem becomes è before a
// silent e. That é and the letters after it move out of the stem into every cell.
void ConjugateModel11(std::int16_t verb)
{
    SetStem(verb, 2);
    const Probe probe = ProbeOf(VerbStem);
    std::u16string_view tail;
    std::size_t cut = 0;
    const std::u16string_view stem = VerbStem;
    if (probe.second == u'é')
    {
        tail = LastOf(stem, 1); // accéder: acc|é|d
        cut = 2;
    }
    if (probe.first == u'é')
    {
        tail = LastOf(CutLast(stem, cut), 2); // célébrer: cél|é|br
        cut += 3;
    }

    // G and A are built before VerbStem is shortened, from the stem as first cut.
    char16_t stressedBuffer[3] = {u'è'};
    char16_t unstressedBuffer[3] = {u'é'};
    tail.copy(stressedBuffer + 1, 2);
    tail.copy(unstressedBuffer + 1, 2);
    const std::u16string_view stressed(stressedBuffer, 1 + tail.size());
    const std::u16string_view unstressed(unstressedBuffer, 1 + tail.size());
    VerbStem.resize(CutLast(VerbStem, cut).size());

    ParticipleForms[1].assign(VerbStem).append(unstressed).append(u"é");
    ParticipleForms[2].assign(ParticipleForms[1]);
    ParticipleForms[3].assign(u"ée");
    // The futur and conditionnel keep é (accéderai).
    SetErEndingsAfter(stressed, unstressed, unstressed);
}

// geler, peler, modeler ...: e becomes è before a silent e, in the futur and conditionnel too.
void ConjugateModel16(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"elé", u"ée");
    SetEndings(Present, u"èle", u"èles", u"èle", u"elons", u"elez", u"èlent");
    SetEndings(Imperfect, u"elais", u"elais", u"elait", u"elions", u"eliez", u"elaient");
    SetEndings(PastSimple, u"elai", u"elas", u"ela", u"elâmes", u"elâtes", u"elèrent");
    SetEndings(Future, u"èlerai", u"èleras", u"èlera", u"èlerons", u"èlerez", u"èleront");
    SetEndings(PresentSubjunctive, u"èle", u"èles", u"èle", u"elions", u"eliez", u"èlent");
    SetEndings(ImperfectSubjunctive, u"elasse", u"elasses", u"elât", u"elassions", u"elassiez", u"elassent");
    SetEndings(Conditional, u"èlerais", u"èlerais", u"èlerait", u"èlerions", u"èleriez", u"èleraient");
    SetPresentParticiple(u"elant");
}

// mener, lever, semer ...: the e of the last syllable becomes è before a silent e. The cells
// hold whole forms built on the stressed stem (achèv) and the plain stem (achev).
void ConjugateModel17(std::int16_t verb)
{
    const std::u16string_view s = CutLast(InfinitiveOf(verb), 2);
    const Probe probe = ProbeOf(s);
    const std::u16string_view last = LastOf(s, 1);
    char16_t tailBuffer[2] = {};
    std::size_t tailSize = 0;
    if (probe.second == u'e')
    {
        last.copy(tailBuffer, 1);
        tailSize = last.size();
    }
    else if (probe.first == u'e')
    {
        tailBuffer[0] = probe.second;
        last.copy(tailBuffer + 1, 1);
        tailSize = 1 + last.size();
    }
    const std::u16string_view tail(tailBuffer, tailSize);
    const std::u16string_view head = CutLast(s, tailSize == 2 ? 3 : 2);

    VerbStem.clear();
    // Kept between calls so that building the two stems reuses their storage.
    static std::u16string stressed;
    static std::u16string plain;
    stressed.assign(head).append(u"è").append(tail);
    plain.assign(head).append(u"e").append(tail);

    ParticipleForms[1].assign(plain).append(u"é");
    ParticipleForms[2].assign(ParticipleForms[1]);
    ParticipleForms[3].assign(u"ée");
    // The futur and conditionnel take è (achèverai).
    SetErEndingsAfter(stressed, plain, stressed);
}

// placer, commencer, avancer ...: c becomes ç before a, â and o.
void ConjugateModel19(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"cé", u"ée");
    SetEndings(Present, u"ce", u"ces", u"ce", u"çons", u"cez", u"cent");
    SetEndings(Imperfect, u"çais", u"çais", u"çait", u"cions", u"ciez", u"çaient");
    SetEndings(PastSimple, u"çai", u"ças", u"ça", u"çâmes", u"çâtes", u"cèrent");
    SetEndings(Future, u"cerai", u"ceras", u"cera", u"cerons", u"cerez", u"ceront");
    SetEndings(PresentSubjunctive, u"ce", u"ces", u"ce", u"cions", u"ciez", u"cent");
    SetEndings(ImperfectSubjunctive, u"çasse", u"çasses", u"çât", u"çassions", u"çassiez", u"çassent");
    SetEndings(Conditional, u"cerais", u"cerais", u"cerait", u"cerions", u"ceriez", u"ceraient");
    SetPresentParticiple(u"çant");
}

// acheter, haleter, fureter ...: e becomes è before a silent e, in the futur and conditionnel too.
void ConjugateModel22(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"eté", u"ée");
    SetEndings(Present, u"ète", u"ètes", u"ète", u"etons", u"etez", u"ètent");
    SetEndings(Imperfect, u"etais", u"etais", u"etait", u"etions", u"etiez", u"etaient");
    SetEndings(PastSimple, u"etai", u"etas", u"eta", u"etâmes", u"etâtes", u"etèrent");
    SetEndings(Future, u"èterai", u"èteras", u"ètera", u"èterons", u"èterez", u"èteront");
    SetEndings(PresentSubjunctive, u"ète", u"ètes", u"ète", u"etions", u"etiez", u"ètent");
    SetEndings(ImperfectSubjunctive, u"etasse", u"etasses", u"etât", u"etassions", u"etassiez", u"etassent");
    SetEndings(Conditional, u"èterais", u"èterais", u"èterait", u"èterions", u"èteriez", u"èteraient");
    SetPresentParticiple(u"etant");
}

// appeler, jeter, épousseter ...: the regular -er verb whose last consonant doubles before a
// silent e (appelle, jette), in the futur and conditionnel too.
void ConjugateModel23(std::int16_t verb)
{
    ConjugateModel2(verb);
    if (VerbStem.empty())
        return;
    const char16_t consonant = VerbStem.back();
    const auto doubleBefore = [consonant](int cell) { SimpleForms[cell].insert(0, 1, consonant); };
    for (int cell : {1, 2, 3, 6})
        doubleBefore(cell);
    for (int cell = Cell(Future, 1); cell <= Cell(PresentSubjunctive, 3); ++cell)
        doubleBefore(cell);
    doubleBefore(Cell(PresentSubjunctive, 6));
    for (int cell = Cell(Conditional, 1); cell <= Cell(Conditional, 6); ++cell)
        doubleBefore(cell);
}

// dépecer, rapiécer: the vowel before the c becomes è before a silent e, and c becomes ç
// before a, â and o. Where the e or é does not change, it is the infinitive's own: dépecer
// gives dépeçons, rapiécer gives rapiéçons. The futur and conditionnel take è after e
// (dépècerai) and keep é after é (rapiécerai), as céder does.
void ConjugateModel49(std::int16_t verb)
{
    SetStem(verb, 4);
    const std::u16string_view infinitive = InfinitiveOf(verb);
    const char16_t vowel = infinitive.size() >= 4 ? infinitive[infinitive.size() - 4] : u'e';
    const char16_t unstressedBuffer[1] = {vowel == u'é' ? u'é' : u'e'};
    const std::u16string_view unstressed(unstressedBuffer, 1);
    const std::u16string_view stressed = u"è";
    const std::u16string_view future = vowel == u'é' ? unstressed : stressed;

    ParticipleForms[1].assign(VerbStem).append(unstressed).append(u"cé");
    ParticipleForms[2].assign(ParticipleForms[1]);
    ParticipleForms[3].assign(u"ée");
    SetJoined(Present, stressed, unstressed, u"ce", u"ces", u"ce", u"çons", u"cez", u"cent");
    SetJoined(Imperfect, unstressed, unstressed, u"çais", u"çais", u"çait", u"cions", u"ciez", u"çaient");
    SetJoined(PastSimple, unstressed, unstressed, u"çai", u"ças", u"ça", u"çâmes", u"çâtes", u"cèrent");
    SetJoined(Future, future, future, u"cerai", u"ceras", u"cera", u"cerons", u"cerez", u"ceront");
    SetJoined(PresentSubjunctive, stressed, unstressed, u"ce", u"ces", u"ce", u"cions", u"ciez", u"cent");
    SetJoined(ImperfectSubjunctive, unstressed, unstressed, u"çasse", u"çasses", u"çât", u"çassions", u"çassiez",
              u"çassent");
    SetJoined(Conditional, future, future, u"cerais", u"cerais", u"cerait", u"cerions", u"ceriez", u"ceraient");
    SetJoinedPresentParticiple(unstressed, u"çant");
}

// envoyer, renvoyer: y becomes i before a silent e, and the futur and conditionnel are
// built on "err" (enverrai).
void ConjugateModel59(std::int16_t verb)
{
    SetStem(verb, 4);
    SetParticiples(u"oyé", u"ée");
    SetEndings(Present, u"oie", u"oies", u"oie", u"oyons", u"oyez", u"oient");
    SetEndings(Imperfect, u"oyais", u"oyais", u"oyait", u"oyions", u"oyiez", u"oyaient");
    SetEndings(PastSimple, u"oyai", u"oyas", u"oya", u"oyâmes", u"oyâtes", u"oyèrent");
    SetEndings(Future, u"errai", u"erras", u"erra", u"errons", u"errez", u"erront");
    SetEndings(PresentSubjunctive, u"oie", u"oies", u"oie", u"oyions", u"oyiez", u"oient");
    SetEndings(ImperfectSubjunctive, u"oyasse", u"oyasses", u"oyât", u"oyassions", u"oyassiez", u"oyassent");
    SetEndings(Conditional, u"errais", u"errais", u"errait", u"errions", u"erriez", u"erraient");
    SetPresentParticiple(u"oyant");
}

} // namespace conjugation
