#pragma once

namespace hall {

class Hall;

/// What a client downloads when it starts: the configuration list and the notice.
void ServeStart(Hall& hall);

}  // namespace hall
