// A fuzz run of the card-set reader over mutations of a fixed seed corpus: whatever the bytes,
// the reader either loads a set the drill can use, which the writer then writes back
// identically, or leaves the default set; never a crash, an overrun or a huge allocation.
// DRILL_FUZZ_ITERATIONS sets the length of the run (a longer one by hand, e.g. 200000).
#include "drill/CardSetFile.h"

#include "drill/DrillFiles.h"
#include "drill/StatisticsStore.h"

#include "../lexicon/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace drill;

namespace
{

int Iterations()
{
    const char* text = std::getenv("DRILL_FUZZ_ITERATIONS");
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 1000;
}

std::vector<std::string> SeedCorpus()
{
    std::vector<std::string> seeds = {
        "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n3\r\n1\r\n8\r\n16\r\n5\r\n6468\r\n"
        "1,2,3\r\n,,\r\n4,0,1\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n9,9,9\r\n",
        "20\n#FALSE#\n#TRUE#\n#TRUE#\n1\n1\n16\n42\n1,1,1\n2,2,2\n3,3,3\n4,4,4\n5,5,5\n6,6,6\n",
        " 7 \r\n #TRUE# \r\n#TRUE#\r\n#FALSE#\r\n0\r\n0\r\n",
        "\"x\"\r\n#TRUE#\r\n",
        "-32768,32767\r\n\"a,b\"\"c\"\r\n",
    };
    // The default set with its statistics, as a first start writes it.
    CardSet = CardSetRecord{};
    SetDefaultCardSet();
    CardSet.SessionCardTotal = 15;
    SetStat(101, 9, 3, RightAnswers, 12);
    seeds.push_back(CardSetFileText());
    return seeds;
}

// Bytes the format is made of, and a few it is not.
constexpr char Alphabet[] = "0123456789,,\r\n\n\" -#TRUEFALS\xC3\xA9\xE9\x80";

std::string Mutate(std::string bytes, const std::vector<std::string>& seeds, std::mt19937& random)
{
    auto pick = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int steps = 1 + static_cast<int>(pick(4));
    for (int step = 0; step < steps; ++step)
    {
        switch (pick(6))
        {
        case 0: // change a byte
            if (!bytes.empty())
                bytes[pick(bytes.size())] = Alphabet[pick(sizeof Alphabet - 1)];
            break;
        case 1: // insert a byte
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)),
                         Alphabet[pick(sizeof Alphabet - 1)]);
            break;
        case 2: // delete a run
            if (!bytes.empty())
            {
                const std::size_t at = pick(bytes.size());
                bytes.erase(at, 1 + pick(16));
            }
            break;
        case 3: // cut the end
            bytes.resize(pick(bytes.size() + 1));
            break;
        case 4: // repeat a run
            if (!bytes.empty())
            {
                const std::size_t at = pick(bytes.size());
                const std::string run = bytes.substr(at, 1 + pick(64));
                bytes.insert(at, run);
            }
            break;
        default: // splice another seed in
        {
            const std::string& other = seeds[pick(seeds.size())];
            const std::size_t from = pick(other.size() + 1);
            bytes = bytes.substr(0, pick(bytes.size() + 1)) + other.substr(from);
            break;
        }
        }
    }
    return bytes;
}

bool IsUsable(const CardSetRecord& set)
{
    if (set.GroupVerbCount < 0 || set.GroupVerbCount > lexicon::VerbCount || set.GroupTenseCount < 0 ||
        set.GroupTenseCount > DrillTenseCount ||
        set.GroupVerbs.size() < static_cast<std::size_t>(set.GroupVerbCount) + 1 ||
        set.GroupTenses.size() < static_cast<std::size_t>(set.GroupTenseCount) + 1)
        return false;
    for (int i = 1; i <= set.GroupVerbCount; ++i)
        if (!lexicon::IsVerb(set.GroupVerbs[i]))
            return false;
    for (int t = 1; t <= set.GroupTenseCount; ++t)
        if (set.GroupTenses[t] < 1 || set.GroupTenses[t] > DrillTenseCount)
            return false;
    return !set.SessionCardTotal || *set.SessionCardTotal >= 0;
}

} // namespace

TEST(CardSetFileFuzzTest, ReaderLoadsAUsableSetOrTheDefault)
{
    lexicontest::EnsureLexiconLoaded();
    DataFolder = "/nonexistent-drill-folder";
    ClearAllStats();
    const std::vector<std::string> seeds = SeedCorpus();
    const std::u16string defaultPath = DefaultCardSetPath();
    std::mt19937 random(20261226);
    const int iterations = Iterations();
    int accepted = 0;
    for (int n = 0; n < iterations; ++n)
    {
        const std::string bytes = Mutate(seeds[random() % seeds.size()], seeds, random);
        CardSet = CardSetRecord{};
        CardSet.CardSetPath = u"/fuzz/set.mrl";
        CardSet.CardSetTitle = u"set.mrl";
        if (!ReadCardSetText(bytes))
        {
            ASSERT_EQ(CardSet.CardSetPath, defaultPath) << n;
            ASSERT_EQ(CardSet.GroupVerbCount, 65) << n;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(IsUsable(CardSet)) << n;
        // Whatever the reader accepts, the writer writes back identically.
        const std::string written = CardSetFileText();
        ASSERT_TRUE(ReadCardSetText(written)) << n;
        ASSERT_TRUE(CardSetFileText() == written) << n;
    }
    // The mutations must not all break the header, or the accepting paths go untried.
    EXPECT_GT(accepted, iterations / 20);
    ClearAllStats();
    CardSet = CardSetRecord{};
}
