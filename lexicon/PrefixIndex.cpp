// The prefix table and its lookup. Ranges follow the lexicon's stored order, so an entry
// stored outside its alphabetical block lies in the range of the block where it stands.
#include "lexicon/PrefixIndex.h"

#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace lexicon
{

std::int16_t PrefixRangeFirst = 0;
std::int16_t PrefixRangeLast = 0;

namespace
{

struct PrefixRow
{
    std::u16string_view key;
    std::int16_t first;
    std::int16_t last;
};

// clang-format off
// Single letters give only the first two entries of the letter's block.
constexpr PrefixRow SingleLetterRows[] = {
    {u"a", 1, 2}, {u"b", 483, 484}, {u"c", 779, 780}, {u"d", 1427, 1428}, {u"e", 2296, 2297},
    {u"f", 3084, 3085}, {u"g", 3325, 3326}, {u"h", 3514, 3515}, {u"i", 3605, 3606}, {u"j", 3789, 3790},
    {u"k", 3831, 3832}, {u"l", 3834, 3835}, {u"m", 3947, 3948}, {u"n", 4226, 4227}, {u"o", 4287, 4288},
    {u"p", 4373, 4374}, {u"q", 4836, 4837}, {u"r", 4853, 4854}, {u"s", 5637, 5638}, {u"t", 6023, 6024},
    {u"u", 6315, 6316}, {u"v", 6327, 6328}, {u"w", 6457, 6458}, {u"z", 6458, 6459}
};

// Two letters give the whole block, except co, de, en and re, which give two entries and
// are used only for a text of exactly two characters.
constexpr PrefixRow TwoLetterRows[] = {
    {u"ab", 1, 36}, {u"ac", 37, 95}, {u"ad", 96, 119}, {u"ae", 120, 120}, {u"af", 121, 157},
    {u"ag", 158, 180}, {u"ah", 181, 183}, {u"ai", 184, 193}, {u"aj", 194, 198}, {u"al", 199, 232},
    {u"am", 233, 266}, {u"an", 267, 293}, {u"ao", 294, 294}, {u"ap", 295, 337}, {u"ar", 338, 374},
    {u"as", 375, 415}, {u"at", 416, 442}, {u"au", 443, 459}, {u"av", 460, 479}, {u"ax", 480, 481},
    {u"az", 482, 482}, {u"ba", 483, 561}, {u"be", 562, 586}, {u"bi", 587, 619}, {u"bl", 620, 643},
    {u"bo", 644, 707}, {u"br", 708, 770}, {u"bu", 771, 778}, {u"ca", 779, 914}, {u"ce", 915, 930},
    {u"ch", 931, 1028}, {u"ci", 1029, 1044}, {u"cl", 1045, 1083}, {u"co", 1084, 1085}, {u"cr", 1347, 1407},
    {u"cu", 1408, 1425}, {u"cy", 1426, 1426}, {u"da", 1427, 1440}, {u"de", 1441, 1442}, {u"di", 2179, 2252},
    {u"do", 2253, 2272}, {u"dr", 2273, 2286}, {u"du", 2287, 2293}, {u"dy", 2294, 2295}, {u"eb", 2296, 2321},
    {u"ec", 2322, 2392}, {u"ed", 2393, 2399}, {u"ef", 2400, 2418}, {u"eg", 2419, 2432}, {u"ej", 2433, 2436},
    {u"el", 2437, 2456}, {u"em", 2457, 2593}, {u"en", 2594, 2595}, {u"ep", 2851, 2894}, {u"eq", 2895, 2900},
    {u"er", 2901, 2910}, {u"es", 2911, 2952}, {u"et", 2953, 2995}, {u"eu", 2996, 2997}, {u"ev", 2998, 3013},
    {u"ex", 3014, 3083}, {u"fa", 3084, 3128}, {u"fe", 3129, 3158}, {u"fi", 3159, 3182}, {u"fl", 3183, 3217},
    {u"fo", 3218, 3264}, {u"fr", 3265, 3312}, {u"fu", 3313, 3324}, {u"ga", 3325, 3366}, {u"ge", 3367, 3386},
    {u"gi", 3387, 3394}, {u"gl", 3395, 3411}, {u"go", 3412, 3437}, {u"gr", 3438, 3497}, {u"gu", 3498, 3513},
    {u"ha", 3514, 3545}, {u"he", 3546, 3560}, {u"hi", 3561, 3565}, {u"ho", 3566, 3585}, {u"hu", 3586, 3595},
    {u"hy", 3596, 3604}, {u"id", 3605, 3609}, {u"ig", 3610, 3611}, {u"il", 3612, 3615}, {u"im", 3616, 3648},
    {u"in", 3649, 3776}, {u"io", 3777, 3780}, {u"ir", 3781, 3785}, {u"is", 3786, 3787}, {u"it", 3788, 3788},
    {u"ja", 3789, 3806}, {u"je", 3807, 3808}, {u"jo", 3809, 3820}, {u"ju", 3821, 3830}, {u"ki", 3831, 3832},
    {u"kl", 3833, 3833}, {u"la", 3834, 3865}, {u"le", 3866, 3880}, {u"li", 3881, 3911}, {u"lo", 3912, 3934},
    {u"lu", 3935, 3943}, {u"ly", 3944, 3946}, {u"ma", 3947, 4056}, {u"me", 4057, 4109}, {u"mi", 4110, 4137},
    {u"mo", 4138, 4200}, {u"mu", 4201, 4224}, {u"my", 4225, 4225}, {u"na", 4226, 4240}, {u"ne", 4241, 4250},
    {u"ni", 4251, 4264}, {u"no", 4265, 4280}, {u"nu", 4281, 4286}, {u"ob", 4287, 4305}, {u"oc", 4306, 4313},
    {u"oe", 4314, 4314}, {u"of", 4315, 4319}, {u"oi", 4320, 4321}, {u"om", 4322, 4324}, {u"on", 4325, 4326},
    {u"op", 4327, 4338}, {u"or", 4339, 4349}, {u"os", 4350, 4353}, {u"ot", 4354, 4354}, {u"ou", 4355, 4367},
    {u"ov", 4368, 4369}, {u"ox", 4370, 4371}, {u"oz", 4372, 4372}, {u"pa", 4373, 4491}, {u"pe", 4492, 4559},
    {u"ph", 4560, 4566}, {u"pi", 4567, 4607}, {u"pl", 4608, 4646}, {u"po", 4647, 4713}, {u"pr", 4714, 4820},
    {u"ps", 4821, 4823}, {u"pu", 4824, 4833}, {u"py", 4834, 4835}, {u"qu", 4836, 4852}, {u"ra", 4853, 4995},
    {u"re", 4996, 4997}, {u"rh", 5555, 5556}, {u"ri", 5557, 5580}, {u"ro", 5581, 5619}, {u"ru", 5620, 5635},
    {u"ry", 5636, 5636}, {u"sa", 5637, 5695}, {u"sc", 5696, 5714}, {u"se", 5715, 5751}, {u"sh", 5752, 5755},
    {u"si", 5756, 5776}, {u"sk", 5777, 5777}, {u"sl", 5778, 5779}, {u"sm", 5780, 5781}, {u"sn", 5782, 5782},
    {u"so", 5783, 5853}, {u"sp", 5854, 5865}, {u"sq", 5866, 5866}, {u"st", 5867, 5896}, {u"su", 5897, 6009},
    {u"sw", 6010, 6010}, {u"sy", 6011, 6022}, {u"ta", 6023, 6070}, {u"te", 6071, 6109}, {u"th", 6110, 6113},
    {u"ti", 6114, 6133}, {u"to", 6134, 6181}, {u"tr", 6182, 6297}, {u"tu", 6298, 6309}, {u"tw", 6310, 6310},
    {u"ty", 6311, 6314}, {u"ul", 6315, 6316}, {u"un", 6317, 6319}, {u"ur", 6320, 6322}, {u"us", 6323, 6325},
    {u"ut", 6326, 6326}, {u"va", 6327, 6356}, {u"ve", 6357, 6392}, {u"vi", 6393, 6429}, {u"vo", 6430, 6452},
    {u"vr", 6453, 6454}, {u"vu", 6455, 6456}, {u"wa", 6457, 6457}, {u"ze", 6458, 6460}, {u"zi", 6461, 6466},
    {u"zo", 6467, 6468}
};

// Tried for a text of three or more characters that begins with co, de, en or re.
constexpr PrefixRow ThreeLetterRows[] = {
    {u"coa", 1084, 1086}, {u"coc", 1087, 1090}, {u"cod", 1091, 1092}, {u"coe", 1093, 1093},
    {u"cof", 1094, 1094}, {u"cog", 1095, 1096}, {u"coh", 1097, 1098}, {u"coi", 1099, 1101},
    {u"cok", 1102, 1102}, {u"col", 1103, 1117}, {u"com", 1118, 1161}, {u"con", 1162, 1296},
    {u"coo", 1297, 1299}, {u"cop", 1300, 1301}, {u"coq", 1302, 1303}, {u"cor", 1304, 1315},
    {u"cos", 1316, 1317}, {u"cot", 1318, 1322}, {u"cou", 1323, 1346}, {u"dea", 1441, 1442},
    {u"deb", 1443, 1502}, {u"dec", 1503, 1631}, {u"ded", 1632, 1641}, {u"def", 1642, 1687},
    {u"deg", 1688, 1735}, {u"deh", 1736, 1740}, {u"dei", 1741, 1741}, {u"dej", 1742, 1749},
    {u"del", 1750, 1775}, {u"dem", 1776, 1830}, {u"den", 1831, 1858}, {u"dep", 1859, 1931},
    {u"deq", 1932, 1932}, {u"der", 1933, 1953}, {u"des", 1954, 2107}, {u"det", 2108, 2146},
    {u"dev", 2147, 2178}, {u"ena", 2594, 2595}, {u"enc", 2596, 2645}, {u"end", 2646, 2661},
    {u"ene", 2662, 2662}, {u"enf", 2663, 2683}, {u"eng", 2684, 2711}, {u"enh", 2712, 2714},
    {u"eni", 2715, 2716}, {u"enj", 2717, 2726}, {u"enk", 2727, 2727}, {u"enl", 2728, 2735},
    {u"enn", 2736, 2739}, {u"eno", 2740, 2742}, {u"enq", 2743, 2745}, {u"enr", 2746, 2761},
    {u"ens", 2762, 2776}, {u"ent", 2777, 2833}, {u"enu", 2834, 2835}, {u"env", 2836, 2850},
    {u"rea", 4996, 5018}, {u"reb", 5019, 5036}, {u"rec", 5037, 5127}, {u"red", 5128, 5146},
    {u"ree", 5147, 5164}, {u"ref", 5165, 5191}, {u"reg", 5192, 5217}, {u"reh", 5218, 5220},
    {u"rei", 5221, 5240}, {u"rej", 5241, 5246}, {u"rel", 5247, 5262}, {u"rem", 5263, 5317},
    {u"ren", 5318, 5367}, {u"reo", 5368, 5374}, {u"rep", 5375, 5430}, {u"req", 5431, 5433},
    {u"res", 5434, 5479}, {u"ret", 5480, 5519}, {u"reu", 5520, 5522}, {u"rev", 5523, 5554}
};
// clang-format on

static_assert(std::size(SingleLetterRows) == 24);
static_assert(std::size(TwoLetterRows) == 186);
static_assert(std::size(ThreeLetterRows) == 76);

const PrefixRow* FindRow(std::span<const PrefixRow> rows, std::u16string_view key)
{
    auto found = std::find_if(rows.begin(), rows.end(), [key](const PrefixRow& row) { return row.key == key; });
    return found == rows.end() ? nullptr : &*found;
}

void ApplyRow(const PrefixRow* row)
{
    if (row == nullptr)
        return;
    PrefixRangeFirst = row->first;
    PrefixRangeLast = row->last;
}

// Only the third letter after co, de, en and re is folded, so that coïncider and coûter find
// the blocks coi and cou.
char16_t FoldThirdLetter(char16_t c)
{
    switch (c)
    {
    case u'é': case u'è': case u'ê': return u'e';
    case u'â': case u'à': return u'a';
    case u'ç': return u'c';
    case u'ü': case u'û': return u'u';
    case u'ï': case u'î': return u'i';
    case u'ô': return u'o';
    default: return c;
    }
}

bool IsFoldedPrefix(std::u16string_view two)
{
    return two == u"co" || two == u"de" || two == u"en" || two == u"re";
}

} // namespace

void FindPrefixRange(std::u16string text)
{
    const std::u16string_view whole(text);
    if (whole.size() == 1)
    {
        ApplyRow(FindRow(SingleLetterRows, whole));
        return;
    }
    const std::u16string_view two = whole.substr(0, 2);
    const PrefixRow* twoLetterRow = FindRow(TwoLetterRows, two);
    if (twoLetterRow == nullptr)
        return;
    if (!IsFoldedPrefix(two) || whole.size() <= 2)
    {
        ApplyRow(twoLetterRow);
        return;
    }
    const char16_t key[3] = {whole[0], whole[1], FoldThirdLetter(whole[2])};
    ApplyRow(FindRow(ThreeLetterRows, std::u16string_view(key, 3)));
}

std::int16_t MatchTypedInfinitive(const std::u16string& text)
{
    if (text.empty())
        return 0;
    FindPrefixRange(text);
    // Element 0 holds the empty text and is no verb.
    const int first = std::max<int>(1, PrefixRangeFirst);
    const int last = std::min<int>(PrefixRangeLast, VerbCount);
    for (int verb = first; verb <= last; ++verb)
        if (Infinitives[verb] == text)
            return static_cast<std::int16_t>(verb);
    return FindInfinitive(text);
}

} // namespace lexicon
