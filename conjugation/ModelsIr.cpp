// Models of the -ir verbs: finir and its kin, the tenir/venir family, courir, cueillir,
// acquérir, assaillir, bouillir, the sentir/servir/dormir family, ouvrir, vêtir, fuir, haïr
// and mourir.
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

#include <string_view>

namespace conjugation
{

namespace
{

// finir: the stem takes -iss- in the plural présent, the imparfait, the subjonctif présent
// and the participe présent.
constexpr EndingTable FinirEndings = {{
    {u"is", u"is", u"it", u"issons", u"issez", u"issent"},
    {u"issais", u"issais", u"issait", u"issions", u"issiez", u"issaient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"irai", u"iras", u"ira", u"irons", u"irez", u"iront"},
    {u"isse", u"isses", u"isse", u"issions", u"issiez", u"issent"},
    {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"},
    {u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient"},
}, u"issant"};

// amuïr: finir with the ï kept in every form, the ï also standing for î ("nous amuïmes",
// "qu'il amuït").
constexpr EndingTable FinirWithTremaEndings = {{
    {u"ïs", u"ïs", u"ït", u"ïssons", u"ïssez", u"ïssent"},
    {u"ïssais", u"ïssais", u"ïssait", u"ïssions", u"ïssiez", u"ïssaient"},
    {u"ïs", u"ïs", u"ït", u"ïmes", u"ïtes", u"ïrent"},
    {u"ïrai", u"ïras", u"ïra", u"ïrons", u"ïrez", u"ïront"},
    {u"ïsse", u"ïsses", u"ïsse", u"ïssions", u"ïssiez", u"ïssent"},
    {u"ïsse", u"ïsses", u"ït", u"ïssions", u"ïssiez", u"ïssent"},
    {u"ïrais", u"ïrais", u"ïrait", u"ïrions", u"ïriez", u"ïraient"},
}, u"ïssant"};

// tenir, venir: cut before "enir".
constexpr EndingTable TenirEndings = {{
    {u"iens", u"iens", u"ient", u"enons", u"enez", u"iennent"},
    {u"enais", u"enais", u"enait", u"enions", u"eniez", u"enaient"},
    {u"ins", u"ins", u"int", u"înmes", u"întes", u"inrent"},
    {u"iendrai", u"iendras", u"iendra", u"iendrons", u"iendrez", u"iendront"},
    {u"ienne", u"iennes", u"ienne", u"enions", u"eniez", u"iennent"},
    {u"insse", u"insses", u"înt", u"inssions", u"inssiez", u"inssent"},
    {u"iendrais", u"iendrais", u"iendrait", u"iendrions", u"iendriez", u"iendraient"},
}, u"enant"};

// courir: the futur stem "r" doubles the r of the stem ("courrai").
constexpr EndingTable CourirEndings = {{
    {u"s", u"s", u"t", u"ons", u"ez", u"ent"},
    {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"},
    {u"us", u"us", u"ut", u"ûmes", u"ûtes", u"urent"},
    {u"rai", u"ras", u"ra", u"rons", u"rez", u"ront"},
    {u"e", u"es", u"e", u"ions", u"iez", u"ent"},
    {u"usse", u"usses", u"ût", u"ussions", u"ussiez", u"ussent"},
    {u"rais", u"rais", u"rait", u"rions", u"riez", u"raient"},
}, u"ant"};

// acquérir: cut before "érir"; the stem vowel changes with the stress.
constexpr EndingTable AcquerirEndings = {{
    {u"iers", u"iers", u"iert", u"érons", u"érez", u"ièrent"},
    {u"érais", u"érais", u"érait", u"érions", u"ériez", u"éraient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"errai", u"erras", u"erra", u"errons", u"errez", u"erront"},
    {u"ière", u"ières", u"ière", u"érions", u"ériez", u"ièrent"},
    {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"},
    {u"errais", u"errais", u"errait", u"errions", u"erriez", u"erraient"},
}, u"érant"};

// assaillir: the présent and the subjonctif présent of the -er verbs, the rest in -ir.
constexpr EndingTable AssaillirEndings = {{
    {u"e", u"es", u"e", u"ons", u"ez", u"ent"},
    {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"irai", u"iras", u"ira", u"irons", u"irez", u"iront"},
    {u"e", u"es", u"e", u"ions", u"iez", u"ent"},
    {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"},
    {u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient"},
}, u"ant"};

// saillir in the sense of jutting out: its futur and conditionnel are built on "saill-er-".
constexpr std::u16string_view SaillirFuture[6] = {u"erai", u"eras", u"era", u"erons", u"erez", u"eront"};
constexpr std::u16string_view SaillirConditional[6] = {u"erais", u"erais", u"erait",
                                                       u"erions", u"eriez", u"eraient"};

// bouillir: cut before "illir"; the singular présent drops the "ill".
constexpr EndingTable BouillirEndings = {{
    {u"s", u"s", u"t", u"illons", u"illez", u"illent"},
    {u"illais", u"illais", u"illait", u"illions", u"illiez", u"illaient"},
    {u"illis", u"illis", u"illit", u"illîmes", u"illîtes", u"illirent"},
    {u"illirai", u"illiras", u"illira", u"illirons", u"illirez", u"illiront"},
    {u"ille", u"illes", u"ille", u"illions", u"illiez", u"illent"},
    {u"illisse", u"illisses", u"illît", u"illissions", u"illissiez", u"illissent"},
    {u"illirais", u"illirais", u"illirait", u"illirions", u"illiriez", u"illiraient"},
}, u"illant"};

// sentir, partir, sortir, consentir: cut before "tir"; the singular présent drops the t.
constexpr EndingTable SentirEndings = {{
    {u"s", u"s", u"t", u"tons", u"tez", u"tent"},
    {u"tais", u"tais", u"tait", u"tions", u"tiez", u"taient"},
    {u"tis", u"tis", u"tit", u"tîmes", u"tîtes", u"tirent"},
    {u"tirai", u"tiras", u"tira", u"tirons", u"tirez", u"tiront"},
    {u"te", u"tes", u"te", u"tions", u"tiez", u"tent"},
    {u"tisse", u"tisses", u"tît", u"tissions", u"tissiez", u"tissent"},
    {u"tirais", u"tirais", u"tirait", u"tirions", u"tiriez", u"tiraient"},
}, u"tant"};

// servir: cut before "vir"; the singular présent drops the v.
constexpr EndingTable ServirEndings = {{
    {u"s", u"s", u"t", u"vons", u"vez", u"vent"},
    {u"vais", u"vais", u"vait", u"vions", u"viez", u"vaient"},
    {u"vis", u"vis", u"vit", u"vîmes", u"vîtes", u"virent"},
    {u"virai", u"viras", u"vira", u"virons", u"virez", u"viront"},
    {u"ve", u"ves", u"ve", u"vions", u"viez", u"vent"},
    {u"visse", u"visses", u"vît", u"vissions", u"vissiez", u"vissent"},
    {u"virais", u"virais", u"virait", u"virions", u"viriez", u"viraient"},
}, u"vant"};

// ouvrir, offrir, souffrir: cut before "rir"; the présent is that of the -er verbs.
constexpr EndingTable OuvrirEndings = {{
    {u"re", u"res", u"re", u"rons", u"rez", u"rent"},
    {u"rais", u"rais", u"rait", u"rions", u"riez", u"raient"},
    {u"ris", u"ris", u"rit", u"rîmes", u"rîtes", u"rirent"},
    {u"rirai", u"riras", u"rira", u"rirons", u"rirez", u"riront"},
    {u"re", u"res", u"re", u"rions", u"riez", u"rent"},
    {u"risse", u"risses", u"rît", u"rissions", u"rissiez", u"rissent"},
    {u"rirais", u"rirais", u"rirait", u"ririons", u"ririez", u"riraient"},
}, u"rant"};

// vêtir: the third person singular présent is the bare stem ("il vêt").
constexpr EndingTable VetirEndings = {{
    {u"s", u"s", u"", u"ons", u"ez", u"ent"},
    {u"ais", u"ais", u"ait", u"ions", u"iez", u"aient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"irai", u"iras", u"ira", u"irons", u"irez", u"iront"},
    {u"e", u"es", u"e", u"ions", u"iez", u"ent"},
    {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"},
    {u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient"},
}, u"ant"};

// dormir: cut before "mir"; the singular présent drops the m.
constexpr EndingTable DormirEndings = {{
    {u"s", u"s", u"t", u"mons", u"mez", u"ment"},
    {u"mais", u"mais", u"mait", u"mions", u"miez", u"maient"},
    {u"mis", u"mis", u"mit", u"mîmes", u"mîtes", u"mirent"},
    {u"mirai", u"miras", u"mira", u"mirons", u"mirez", u"miront"},
    {u"me", u"mes", u"me", u"mions", u"miez", u"ment"},
    {u"misse", u"misses", u"mît", u"missions", u"missiez", u"missent"},
    {u"mirais", u"mirais", u"mirait", u"mirions", u"miriez", u"miraient"},
}, u"mant"};

// fuir: the i turns to y before a sounded ending.
constexpr EndingTable FuirEndings = {{
    {u"is", u"is", u"it", u"yons", u"yez", u"ient"},
    {u"yais", u"yais", u"yait", u"yions", u"yiez", u"yaient"},
    {u"is", u"is", u"it", u"îmes", u"îtes", u"irent"},
    {u"irai", u"iras", u"ira", u"irons", u"irez", u"iront"},
    {u"ie", u"ies", u"ie", u"yions", u"yiez", u"ient"},
    {u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent"},
    {u"irais", u"irais", u"irait", u"irions", u"iriez", u"iraient"},
}, u"yant"};

// haïr: finir with ï, but for the singular présent ("je hais"); ï stands for î.
constexpr EndingTable HairEndings = {{
    {u"is", u"is", u"it", u"ïssons", u"ïssez", u"ïssent"},
    {u"ïssais", u"ïssais", u"ïssait", u"ïssions", u"ïssiez", u"ïssaient"},
    {u"ïs", u"ïs", u"ït", u"ïmes", u"ïtes", u"ïrent"},
    {u"ïrai", u"ïras", u"ïra", u"ïrons", u"ïrez", u"ïront"},
    {u"ïsse", u"ïsses", u"ïsse", u"ïssions", u"ïssiez", u"ïssent"},
    {u"ïsse", u"ïsses", u"ït", u"ïssions", u"ïssiez", u"ïssent"},
    {u"ïrais", u"ïrais", u"ïrait", u"ïrions", u"ïriez", u"ïraient"},
}, u"ïssant"};

// mourir: cut to the first letter; "eu" where the stem is stressed, "ou" elsewhere.
constexpr EndingTable MourirEndings = {{
    {u"eurs", u"eurs", u"eurt", u"ourons", u"ourez", u"eurent"},
    {u"ourais", u"ourais", u"ourait", u"ourions", u"ouriez", u"ouraient"},
    {u"ourus", u"ourus", u"ourut", u"ourûmes", u"ourûtes", u"oururent"},
    {u"ourrai", u"ourras", u"ourra", u"ourrons", u"ourrez", u"ourront"},
    {u"eure", u"eures", u"eure", u"ourions", u"ouriez", u"eurent"},
    {u"ourusse", u"ourusses", u"ourût", u"ourussions", u"ourussiez", u"ourussent"},
    {u"ourrais", u"ourrais", u"ourrait", u"ourrions", u"ourriez", u"ourraient"},
}, u"ourant"};

// Stem, participles and endings of a model whose every verb is cut by the same k letters.
void ConjugateByTable(std::int16_t verb, std::size_t k, std::u16string_view participle,
                      std::u16string_view feminine, const EndingTable& endings)
{
    SetStem(verb, k);
    SetParticiples(participle, feminine);
    WriteEndings(endings);
}

bool EndsWith(std::u16string_view text, std::u16string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

// Model 3, finir. Two kinds of infinitive need more than the cut of two letters:
// - an infinitive written with its construction after a blank ("ressortir à") conjugates the
//   word before the blank and keeps the rest, blank included, after every form and after the
//   participle ("il ressortit à", "ressortissant à", "il a ressorti à"); such a verb is
//   construed with a preposition, so its participle never agrees and no feminine is shown;
// - an infinitive in -ïr (amuïr) keeps its ï in every form ("j'amuïs", "nous amuïssons", "amuï").
// maudire is conjugated on the stem "maud" with the participle "maudit".
void ConjugateModel3(std::int16_t verb)
{
    const std::u16string_view infinitive = InfinitiveOf(verb);
    const std::size_t blank = infinitive.find(u' ');
    const std::u16string_view word = infinitive.substr(0, blank);
    const std::u16string_view construction =
        blank == std::u16string_view::npos ? std::u16string_view() : infinitive.substr(blank);
    const bool keepsTrema = EndsWith(word, u"ïr");

    VerbStem.assign(CutLast(word, 2));
    if (keepsTrema)
        SetParticiples(u"ï", u"ïe");
    else
        SetParticiples(u"i", u"ie");

    if (infinitive == u"maudire")
    {
        VerbStem.assign(u"maud");
        ParticipleForms[1].assign(u"maudit");
        ParticipleForms[2].assign(u"maudit");
        ParticipleForms[3].assign(u"ite");
    }

    WriteEndings(keepsTrema ? FinirWithTremaEndings : FinirEndings);

    if (!construction.empty())
    {
        for (int cell = 1; cell <= PresentParticipleCell; ++cell)
            SimpleForms[cell].append(construction);
        ParticipleForms[1].append(construction);
        ParticipleForms[2].append(construction);
        ParticipleForms[3].clear();
    }
}

// Model 8, tenir and venir.
void ConjugateModel8(std::int16_t verb)
{
    ConjugateByTable(verb, 4, u"enu", u"ue", TenirEndings);
}

// Model 12, courir.
void ConjugateModel12(std::int16_t verb)
{
    ConjugateByTable(verb, 2, u"u", u"ue", CourirEndings);
}

// Model 14, cueillir: the -er verbs' endings but for the participle, the passé simple and the
// imparfait du subjonctif, which are those of finir.
void ConjugateModel14(std::int16_t verb)
{
    ConjugateModel2(verb);
    SetParticiples(u"i", u"ie");
    SetEndings(PastSimple, u"is", u"is", u"it", u"îmes", u"îtes", u"irent");
    SetEndings(ImperfectSubjunctive, u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent");
}

// Model 18, acquérir.
void ConjugateModel18(std::int16_t verb)
{
    ConjugateByTable(verb, 4, u"is", u"ise", AcquerirEndings);
}

// Model 28, assaillir. saillir (to jut out) builds its futur and conditionnel on
// "saill-er-": "il saillera", "il saillerait".
void ConjugateModel28(std::int16_t verb)
{
    ConjugateByTable(verb, 2, u"i", u"ie", AssaillirEndings);
    if (InfinitiveOf(verb) == u"saillir")
    {
        for (int person = 1; person <= 6; ++person)
        {
            SimpleForms[Cell(Future, person)].assign(SaillirFuture[person - 1]);
            SimpleForms[Cell(Conditional, person)].assign(SaillirConditional[person - 1]);
        }
    }
}

// Model 33, bouillir.
void ConjugateModel33(std::int16_t verb)
{
    ConjugateByTable(verb, 5, u"illi", u"ie", BouillirEndings);
}

// Model 39, consentir: conjugated as sentir.
void ConjugateModel39(std::int16_t verb)
{
    ConjugateByTable(verb, 3, u"ti", u"ie", SentirEndings);
}

// Model 40, servir.
void ConjugateModel40(std::int16_t verb)
{
    ConjugateByTable(verb, 3, u"vi", u"ie", ServirEndings);
}

// Model 45, ouvrir.
void ConjugateModel45(std::int16_t verb)
{
    ConjugateByTable(verb, 3, u"ert", u"te", OuvrirEndings);
}

// Model 48, sentir, partir, sortir.
void ConjugateModel48(std::int16_t verb)
{
    ConjugateByTable(verb, 3, u"ti", u"ie", SentirEndings);
}

// Model 50, vêtir.
void ConjugateModel50(std::int16_t verb)
{
    ConjugateByTable(verb, 2, u"u", u"ue", VetirEndings);
}

// Model 52, dormir. dormir itself is intransitive and shows no feminine; endormir and
// rendormir do.
void ConjugateModel52(std::int16_t verb)
{
    SetStem(verb, 3);
    SetParticiples(u"mi", InfinitiveOf(verb) == u"dormir" ? u"" : u"e");
    WriteEndings(DormirEndings);
}

// Model 56, fuir.
void ConjugateModel56(std::int16_t verb)
{
    ConjugateByTable(verb, 2, u"i", u"ie", FuirEndings);
}

// Model 57, haïr.
void ConjugateModel57(std::int16_t verb)
{
    ConjugateByTable(verb, 2, u"ï", u"ïe", HairEndings);
}

// Model 65, mourir: the plural participle is written whole, already in s ("morts").
void ConjugateModel65(std::int16_t verb)
{
    SetStem(verb, 5);
    SetParticiples(u"ort", u"te");
    ParticipleForms[2].assign(VerbStem).append(u"orts");
    WriteEndings(MourirEndings);
}

} // namespace conjugation
