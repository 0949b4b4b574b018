// Card texts, the front faces, turning a card over and judging its answer, the statistics of
// the answer, the status bar and the session's closing message.
#include "drill/CardFaces.h"

#include "conjugation/EngineState.h"
#include "conjugation/PronominalInfinitive.h"
#include "drill/CardChoice.h"
#include "drill/CardSetFile.h"
#include "drill/CardWindowState.h"
#include "drill/ConjugateVerbForDrill.h"
#include "drill/DrillOptions.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <array>

namespace drill
{

CardWindowState CardWindow;

namespace
{

CardWindowServices DefaultServices;
CardWindowServices* InstalledServices = &DefaultServices;

constexpr std::u16string_view Ellipsis = u"...";

enum class FormTable
{
    None,
    Simple,
    Compound,
    Participle,
};

struct DrillTenseInfo
{
    std::u16string_view Description;
    FormTable Table;
    int Offset; // cell = offset + person; for the participles the cell itself
};

// Indexed by DrillTense; the offsets follow the engine's block order, in which the
// conditionnel comes after the two subjunctive tenses.
constexpr std::array<DrillTenseInfo, 17> DrillTenses{{
    {u"", FormTable::None, 0},
    {u"du présent de l'indicatif", FormTable::Simple, 0},
    {u"de l'imparfait de l'indicatif", FormTable::Simple, 6},
    {u"du passé simple", FormTable::Simple, 12},
    {u"du futur", FormTable::Simple, 18},
    {u"du conditionnel", FormTable::Simple, 36},
    {u"du présent du subjonctif", FormTable::Simple, 24},
    {u"de l'imparfait du subjonctif", FormTable::Simple, 30},
    {u"le participe présent", FormTable::Simple, conjugation::PresentParticipleCell},
    {u"du passé composé", FormTable::Compound, 0},
    {u"du plus-que-parfait de l'indicatif", FormTable::Compound, 6},
    {u"du passé antérieur", FormTable::Compound, 12},
    {u"du futur antérieur", FormTable::Compound, 18},
    {u"du conditionnel passé", FormTable::Compound, 36},
    {u"du passé du subjonctif", FormTable::Compound, 24},
    {u"du plus-que-parfait du subjonctif", FormTable::Compound, 30},
    {u"le participe passé", FormTable::Participle, 1},
}};

constexpr std::array<std::u16string_view, 7> PersonTexts{
    u"",
    u"la première personne du singulier ",
    u"la seconde personne du singulier ",
    u"la troisième personne du singulier ",
    u"la première personne du pluriel ",
    u"la seconde personne du pluriel ",
    u"la troisième personne du pluriel ",
};

bool IsDrillTense(int tense)
{
    return tense >= 1 && tense <= DrillTenseCount;
}

bool IsSubjunctiveTense(int tense)
{
    return tense == 6 || tense == 7 || tense == 14 || tense == 15;
}

bool IsDefinitionCard()
{
    return CardPerson == DefinitionPerson;
}

int CardVerb()
{
    return GroupVerbAt(CardVerbPos);
}

int CardTense()
{
    return GroupTenseAt(CardTenseIndex);
}

std::u16string CardForm()
{
    return GetConjugatedForm(CardVerb(), CardTense(), CardPerson);
}

const std::u16string& DefinitionOf(int verb, int row)
{
    static const std::u16string None;
    if (!lexicon::IsVerb(verb) || row < 1 || row > 2)
        return None;
    return lexicon::Definitions[row][verb];
}

int DefinitionRow()
{
    return conjugation::IsPronominal() ? 2 : 1;
}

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

void PlaceAnswerBox(bool afterPrefix)
{
    CardWindow.AnswerBoxVisible = true;
    CardWindow.AnswerBoxAfterPrefix = afterPrefix;
    CardWindow.Answer.clear();
    CardWindow.AnswerBoxWantsFocus = !StartingUp && Services().IsCardWindowVisible();
}

void HideAnswerBox()
{
    CardWindow.AnswerBoxVisible = false;
    CardWindow.PronounPrefixVisible = false;
}

} // namespace

CardWindowServices& Services()
{
    return *InstalledServices;
}

void SetCardWindowServices(CardWindowServices* services)
{
    InstalledServices = services != nullptr ? services : &DefaultServices;
}

std::u16string GetConjugatedForm(int verb, int tense, int person)
{
    if (!IsDrillTense(tense) || !lexicon::IsVerb(verb))
        return {};
    const DrillTenseInfo& info = DrillTenses[tense];
    const bool participle = IsParticipleTense(tense);
    if (!participle && (person < 1 || person > 6))
        return {};

    conjugation::CurrentVerb = static_cast<std::int16_t>(verb);
    ConjugateVerbForDrill();
    switch (info.Table)
    {
    case FormTable::Simple:
        return conjugation::SimpleForms[participle ? info.Offset : info.Offset + person];
    case FormTable::Compound:
        return conjugation::CompoundForms[info.Offset + person];
    case FormTable::Participle:
        return conjugation::ParticipleForms[info.Offset];
    case FormTable::None:
        break;
    }
    return {};
}

std::u16string DescribeForm(int tense, int person)
{
    std::u16string text;
    if (person >= 1 && person <= 6)
        text = PersonTexts[person];
    if (IsDrillTense(tense))
        text += DrillTenses[tense].Description;
    return text;
}

std::u16string PronounPrefixOf(std::u16string_view form, int tense, int person)
{
    const bool subjunctive = IsSubjunctiveTense(tense);
    if (subjunctive)
    {
        // "que je ..." loses "que ", the elided "qu'il ..." its first three letters.
        if (form.size() >= 4 && form[3] == u' ')
            form.remove_prefix(4);
        else
            form.remove_prefix(std::min<std::size_t>(3, form.size()));
    }
    std::u16string_view prefix;
    switch (person)
    {
    case 1: {
        const bool je =
            form.size() >= 2 && (form[0] == u'j' || form[0] == u'J') && (form[1] == u'e' || form[1] == u'E');
        prefix = je ? u"je " : u"j'";
        break;
    }
    case 2:
        prefix = u"tu ";
        break;
    case 3:
        // An impersonal verb's third person is written with "ça".
        prefix = form.starts_with(u"ça ") ? u"ça " : u"il ";
        break;
    case 4:
        prefix = u"nous ";
        break;
    case 5:
        prefix = u"vous ";
        break;
    case 6:
        prefix = u"ils ";
        break;
    default:
        return {};
    }
    if (!subjunctive)
        return std::u16string(prefix);
    // "qu'" before the vowel of il and ils; "que " before every other subject.
    if (person == 3 && prefix == u"il ")
        return u"qu'il ";
    if (person == 6)
        return u"qu'ils ";
    return std::u16string(u"que ").append(prefix);
}

std::u16string GetPronounPrefix()
{
    return PronounPrefixOf(CardForm(), CardTense(), CardPerson);
}

std::u16string GetPronominalInfinitive(int verb)
{
    return conjugation::PronominalInfinitiveOf(lexicon::IsVerb(verb) ? static_cast<std::int16_t>(verb)
                                                                     : std::int16_t{0});
}

std::u16string MaskDefinition(int verb, int row)
{
    std::u16string text = DefinitionOf(verb, row);
    const std::u16string& infinitive = lexicon::InfinitiveOf(verb);
    if (infinitive.empty())
        return text;
    // Searching on after each replacement keeps the loop finite even if the infinitive could
    // be formed again around the dots.
    for (std::size_t at = text.find(infinitive); at != std::u16string::npos;
         at = text.find(infinitive, at + Ellipsis.size()))
        text.replace(at, infinitive.size(), Ellipsis);
    return text;
}

std::u16string CardWord()
{
    const int verb = CardVerb();
    return conjugation::IsPronominal() ? GetPronominalInfinitive(verb)
                                            : std::u16string(lexicon::InfinitiveOf(verb));
}

void DrawFrontFace()
{
    const int verb = CardVerb();
    if (IsDefinitionCard() && CardDirection != ReverseDirection)
    {
        CardWindow.Question = u"Quelle est la définition du verbe:";
        CardWindow.FrontWord = CardWord();
    }
    else if (IsDefinitionCard())
    {
        if (InputAnswers)
            PlaceAnswerBox(false);
        else
            HideAnswerBox();
        CardWindow.Question = u"Quel est le verbe de la définition d'anglais:";
        CardWindow.MaskedDefinition = MaskDefinition(verb, DefinitionRow());
        CardWindow.MaskedDefinitionVisible = true;
    }
    else if (CardDirection != ReverseDirection)
    {
        CardWindow.Question = std::u16string(CardPerson == ParticiplePerson ? u"Quel est " : u"Quelle est ") +
                              DescribeForm(CardTense(), CardPerson) + u" du verbe:";
        CardWindow.FrontWord = CardWord();
        if (InputAnswers)
        {
            CardWindow.PronounLabelPlaced = true;
            CardWindow.PronounPrefix = GetPronounPrefix();
            CardWindow.PronounPrefixVisible = true;
            PlaceAnswerBox(true);
        }
        else
            HideAnswerBox();
    }
    else
    {
        CardWindow.Question = u"Quel est le temps du verbe:";
        CardWindow.FrontWord = CardForm();
    }
}

void RevealCard()
{
    CardWindow.MainButtonEnabled = false;
    FrontShown = false;
    const bool reviewing = IsReviewing();
    const bool counting = !reviewing && KeepStatistics;

    // A card is judged once: a wrong typed answer that is then graded, or checked again with
    // Enter, is still one asked card.
    const auto countAsked = [&] {
        if (counting && !CardCounted)
        {
            SaturatingIncrement(AskedCount);
            CardCounted = true;
        }
    };
    const auto askForGrading = [&] {
        if (!counting)
            return;
        countAsked();
        CardWindow.GradingVisible = true;
        CardWindow.MainButtonVisible = false;
        CardWindow.PreviousCardEnabled = false;
    };
    // True when the path has moved on to the next card and RevealCard is done.
    const auto rightPath = [&] {
        if (CorrectAnswerDisplay)
            Services().ShowCorrectBox();
        if (reviewing && !IsDefinitionCard())
            return false;
        if (counting)
        {
            countAsked();
            RecordRight();
        }
        // A grading question still up from an earlier wrong check is settled by this answer.
        CardWindow.GradingVisible = false;
        CardWindow.MainButtonVisible = true;
        CardWindow.MainButtonCaption = u"Next Card";
        AdvanceCard();
        CardWindow.MainButtonEnabled = true;
        return true;
    };
    const auto wrongPath = [&] {
        if (!counting)
            return;
        countAsked();
        if (QueryIncorrectAnswers)
            askForGrading();
        else
            RecordWrong();
    };

    const int verb = CardVerb();
    if (IsDefinitionCard() && CardDirection != ReverseDirection)
    {
        CardWindow.AnswerText = DefinitionOf(verb, DefinitionRow());
        CardWindow.AnswerTextPlace = Label4Place::Centred;
        CardWindow.AnswerTextVisible = true;
        askForGrading();
    }
    else if (IsDefinitionCard() && InputAnswers)
    {
        const std::u16string word = CardWord();
        if (CardWindow.Answer == word)
        {
            if (rightPath())
                return;
        }
        else
        {
            wrongPath();
            CardWindow.BackPrints.push_back({word, true, false, BackPrintPlace::UnderAnswerBox});
        }
    }
    else if (IsDefinitionCard())
    {
        CardWindow.BackPrints.push_back({CardWord(), false, true, BackPrintPlace::Centred});
        askForGrading();
    }
    else if (CardDirection != ReverseDirection && InputAnswers)
    {
        const std::u16string expected = CardForm();
        if (!expected.empty() && CardWindow.PronounPrefix + CardWindow.Answer == expected)
        {
            if (rightPath())
                return;
        }
        else
        {
            wrongPath();
            CardWindow.BackPrints.push_back({expected, true, false, BackPrintPlace::UnderPronounLabel});
        }
    }
    else if (CardDirection != ReverseDirection)
    {
        askForGrading();
        CardWindow.BackPrints.push_back({CardForm(), false, true, BackPrintPlace::Centred});
    }
    else
    {
        std::u16string tenses;
        const int tense = CardTense();
        if (IsParticipleTense(tense))
            tenses = DescribeForm(tense, ParticiplePerson);
        else
        {
            const std::u16string front = CardWindow.FrontWord;
            for (int i = 1; i <= CardSet.GroupTenseCount; ++i)
            {
                const int other = GroupTenseAt(i);
                if (GetConjugatedForm(verb, other, CardPerson) != front)
                    continue;
                if (!tenses.empty())
                    tenses += u", or ";
                tenses += DescribeForm(other, CardPerson);
            }
        }
        CardWindow.AnswerText = tenses + u" du verbe:";
        CardWindow.AnswerTextPlace = Label4Place::AboveWord;
        CardWindow.AnswerTextVisible = true;
        CardWindow.BackPrints.push_back({CardWord(), false, true, BackPrintPlace::UnderLabel4});
        askForGrading();
    }

    CardWindow.MainButtonCaption = u"Next Card";
    if (!reviewing && !KeepStatistics)
        UpdateStatusBar(0);
    CardWindow.MainButtonEnabled = true;
}

void RecordRight()
{
    if (IsReviewing())
        return;
    SaturatingIncrement(RightCount);
    UpdateStatusBar(0);
    IncrementStat(CardVerb(), CardTense(), CardPerson, RightAnswers);
    IncrementStat(CardVerb(), CardTense(), CardPerson, RightInARow);
}

void RecordWrong()
{
    if (IsReviewing())
        return;
    UpdateStatusBar(0);
    IncrementStat(CardVerb(), CardTense(), CardPerson, WrongAnswers);
    SetStat(CardVerb(), CardTense(), CardPerson, RightInARow, 0);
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
