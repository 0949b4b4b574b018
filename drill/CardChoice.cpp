// The card flow: random numbers, the current card and the session's history, ShowNextCard with
// its pickers and fixed-order turns, turning a card over and counting its answer, the status bar,
// and the session's start and end.
#include "drill/CardChoice.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "drill/CardSetFile.h"
#include "drill/CardWindowState.h"
#include "drill/DrillOptions.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

namespace drill
{

int CardVerbPos = 1;
int CardTenseIndex = 1;
std::int16_t CardPerson = 0;
std::int16_t CardDirection = ForwardDirection;

std::vector<std::int32_t> CardHistory{0};
std::vector<std::int16_t> HistoryPronominal{0};
std::int32_t HistoryPos = 0;
std::int16_t HistoryStepBack = 0;

std::int16_t RightCount = 0;
std::int16_t AskedCount = 0;
bool FrontShown = false;
bool SeqVerbDone = false;
bool SeqPronominalDone = true;
bool StartingUp = false;

namespace
{

// The bounds that keep one choice finite; the fixed order's turns end with a whole empty pass.
constexpr int MostAttempts = 1000;
constexpr int RandomCardDraws = 100;
constexpr int RandomDefinitionDraws = 1000;
// A participle tense is drawn again unless a die shows 1; after this many rolls it stays, so
// that a source of numbers that never rolls a 1 cannot hold the choice for ever.
constexpr int MostParticipleRolls = 64;

std::mt19937_64 Generator{1};
RandomSource InstalledSource;

enum class Choice
{
    Chosen,       // a card was chosen; show it
    NotChosen,    // this attempt found no card; try again
    SessionEnded, // the session ended; ShowNextCard returns
};

int Whole(double value)
{
    return static_cast<int>(std::floor(value));
}

int GroupVerbCount()
{
    return std::max(0, CardSet.GroupVerbCount);
}

int GroupTenseCount()
{
    return std::max<int>(0, CardSet.GroupTenseCount);
}

bool LimitOn()
{
    return LimitCorrectlyAnswered != 0;
}

bool Retired(int verb, int tense, int person)
{
    return GetStat(verb, tense, person, RightInARow) >= CorrectStreakLimit;
}

std::u16string FormAt(int verbPos, int tenseIndex, int person)
{
    return GetConjugatedForm(GroupVerbAt(verbPos), GroupTenseAt(tenseIndex), person);
}

const std::u16string& DefinitionAt(int verbPos, int row)
{
    static const std::u16string None;
    const int verb = GroupVerbAt(verbPos);
    if (verb == 0 || row < 1 || row > 2)
        return None;
    return lexicon::Definitions[row][verb];
}

bool HasDefinition(int verbPos)
{
    return !DefinitionAt(verbPos, 1).empty() || !DefinitionAt(verbPos, 2).empty();
}

void DrawEngineChoices()
{
    conjugation::AuxiliaryChoice = 0;
    conjugation::PronominalMode = Whole(NextRandom() * 2);
    conjugation::SpellingVariant = Whole(NextRandom() * 2);
}

// One random draw of a conjugation card: person, position and tense index, in that order. A
// participle tense has one card where the others have six, so it survives a draw one time in six.
void DrawRandomCard()
{
    const int n = GroupVerbCount();
    const int t = GroupTenseCount();
    CardPerson = static_cast<std::int16_t>(Whole(NextRandom() * 6 + 1));
    CardVerbPos = Whole(1 + n * NextRandom());
    CardTenseIndex = Whole(NextRandom() * t + 1);
    for (int roll = 0; roll < MostParticipleRolls && IsParticipleTense(GroupTenseAt(CardTenseIndex)); ++roll)
    {
        if (Whole(NextRandom() * 6 + 1) == 1)
            break;
        CardTenseIndex = Whole(NextRandom() * t + 1);
    }
    if (IsParticipleTense(GroupTenseAt(CardTenseIndex)))
        CardPerson = ParticiplePerson;
}

// The card exists and, with the limit on, is not retired.
bool IsLive(int verbPos, int tenseIndex, int person, bool limit)
{
    if (FormAt(verbPos, tenseIndex, person).empty())
        return false;
    return !limit || !Retired(GroupVerbAt(verbPos), GroupTenseAt(tenseIndex), person);
}

// The verb has a pronominal use beside its plain one. The two can differ in which forms exist
// ("il s'agit" has no other person, "j'agis" has all six), while they share the counters.
bool HasTwoUses(int verbPos)
{
    const int verb = GroupVerbAt(verbPos);
    return verb != 0 && conjugation::HasPronominalUse(lexicon::UsageClass(verb));
}

// As IsLive in either use of the verb; PronominalMode is left on the use where it is live.
bool IsLiveInEitherUse(int verbPos, int tenseIndex, int person, bool limit)
{
    const int drawn = conjugation::PronominalMode;
    if (IsLive(verbPos, tenseIndex, person, limit))
        return true;
    if (!HasTwoUses(verbPos))
        return false;
    conjugation::PronominalMode = 1 - drawn;
    if (IsLive(verbPos, tenseIndex, person, limit))
        return true;
    conjugation::PronominalMode = drawn;
    return false;
}

// Group order: every position, tense index and person (one card for a participle tense); the
// first live card, under the engine's choices as they stand or, with eitherUse, in either use.
bool ScanForConjugationCard(bool limit, bool eitherUse)
{
    for (int pos = 1; pos <= GroupVerbCount(); ++pos)
        for (int index = 1; index <= GroupTenseCount(); ++index)
        {
            const bool participle = IsParticipleTense(GroupTenseAt(index));
            for (int person = participle ? ParticiplePerson : 1;
                 person <= (participle ? ParticiplePerson : 6); ++person)
            {
                if (!(eitherUse ? IsLiveInEitherUse(pos, index, person, limit) : IsLive(pos, index, person, limit)))
                    continue;
                CardVerbPos = pos;
                CardTenseIndex = index;
                CardPerson = static_cast<std::int16_t>(person);
                return true;
            }
        }
    return false;
}

// Steps on from the current tense index and person to the verb's next live card under the
// engine's choices; false at the end of the verb's tenses.
bool StepToNextConjugationCard(bool limit)
{
    for (;;)
    {
        ++CardPerson;
        if (CardPerson > 6)
        {
            CardPerson = 1;
            ++CardTenseIndex;
            if (CardTenseIndex > GroupTenseCount())
                return false;
        }
        const int tense = GroupTenseAt(CardTenseIndex);
        if (IsParticipleTense(tense))
            CardPerson = ParticiplePerson;
        if (FormAt(CardVerbPos, CardTenseIndex, CardPerson).empty())
            continue;
        if (limit && Retired(GroupVerbAt(CardVerbPos), tense, CardPerson))
        {
            UpdateStatusBar(1);
            continue;
        }
        return true;
    }
}

std::int16_t PickSequentialConjugationCard()
{
    DrawEngineChoices();
    const bool limit = LimitOn();
    if (limit)
        UpdateStatusBar(1);
    const int tenseIndex = CardTenseIndex;
    const std::int16_t person = CardPerson;
    if (StepToNextConjugationCard(limit))
        return 0;
    // The drawn use has no card left here; the verb's other use may still have some.
    if (HasTwoUses(CardVerbPos))
    {
        conjugation::PronominalMode = 1 - conjugation::PronominalMode;
        CardTenseIndex = tenseIndex;
        CardPerson = person;
        if (StepToNextConjugationCard(limit))
            return 0;
    }
    CardTenseIndex = 1;
    return 1;
}

std::int16_t PickRandomConjugationCard()
{
    const bool limit = LimitOn();
    if (limit)
        DrawEngineChoices();
    for (int draw = 0; draw < RandomCardDraws; ++draw)
    {
        if (!limit)
            DrawEngineChoices();
        DrawRandomCard();
        if (FormAt(CardVerbPos, CardTenseIndex, CardPerson).empty())
            continue;
        if (limit && Retired(GroupVerbAt(CardVerbPos), GroupTenseAt(CardTenseIndex), CardPerson))
            continue;
        return 0;
    }
    if (ScanForConjugationCard(limit, false))
        return 0;
    // The drawn choices found nothing; a card may still be live in the other use of its verb.
    return ScanForConjugationCard(limit, true) ? 0 : 1;
}

void DrawRandomDefinition()
{
    CardVerbPos = Whole(1 + GroupVerbCount() * NextRandom());
    conjugation::PronominalMode = Whole(NextRandom() * 2);
}

bool DefinitionRetired(int verbPos)
{
    return Retired(GroupVerbAt(verbPos), DefinitionTenseSlot, 6);
}

std::int16_t PickRandomDefinitionCard()
{
    if (!LimitOn())
    {
        for (int draw = 0; draw < RandomDefinitionDraws; ++draw)
        {
            DrawRandomDefinition();
            if (!DefinitionAt(CardVerbPos, conjugation::PronominalMode + 1).empty())
                return 0;
        }
        return 1;
    }
    // A verb without any definition has no definition card, so it is never taken.
    bool found = false;
    for (int draw = 0; draw < RandomCardDraws && !found; ++draw)
    {
        DrawRandomDefinition();
        found = HasDefinition(CardVerbPos) && !DefinitionRetired(CardVerbPos);
    }
    for (int pos = 1; pos <= GroupVerbCount() && !found; ++pos)
        if (HasDefinition(pos) && !DefinitionRetired(pos))
        {
            CardVerbPos = pos;
            found = true;
        }
    if (!found)
        return 1;
    if (DefinitionAt(CardVerbPos, conjugation::PronominalMode + 1).empty())
        conjugation::PronominalMode = 1 - conjugation::PronominalMode;
    return 0;
}

std::int16_t PickSequentialDefinitionCard()
{
    if (DefinitionAt(CardVerbPos, 1).empty())
        conjugation::PronominalMode = 1;
    if (!LimitOn())
        return 0;
    if (!DefinitionRetired(CardVerbPos))
        return 0;
    UpdateStatusBar(1);
    return 1;
}

// How far the fixed-order search of one ShowNextCard call has gone, across its attempts.
struct SequentialSearch
{
    // The search passed the last verb and started again at the first during this call: when it
    // comes to the end once more, a whole pass has found no card and it gives up.
    bool WholePassStarted = false;
};

// The fixed order: verb by verb, each verb's conjugation cards, then its plain and its
// pronominal definition.
Choice TakeSequentialTurns(SequentialSearch& search)
{
    const int n = GroupVerbCount();
    for (;;)
    {
        std::int16_t r = 1;
        if (CardSet.AskDefinitions && !SeqPronominalDone)
        {
            conjugation::PronominalMode = 1;
            r = PickDefinitionCard();
            SeqPronominalDone = true;
            SeqVerbDone = true;
            if (r == 0)
                CardPerson = DefinitionPerson;
        }
        else
        {
            bool pastEnd = false;
            if (SeqVerbDone)
            {
                ++CardVerbPos;
                CardTenseIndex = 1;
                CardPerson = 0;
                SeqVerbDone = false;
                pastEnd = CardVerbPos > n;
            }
            bool needDefinition = !pastEnd && CardSet.AskDefinitions;
            if (!pastEnd && CardSet.AskTenses)
            {
                r = PickConjugationCard();
                if (r == 0)
                    needDefinition = false;
                else if (!CardSet.AskDefinitions)
                    SeqVerbDone = true;
            }
            if (needDefinition)
            {
                conjugation::PronominalMode = 0;
                r = PickDefinitionCard();
                CardPerson = DefinitionPerson;
                const int verb = GroupVerbAt(CardVerbPos);
                const bool noPronominal = verb == 0 || lexicon::Definitions[2][verb].empty();
                if (noPronominal || conjugation::IsPronominal())
                {
                    SeqPronominalDone = true;
                    SeqVerbDone = true;
                }
                else
                {
                    SeqPronominalDone = false;
                    SeqVerbDone = r == 1;
                }
            }
        }

        if (CardVerbPos > n)
        {
            if (RightCount == 0)
            {
                EndSession(1);
                return Choice::SessionEnded;
            }
            if (!CheckSessionRoom())
                return Choice::SessionEnded;
            if (ShowAllCards)
            {
                EndSession(0);
                return Choice::SessionEnded;
            }
            if (search.WholePassStarted)
            {
                EndSession(1);
                return Choice::SessionEnded;
            }
            CardVerbPos = 0;
            SeqVerbDone = true;
            search.WholePassStarted = true;
        }
        if (r == 0)
            return Choice::Chosen;
    }
}

Choice ChooseRandomCard()
{
    const bool tenses = CardSet.AskTenses;
    const bool definitions = CardSet.AskDefinitions;
    std::int16_t r = 1;
    if (tenses && definitions)
    {
        if (Whole(NextRandom() * GroupTenseCount() * 4 + 1) == 1)
        {
            r = PickDefinitionCard();
            if (r == 1)
                r = PickConjugationCard();
            else
                CardPerson = DefinitionPerson;
        }
        else
        {
            r = PickConjugationCard();
            if (r == 1)
            {
                r = PickDefinitionCard();
                CardPerson = DefinitionPerson;
            }
        }
    }
    else if (tenses)
        r = PickConjugationCard();
    else
    {
        r = PickDefinitionCard();
        if (r == 0)
            CardPerson = DefinitionPerson;
    }
    if (r == 0)
        return Choice::Chosen;
    EndSession(1);
    return Choice::SessionEnded;
}

Choice ChooseCard(SequentialSearch& search)
{
    if (!CardSet.AskTenses && !CardSet.AskDefinitions)
        return Choice::NotChosen;
    if (RandomOrder)
        return ChooseRandomCard();
    return TakeSequentialTurns(search);
}

// The answer of the current card, or "" when the card cannot be shown: a position, tense index
// or person outside its range, or a form or definition that does not exist.
std::u16string CardAnswer()
{
    if (CardPerson == DefinitionPerson)
    {
        CardTenseIndex = 1;
        return DefinitionAt(CardVerbPos, conjugation::PronominalMode + 1);
    }
    if (CardTenseIndex < 1 || CardTenseIndex > GroupTenseCount() || CardVerbPos < 1 ||
        CardVerbPos > GroupVerbCount() || CardPerson < 1 || CardPerson > ParticiplePerson)
        return {};
    return FormAt(CardVerbPos, CardTenseIndex, CardPerson);
}

void DecodeCard(std::int32_t code)
{
    CardDirection = ForwardDirection;
    if (code < 1)
    {
        CardDirection = ReverseDirection;
        code = -code;
    }
    CardVerbPos = code / 10000;
    CardTenseIndex = (code - 10000 * CardVerbPos) / 100;
    CardPerson = static_cast<std::int16_t>(code - 10000 * CardVerbPos - 100 * CardTenseIndex);
}

// Stores the chosen card in the history at the cursor and draws its front.
void ShowChosenCard()
{
    CardHistory[HistoryPos] = CardCode(CardVerbPos, CardTenseIndex, CardPerson, CardDirection);
    HistoryPronominal[HistoryPos] = static_cast<std::int16_t>(conjugation::PronominalMode);

    CardWindow.FrontWord.clear();
    CardWindow.BackPrints.clear();
    CardWindow.MaskedDefinitionVisible = false;
    CardWindow.AnswerTextVisible = false;
    CardWindow.PronounPrefixVisible = false;
    CardWindow.AnswerBoxVisible = false;

    if (CardPerson != DefinitionPerson && IsParticipleTense(GroupTenseAt(CardTenseIndex)))
        CardPerson = ParticiplePerson;
    DrawFrontFace();

    if (IsReviewing() && HistoryPos < HistoryEntryCount())
    {
        RevealCard();
        CardWindow.MainButtonEnabled = true;
        return;
    }
    CardWindow.MainButtonCaption = u"Show Other Side";
    FrontShown = true;
    CardWindow.MainButtonEnabled = true;
}

void EndSessionAtStart()
{
    CardWindow.MainButtonEnabled = true;
    CardWindow.MainButtonCaption = u"Start";
}

} // namespace

void SetRandomSource(RandomSource source)
{
    InstalledSource = std::move(source);
}

void SeedRandomFromClock()
{
    SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SeedRandom(std::uint64_t seed)
{
    Generator.seed(seed);
}

double NextRandom()
{
    double value = InstalledSource ? InstalledSource() : std::generate_canonical<double, 53>(Generator);
    if (!(value >= 0))
        value = 0;
    if (value >= 1)
        value = std::nextafter(1.0, 0.0);
    return value;
}

int HistoryEntryCount()
{
    return static_cast<int>(CardHistory.size()) - 1;
}

bool IsReviewing()
{
    return CardWindow.NextCardEnabled;
}

std::int32_t CardCode(int verbPos, int tenseIndex, int person, int direction)
{
    const std::int32_t code = 10000 * verbPos + 100 * tenseIndex + person;
    return direction == ReverseDirection ? -code : code;
}

int GroupVerbAt(int verbPos)
{
    if (verbPos < 1 || verbPos > CardSet.GroupVerbCount ||
        verbPos >= static_cast<int>(CardSet.GroupVerbs.size()))
        return 0;
    const int verb = CardSet.GroupVerbs[verbPos];
    return lexicon::IsVerb(verb) ? verb : 0;
}

int GroupTenseAt(int tenseIndex)
{
    if (tenseIndex < 1 || tenseIndex > CardSet.GroupTenseCount ||
        tenseIndex >= static_cast<int>(CardSet.GroupTenses.size()))
        return 0;
    const int tense = CardSet.GroupTenses[tenseIndex];
    return tense >= 1 && tense <= DrillTenseCount ? tense : 0;
}

DrillCard CurrentCard()
{
    return {GroupVerbAt(CardVerbPos), GroupTenseAt(CardTenseIndex), CardPerson, CardDirection};
}

void ShowNextCard()
{
    CardWindow.MainButtonEnabled = false;
    Services().YieldToEventLoop();
    CardWindow.AccuracyVisible = KeepStatistics;

    const int entries = HistoryEntryCount();
    HistoryPos = std::clamp<std::int32_t>(HistoryPos, 0, entries);
    bool haveCard = false;
    if (HistoryPos < entries)
    {
        if (HistoryStepBack == -1)
            HistoryStepBack = 0;
        else
            ++HistoryPos;
        HistoryPos = std::max<std::int32_t>(HistoryPos, 1);
        CardWindow.NextCardEnabled = HistoryPos < entries;
        CardWindow.PreviousCardEnabled = HistoryPos != 1;
        DecodeCard(CardHistory[HistoryPos]);
        conjugation::PronominalMode = HistoryPronominal[HistoryPos];
        haveCard = true;
    }
    else
    {
        CardWindow.PreviousCardEnabled = HistoryPos >= 1;
        CardHistory.push_back(0);
        HistoryPronominal.push_back(0);
        ++HistoryPos;
    }

    int attempts = 0;
    SequentialSearch search;
    for (;;)
    {
        if (haveCard && !CardAnswer().empty())
        {
            ShowChosenCard();
            return;
        }
        if (!CheckSessionRoom())
            return;
        if (++attempts > MostAttempts)
        {
            Services().ShowMessage(u"Unexpected Error; Loading Defaults", true);
            // The set being replaced is saved first, as when another set is loaded: otherwise
            // the counters this run recorded for its verbs would never reach its file.
            WriteCardSet();
            SetDefaultCardSet();
            ResetSession();
            return;
        }
        CardDirection = CardSet.RandomDirection != 0 ? static_cast<std::int16_t>(Whole(NextRandom() * 2 + 1))
                                                     : static_cast<std::int16_t>(ForwardDirection);
        const Choice choice = ChooseCard(search);
        if (choice == Choice::SessionEnded)
            return;
        haveCard = choice == Choice::Chosen;
    }
}

std::int16_t PickConjugationCard()
{
    return RandomOrder ? PickRandomConjugationCard() : PickSequentialConjugationCard();
}

std::int16_t PickDefinitionCard()
{
    return RandomOrder ? PickRandomDefinitionCard() : PickSequentialDefinitionCard();
}

bool CheckSessionRoom()
{
    if (ShowAllCards || HistoryEntryCount() <= CardsPerSession)
        return true;
    ShowSessionEnd(0);
    EndSessionAtStart();
    return false;
}

void EndSession(int kind)
{
    ShowSessionEnd(kind == 1 && EveryCardRetired() ? 1 : 0);
    EndSessionAtStart();
}

bool EveryCardRetired()
{
    if (!LimitOn())
        return false;
    // The scan conjugates; the current card's engine choices stay as they were.
    const conjugation::ScopedEngineInputs keep;
    bool anyCard = false;
    for (int pos = 1; pos <= GroupVerbCount(); ++pos)
    {
        if (CardSet.AskTenses)
            for (int index = 1; index <= GroupTenseCount(); ++index)
            {
                const bool participle = IsParticipleTense(GroupTenseAt(index));
                for (int person = participle ? ParticiplePerson : 1;
                     person <= (participle ? ParticiplePerson : 6); ++person)
                {
                    // A card counts when its form exists in either use of the verb.
                    if (!IsLiveInEitherUse(pos, index, person, false))
                        continue;
                    if (!Retired(GroupVerbAt(pos), GroupTenseAt(index), person))
                        return false;
                    anyCard = true;
                }
            }
        if (CardSet.AskDefinitions && HasDefinition(pos))
        {
            if (!DefinitionRetired(pos))
                return false;
            anyCard = true;
        }
    }
    return anyCard;
}

void ResetSession()
{
    SeqPronominalDone = true;
    SeqVerbDone = false;
    AskedCount = 0;
    RightCount = 0;
    FrontShown = false;

    CardWindow.NextCardEnabled = false;
    CardWindow.PreviousCardEnabled = false;

    CardTenseIndex = 1;
    CardVerbPos = 1;
    CardPerson = 0;
    HistoryPos = 0;
    HistoryStepBack = 0;
    conjugation::PronominalMode = 0;
    CardHistory.assign(1, 0);
    HistoryPronominal.assign(1, 0);

    CardWindow.MainButtonCaption = u"Next Card";
    if (!StartingUp)
    {
        CardWindow.MainButtonVisible = true;
        CardWindow.MaskedDefinitionVisible = false;
        CardWindow.AnswerTextVisible = false;
        CardWindow.PronounPrefixVisible = false;
        CardWindow.AnswerBoxVisible = false;
        CardWindow.Question.clear();
        CardWindow.FrontWord.clear();
        CardWindow.BackPrints.clear();
    }
    CardWindow.GradingEnabled = true;
    CardWindow.MainButtonEnabled = true;
    CardWindow.GradingVisible = false;
}

void ShowPreviousCard()
{
    // While the grading question is up the card shown waits for its grade.
    if (CardWindow.GradingVisible)
        return;
    HistoryPos = std::max<std::int32_t>(HistoryPos - 1, 1);
    HistoryStepBack = -1;
    ShowNextCard();
}

void AdvanceCard()
{
    // The main button is hidden while the grading question is up: nothing may draw the next card
    // past the question, or its grade would go to a card that was never asked.
    if (CardWindow.GradingVisible)
        return;
    if (CardWindow.MainButtonCaption == u"Next Card")
        ShowNextCard();
    else if (CardWindow.MainButtonCaption == u"Start")
    {
        ResetSession();
        UpdateStatusBar(0);
        ShowNextCard();
    }
    else
        RevealCard();
}

void GradeAnswerRight()
{
    // Yes and No grade the card whose question is up, and nothing else.
    if (!CardWindow.GradingVisible)
        return;
    RecordRight();
    CardWindow.GradingVisible = false;
    CardWindow.MainButtonVisible = true;
    CardWindow.MainButtonCaption = u"Next Card";
    AdvanceCard();
}

void GradeAnswerWrong()
{
    if (!CardWindow.GradingVisible)
        return;
    RecordWrong();
    CardWindow.GradingVisible = false;
    CardWindow.MainButtonVisible = true;
    CardWindow.MainButtonCaption = u"Next Card";
    AdvanceCard();
}

// ---- Turning the card over ----

namespace
{

void SaturatingIncrement(std::int16_t& counter)
{
    if (counter < INT16_MAX)
        ++counter;
}

std::u16string NumberText(long value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Int(right / asked * 100), 0 when nothing was judged; never above 100.
long Accuracy()
{
    if (AskedCount <= 0)
        return 0;
    return std::clamp<long>(long{RightCount} * 100 / AskedCount, 0, 100);
}

// The DrillTense numbers of the set, index 1 to T.
std::vector<int> SetTenses()
{
    std::vector<int> tenses;
    for (int index = 1; index <= GroupTenseCount(); ++index)
        tenses.push_back(GroupTenseAt(index));
    return tenses;
}

void ApplyAnswerBox(const FrontFace& face)
{
    CardWindow.AnswerBoxVisible = face.AnswerBox != AnswerBoxPlace::Hidden;
    CardWindow.PronounPrefixVisible = face.AnswerBox == AnswerBoxPlace::AfterPronoun;
    if (face.AnswerBox == AnswerBoxPlace::Hidden)
        return;
    if (face.AnswerBox == AnswerBoxPlace::AfterPronoun)
    {
        CardWindow.PronounLabelPlaced = true;
        CardWindow.PronounPrefix = face.PronounPrefix;
    }
    CardWindow.AnswerBoxAfterPrefix = face.AnswerBox == AnswerBoxPlace::AfterPronoun;
    CardWindow.Answer.clear();
    CardWindow.AnswerBoxWantsFocus = !StartingUp && Services().IsCardWindowVisible();
}

// The history's entry at the cursor holds a card: false before the first card and after the
// session has ended, when the entry added for the card being chosen stays empty.
bool CardBeingAsked()
{
    return HistoryPos >= 1 && HistoryPos <= HistoryEntryCount() && CardHistory[HistoryPos] != 0;
}

void AskForGrading()
{
    CardWindow.GradingVisible = true;
    CardWindow.MainButtonVisible = false;
    CardWindow.PreviousCardEnabled = false;
    CardWindow.NextCardEnabled = false;
}

void TakeDownGrading()
{
    CardWindow.GradingVisible = false;
    CardWindow.MainButtonVisible = true;
}

} // namespace

void DrawFrontFace()
{
    const FrontFace face = FrontFaceOf(CurrentCard(), InputAnswers);
    CardWindow.Question = face.Question;
    CardWindow.FrontWord = face.Word;
    CardWindow.MaskedDefinition = face.MaskedDefinition;
    CardWindow.MaskedDefinitionVisible = face.ShowsMaskedDefinition;
    ApplyAnswerBox(face);
}

void RevealCard()
{
    CardWindow.MainButtonEnabled = false;
    FrontShown = false;
    const bool reviewing = IsReviewing();
    const bool counting = !reviewing && KeepStatistics;
    const DrillCard card = CurrentCard();

    // A grading question still up from an earlier check of this card: the user changed the
    // answer instead of claiming it, so that answer was wrong; the one checked now is another.
    if (CardWindow.GradingVisible)
    {
        RecordWrong();
        TakeDownGrading();
    }

    const BackFace back = BackFaceOf(card, InputAnswers, CardWindow.PronounPrefix, CardWindow.Answer, SetTenses());
    if (back.ShowsAnswerText)
    {
        CardWindow.AnswerText = back.AnswerText;
        CardWindow.AnswerTextPlace = back.AnswerTextPlace;
        CardWindow.AnswerTextVisible = true;
    }
    CardWindow.BackPrints.insert(CardWindow.BackPrints.end(), back.Prints.begin(), back.Prints.end());

    // Every verdict is one judged answer; a wrong typed answer that is then graded stays one.
    if (counting)
        SaturatingIncrement(AskedCount);
    switch (back.Judgement)
    {
    case Verdict::Right:
        if (CorrectAnswerDisplay)
            Services().ShowCorrectBox();
        // A reviewed conjugation card stays after its "Correct" box; every other right answer
        // moves on to the next card at once.
        if (reviewing && card.Person != DefinitionPerson)
            break;
        if (counting)
            RecordRight();
        TakeDownGrading();
        CardWindow.MainButtonCaption = u"Next Card";
        AdvanceCard();
        CardWindow.MainButtonEnabled = true;
        return;
    case Verdict::Wrong:
        if (counting && QueryIncorrectAnswers)
            AskForGrading(); // the user may still claim the answer
        else if (counting)
            RecordWrong();
        break;
    case Verdict::ToGrade:
        if (counting)
            AskForGrading();
        break;
    }

    CardWindow.MainButtonCaption = u"Next Card";
    if (!reviewing && !KeepStatistics)
        UpdateStatusBar(0);
    CardWindow.MainButtonEnabled = true;
}

void CheckTypedAnswer()
{
    // Only a card with an answer box takes a typed answer.
    if (CardBeingAsked() && CardWindow.AnswerBoxVisible)
        RevealCard();
}

void RecordRight()
{
    if (IsReviewing())
        return;
    const DrillCard card = CurrentCard();
    SaturatingIncrement(RightCount);
    UpdateStatusBar(0);
    IncrementStat(card.Verb, card.Tense, card.Person, RightAnswers);
    IncrementStat(card.Verb, card.Tense, card.Person, RightInARow);
}

void RecordWrong()
{
    if (IsReviewing())
        return;
    const DrillCard card = CurrentCard();
    UpdateStatusBar(0);
    IncrementStat(card.Verb, card.Tense, card.Person, WrongAnswers);
    SetStat(card.Verb, card.Tense, card.Person, RightInARow, 0);
}

void UpdateStatusBar(int choosing)
{
    const long done = std::max(0, HistoryEntryCount() - (FrontShown ? 1 : 0));
    const long c = choosing == 1 ? 1 : 0;
    // The session ends after CardsPerSession cards, so that is what counts down.
    CardWindow.RemainingText =
        ShowAllCards ? u"All Cards Remaining"
                     : NumberText(std::max(0L, CardsPerSession - done + c)) + u" Cards Remaining";
    CardWindow.CompletedText = NumberText(std::max(0L, done - c)) + u" Cards Completed";
    if (KeepStatistics && choosing == 0)
    {
        const bool judged = done > 0 && AskedCount > 0;
        CardWindow.AccuracyText = u"Correct: " + NumberText(judged ? Accuracy() : 0) + u"%";
    }
    CardWindow.AccuracyVisible = KeepStatistics;
    Services().StatusBarChanged();
}

std::u16string SessionEndText(int kind)
{
    if (kind == 1)
        return u"You have answered all the Memorel cards in this group correctly " +
               NumberText(CorrectStreakLimit) +
               u" times in a row.  To use this group again either clear the stats, raise the Limit Correctly "
               u"Answered Cards number, or set Limit Correctly Answered Cards to No.";
    if (KeepStatistics)
        return u"You have finished this group of cards with an accuracy of " + NumberText(Accuracy()) + u"%.";
    return u"You have finished this group of cards.";
}

void ShowSessionEnd(int kind)
{
    Services().ShowMessage(SessionEndText(kind), false);
}

} // namespace drill
