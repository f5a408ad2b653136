#pragma once

namespace hall {

class Hall;

/// Registration and password reset by SMS code. The codes go to the hall's console.
void ServeSms(Hall& hall);

}  // namespace hall
