// When a pronoun elides before a verb form: "j'aime", "je m'habille", but "je hais".
// The conjugation, the search and the drill all decide elision here.
#pragma once

#include <cstdint>
#include <string_view>

namespace conjugation
{

// True when the lexicon verb begins with an aspirated h ("haïr", "hacher", "hâter"), before
// which nothing elides.
bool HasAspiratedH(std::u16string_view infinitive);

// True when "je", "me", "te" or "se" elides before this form of the given verb: the form
// begins with a vowel, or with the mute h of a verb that has no aspirated h. An empty form
// never elides.
bool ElidesBefore(std::u16string_view form, std::int16_t verb);

} // namespace conjugation
