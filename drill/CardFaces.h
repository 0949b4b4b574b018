// The card's texts and the judging of its answer, computed from the card they are given: the
// form a card asks for, its description, the pronoun before the answer box, the pronominal
// infinitive, the masked definition, what the front shows and what the back shows with its
// verdict. Nothing here moves from card to card or counts; the card flow (CardChoice) does.
#pragma once

#include "drill/CardWindowState.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drill
{

inline constexpr int ForwardDirection = 1; // the front shows the verb
inline constexpr int ReverseDirection = 2; // the front shows a form or a definition

// One card as the faces see it. The engine's choices as they stand (PronominalMode,
// SpellingVariant, AuxiliaryChoice) complete it: they choose the forms, the card's word and the
// definition's row.
struct DrillCard
{
    int Verb = 0;      // lexicon index; 0 for none
    int Tense = 0;     // DrillTense of a conjugation card; 0 for none
    int Person = 0;    // 1-6 a person, 7 a participle card, 10 a definition card
    int Direction = ForwardDirection;
};

// The participle tenses (8 and 16) have one card per verb, person 7.
bool IsParticipleTense(int tense);

// The form of a verb for a DrillTense and person, with its subject pronoun (and auxiliary):
// a whole conjugation under the engine's current choices, then one cell. "" when the form does
// not exist, for a tense outside 1 to 16 or a verb outside the lexicon. Tenses 8 and 16 ignore
// the person.
std::u16string GetConjugatedForm(int verb, int tense, int person);
// The form a conjugation card asks for.
std::u16string CardForm(const DrillCard& card);

// "la troisième personne du pluriel du futur"; for person 7 the tense alone.
std::u16string DescribeForm(int tense, int person);

// The pronoun that stands before the answer box for a form of the tense and person: "j'",
// "je ", "que j'", "qu'il ", "ça ", "que ça "; "" for a participle.
std::u16string PronounPrefixOf(std::u16string_view form, int tense, int person);
// The prefix of a card.
std::u16string GetPronounPrefix(const DrillCard& card);

// The verb's pronominal infinitive as the engine names it (s'habiller, se hâter, s'en aller);
// "se " for an index outside the lexicon.
std::u16string GetPronominalInfinitive(int verb);

// The definition in row 1 or 2 with every occurrence of the infinitive replaced by "...".
std::u16string MaskDefinition(int verb, int row);

// The card's word: its pronominal infinitive in pronominal mode, else its infinitive.
std::u16string CardWord(const DrillCard& card);

// Where the answer box stands on the back.
enum class AnswerBoxPlace
{
    Hidden,
    AfterPronoun,   // a forward conjugation card: after the pronoun label
    AtPronounLabel, // a reverse definition card: at the pronoun label's left edge, no label
};

struct FrontFace
{
    std::u16string Question;         // Label2
    std::u16string Word;             // printed in blue on the word line; "" for none
    std::u16string MaskedDefinition; // Label3, on a reverse definition card
    bool ShowsMaskedDefinition = false;
    AnswerBoxPlace AnswerBox = AnswerBoxPlace::Hidden;
    std::u16string PronounPrefix; // the pronoun label before the box
};

// What the front of the card shows; the answer box only when answers are typed.
FrontFace FrontFaceOf(const DrillCard& card, bool inputAnswers);

enum class Verdict
{
    Right,   // a typed answer equal to the expected one
    Wrong,   // a typed answer that differs
    ToGrade, // nothing typed: the user grades the card with Yes or No
};

struct BackFace
{
    Verdict Judgement = Verdict::ToGrade;
    std::u16string AnswerText; // Label4
    bool ShowsAnswerText = false;
    Label4Place AnswerTextPlace = Label4Place::Centred;
    // What is printed on the back: the expected answer in red under a wrong one, or the answer
    // in bold. A right typed answer prints nothing.
    std::vector<BackPrint> Prints;
};

// What the back of the card shows and how its answer is judged. pronounPrefix and typed are the
// pronoun label's caption and the answer box's text; setTenses are the DrillTense numbers of the
// card set, which a reverse conjugation card lists when they give the same form.
BackFace BackFaceOf(const DrillCard& card, bool inputAnswers, std::u16string_view pronounPrefix,
                    std::u16string_view typed, std::span<const int> setTenses);

} // namespace drill
