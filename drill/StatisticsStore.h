// The drill's statistics counters: for every lexicon verb, tense slot and person slot, the
// right answers, the current run of right answers and the wrong answers, kept for the run.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace drill
{

// Coordinates of a counter.
inline constexpr int DefinitionTenseSlot = 17; // English-definition cards, plain and pronominal
inline constexpr int TenseSlotCount = 17;      // tense slots 1 to 16 are the DrillTense numbers
inline constexpr int ParticiplePerson = 7;     // CardPerson of a participle card: counted in slot 6
inline constexpr int DefinitionPerson = 10;    // CardPerson of a definition card: tense slot 17, slot 6

enum StatField
{
    RightAnswers = 1,
    RightInARow = 2,
    WrongAnswers = 3,
};

// A block holds 50 consecutive lexicon verbs: verb v of block k owns the 17 rows
// (v - 50k - 1) * 17 + 1 to + 17, one per tense slot; row 0, person slots 0 and 7 and field 0
// hold nothing.
inline constexpr int VerbsPerStatBlock = 50;
using StatBlock =
    std::array<std::array<std::array<std::int16_t, 4>, 8>, VerbsPerStatBlock * TenseSlotCount + 1>;

// As many blocks as the lexicon needs; grown on the first write, so every counter reads 0 until
// something is stored.
extern std::vector<StatBlock> StatBlocks;

// The counter of a verb, tense and person (the card's CardPerson, or a slot number) and field.
// Person 10 means tense slot 17 whatever tense is passed; a person above 6 means slot 6. A verb
// outside 1 to VerbCount, a tense outside 1 to 17, a person below 1 or a field outside 1 to 3
// has no counter: GetStat returns 0 and SetStat changes nothing.
std::int16_t GetStat(int verb, int tense, int person, int field);
void SetStat(int verb, int tense, int person, int field, std::int16_t value);

// Adds one to a counter, stopping at 32767 rather than wrapping to a negative count.
void IncrementStat(int verb, int tense, int person, int field);

// Every counter back to 0. The program never clears the whole store; tests start from it.
void ClearAllStats();

} // namespace drill
