// Models of the verbs with two spellings: asseoir (j'assieds or j'assois) and the -ayer verbs
// (je paie or je paye). SpellingVariant chooses the spelling, and on the main window the two
// choice buttons choose SpellingVariant: the first button spelling 0, the second spelling 1.
#include "conjugation/MainWindowButtons.h"
#include "conjugation/ModelProcedures.h"
#include "conjugation/ModelSupport.h"

namespace conjugation
{

namespace
{

// Enables both choice buttons and makes sure the button of the stored spelling is down. When
// it is up it is pressed by code: its click handler stores the spelling and conjugates the
// verb again, so the caller must stop at once (returns true). Otherwise the buttons get the
// pictures of the two spellings (returns false).
bool PressStoredSpelling(ChoicePicture first, ChoicePicture second)
{
    MainWindowButtons& buttons = Buttons();
    buttons.SetChoiceEnabled(ChoiceButton::First, true);
    buttons.SetChoiceEnabled(ChoiceButton::Second, true);
    const ChoiceButton stored = SpellingVariant == 1 ? ChoiceButton::Second : ChoiceButton::First;
    if (!buttons.IsChoiceDown(stored))
    {
        PressChoiceButton(stored);
        return true;
    }
    buttons.SetChoicePicture(ChoiceButton::First, first);
    buttons.SetChoicePicture(ChoiceButton::Second, second);
    return false;
}

// While the verb search runs it conjugates these verbs for itself: the buttons are left alone.
bool HandedOverToButton(ChoicePicture first, ChoicePicture second)
{
    return SearchRunning == 0 && PressStoredSpelling(first, second);
}

} // namespace

// asseoir, rasseoir: spelling 0 the ie forms (assieds, asseyons, assiérai), any other value
// the oi forms (assois, assoyons, assoirai); the passé simple, the imparfait du subjonctif
// and the participle are the same in both.
void ConjugateModel29(std::int16_t verb)
{
    ChoiceButtonTarget = 1;
    SetStem(verb, 4);
    SetParticiples(u"is", u"ise");
    if (HandedOverToButton(ChoicePicture::Ie, ChoicePicture::Oi))
        return;

    if (SpellingVariant == 0)
    {
        SetEndings(Present, u"ieds", u"ieds", u"ied", u"eyons", u"eyez", u"eyent");
        SetEndings(Imperfect, u"eyais", u"eyais", u"eyait", u"eyions", u"eyiez", u"eyaient");
        SetEndings(Future, u"iérai", u"iéras", u"iéra", u"iérons", u"iérez", u"iéront");
        SetEndings(PresentSubjunctive, u"eye", u"eyes", u"eye", u"eyions", u"eyiez", u"eyent");
        SetEndings(Conditional, u"iérais", u"iérais", u"iérait", u"iérions", u"iériez", u"iéraient");
        SetPresentParticiple(u"eyant");
    }
    else
    {
        SetEndings(Present, u"ois", u"ois", u"oit", u"oyons", u"oyez", u"oient");
        SetEndings(Imperfect, u"oyais", u"oyais", u"oyait", u"oyions", u"oyiez", u"oyaient");
        SetEndings(Future, u"oirai", u"oiras", u"oira", u"oirons", u"oirez", u"oiront");
        SetEndings(PresentSubjunctive, u"oie", u"oies", u"oie", u"oyions", u"oyiez", u"oient");
        SetEndings(Conditional, u"oirais", u"oirais", u"oirait", u"oirions", u"oiriez", u"oiraient");
        SetPresentParticiple(u"oyant");
    }
    SetEndings(PastSimple, u"is", u"is", u"it", u"îmes", u"îtes", u"irent");
    SetEndings(ImperfectSubjunctive, u"isse", u"isses", u"ît", u"issions", u"issiez", u"issent");
}

// balayer, essayer, payer ...: spelling 1 the y forms (paye, payerai), any other value the i
// forms, as the -oyer verbs write them (paie, paierai).
void ConjugateModel32(std::int16_t verb)
{
    ChoiceButtonTarget = 1;
    ConjugateModel5(verb);
    if (HandedOverToButton(ChoicePicture::I, ChoicePicture::Y))
        return;
    if (SpellingVariant != 1)
        return;

    // Only the forms where the i spelling has i differ; the others stand as model 5 wrote them.
    SimpleForms[Cell(Present, 1)].assign(u"ye");
    SimpleForms[Cell(Present, 2)].assign(u"yes");
    SimpleForms[Cell(Present, 3)].assign(u"ye");
    SimpleForms[Cell(Present, 6)].assign(u"yent");
    SetEndings(Future, u"yerai", u"yeras", u"yera", u"yerons", u"yerez", u"yeront");
    SimpleForms[Cell(PresentSubjunctive, 1)].assign(u"ye");
    SimpleForms[Cell(PresentSubjunctive, 2)].assign(u"yes");
    SimpleForms[Cell(PresentSubjunctive, 3)].assign(u"ye");
    SimpleForms[Cell(PresentSubjunctive, 6)].assign(u"yent");
    SetEndings(Conditional, u"yerais", u"yerais", u"yerait", u"yerions", u"yeriez", u"yeraient");
}

} // namespace conjugation
