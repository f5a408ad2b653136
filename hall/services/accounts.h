#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hall/player.h"

namespace hall {

constexpr int64_t kStartingGold = 100'000;

struct Account {
  /// Whether this is the digest of the account's password.
  bool HasPassword(std::string_view digest) const;
  void SetPassword(std::string_view digest);

  std::string name;
  /// Of the digest, which the client sends and which would sign in as it stands, only a salted
  /// slow hash is kept.
  std::string passwordSalt;
  std::string passwordVerifier;
  /// Null until it is created.
  std::unique_ptr<Player> character;
};

/// Everybody who has signed in or registered. Accounts and characters live as long as the hall.
class Accounts {
 public:
  explicit Accounts(std::vector<std::string> administrators);

  /// Null when there is none.
  Account* Find(const std::string& name);
  Player* FindCharacter(int32_t id);
  /// In the order of their accounts' names.
  std::vector<Player*> Characters();

  /// The name must be new.
  Account& Open(const std::string& name, const std::string& passwordDigest);
  /// What to tell a player who may not have this profile; empty when they may. The name of
  /// `owner` does not count as taken.
  std::string ObjectionTo(const Profile& profile, const Player* owner = nullptr);
  Player& CreateCharacter(Account& account, const Profile& profile);

  /// The SMS code that each phone was last sent and has not used yet.
  std::map<std::string, std::string> smsCodes;

 private:
  /// It reads and writes them whole.
  friend class Store;

  Player& Make(Account& account, int32_t id, const Profile& profile, int64_t gold);

  std::vector<std::string> administrators_;
  std::map<std::string, Account> accounts_;
  int32_t lastCharacterId_ = 10'000;
};

}  // namespace hall
