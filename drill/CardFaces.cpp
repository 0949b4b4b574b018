// Card texts, the front and the back of a card and the verdict on its answer, computed from
// the card given.
#include "drill/CardFaces.h"

#include "conjugation/EngineState.h"
#include "conjugation/PronominalInfinitive.h"
#include "drill/CardSetFile.h"
#include "drill/ConjugateVerbForDrill.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <array>

namespace drill
{

namespace
{

constexpr std::u16string_view Ellipsis = u"...";

// Names the engine array a tense's forms are read from. None belongs to row 0 of the table alone,
// so that tense numbers can start at 1.
enum class FormTable
{
    None,
    Simple,
    Compound,
    Participle,
};

// One row per tense: its wording on the card, the array holding its forms and where its block
// begins there. Persons count from 1, so the futur with offset 18 fills cells 19 to 24.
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

// Indexed by person, with an empty entry 0. Each text ends in a space because DescribeForm appends
// the tense directly after it.
constexpr std::array<std::u16string_view, 7> PersonTexts{
    u"",
    u"la première personne du singulier ",
    u"la seconde personne du singulier ",
    u"la troisième personne du singulier ",
    u"la première personne du pluriel ",
    u"la seconde personne du pluriel ",
    u"la troisième personne du pluriel ",
};

// Guards the indexing of DrillTenses and rejects row 0. DrillTenseCount must not exceed 16, the
// table's last index.
bool IsDrillTense(int tense)
{
    return tense >= 1 && tense <= DrillTenseCount;
}

// These are row numbers of DrillTenses, two simple and two compound tenses, and must change with
// the table if its rows are reordered.
bool IsSubjunctiveTense(int tense)
{
    return tense == 6 || tense == 7 || tense == 14 || tense == 15;
}

bool IsDefinitionCard(const DrillCard& card)
{
    return card.Person == DefinitionPerson;
}

const std::u16string& DefinitionOf(int verb, int row)
{
    // The function returns a reference, so a verb or row out of range needs an empty string that
    // outlives the call.
    static const std::u16string None;
    if (!lexicon::IsVerb(verb) || row < 1 || row > 2)
        return None;
    return lexicon::Definitions[row][verb];
}

// The row follows the engine's current pronominal mode, not anything in the card, so that mode
// must already be the card's own when a face is built.
int DefinitionRow()
{
    return conjugation::IsPronominal() ? 2 : 1;
}

// The reverse conjugation card's answer: every tense of the set that gives the card's form for
// its person, or the participle's own name.
std::u16string TensesOfForm(const DrillCard& card, std::span<const int> setTenses)
{
    if (IsParticipleTense(card.Tense))
        return DescribeForm(card.Tense, ParticiplePerson);
    // Kept as a value of its own, since each call in the loop below conjugates again. For finir in
    // the first person, "je finis" matches both the présent and the passé simple, so both
    // descriptions are joined with ", or " in the order of setTenses.
    const std::u16string front = CardForm(card);
    std::u16string tenses;
    for (const int other : setTenses)
    {
        if (GetConjugatedForm(card.Verb, other, card.Person) != front)
            continue;
        if (!tenses.empty())
            tenses += u", or ";
        tenses += DescribeForm(other, card.Person);
    }
    return tenses;
}

} // namespace

bool IsParticipleTense(int tense)
{
    // The two participles have a single form and no person, which is why callers treat them apart
    // from the other tenses.
    return tense == 8 || tense == 16;
}

std::u16string GetConjugatedForm(int verb, int tense, int person)
{
    // An unknown tense or verb yields an empty string before the engine is touched.
    if (!IsDrillTense(tense) || !lexicon::IsVerb(verb))
        return {};
    const DrillTenseInfo& info = DrillTenses[tense];
    const bool participle = IsParticipleTense(tense);
    // A participle accepts any person, because its cell does not depend on one. For the other
    // tenses a person outside 1 to 6 would read a neighbouring tense's block.
    if (!participle && (person < 1 || person > 6))
        return {};

    // The engine takes its verb from this global, so it must be set before conjugating, and the
    // arrays may be read only afterwards. The verb stays selected when the function returns.
    conjugation::CurrentVerb = static_cast<std::int16_t>(verb);
    ConjugateVerbForDrill();
    switch (info.Table)
    {
    case FormTable::Simple:
        // The futur in the third person singular reads cell 18 + 3 = 21, while a participle's
        // offset is already the whole cell.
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

// Joins the person and the tense: tense 4 with person 3 gives "la troisième personne du singulier
// du futur". A participle card's person lies outside 1 to 6, so only the tense's own name remains.
std::u16string DescribeForm(int tense, int person)
{
    std::u16string text;
    if (person >= 1 && person <= 6)
        text = PersonTexts[person];
    if (IsDrillTense(tense))
        text += DrillTenses[tense].Description;
    return text;
}

// Works out the subject from the conjugated form itself, because elision depends on the word that
// follows. The result has to match the start of the form exactly, spaces included, since
// BackFaceOf joins it to the typed text and compares the whole.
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
        // "je parle" has an e in second place and gives "je ", whereas "j'aime" has the apostrophe
        // there and gives "j'".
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
    // A participle has no subject, so the user must type its entire form.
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
    // Persons 1, 2, 4 and 5 arrive here, as does "ça ", giving for example "que j'" or "que ça ".
    return std::u16string(u"que ").append(prefix);
}

std::u16string CardForm(const DrillCard& card)
{
    return GetConjugatedForm(card.Verb, card.Tense, card.Person);
}

std::u16string GetPronounPrefix(const DrillCard& card)
{
    return PronounPrefixOf(CardForm(card), card.Tense, card.Person);
}

std::u16string GetPronominalInfinitive(int verb)
{
    // A number that is no verb becomes 0 before the narrowing cast, so it cannot wrap round to
    // some other verb.
    return conjugation::PronominalInfinitiveOf(lexicon::IsVerb(verb) ? static_cast<std::int16_t>(verb)
                                                                     : std::int16_t{0});
}

// Hides the answer when the definition quotes the verb: for parler, "parler de" becomes "... de".
std::u16string MaskDefinition(int verb, int row)
{
    std::u16string text = DefinitionOf(verb, row);
    // An empty infinitive must leave early, because an empty search text is found at every
    // position and the loop would insert dots without end.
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

// Like DefinitionRow, this follows the engine's pronominal mode, so the word and its definition
// belong to the same use of the verb.
std::u16string CardWord(const DrillCard& card)
{
    return conjugation::IsPronominal() ? GetPronominalInfinitive(card.Verb)
                                       : std::u16string(lexicon::InfinitiveOf(card.Verb));
}

// The definition tests come first, so the later branches see only conjugation and participle
// cards. Whatever a branch does not set keeps the default of FrontFace.
FrontFace FrontFaceOf(const DrillCard& card, bool inputAnswers)
{
    FrontFace face;
    if (IsDefinitionCard(card) && card.Direction != ReverseDirection)
    {
        face.Question = u"Quelle est la définition du verbe:";
        face.Word = CardWord(card);
    }
    else if (IsDefinitionCard(card))
    {
        face.AnswerBox = inputAnswers ? AnswerBoxPlace::AtPronounLabel : AnswerBoxPlace::Hidden;
        face.Question = u"Quel est le verbe de la définition d'anglais:";
        face.MaskedDefinition = MaskDefinition(card.Verb, DefinitionRow());
        face.ShowsMaskedDefinition = true;
    }
    else if (card.Direction != ReverseDirection)
    {
        // "Quel" agrees with "le participe", "Quelle" with "la première personne" and the other
        // persons.
        face.Question = std::u16string(card.Person == ParticiplePerson ? u"Quel est " : u"Quelle est ") +
                        DescribeForm(card.Tense, card.Person) + u" du verbe:";
        face.Word = CardWord(card);
        if (inputAnswers)
        {
            face.AnswerBox = AnswerBoxPlace::AfterPronoun;
            face.PronounPrefix = GetPronounPrefix(card);
        }
    }
    else
    {
        // This direction offers no answer box even when inputAnswers is on, so BackFaceOf does not
        // judge it either.
        face.Question = u"Quel est le temps du verbe:";
        face.Word = CardForm(card);
    }
    return face;
}

// Only the two branches with a typed answer set Judgement; the others just show the solution.
// pronounPrefix must be the text that stood before the answer box, as the typed part lacks it.
BackFace BackFaceOf(const DrillCard& card, bool inputAnswers, std::u16string_view pronounPrefix,
                    std::u16string_view typed, std::span<const int> setTenses)
{
    BackFace back;
    if (IsDefinitionCard(card) && card.Direction != ReverseDirection)
    {
        back.AnswerText = DefinitionOf(card.Verb, DefinitionRow());
        back.ShowsAnswerText = true;
    }
    else if (IsDefinitionCard(card) && inputAnswers)
    {
        const std::u16string word = CardWord(card);
        // The comparison is exact, so case, accents and stray spaces all count.
        back.Judgement = typed == word ? Verdict::Right : Verdict::Wrong;
        if (back.Judgement == Verdict::Wrong)
            back.Prints.push_back({word, true, false, BackPrintPlace::UnderAnswerBox});
    }
    else if (IsDefinitionCard(card))
        back.Prints.push_back({CardWord(card), false, true, BackPrintPlace::Centred});
    else if (card.Direction != ReverseDirection && inputAnswers)
    {
        const std::u16string expected = CardForm(card);
        // "je " and a typed "parle" must together equal "je parle". The test for an empty form
        // keeps a blank answer from passing as right when there is no form to compare with.
        const bool right = !expected.empty() && std::u16string(pronounPrefix).append(typed) == expected;
        back.Judgement = right ? Verdict::Right : Verdict::Wrong;
        if (!right)
            back.Prints.push_back({expected, true, false, BackPrintPlace::UnderPronounLabel});
    }
    else if (card.Direction != ReverseDirection)
        back.Prints.push_back({CardForm(card), false, true, BackPrintPlace::Centred});
    else
    {
        // The sentence runs on into the verb, which is printed below the label.
        back.AnswerText = TensesOfForm(card, setTenses) + u" du verbe:";
        back.AnswerTextPlace = Label4Place::AboveWord;
        back.ShowsAnswerText = true;
        back.Prints.push_back({CardWord(card), false, true, BackPrintPlace::UnderLabel4});
    }
    return back;
}

} // namespace drill
