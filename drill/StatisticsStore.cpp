// The statistics store: blocks of 50 verbs, 17 rows a verb, addressed by GetStat and SetStat.
#include "drill/StatisticsStore.h"

#include "lexicon/VerbLexicon.h"

#include <limits>
#include <optional>

namespace drill
{

std::vector<StatBlock> StatBlocks;

namespace
{

struct StatSlot
{
    std::size_t block;
    int row;
    int person;
    int field;
};

// Where a counter lives, or nothing for coordinates that have no counter.
std::optional<StatSlot> LocateStat(int verb, int tense, int person, int field)
{
    if (!lexicon::IsVerb(verb) || person < 1 || field < RightAnswers || field > WrongAnswers)
        return std::nullopt;
    const int tenseSlot = person == DefinitionPerson ? DefinitionTenseSlot : tense;
    if (tenseSlot < 1 || tenseSlot > TenseSlotCount)
        return std::nullopt;
    const int personSlot = person > 6 ? 6 : person;
    const int block = (verb - 1) / VerbsPerStatBlock;
    const int row = (verb - VerbsPerStatBlock * block - 1) * TenseSlotCount + tenseSlot;
    return StatSlot{static_cast<std::size_t>(block), row, personSlot, field};
}

} // namespace

std::int16_t GetStat(int verb, int tense, int person, int field)
{
    const std::optional<StatSlot> slot = LocateStat(verb, tense, person, field);
    if (!slot || slot->block >= StatBlocks.size())
        return 0;
    return StatBlocks[slot->block][slot->row][slot->person][slot->field];
}

void SetStat(int verb, int tense, int person, int field, std::int16_t value)
{
    const std::optional<StatSlot> slot = LocateStat(verb, tense, person, field);
    if (!slot)
        return;
    if (slot->block >= StatBlocks.size())
    {
        const std::size_t needed =
            (static_cast<std::size_t>(lexicon::VerbCount) + VerbsPerStatBlock - 1) / VerbsPerStatBlock;
        StatBlocks.resize(needed); // value-initialised: every new counter is 0
    }
    StatBlocks[slot->block][slot->row][slot->person][slot->field] = value;
}

void IncrementStat(int verb, int tense, int person, int field)
{
    const std::int16_t value = GetStat(verb, tense, person, field);
    if (value < std::numeric_limits<std::int16_t>::max())
        SetStat(verb, tense, person, field, static_cast<std::int16_t>(value + 1));
}

void ClearAllStats()
{
    StatBlocks.clear();
}

} // namespace drill
