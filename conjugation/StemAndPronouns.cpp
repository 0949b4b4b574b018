// The steps that turn the model's endings into whole forms: the stem, the participle line,
// the reflexive and subject pronouns, and the compound forms.
#include "conjugation/ConjugateVerb.h"
#include "conjugation/Elision.h"
#include "conjugation/EngineState.h"
#include "conjugation/TextBuffers.h"

#include <string_view>

namespace conjugation
{

namespace
{

constexpr std::u16string_view ElidedReflexive[7] = {u"", u"m'", u"t'", u"s'", u"nous ", u"vous ", u"s'"};
constexpr std::u16string_view FullReflexive[7] = {u"", u"me ", u"te ", u"se ", u"nous ", u"vous ", u"se "};

constexpr std::u16string_view IndicativeSubjects[7] = {u"", u"je ", u"tu ", u"il ", u"nous ", u"vous ", u"ils "};
constexpr std::u16string_view SubjunctiveSubjects[7] = {u"",         u"que je ",   u"que tu ", u"qu'il ",
                                                        u"que nous ", u"que vous ", u"qu'ils "};

bool IsSubjunctiveBlock(int block)
{
    return block == PresentSubjunctive || block == ImperfectSubjunctive;
}

// The start of stem + ending, the text elision is decided on: the stem, or the ending alone
// when the stem is empty.
std::u16string_view StartOfStemAnd(std::u16string_view ending)
{
    return VerbStem.empty() ? ending : std::u16string_view(VerbStem);
}

} // namespace

void AttachStemAndReflexive()
{
    if (IsPronominal())
    {
        // The reflexive pronoun and the stem go in together, so each form moves once. Each form
        // decides its own elision: "je me suis" but "tu t'es", "il s'est".
        for (int block = Present; block <= Conditional; ++block)
            for (int person = 1; person <= 6; ++person)
            {
                std::u16string& form = SimpleForms[Cell(block, person)];
                const bool elided = ElidesBefore(StartOfStemAnd(form), CurrentVerb);
                Prepend(form, (elided ? ElidedReflexive : FullReflexive)[person], VerbStem);
            }
        std::u16string& participle = SimpleForms[PresentParticipleCell];
        Prepend(participle, ElidesBefore(StartOfStemAnd(participle), CurrentVerb) ? u"s'" : u"se ", VerbStem);
    }
    else
    {
        for (int cell = 1; cell <= PresentParticipleCell; ++cell)
            Prepend(SimpleForms[cell], VerbStem);
    }

    CompoundForms[43].append(ParticipleForms[1]);

    ParticipleForms[4].assign(ParticipleForms[1]);
    if (!ParticipleForms[3].empty())
        ParticipleForms[4].append(u", ").append(ParticipleForms[3]);

    if (IsPronominal())
    {
        ParticipleForms[4].assign(CompoundForms[43]);
        CompoundForms[43].clear();
    }

    // The circumflex of dû, mû and crû marks the masculine singular alone: the plural is
    // "dus", "mus", "crus".
    std::u16string& plural = ParticipleForms[2];
    if (UsesEtre != 0 && !plural.empty() && plural.back() != u's')
    {
        if (plural.back() == u'û')
            plural.back() = u'u';
        plural.push_back(u's');
    }
}

void AddPronounsAndCompounds()
{
    for (int block = Present; block <= Conditional; ++block)
    {
        const auto& subjects = IsSubjunctiveBlock(block) ? SubjunctiveSubjects : IndicativeSubjects;
        std::u16string& je = SimpleForms[Cell(block, 1)];
        if (ElidesBefore(je, CurrentVerb))
            Prepend(je, IsSubjunctiveBlock(block) ? u"que j'" : u"j'");
        else
            Prepend(je, subjects[1]);
        for (int person = 2; person <= 6; ++person)
            Prepend(SimpleForms[Cell(block, person)], subjects[person]);
    }

    // An invariable participle takes back the plural "s" of the pronominal table; with être
    // itself the participle agrees ("nous sommes convenus").
    if (PersonCode() == 5 && LoadedAuxiliary != AuxiliaryTable::Etre)
        ParticipleForms[2].assign(ParticipleForms[1]);

    for (int block = Present; block <= Conditional; ++block)
        for (int person = 1; person <= 6; ++person)
            CompoundForms[Cell(block, person)].append(ParticipleForms[person <= 3 ? 1 : 2]);

    CompoundForms[44].append(u" ").append(ParticipleForms[1]);
    for (int cell = 45; cell <= 50; ++cell)
        CompoundForms[cell].append(ParticipleForms[cell <= 47 ? 1 : 2]);
}

} // namespace conjugation
