// Helpers for the engine tests: finding verbs, running a conjugation with chosen inputs, and a
// set of choice buttons that behaves like the main window's.
#pragma once

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "lexicon/VerbLexicon.h"

#include "../lexicon/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest
{

using lexicontest::EnsureLexiconLoaded;
using lexicontest::Utf8;
using conjugation::CompoundForms;
using conjugation::ParticipleForms;
using conjugation::SimpleForms;

// The first lexicon index whose infinitive is exactly this text; 0 when none.
inline std::int16_t FindVerb(const std::u16string& infinitive)
{
    EnsureLexiconLoaded();
    for (int i = 1; i <= lexicon::VerbCount; ++i)
        if (lexicon::Infinitives[i] == infinitive)
            return static_cast<std::int16_t>(i);
    return 0;
}

// Conjugates the verb with no main window; asserts that the verb exists.
inline void Conjugate(const std::u16string& infinitive, int pronominal = 0, int choice = 0)
{
    const std::int16_t verb = FindVerb(infinitive);
    ASSERT_NE(verb, 0) << Utf8(infinitive) << " is not in the lexicon";
    conjugation::SetMainWindowButtons(nullptr);
    conjugation::CurrentVerb = verb;
    conjugation::PronominalMode = pronominal;
    conjugation::AuxiliaryChoice = choice;
    conjugation::ConjugateVerb();
}

using lexicon::ScopedUsageClass;

// Two choice buttons that work as the main window's do: a group where pressing one raises the
// other, whose click handler stores the choice and redraws (conjugates again).
class RecordingButtons final : public conjugation::MainWindowButtons
{
public:
    bool pronominalEnabled = false;
    bool pronominalDown = false;
    bool overrideEnabled = false;
    bool choiceEnabled[2] = {false, false};
    bool choiceDown[2] = {false, false};
    conjugation::ChoicePicture pictures[2] = {conjugation::ChoicePicture::None, conjugation::ChoicePicture::None};
    std::vector<std::string> events;
    int redraws = 0;

    void SetPronominalEnabled(bool enabled) override { pronominalEnabled = enabled; }
    void SetPronominalValue(bool down) override
    {
        const bool changed = down != pronominalDown;
        pronominalDown = down;
        // The click handler runs on a change of value; it must see the engine's guard.
        if (changed)
            events.push_back(conjugation::SettingPronominalButton != 0 ? "toggle ignored" : "toggle");
    }
    void SetOverrideEnabled(bool enabled) override { overrideEnabled = enabled; }
    void SetChoiceEnabled(conjugation::ChoiceButton button, bool enabled) override
    {
        choiceEnabled[Index(button)] = enabled;
    }
    void SetChoicePicture(conjugation::ChoiceButton button, conjugation::ChoicePicture picture) override
    {
        pictures[Index(button)] = picture;
    }
    bool IsChoiceDown(conjugation::ChoiceButton button) override { return choiceDown[Index(button)]; }
    void PressChoice(conjugation::ChoiceButton button) override
    {
        const int index = Index(button);
        events.push_back(index == 0 ? "press first" : "press second");
        choiceDown[index] = true;
        choiceDown[1 - index] = false;
        if (conjugation::ChoiceButtonTarget == 0)
            conjugation::AuxiliaryChoice = index;
        else
            conjugation::SpellingVariant = index;
        ++redraws;
        conjugation::ConjugateVerb();
    }

private:
    static int Index(conjugation::ChoiceButton button) { return button == conjugation::ChoiceButton::First ? 0 : 1; }
};

// Installs buttons for one test and removes them afterwards.
class ScopedButtons
{
public:
    explicit ScopedButtons(conjugation::MainWindowButtons& buttons) { conjugation::SetMainWindowButtons(&buttons); }
    ~ScopedButtons() { conjugation::SetMainWindowButtons(nullptr); }
};

// Expected forms by cell, for the tables of the last conjugation.
struct CellCase
{
    int cell;
    std::u16string form;
};

inline void ExpectSimple(std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << "SimpleForms " << c.cell;
}

inline void ExpectCompound(std::initializer_list<CellCase> cases)
{
    for (const CellCase& c : cases)
        EXPECT_EQ(Utf8(CompoundForms[c.cell]), Utf8(c.form)) << "CompoundForms " << c.cell;
}

// Expected forms of several verbs, each conjugated before its cell is read.
struct FormCase
{
    std::u16string infinitive;
    int pronominal;
    int cell;
    std::u16string form;
};

inline void ExpectSimpleForms(std::initializer_list<FormCase> cases)
{
    for (const FormCase& c : cases)
    {
        Conjugate(c.infinitive, c.pronominal);
        EXPECT_EQ(Utf8(SimpleForms[c.cell]), Utf8(c.form)) << Utf8(c.infinitive) << " SimpleForms " << c.cell;
    }
}

inline void ExpectCompoundForms(std::initializer_list<FormCase> cases)
{
    for (const FormCase& c : cases)
    {
        Conjugate(c.infinitive, c.pronominal);
        EXPECT_EQ(Utf8(CompoundForms[c.cell]), Utf8(c.form)) << Utf8(c.infinitive) << " CompoundForms " << c.cell;
    }
}

// One or two cells of every tense: il, nous and ils of the présent, nous of the imparfait, il and
// nous of the passé simple, je of the futur, qu'il and qu'ils of the présent du subjonctif,
// qu'il of the imparfait du subjonctif, vous of the conditionnel and the participe présent;
// the thirteenth form is the participle line.
constexpr int ProbeCells[] = {3, 4, 6, 10, 15, 16, 19, 27, 30, 33, 41, 43};

struct ProbeRow
{
    std::u16string verb;
    std::array<std::u16string, 13> forms;
};

inline void ExpectProbe(const ProbeRow& row)
{
    SCOPED_TRACE(Utf8(row.verb));
    Conjugate(row.verb);
    for (std::size_t i = 0; i < std::size(ProbeCells); ++i)
        EXPECT_EQ(Utf8(SimpleForms[ProbeCells[i]]), Utf8(row.forms[i])) << "SimpleForms " << ProbeCells[i];
    EXPECT_EQ(Utf8(ParticipleForms[4]), Utf8(row.forms[12])) << "participle line";
}

inline void ExpectCells(const std::array<std::u16string, 51>& table, int first, std::initializer_list<std::u16string> forms)
{
    int cell = first;
    for (const std::u16string& form : forms)
    {
        EXPECT_EQ(Utf8(table[cell]), Utf8(form)) << "cell " << cell;
        ++cell;
    }
}

inline void ExpectSimple(int first, std::initializer_list<std::u16string> forms)
{
    int cell = first;
    for (const std::u16string& form : forms)
    {
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(form)) << "SimpleForms " << cell;
        ++cell;
    }
}

// Every simple form, with pronouns, as the driver leaves it.
inline void ExpectSimpleTable(const std::u16string (&expected)[44])
{
    for (int cell = 1; cell <= 43; ++cell)
        EXPECT_EQ(Utf8(SimpleForms[cell]), Utf8(expected[cell])) << "SimpleForms " << cell;
}

} // namespace enginetest
