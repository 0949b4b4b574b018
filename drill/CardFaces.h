// The card's texts and the checking of answers: the form a card asks for, its description, the
// pronoun before the answer box, the masked definition, the front faces, turning the card over
// with its right, wrong and grading paths, the status bar and the session's closing message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace drill
{

// The form of a verb for a DrillTense and person, with its subject pronoun (and auxiliary):
// a whole conjugation under the engine's current choices, then one cell. "" when the form does
// not exist, for a tense outside 1 to 16 or a verb outside the lexicon. Tenses 8 and 16 ignore
// the person.
std::u16string GetConjugatedForm(int verb, int tense, int person);

// "la troisième personne du pluriel du futur"; for person 7 the tense alone.
std::u16string DescribeForm(int tense, int person);

// The pronoun that stands before the answer box for a form of the tense and person: "j'",
// "je ", "que j'", "qu'il ", "ça ", "que ça "; "" for a participle.
std::u16string PronounPrefixOf(std::u16string_view form, int tense, int person);
// The prefix of the current card.
std::u16string GetPronounPrefix();

// The verb's pronominal infinitive as the engine names it (s'habiller, se hâter, s'en aller);
// "se " for an index outside the lexicon.
std::u16string GetPronominalInfinitive(int verb);

// The definition in row 1 or 2 with every occurrence of the infinitive replaced by "...".
std::u16string MaskDefinition(int verb, int row);

// The current card's word: its pronominal infinitive in pronominal mode, else its infinitive.
std::u16string CardWord();

// Draws the front of the current card into CardWindow.
void DrawFrontFace();

// Turns the current card over and judges it.
void RevealCard();
void RecordRight();
void RecordWrong();

// Rewrites the status texts; choosing is 1 while a new card is being chosen, else 0.
void UpdateStatusBar(int choosing);

// The closing message of a session: kind 1 every card retired, 0 the group finished.
std::u16string SessionEndText(int kind);
void ShowSessionEnd(int kind);

} // namespace drill
