/// The local player's hints, and the requests that play or pass. UI thread only.
#pragma once

#include "games/cards/landlord/rules/cards.h"

namespace landlord {

/// The plays among the cards that beat the table's last play, or lead when there is none to beat.
Plays HintsAmong(CardView cards, bool wildCardMode);

/// Plays the cards as they are.
void SendPlay(CardView cards);
/// Plays them as `reading`, which is sent along only if they hold wild cards beside others.
void SendPlay(CardView cards, CardView reading);
void SendPass();

}  // namespace landlord
