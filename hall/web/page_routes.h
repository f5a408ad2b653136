#pragma once

namespace hall {

class Hall;

/// The list of activities, the counts of rewarded shares, and the pages that a web view or a
/// browser is sent to.
void ServePages(Hall& hall);

}  // namespace hall
