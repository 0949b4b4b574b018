// Guards for the engine's module-level inputs and flags: code that borrows them for a while (a
// search scan, a drill card, a test) sets them in one object and gets the old values back when
// it goes, whatever way the scope ends.
#pragma once

#include <cstdint>

namespace conjugation
{

// Sets CurrentVerb, PronominalMode, AuxiliaryChoice and SpellingVariant, and restores all four.
class ScopedEngineInputs
{
public:
    ScopedEngineInputs(std::int16_t verb, int pronominal, int choice, int spelling);
    // Notes the four inputs as they stand, to be restored; changes nothing.
    ScopedEngineInputs();
    ~ScopedEngineInputs();
    ScopedEngineInputs(const ScopedEngineInputs&) = delete;
    ScopedEngineInputs& operator=(const ScopedEngineInputs&) = delete;

private:
    std::int16_t verb_;
    int pronominal_, choice_, spelling_;
};

// Sets SearchRunning to -1 (the model procedures leave the choice buttons alone) and puts back
// the value it found.
class ScopedSearchRunning
{
public:
    ScopedSearchRunning();
    ~ScopedSearchRunning();
    ScopedSearchRunning(const ScopedSearchRunning&) = delete;
    ScopedSearchRunning& operator=(const ScopedSearchRunning&) = delete;

private:
    std::int16_t saved_;
};

// Notes ChoiceButtonTarget and puts it back: a model procedure run outside the main window
// (the drill's) may set it, and the main window's choice buttons must not read that.
class ScopedChoiceButtonTarget
{
public:
    ScopedChoiceButtonTarget();
    ~ScopedChoiceButtonTarget();
    ScopedChoiceButtonTarget(const ScopedChoiceButtonTarget&) = delete;
    ScopedChoiceButtonTarget& operator=(const ScopedChoiceButtonTarget&) = delete;

private:
    std::int16_t saved_;
};

} // namespace conjugation
