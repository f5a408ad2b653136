/// The two checks that a table shows the present: announced again, and met again after a
/// reconnection, it shows the picture of a table that the player watched throughout.
#pragma once

#include <string>
#include <vector>

#include "tests/support/journey/journey.h"
#include "tests/support/picture/table_picture.h"

/// At the table where the journey stands: the difference between its picture before and after
/// `Journey::AnnounceTableAgain`; empty when there is none.
std::string ChangedByAnnouncement(Journey& journey);
/// The same for a reconnection, after which the client comes back to the table by itself.
std::string ChangedByComingBack(Journey& journey);
/// The checks hold the hall's clock while the client's clocks run on, and a poker table's ring
/// goes when it runs out: a turn of the local player that would run out meanwhile, or that has run
/// out on the client's clock already, is played out first, as the hall then plays it for him.
void PlayOutATurnThatWouldRunOut(Journey& journey);
