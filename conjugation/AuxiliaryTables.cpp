// The four auxiliary tables the compound forms are built on: for every cell of CompoundForms
// the auxiliary with its subject (and reflexive) pronoun, ready for the participle.
#include "conjugation/AuxiliaryTables.h"

#include "conjugation/EngineState.h"
#include "conjugation/TextBuffers.h"

#include <string_view>

namespace conjugation
{

namespace
{

// clang-format off
constexpr std::u16string_view AvoirTable[51] = {
    u"",
    u"j'ai ", u"tu as ", u"il a ", u"nous avons ", u"vous avez ", u"ils ont ",
    u"j'avais ", u"tu avais ", u"il avait ", u"nous avions ", u"vous aviez ", u"ils avaient ",
    u"j'eus ", u"tu eus ", u"il eut ", u"nous eûmes ", u"vous eûtes ", u"ils eurent ",
    u"j'aurai ", u"tu auras ", u"il aura ", u"nous aurons ", u"vous aurez ", u"ils auront ",
    u"que j'aie ", u"que tu aies ", u"qu'il ait ", u"que nous ayons ", u"que vous ayez ", u"qu'ils aient ",
    u"que j'eusse ", u"que tu eusses ", u"qu'il eût ", u"que nous eussions ", u"que vous eussiez ", u"qu'ils eussent ",
    u"j'aurais ", u"tu aurais ", u"il aurait ", u"nous aurions ", u"vous auriez ", u"ils auraient ",
    u"ayant ", u"avoir", u"j'eusse ", u"tu eusses ", u"il eût ", u"nous eussions ",
    u"vous eussiez ", u"ils eussent ",
};

constexpr std::u16string_view EtreTable[51] = {
    u"",
    u"je suis ", u"tu es ", u"il est ", u"nous sommes ", u"vous êtes ", u"ils sont ",
    u"j'étais ", u"tu étais ", u"il était ", u"nous étions ", u"vous étiez ", u"ils étaient ",
    u"je fus ", u"tu fus ", u"il fut ", u"nous fûmes ", u"vous fûtes ", u"ils furent ",
    u"je serai ", u"tu seras ", u"il sera ", u"nous serons ", u"vous serez ", u"ils seront ",
    u"que je sois ", u"que tu sois ", u"qu'il soit ", u"que nous soyons ", u"que vous soyez ", u"qu'ils soient ",
    u"que je fusse ", u"que tu fusses ", u"qu'il fût ", u"que nous fussions ", u"que vous fussiez ", u"qu'ils fussent ",
    u"je serais ", u"tu serais ", u"il serait ", u"nous serions ", u"vous seriez ", u"ils seraient ",
    u"étant ", u"être", u"je fusse ", u"tu fusses ", u"il fût ", u"nous fussions ",
    u"vous fussiez ", u"ils fussent ",
};

constexpr std::u16string_view PronominalTable[51] = {
    u"",
    u"je me suis ", u"tu t'es ", u"il s'est ", u"nous nous sommes ", u"vous vous êtes ", u"ils se sont ",
    u"je m'étais ", u"tu t'étais ", u"il s'était ", u"nous nous étions ", u"vous vous étiez ", u"ils s'étaient ",
    u"je me fus ", u"tu te fus ", u"il se fut ", u"nous nous fûmes ", u"vous vous fûtes ", u"ils se furent ",
    u"je me serai ", u"tu te seras ", u"il se sera ", u"nous nous serons ", u"vous vous serez ", u"ils se seront ",
    u"que je me sois ", u"que tu te sois ", u"qu'il se soit ", u"que nous nous soyons ", u"que vous vous soyez ", u"qu'ils se soient ",
    u"que je me fusse ", u"que tu te fusses ", u"qu'il se fût ", u"que nous nous fussions ", u"que vous vous fussiez ", u"qu'ils se fussent ",
    u"je me serais ", u"tu te serais ", u"il se serait ", u"nous nous serions ", u"vous vous seriez ", u"ils se seraient ",
    u"s'étant ", u"s'être", u"je me fusse ", u"tu te fusses ", u"il se fût ", u"nous nous fussions ",
    u"vous vous fussiez ", u"ils se fussent ",
};

constexpr std::u16string_view SenAllerTable[51] = {
    u"",
    u"je m'en suis ", u"tu t'en es ", u"il s'en est ", u"nous nous en sommes ", u"vous vous en êtes ", u"ils s'en sont ",
    u"je m'en étais ", u"tu t'en étais ", u"il s'en était ", u"nous nous en étions ", u"vous vous en étiez ", u"ils s'en étaient ",
    u"je m'en fus ", u"tu t'en fus ", u"il s'en fut ", u"nous nous en fûmes ", u"vous vous en fûtes ", u"ils s'en furent ",
    u"je m'en serai ", u"tu t'en seras ", u"il s'en sera ", u"nous nous en serons ", u"vous vous en serez ", u"ils s'en seront ",
    u"que je m'en sois ", u"que tu t'en sois ", u"qu'il s'en soit ", u"que nous nous en soyons ", u"que vous vous en soyez ", u"qu'ils s'en soient ",
    u"que je m'en fusse ", u"que tu t'en fusses ", u"qu'il s'en fût ", u"que nous nous en fussions ", u"que vous vous en fussiez ", u"qu'ils s'en fussent ",
    u"je m'en serais ", u"tu t'en serais ", u"il s'en serait ", u"nous nous en serions ", u"vous vous en seriez ", u"ils s'en seraient ",
    u"s'en étant ", u"s'en être", u"je m'en fusse ", u"tu t'en fusses ", u"il s'en fût ", u"nous nous en fussions ",
    u"vous vous en fussiez ", u"ils s'en fussent ",
};
// clang-format on

void LoadTable(const std::u16string_view (&table)[51], std::int16_t usesEtre, AuxiliaryTable which)
{
    UsesEtre = usesEtre;
    LoadedAuxiliary = which;
    for (int cell = 1; cell <= 50; ++cell)
        SetText(CompoundForms[cell], table[cell]);
}

} // namespace

void SetAuxiliaryAvoir()
{
    LoadTable(AvoirTable, 0, AuxiliaryTable::Avoir);
}

void SetAuxiliaryEtre()
{
    LoadTable(EtreTable, -1, AuxiliaryTable::Etre);
}

void SetAuxiliaryPronominal()
{
    LoadTable(PronominalTable, -1, AuxiliaryTable::Pronominal);
}

void SetAuxiliarySenAller()
{
    LoadTable(SenAllerTable, -1, AuxiliaryTable::SenAller);
}

} // namespace conjugation
