// The string table: exact texts, the corrected headings, and the per-program help file.
#include "common/ResourceStrings.h"

#include <gtest/gtest.h>

using namespace common;

TEST(ResourceStringsTest, LoadsTheTableWithCorrectlySpelledHeadings)
{
    LoadResourceStrings(Program::Vorlane);
    EXPECT_EQ(AppTitle, u"Vorlane");
    EXPECT_EQ(TabNames[1], u"Indicatif");
    EXPECT_EQ(TabNames[4], u"Conditionnel/Participe");
    EXPECT_EQ(TenseNames[7], u"Présent de l'Indicatif");
    EXPECT_EQ(TenseNames[10], u"Plus-que-parfait de l'Indicatif");
    EXPECT_EQ(TenseNames[13], u"Futur");
    EXPECT_EQ(TenseNames[16], u"Passé du Subjonctif");
    EXPECT_EQ(TenseNames[17], u"Imparfait du Subjonctif");
    EXPECT_EQ(TenseNames[18], u"Plus-que-parfait du Subjonctif");
    EXPECT_EQ(TenseNames[23], u"Conditionnel Passé 2");
    EXPECT_EQ(HelpFileName, u"vorlane.hlp");
    EXPECT_EQ(InfinitiveLabel, u"Infinitif");
    for (int id = 7; id <= 23; ++id)
        EXPECT_EQ(TenseNames[id].find(u"Subjontif"), std::u16string::npos) << id;

    LoadResourceStrings(Program::Memorel);
    EXPECT_EQ(HelpFileName, u"memorel.hlp");
    EXPECT_EQ(ResourceString(27, Program::Vorlane), u"");
}
