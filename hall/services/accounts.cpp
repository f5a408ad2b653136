/*
 * Keeps accounts by name, each with a salted password verifier and at most one character. The
 * map's nodes stay in place, so pointers and references to accounts outlast later insertions.
 * `CreateCharacter` does not check the profile itself: `ObjectionTo` is there to be asked first.
 */
#include "hall/services/accounts.h"

#include <algorithm>
#include <utility>

#include "hall/signing.h"

namespace hall {
namespace {

constexpr size_t kShortestName = 2;
// In bytes: eight Chinese characters at three UTF-8 bytes each make 24.
constexpr size_t kLongestName = 24;
constexpr int kIcons = 12;

}  // namespace

Accounts::Accounts(std::vector<std::string> administrators)
    : administrators_(std::move(administrators)) {}

Account* Accounts::Find(const std::string& name) {
  const auto found = accounts_.find(name);
  return found == accounts_.end() ? nullptr : &found->second;
}

Player* Accounts::FindCharacter(int32_t id) {
  for (Player* character : Characters()) {
    if (character->id() == id) return character;
  }
  return nullptr;
}

std::vector<Player*> Accounts::Characters() {
  std::vector<Player*> characters;
  for (const auto& [name, account] : accounts_) {
    if (account.character) characters.push_back(account.character.get());
  }
  return characters;
}

bool Account::HasPassword(std::string_view digest) const {
  return SameSecret(PasswordVerifier(digest, passwordSalt), passwordVerifier);
}

void Account::SetPassword(std::string_view digest) {
  // Set first, as the verifier is derived from it. A new salt gives the same password a different
  // verifier.
  passwordSalt = NewSalt();
  passwordVerifier = PasswordVerifier(digest, passwordSalt);
}

Account& Accounts::Open(const std::string& name, const std::string& passwordDigest) {
  // A name that is already there keeps its account and password, and the digest passed in is
  // ignored.
  const auto [entry, isNew] = accounts_.try_emplace(name, Account{.name = name});
  if (isNew) entry->second.SetPassword(passwordDigest);
  return entry->second;
}

std::string Accounts::ObjectionTo(const Profile& profile, const Player* owner) {
  if (profile.name.size() < kShortestName) return "昵称太短了，请重新输入";
  if (profile.name.size() > kLongestName) return "昵称太长了，最多八个汉字";
  if (profile.sex < 0 || profile.sex > 1 || profile.icon < 0 || profile.icon >= kIcons) {
    return "请重新选择性别和头像";
  }
  for (const Player* character : Characters()) {
    if (character == owner) continue;
    if (character->name() == profile.name) return "这个昵称已经有人用了，换一个吧";
  }
  return {};
}

Player& Accounts::CreateCharacter(Account& account, const Profile& profile) {
  return Make(account, ++lastCharacterId_, profile, kStartingGold);
}

Player& Accounts::Make(Account& account, int32_t id, const Profile& profile, int64_t gold) {
  // A given id above the counter raises it, so that later ids stay unique: after 10050, the next
  // new character gets 10051.
  lastCharacterId_ = std::max(lastCharacterId_, id);
  account.character = std::make_unique<Player>(id, Player::Nature::Human, profile, gold);
  account.character->Set(Property::Bank, 0);
  if (std::count(administrators_.begin(), administrators_.end(), account.name) > 0) {
    account.character->Set(Property::Admin, 1);
  }
  return *account.character;
}

}  // namespace hall
