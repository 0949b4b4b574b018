// Helpers for the engine tests: finding verbs, running a conjugation with chosen inputs, and a
// set of choice buttons that behaves like the main window's.
#pragma once

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "lexicon/VerbLexicon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest
{

inline void EnsureLexiconLoaded()
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
}

// The first lexicon index whose infinitive is exactly this text; 0 when none.
inline std::int16_t FindVerb(const std::u16string& infinitive)
{
    EnsureLexiconLoaded();
    for (int i = 1; i <= lexicon::VerbCount; ++i)
        if (lexicon::Infinitives[i] == infinitive)
            return static_cast<std::int16_t>(i);
    return 0;
}

inline std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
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

// Changes one verb's usage class for the life of the object, as the override command does.
class ScopedUsageClass
{
public:
    ScopedUsageClass(std::int16_t verb, std::int16_t usageClass)
        : verb_(verb), saved_(lexicon::VerbCodes[2][verb])
    {
        lexicon::VerbCodes[2][verb] = usageClass;
    }
    ~ScopedUsageClass() { lexicon::VerbCodes[2][verb_] = saved_; }

private:
    std::int16_t verb_;
    std::int16_t saved_;
};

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

} // namespace enginetest
