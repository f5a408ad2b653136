#pragma once

#include "hall/player.h"

namespace hall {

class Random;

/// A nickname of at most five characters, with a sex and an icon that fit it.
Profile ComputerProfile(Random& random);

}  // namespace hall
