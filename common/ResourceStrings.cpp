// The string table. The subjunctive headings are spelled "Subjonctif" and the pluperfect
// "Plus-que-parfait de l'Indicatif" wherever they appear.
#include "common/ResourceStrings.h"

namespace common
{

std::u16string AppTitle;
std::array<std::u16string, 5> TabNames;
std::array<std::u16string, 24> TenseNames;
std::u16string ColorExampleFind;
std::u16string ColorExampleAnd;
std::u16string ColorExampleMiddle;
std::u16string HelpFileName;
std::u16string InfinitiveLabel;
std::u16string ConjugationLabel;
std::u16string TenseLabel;

std::u16string ResourceString(int id, Program program)
{
    switch (id)
    {
    case 2: return u"Vorlane";
    case 3: return u"Indicatif";
    case 4: return u"Composé";
    case 5: return u"Subjonctif";
    case 6: return u"Conditionnel/Participe";
    case 7: return u"Présent de l'Indicatif";
    case 8: return u"Passé Composé";
    case 9: return u"Imparfait de l'Indicatif";
    case 10: return u"Plus-que-parfait de l'Indicatif";
    case 11: return u"Passé Simple";
    case 12: return u"Passé Antérieur";
    case 13: return u"Futur";
    case 14: return u"Futur Antérieur";
    case 15: return u"Présent du Subjonctif";
    case 16: return u"Passé du Subjonctif";
    case 17: return u"Imparfait du Subjonctif";
    case 18: return u"Plus-que-parfait du Subjonctif";
    case 19: return u"Conditionnel";
    case 20: return u"Conditionnel Passé 1";
    case 21: return u"Participe Présent";
    case 22: return u"Participe Passé";
    case 23: return u"Conditionnel Passé 2";
    case 24: return u"parl";
    case 25: return u"ais";
    case 26: return u"er";
    case 30: return program == Program::Vorlane ? u"vorlane.hlp" : u"memorel.hlp";
    default: return u"";
    }
}

void LoadResourceStrings(Program program)
{
    AppTitle = ResourceString(2, program);
    for (int tab = 1; tab <= 4; ++tab)
        TabNames[tab] = ResourceString(tab + 2, program);
    for (int id = 7; id <= 23; ++id)
        TenseNames[id] = ResourceString(id, program);
    ColorExampleFind = ResourceString(24, program);
    ColorExampleAnd = ResourceString(25, program);
    ColorExampleMiddle = ResourceString(26, program);
    HelpFileName = ResourceString(30, program);
    InfinitiveLabel = u"Infinitif";
    ConjugationLabel = u"Conjugaison";
    TenseLabel = u"Temps";
}

} // namespace common
