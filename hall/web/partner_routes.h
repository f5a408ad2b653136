#pragma once

namespace hall {

class Hall;

/// The registration of accounts that the partner platform or the 360 platform has signed in. The
/// hall cannot ask either of them, so it takes the client's word for a new account.
void ServePartners(Hall& hall);

}  // namespace hall
