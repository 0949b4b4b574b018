// Elision of je, me, te and se before a vowel or a mute h.
#include "conjugation/Elision.h"

#include "conjugation/ModelSupport.h"

#include <algorithm>
#include <iterator>

namespace conjugation
{

namespace
{

// The lexicon's verbs with an aspirated h, in code-unit order for a binary search. Every
// other verb that begins with h has a mute h and elides ("j'habite", "je m'habille").
constexpr std::u16string_view AspiratedHInfinitives[] = {
    u"habler", u"hacher", u"hachurer", u"haler", u"haleter", u"hameçonner", u"hancher",
    u"handicaper", u"hanter", u"happer", u"haranguer", u"harasser", u"harceler", u"harder",
    u"harnacher", u"harpailler", u"harper", u"harponner", u"hasarder", u"haubaner", u"hausser",
    u"haver", u"havir", u"haïr", u"hennir", u"herser", u"heurter", u"hisser", u"hiérarchiser",
    u"hocher", u"hongrer", u"hongroyer", u"honnir", u"hoqueter", u"houblonner", u"houer",
    u"houpper", u"hourder", u"hourdir", u"houspiller", u"housser", u"houssiner", u"hucher", u"huer",
    u"hululer", u"humer", u"hurler", u"hâler", u"hâter", u"héler", u"hérisser", u"hérissonner",
};

constexpr bool IsSorted()
{
    for (std::size_t i = 1; i < std::size(AspiratedHInfinitives); ++i)
        if (!(AspiratedHInfinitives[i - 1] < AspiratedHInfinitives[i]))
            return false;
    return true;
}
static_assert(IsSorted(), "keep the aspirated-h list sorted");

bool IsVowel(char16_t c)
{
    switch (c)
    {
    case u'a': case u'à': case u'â':
    case u'e': case u'é': case u'è': case u'ê': case u'ë':
    case u'i': case u'î': case u'ï':
    case u'o': case u'ô':
    case u'u': case u'ù': case u'û': case u'ü':
        return true;
    default:
        return false;
    }
}

} // namespace

bool HasAspiratedH(std::u16string_view infinitive)
{
    return std::binary_search(std::begin(AspiratedHInfinitives), std::end(AspiratedHInfinitives), infinitive);
}

bool ElidesBefore(std::u16string_view form, std::int16_t verb)
{
    if (form.empty())
        return false;
    if (IsVowel(form.front()))
        return true;
    return form.front() == u'h' && !HasAspiratedH(InfinitiveOf(verb));
}

} // namespace conjugation
