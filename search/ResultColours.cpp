// The result colours.
#include "search/ResultColours.h"

namespace search
{

std::uint32_t FindWhatColor = DefaultFindWhatColor;
std::uint32_t AndColor = DefaultAndColor;

} // namespace search
