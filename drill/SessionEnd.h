// Ending the drill at the session's request (a logout, a closed terminal), through the card
// window's own close, which saves the card set and the options first.
#pragma once

namespace drill
{

void EndDrillSession();

} // namespace drill
