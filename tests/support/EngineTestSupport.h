// Helpers shared by the engine tests: running a conjugation with chosen inputs, a set of choice
// buttons that behaves like the main window's, and checks of the form tables by cell.
#pragma once

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "lexicon/VerbLexicon.h"

#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace enginetest
{

using conjugation::CompoundForms;
using conjugation::ParticipleForms;
using conjugation::SimpleForms;
using lexicon::ScopedUsageClass;
using lexicontest::EnsureLexiconLoaded;
using lexicontest::FindVerb;
using lexicontest::Utf8;

// Conjugates the verb of this lexicon index with no main window, first choice.
void ConjugateIndex(std::int16_t verb, int pronominal = 0);

// Conjugates the verb with no main window; fails the test when the verb is not listed.
void Conjugate(const std::u16string& infinitive, int pronominal = 0, int choice = 0);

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
    conjugation::ChoicePicture pictures[2] = {conjugation::ChoicePicture::None,
                                              conjugation::ChoicePicture::None};
    std::vector<std::string> events;
    int redraws = 0;

    void SetPronominalEnabled(bool enabled) override { pronominalEnabled = enabled; }
    void SetPronominalValue(bool down) override;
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
    void PressChoice(conjugation::ChoiceButton button) override;

private:
    static int Index(conjugation::ChoiceButton button)
    {
        return button == conjugation::ChoiceButton::First ? 0 : 1;
    }
};

// Installs buttons for one test and removes them afterwards.
class ScopedButtons
{
public:
    explicit ScopedButtons(conjugation::MainWindowButtons& buttons)
    {
        conjugation::SetMainWindowButtons(&buttons);
    }
    ~ScopedButtons() { conjugation::SetMainWindowButtons(nullptr); }
    ScopedButtons(const ScopedButtons&) = delete;
    ScopedButtons& operator=(const ScopedButtons&) = delete;
};

// Expected forms by cell, for the tables of the last conjugation.
struct CellCase
{
    int cell;
    std::u16string form;
};

void ExpectSimple(std::initializer_list<CellCase> cases);
void ExpectCompound(std::initializer_list<CellCase> cases);

// Consecutive simple cells from the first one on.
void ExpectSimple(int first, std::initializer_list<std::u16string> forms);

// Consecutive cells of any form table from the first one on.
void ExpectCells(const std::array<std::u16string, 51>& table, int first,
                 std::initializer_list<std::u16string> forms);

// Expected forms of several verbs, each conjugated before its cell is read.
struct FormCase
{
    std::u16string infinitive;
    int pronominal;
    int cell;
    std::u16string form;
};

void ExpectSimpleForms(std::initializer_list<FormCase> cases);
void ExpectCompoundForms(std::initializer_list<FormCase> cases);

// One or two cells of every tense: il, nous and ils of the présent, nous of the imparfait, il and
// nous of the passé simple, je of the futur, qu'il and qu'ils of the présent du subjonctif,
// qu'il of the imparfait du subjonctif, vous of the conditionnel and the participe présent;
// the thirteenth form is the participle line.
inline constexpr int ProbeCells[] = {3, 4, 6, 10, 15, 16, 19, 27, 30, 33, 41, 43};

struct ProbeRow
{
    std::u16string verb;
    std::array<std::u16string, 13> forms;
};

void ExpectProbe(const ProbeRow& row);

// Every simple form, with pronouns, as the driver leaves it.
void ExpectSimpleTable(const std::u16string (&expected)[44]);

} // namespace enginetest
