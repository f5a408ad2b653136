#pragma once

namespace hall {

class Hall;
struct Visit;

/// The login, and the creation and selection of the character. An unknown account is made at its
/// first login; a second login of one account logs the first out.
void ServeSignIn(Hall& hall);

/// A test control: pushes the visit's character once more and says that the characters are pushed
/// (commands 11 and 13), as a hall that answers the sign-in a second time. False, and nothing sent,
/// before the login.
bool AnswerCharacterAgain(Hall& hall, const Visit& visit);

}  // namespace hall
