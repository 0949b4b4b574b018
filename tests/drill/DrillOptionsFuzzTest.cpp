// A fuzz run of the options reader over mutations of a fixed seed corpus: whatever the bytes,
// the reader either takes eleven values that the writer writes back identically, or gives every
// default; never a crash or an overrun. DRILL_FUZZ_ITERATIONS sets the length of the run (a
// longer one by hand, e.g. 200000).
#include "drill/DrillOptions.h"

#include "drill/CardSetFile.h"
#include "drill/DrillFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace drill;

namespace
{

// Damages known option texts at random, feeds them to ReadOptionsText and judges the resulting
// options by what WriteOptionsText makes of them. The options are global, so each round starts
// from what the round before left, and a refused text must bring back the defaults from there. The
// generator's seed is fixed, so a failing round number can be run again with the same library.
int Iterations()
{
    const char* text = std::getenv("DRILL_FUZZ_ITERATIONS");
    // atoi gives 0 for a text that is no number, so such a setting falls back to 5000 like a
    // missing one.
    const int count = text != nullptr ? std::atoi(text) : 0;
    return count > 0 ? count : 5000;
}

// The seeds vary line ends, commas and path encoding; the last has only five items, too few for a
// full set.
const std::vector<std::string> Seeds = {
    "\"/data/default.mrl\"\r\n\"default.mrl\"\r\n#TRUE#\r\n3\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n"
    "#TRUE#\r\n#TRUE#\r\n20\r\n",
    "\"/home/l\xC3\xA9"
    "a/a, b.mrl\"\n\"a, b.mrl\"\n#FALSE#\n8\n#FALSE#\n#TRUE#\n#FALSE#\n#TRUE#\n#FALSE#\n"
    "#FALSE#\n100\n",
    "\"C:\\MEMOREL\\VERBES\xE9.MRL\",\"VERBES\xE9.MRL\",#TRUE#,-1,#TRUE#,#FALSE#,#TRUE#,#FALSE#,#TRUE#,"
    "#FALSE#,32767\r\n",
    " \"x\"\"y\" \r\n \"\" \r\n #TRUE# \r\n \r\n#TRUE#\r\n",
};

constexpr char Alphabet[] = "0123456789,\r\n\" -#TRUEFALS\\/\xC3\xA9\xE9\x80";

std::string Mutate(std::string bytes, std::mt19937& random)
{
    auto pick = [&](std::size_t n) {
        // The test for 0 keeps n - 1 from wrapping round to the largest size.
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    const int steps = 1 + static_cast<int>(pick(3));
    for (int step = 0; step < steps; ++step)
    {
        switch (pick(5))
        {
        case 0:
            // The minus 1 leaves out the literal's closing null.
            if (!bytes.empty())
                bytes[pick(bytes.size())] = Alphabet[pick(sizeof Alphabet - 1)];
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)),
                         Alphabet[pick(sizeof Alphabet - 1)]);
            break;
        case 2:
            if (!bytes.empty())
                bytes.erase(pick(bytes.size()), 1 + pick(8));
            break;
        case 3:
            bytes.resize(pick(bytes.size() + 1));
            break;
        default: {
            const std::string& other = Seeds[pick(Seeds.size())];
            // Joins a start of the current text to a tail of some seed; either part may be empty.
            bytes = bytes.substr(0, pick(bytes.size() + 1)) + other.substr(pick(other.size() + 1));
            break;
        }
        }
    }
    return bytes;
}

} // namespace

TEST(DrillOptionsFuzzTest, ReaderTakesAllElevenValuesOrTheDefaults)
{
    const std::filesystem::path savedFolder = DataFolder;
    DataFolder = "/nonexistent-drill-folder";
    SetDefaultOptions();
    const std::string defaults = WriteOptionsText();
    std::mt19937 random(20261226);
    const int iterations = Iterations();
    int accepted = 0;
    for (int n = 0; n < iterations; ++n)
    {
        const std::string bytes = Mutate(Seeds[random() % Seeds.size()], random);
        if (!ReadOptionsText(bytes))
        {
            ASSERT_EQ(WriteOptionsText(), defaults) << n;
            continue;
        }
        ++accepted;
        const std::string written = WriteOptionsText();
        ASSERT_TRUE(ReadOptionsText(written)) << n;
        ASSERT_EQ(WriteOptionsText(), written) << n;
    }
    // Over 250 of 5000 rounds must be accepted, or the write-back checks would hardly run.
    EXPECT_GT(accepted, iterations / 20);
    // The folder is put back first, so the defaults are set with it in place.
    DataFolder = savedFolder;
    SetDefaultOptions();
    CardSet = CardSetRecord{};
}
