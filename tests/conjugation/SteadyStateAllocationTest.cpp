// Once the form tables' buffers have grown, conjugating allocates nothing: every cell reuses
// its own buffer. Counted with a replacement of the global allocation functions.
#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "search/SearchConjugation.h"

#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long> Allocations{0};
}

void* operator new(std::size_t size)
{
    ++Allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace
{

// Allocations made by one pass of the action over every verb, after two passes to warm up.
template <typename Action> long SteadyStateAllocations(Action action)
{
    enginetest::EnsureLexiconLoaded();
    for (int warm = 0; warm < 2; ++warm)
        for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
            action(static_cast<std::int16_t>(verb));
    const long before = Allocations.load();
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
        action(static_cast<std::int16_t>(verb));
    return Allocations.load() - before;
}

TEST(SteadyStateAllocationTest, AConjugationReusesTheTablesBuffers)
{
    conjugation::SetMainWindowButtons(nullptr);
    const conjugation::ScopedEngineInputs inputs;
    for (int pronominal : {0, 1})
        EXPECT_EQ(SteadyStateAllocations([pronominal](std::int16_t verb) {
                      conjugation::CurrentVerb = verb;
                      conjugation::PronominalMode = pronominal;
                      conjugation::ConjugateVerb();
                  }),
                  0)
            << "pronominal " << pronominal;

    const conjugation::ScopedSearchRunning running;
    EXPECT_EQ(SteadyStateAllocations([](std::int16_t verb) { search::choosesearchverb(verb); }), 0);
}

} // namespace
