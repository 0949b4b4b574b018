// The drill's option values and the reader and writer of "memorel.cfg".
#include "drill/DrillOptions.h"

#include "drill/CardSetFile.h"
#include "drill/DrillFiles.h"

#include <optional>

namespace drill
{

// Holds the drill's current options and moves them to and from the options file. Reading goes from
// bytes through ParseOptions to a complete OptionValues, which StoreValues then copies into these
// variables and into CardSet's path and title; writing takes the same places directly. A file that
// cannot be read or parsed gives the defaults for all of them, never a mix. The items carry no
// names, so the reader and the writer must keep the same order.
bool RandomOrder = true;
bool ShowAllCards = true;
long CardsPerSession = 20;
std::int16_t LimitCorrectlyAnswered = -1;
std::int16_t CorrectStreakLimit = 3;
bool KeepStatistics = true;
bool InputAnswers = true;
bool QueryIncorrectAnswers = true;
bool CorrectAnswerDisplay = true;

namespace
{

// The dialog keeps both numbers within 16 bits and checks nothing else, so the reader takes any
// 16-bit value back rather than losing the whole file over a setting the user chose.
constexpr long Lowest16 = -32768;
constexpr long Highest16 = 32767;

// Values are gathered here first, so a file that fails at a late item has changed none of the live
// options.
struct OptionValues
{
    std::u16string CardSetPath;
    std::u16string CardSetTitle;
    std::int16_t LimitCorrectlyAnswered = -1;
    std::int16_t CorrectStreakLimit = 3;
    bool InputAnswers = true;
    bool RandomOrder = true;
    bool CorrectAnswerDisplay = true;
    bool KeepStatistics = true;
    bool QueryIncorrectAnswers = true;
    bool ShowAllCards = true;
    long CardsPerSession = 20;
};

OptionValues DefaultValues()
{
    // The member initialisers supply the other nine defaults; they repeat the initial values of
    // the variables above, so a changed default has to be changed in both places.
    OptionValues values;
    values.CardSetPath = DefaultCardSetPath();
    values.CardSetTitle = std::u16string(DefaultCardSetTitle);
    return values;
}

void StoreValues(const OptionValues& values)
{
    CardSet.CardSetPath = values.CardSetPath;
    CardSet.CardSetTitle = values.CardSetTitle;
    LimitCorrectlyAnswered = values.LimitCorrectlyAnswered;
    CorrectStreakLimit = values.CorrectStreakLimit;
    InputAnswers = values.InputAnswers;
    RandomOrder = values.RandomOrder;
    CorrectAnswerDisplay = values.CorrectAnswerDisplay;
    KeepStatistics = values.KeepStatistics;
    QueryIncorrectAnswers = values.QueryIncorrectAnswers;
    ShowAllCards = values.ShowAllCards;
    CardsPerSession = values.CardsPerSession;
}

// The bytes of the eleven items with their line ends, the whole file when it is shorter, and no
// byte-order mark. The encoding is decided from these alone, so that a byte after them (which
// the reader ignores) cannot turn a UTF-8 file into a Windows-1252 one. They are found reading
// one character a byte: the delimiters are ASCII, and no byte of a UTF-8 sequence is, so the
// items end where they end in the decoded text.
std::string_view ItemBytes(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::u16string byteText;
    byteText.reserve(bytes.size());
    for (const char byte : bytes)
        byteText.push_back(static_cast<unsigned char>(byte));
    DelimitedReader reader(std::move(byteText));
    for (int item = 1; item <= OptionsLineCount && reader.Next(); ++item)
    {
    }
    return bytes.substr(0, reader.Position());
}

// All eleven items in the file's order, or nothing at the first item that is missing or of the
// wrong form.
std::optional<OptionValues> ParseOptions(std::string_view bytes)
{
    DelimitedReader reader(DecodeDrillText(ItemBytes(bytes)));
    OptionValues values;
    const auto path = reader.NextText();
    const auto title = reader.NextText();
    const auto limit = reader.NextBoolean();
    const auto streak = reader.NextNumber(Lowest16, Highest16);
    const auto input = reader.NextBoolean();
    const auto random = reader.NextBoolean();
    const auto display = reader.NextBoolean();
    const auto keep = reader.NextBoolean();
    const auto query = reader.NextBoolean();
    const auto showAll = reader.NextBoolean();
    const auto perSession = reader.NextNumber(Lowest16, Highest16);
    if (!path || !title || !limit || !streak || !input || !random || !display || !keep || !query ||
        !showAll || !perSession)
        return std::nullopt;

    values.CardSetPath = *path;
    values.CardSetTitle = *title;
    values.LimitCorrectlyAnswered = *limit ? -1 : 0;
    values.CorrectStreakLimit = static_cast<std::int16_t>(*streak);
    values.InputAnswers = *input;
    values.RandomOrder = *random;
    values.CorrectAnswerDisplay = *display;
    values.KeepStatistics = *keep;
    values.QueryIncorrectAnswers = *query;
    values.ShowAllCards = *showAll;
    values.CardsPerSession = *perSession;
    return values;
}

} // namespace

void SetDefaultOptions()
{
    StoreValues(DefaultValues());
}

// False tells the caller that the defaults were stored, not that the options were left as they
// were.
bool ReadOptionsText(std::string_view bytes)
{
    const std::optional<OptionValues> values = ParseOptions(bytes);
    StoreValues(values ? *values : DefaultValues());
    return values.has_value();
}

std::string WriteOptionsText()
{
    DelimitedWriter writer;
    writer.WriteLine({DelimitedWriter::TextItem(CardSet.CardSetPath)});
    writer.WriteLine({DelimitedWriter::TextItem(CardSet.CardSetTitle)});
    // Any nonzero value is written as true and comes back as -1, so a 5 would not survive a save
    // and a read.
    writer.WriteLine({DelimitedWriter::BooleanItem(LimitCorrectlyAnswered != 0)});
    writer.WriteLine({DelimitedWriter::NumberItem(CorrectStreakLimit)});
    writer.WriteLine({DelimitedWriter::BooleanItem(InputAnswers)});
    writer.WriteLine({DelimitedWriter::BooleanItem(RandomOrder)});
    writer.WriteLine({DelimitedWriter::BooleanItem(CorrectAnswerDisplay)});
    writer.WriteLine({DelimitedWriter::BooleanItem(KeepStatistics)});
    writer.WriteLine({DelimitedWriter::BooleanItem(QueryIncorrectAnswers)});
    writer.WriteLine({DelimitedWriter::BooleanItem(ShowAllCards)});
    // This variable is a long, but the reader accepts 16 bits only: a value of 40000 would make
    // the next read reject the whole file and fall back to the defaults.
    writer.WriteLine({DelimitedWriter::NumberItem(CardsPerSession)});
    return writer.Bytes();
}

bool ReadOptions()
{
    const std::optional<std::string> bytes = ReadDrillFile(OptionsFilePath());
    if (!bytes)
    {
        SetDefaultOptions();
        return false;
    }
    return ReadOptionsText(*bytes);
}

bool WriteOptions()
{
    // On a first start the data folder may not exist yet when the card set lives elsewhere.
    EnsureDataFolder();
    return SaveDrillFile(OptionsFilePath(), WriteOptionsText());
}

} // namespace drill
