#pragma once

namespace hall {

class Hall;

/// The login, and the creation and selection of the character. An unknown account is made at its
/// first login; a second login of one account logs the first out.
void ServeSignIn(Hall& hall);

}  // namespace hall
