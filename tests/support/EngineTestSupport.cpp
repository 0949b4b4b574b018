// Helpers shared by the engine tests.
#include "support/EngineTestSupport.h"

namespace enginetest
{

// Puts the inputs into engine globals before ConjugateVerb, which takes no arguments. The index
// goes in unchecked, so the caller must pass one that the lexicon has.
void ConjugateIndex(std::int16_t verb, int pronominal)
{
    conjugation::SetMainWindowButtons(nullptr);
    conjugation::CurrentVerb = verb;
    conjugation::PronominalMode = pronominal;
    // Back to the first choice, or a value left by an earlier Conjugate or button press would
    // carry over.
    conjugation::AuxiliaryChoice = 0;
    conjugation::ConjugateVerb();
}

void Conjugate(const std::u16string& infinitive, int pronominal, int choice)
{
    const std::int16_t verb = FindVerb(infinitive);
    // ASSERT_NE returns from this function alone, before any engine state is touched, so the
    // tables still hold the previous conjugation when the caller goes on.
    ASSERT_NE(verb, 0) << Utf8(infinitive) << " is not in the lexicon";
    conjugation::SetMainWindowButtons(nullptr);
    conjugation::CurrentVerb = verb;
    conjugation::PronominalMode = pronominal;
    conjugation::AuxiliaryChoice = choice;
    conjugation::ConjugateVerb();
}

void RecordingButtons::SetPronominalValue(bool down)
{
    // Compared before the new value is stored; setting the value the button already has records no
    // event.
    const bool changed = down != pronominalDown;
    pronominalDown = down;
    // The click handler runs on a change of value; it must see the engine's guard.
    if (changed)
        events.push_back(conjugation::SettingPronominalButton != 0 ? "toggle ignored" : "toggle");
}

void RecordingButtons::PressChoice(conjugation::ChoiceButton button)
{
    const int index = Index(button);
    events.push_back(index == 0 ? "press first" : "press second");
    choiceDown[index] = true;
    // 1 - index is the other button: pressing the second (1) raises the first (0).
    choiceDown[1 - index] = false;
    // One pair of buttons serves two settings, and ChoiceButtonTarget tells which one a press
    // changes. The setting must be stored before ConjugateVerb runs, or the redraw would not show
    // it.
    if (conjugation::ChoiceButtonTarget == 0)
        conjugation::AuxiliaryChoice = index;
    else
        conjugation::SpellingVariant = index;
    ++redraws;
    conjugation::ConjugateVerb();
}

void ExpectSimple(std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << "SimpleForms " << c.cell;
}

void ExpectCompound(std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(Utf8(CompoundForms[c.cell]), Utf8(c.form)) << "CompoundForms " << c.cell;
}

// Cells count up from first: 4 with three forms checks cells 4, 5 and 6.
void ExpectSimple(int first, std::initializer_list<std::u16string> forms)
{
    int cell = first;
    for (const std::u16string& form : forms)
    {
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(form)) << "SimpleForms " << cell;
        ++cell;
    }
}

void ExpectCells(const std::array<std::u16string, 51>& table, int first,
                 std::initializer_list<std::u16string> forms)
{
    int cell = first;
    for (const std::u16string& form : forms)
    {
        EXPECT_EQ(Utf8(table[cell]), Utf8(form)) << "cell " << cell;
        ++cell;
    }
}

void ExpectSimpleForms(std::initializer_list<FormCase> cases)
{
    for (const FormCase& c : cases)
    {
        // The tables hold one conjugation at a time, so each case is checked before the next verb
        // runs.
        Conjugate(c.infinitive, c.pronominal);
        EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << Utf8(c.infinitive) << " SimpleForms " << c.cell;
    }
}

void ExpectCompoundForms(std::initializer_list<FormCase> cases)
{
    for (const FormCase& c : cases)
    {
        Conjugate(c.infinitive, c.pronominal);
        EXPECT_EQ(Utf8(CompoundForms[c.cell]), Utf8(c.form))
            << Utf8(c.infinitive) << " CompoundForms " << c.cell;
    }
}

void ExpectProbe(const ProbeRow& row)
{
    SCOPED_TRACE(Utf8(row.verb));
    Conjugate(row.verb);
    // Form i belongs to cell ProbeCells[i], so i = 2 checks cell 6; forms[12] is left for the
    // participle line.
    for (std::size_t i = 0; i < std::size(ProbeCells); ++i)
        EXPECT_EQ(Utf8(SimpleForms[ProbeCells[i]]), Utf8(row.forms[i])) << "SimpleForms " << ProbeCells[i];
    EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(row.forms[12])) << "participle line";
}

// Cell 0 is not compared; expected[0] is a filler that keeps cell n at expected[n].
void ExpectSimpleTable(const std::u16string (&expected)[44])
{
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(expected[cell])) << "SimpleForms " << cell;
}

} // namespace enginetest
