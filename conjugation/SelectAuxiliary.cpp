// Auxiliary selection: from the verb's usage class, the auxiliary table, the person code and
// the state of the main window's pronominal and choice buttons.
#include "conjugation/AuxiliaryTables.h"
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "conjugation/ModelSupport.h"
#include "lexicon/VerbLexicon.h"

namespace conjugation
{

namespace
{

bool HasChoiceButtons(int usageClass)
{
    switch (usageClass)
    {
    case 1: case 11: case 12: case 15: case 16:
        return true;
    case 8: case 10:
        // In the pronominal use these verbs take être whatever the choice: no buttons.
        return !IsPronominal();
    case 14:
        return IsPronominal();
    default:
        return false;
    }
}

void ShowChoicePictures(ChoicePicture first, ChoicePicture second)
{
    ChoiceButtonTarget = 0;
    Buttons().SetChoicePicture(ChoiceButton::First, first);
    Buttons().SetChoicePicture(ChoiceButton::Second, second);
}

// Avoir, or être when the second choice is taken.
void SetAuxiliaryByChoice()
{
    if (AuxiliaryChoice == 1)
        SetAuxiliaryEtre();
    else
        SetAuxiliaryAvoir();
}

void SetAuxiliaryPronominalOrAvoir()
{
    if (IsPronominal())
        SetAuxiliaryPronominal();
    else
        SetAuxiliaryAvoir();
}

// The step that runs when the choice buttons apply: the button of the stored choice must be
// down. Returns true when it had to be pressed, which hands the conjugation over.
bool PressStoredChoice()
{
    MainWindowButtons& buttons = Buttons();
    buttons.SetChoiceEnabled(ChoiceButton::First, true);
    buttons.SetChoiceEnabled(ChoiceButton::Second, true);
    const ChoiceButton stored = AuxiliaryChoice == 1 ? ChoiceButton::Second : ChoiceButton::First;
    if (buttons.IsChoiceDown(stored))
        return false;
    // The press stores the auxiliary choice: after a verb with two spellings the buttons may
    // still point at SpellingVariant, and the user's spelling must not change.
    ChoiceButtonTarget = 0;
    PressChoiceButton(stored);
    return true;
}

void DisableChoiceButtons()
{
    MainWindowButtons& buttons = Buttons();
    buttons.SetChoicePicture(ChoiceButton::First, ChoicePicture::None);
    buttons.SetChoicePicture(ChoiceButton::Second, ChoicePicture::None);
    buttons.SetChoiceEnabled(ChoiceButton::First, false);
    buttons.SetChoiceEnabled(ChoiceButton::Second, false);
}

void SetPronominalButton(int usageClass)
{
    MainWindowButtons& buttons = Buttons();
    if (!HasPronominalUse(usageClass))
    {
        buttons.SetPronominalEnabled(false);
        buttons.SetOverrideEnabled(true);
        PronominalMode = 0;
        return;
    }
    buttons.SetPronominalEnabled(true);
    SettingPronominalButton = -1;
    buttons.SetPronominalValue(IsPronominal());
    buttons.SetOverrideEnabled(false);
    SettingPronominalButton = 0;
}

// The pictures of the choice buttons for the classes that have them in the current use; the
// buttons then store the auxiliary choice.
void ShowChoicePicturesForClass(int usageClass)
{
    switch (usageClass)
    {
    case 1: case 11: case 12:
        ShowChoicePictures(ChoicePicture::A, ChoicePicture::E);
        break;
    case 8: case 10:
        if (!IsPronominal())
            ShowChoicePictures(ChoicePicture::A, ChoicePicture::E);
        break;
    case 14:
        if (IsPronominal())
            ShowChoicePictures(ChoicePicture::Ca, ChoicePicture::Il);
        break;
    case 15: case 16:
        ShowChoicePictures(ChoicePicture::None, ChoicePicture::None);
        break;
    default:
        break;
    }
}

// Class 5 verbs are impersonal in both uses ("il gèle", "il s'en faut"), all but "se souvenir",
// which has every person ("je me souviens"), while its plain use stays "il souvient".
bool HasEveryPersonWhenPronominal(int usageClass, std::int16_t verb)
{
    return usageClass == 5 && InfinitiveOf(verb) == u"souvenir";
}

} // namespace

bool HasPronominalUse(int usageClass)
{
    switch (usageClass)
    {
    case 3: case 4: case 5: case 6: case 8: case 10: case 14: case 15: case 16:
        return true;
    default:
        return false;
    }
}

bool TakesSenAuxiliary(int usageClass, std::int16_t verb)
{
    // aller is pronominal as "s'en aller", and falloir only as "il s'en faut".
    return (usageClass == 5 && InfinitiveOf(verb) == u"falloir") ||
           (usageClass == 6 && InfinitiveOf(verb) == u"aller");
}

void LoadAuxiliaryForClass(int usageClass, std::int16_t verb)
{
    const bool pronominal = IsPronominal();
    switch (usageClass)
    {
    case 1:
        SetAuxiliaryByChoice();
        break;
    case 2:
        SetAuxiliaryEtre();
        break;
    case 3:
        SetAuxiliaryPronominalOrAvoir();
        break;
    case 4:
        SetAuxiliaryPronominalOrAvoir();
        PersonCode() = 5;
        break;
    case 5:
        if (pronominal && TakesSenAuxiliary(usageClass, verb))
            SetAuxiliarySenAller();
        else
            SetAuxiliaryPronominalOrAvoir();
        if (!(pronominal && HasEveryPersonWhenPronominal(usageClass, verb)))
            PersonCode() = 3;
        break;
    case 6:
        if (!pronominal)
            SetAuxiliaryEtre();
        else if (TakesSenAuxiliary(usageClass, verb))
            SetAuxiliarySenAller();
        else
            SetAuxiliaryPronominal();
        break;
    case 7:
        SetAuxiliaryAvoir();
        PersonCode() = 4;
        break;
    case 8:
    case 10:
        if (pronominal)
            SetAuxiliaryPronominal();
        else
            SetAuxiliaryByChoice();
        if (usageClass == 10)
            PersonCode() = 5;
        break;
    case 9:
        SetAuxiliaryAvoir();
        PersonCode() = 3;
        break;
    case 11:
    case 12:
        SetAuxiliaryByChoice();
        PersonCode() = usageClass == 11 ? 3 : 6;
        break;
    case 13:
        SetAuxiliaryAvoir();
        PersonCode() = 6;
        break;
    case 14:
        if (!pronominal)
            SetAuxiliaryAvoir();
        else
        {
            SetAuxiliaryPronominal();
            PersonCode() = AuxiliaryChoice == 1 ? 3 : 4;
        }
        break;
    case 15:
        // advenir: être, third persons only ("il advient", "ils adviennent").
        if (pronominal)
            SetAuxiliaryPronominal();
        else
            SetAuxiliaryEtre();
        PersonCode() = 6;
        break;
    case 16:
        // agir: avoir; in the pronominal use only "il s'agit".
        if (pronominal)
        {
            SetAuxiliaryPronominal();
            PersonCode() = 3;
        }
        else
            SetAuxiliaryAvoir();
        break;
    default: // 0, and any code outside the table
        SetAuxiliaryAvoir();
        break;
    }
}

void SelectAuxiliary()
{
    const std::int16_t verb = CurrentVerb;
    const int usageClass = lexicon::UsageClass(verb);
    const int model = lexicon::ConjugationModel(verb);

    // The spelling-variant models drive the choice buttons themselves.
    if (model != 29 && model != 32)
    {
        if (HasChoiceButtons(usageClass))
        {
            if (PressStoredChoice())
                return;
        }
        else
            DisableChoiceButtons();
    }
    SetPronominalButton(usageClass);
    LoadAuxiliaryForClass(usageClass, verb);
    ShowChoicePicturesForClass(usageClass);
}

} // namespace conjugation
