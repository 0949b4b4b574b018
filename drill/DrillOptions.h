// The drill's options (how cards are chosen, answered and counted) and their file
// "memorel.cfg", which also names the current card set.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace drill
{

inline constexpr int OptionsLineCount = 11;

// The option values; the defaults are those of a first start.
extern bool RandomOrder;                    // "Show Cards In Random Order"
extern bool ShowAllCards;                   // "Show All Cards In Group"; else a session of CardsPerSession
extern long CardsPerSession;                // the session length when not all cards are shown
extern std::int16_t LimitCorrectlyAnswered; // -1 on, 0 off: retire cards answered right often enough
extern std::int16_t CorrectStreakLimit;     // right answers in a row that retire a card
extern bool KeepStatistics;
extern bool InputAnswers;          // answers are typed and checked
extern bool QueryIncorrectAnswers; // a wrong typed answer is offered for grading
extern bool CorrectAnswerDisplay;  // a right typed answer is confirmed with the "Correct" box

// Every option, and the card set's path and title, to the defaults: the path is "default.mrl"
// in DataFolder.
void SetDefaultOptions();

// Reads the eleven lines of an options file: the card set's path and title, then the options
// in the file's order. When every item reads cleanly it stores them and returns true; otherwise
// all eleven items take their defaults (also those read before the fault) and it returns false.
// Lines after the eleventh are ignored.
bool ReadOptionsText(std::string_view bytes);

// The eleven lines from the values, in UTF-8 with CR LF line ends.
std::string WriteOptionsText();

// Reads OptionsFilePath() as ReadOptionsText does; a missing or unreadable file gives the
// defaults and false.
bool ReadOptions();

// Saves the options to OptionsFilePath() through a temporary file, so a failed save leaves the
// old file as it was. Returns false, silently, when it could not be written.
bool WriteOptions();

} // namespace drill
