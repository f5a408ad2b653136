#pragma once

#include <string>

/// What a login sends.
struct Credentials {
  /// "my" for the hall's own accounts, else the tag of the platform that registered the account.
  std::string platform;
  std::string account;
  std::string password;
};

/// Makes these the running login, shows the busy overlay and connects to the game server before it
/// returns. UI thread only.
void SignIn(const Credentials& credentials);

/// Ends the running login for good, and has the login scene take the running scene's place.
void SignOut();
