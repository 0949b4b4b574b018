// The drill loop's card flow: the current card, the session's history and counters, the
// choice of the next card in random or fixed order, turning a card over and counting its
// answer, the status bar, and the session's start and end. The card window drives it through
// ShowNextCard and friends and draws what they leave in CardWindow; the card's texts and
// verdicts come from the card faces (CardFaces), which know nothing of the flow.
#pragma once

#include "drill/CardFaces.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace drill
{

// ---- Random numbers ----

// Uniform numbers in [0, 1). The program seeds the built-in generator from the clock once at
// start-up; tests install a source of their own so that every draw is known.
using RandomSource = std::function<double()>;
void SetRandomSource(RandomSource source); // an empty source restores the built-in generator
void SeedRandomFromClock();
void SeedRandom(std::uint64_t seed);
// The next number, kept inside [0, 1) whatever the source gives.
double NextRandom();

// ---- The current card ----

extern int CardVerbPos;         // position 1 to N in the group; 0 before the first verb of a fixed pass
extern int CardTenseIndex;      // index 1 to T into the group's tenses; 1 for a definition card
extern std::int16_t CardPerson; // 1-6 a person, 7 a participle card, 10 a definition card; 0 before the first
extern std::int16_t CardDirection; // ForwardDirection or ReverseDirection
// The engine's PronominalMode, SpellingVariant and AuxiliaryChoice complete the card.

// ---- The session ----

// 1-based; element 0 holds nothing. Code = 10000 * position + 100 * tense index + person,
// negated for the reverse direction; 0 for an entry whose card has not been stored.
extern std::vector<std::int32_t> CardHistory;
extern std::vector<std::int16_t> HistoryPronominal; // PronominalMode of each entry
extern std::int32_t HistoryPos;                     // the entry shown
extern std::int16_t HistoryStepBack;                // -1: the next ShowNextCard shows the entry at the cursor

extern std::int16_t RightCount; // right answers recorded in this session
extern std::int16_t AskedCount; // answers judged in this session
extern bool FrontShown;         // the newest card's front is shown, not yet revealed
extern bool SeqVerbDone;        // fixed order: the current verb has no card left
extern bool SeqPronominalDone;  // fixed order: no pronominal definition card is pending

// True while the program starts up: ResetSession then leaves the card window alone and a new
// card does not take the focus.
extern bool StartingUp;

// The number of entries in the history.
int HistoryEntryCount();
// The history is being stepped through: the Next Card command is enabled exactly then.
bool IsReviewing();

std::int32_t CardCode(int verbPos, int tenseIndex, int person, int direction);

// The lexicon verb of a group position and the DrillTense of a tense index; 0 outside the group.
int GroupVerbAt(int verbPos);
int GroupTenseAt(int tenseIndex);
// The current card as the faces take it.
DrillCard CurrentCard();

// ---- The drill loop ----

// Shows the next card: a step through the history while reviewing, else a new card, and draws
// its front. Never reports an error: after 1000 failed attempts it tells the user, saves the
// current set, loads the default card set and starts a new session.
void ShowNextCard();
// 0 when a conjugation card was chosen, 1 when none is left.
std::int16_t PickConjugationCard();
// 0 when a definition card was chosen, 1 when none is left.
std::int16_t PickDefinitionCard();
// True while the session may take another card; otherwise ends the session and returns false.
bool CheckSessionRoom();
void ResetSession();
// The Previous Card command; nothing while the grading question is up.
void ShowPreviousCard();

// Draws the front of the current card into CardWindow.
void DrawFrontFace();
// Turns the current card over and judges it: a right typed answer is counted and the next card
// follows, a wrong one is counted and graded or recorded, and a card with nothing typed is
// graded. Each call judges one answer: a corrected answer checked again is a further one.
void RevealCard();
// Enter in the answer box: checks the typed answer again, unless the session has ended and no
// card is being asked, or the card shows no answer box.
void CheckTypedAnswer();
// Record the user's verdict on the current card in the session's counts and the store.
void RecordRight();
void RecordWrong();

// Rewrites the status texts; choosing is 1 while a new card is being chosen, else 0.
void UpdateStatusBar(int choosing);

// The closing message of a session: kind 1 every card retired, 0 the group finished.
std::u16string SessionEndText(int kind);
void ShowSessionEnd(int kind);

// The main button, by its caption: "Next Card" shows the next card, "Start" starts a new
// session, anything else turns the card over. Nothing while the grading question is up.
void AdvanceCard();
// The Yes and No buttons of the grading question: they grade the card shown, and do nothing
// while the question is not up.
void GradeAnswerRight();
void GradeAnswerWrong();

// Ends the session with the message of ShowSessionEnd: kind 1 (every card retired) only when
// the limit is on and every card of the set really is retired, else kind 0. The main button
// then reads "Start".
void EndSession(int kind);
// The limit is on, the set has at least one card, and every one of them has reached the limit,
// in each use of its verb (plain and pronominal, whose forms can differ).
bool EveryCardRetired();

} // namespace drill
