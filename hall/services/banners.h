#pragma once

namespace hall {

class Hall;

/// Pushes a banner in every period of the options, the three kinds in turn.
void ServeBanners(Hall& hall);

}  // namespace hall
