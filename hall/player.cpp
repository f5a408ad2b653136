/*
 * Keeps a player's money, results and connection on top of the properties of an Element. Stakes go
 * through `purse_`, which names either the gold or the match score, so AddGold works alike in and
 * out of a match. Send and Viewers both depend on `link_`, which may be null.
 */
#include "hall/player.h"

#include <algorithm>

#include "hall/link.h"
#include "hall/manners.h"

namespace hall {

Player::Player(int32_t id, Nature nature, const Profile& profile, int64_t gold)
    : Element(id, ElementKind::Player), nature_(nature) {
  SetText(Property::Name, profile.name);
  Set(Property::Sex, profile.sex);
  Set(Property::Icon, profile.icon);
  Set(Property::Gold, gold);
}

bool Player::Holds(Skill skill) const {
  return !withholdsAll_ && std::find(withheld_.begin(), withheld_.end(), skill) == withheld_.end();
}

void Player::Withhold(std::vector<Skill> skills, bool all) {
  withheld_ = std::move(skills);
  withholdsAll_ = all;
}

void Player::SetState(PlayerState state) {
  if (state == PlayerState::Acting && manners_ && manners_->pushInsteadOfChange) {
    Store(Property::GameState, state);
  } else {
    Set(Property::GameState, state);
  }
}

void Player::AddGold(int64_t amount) { Change(purse_, gold() + amount); }

void Player::Carry(int64_t amount) {
  // Worked out before the gold changes, since wealth() counts it. Carrying 300 of 1000 leaves 700
  // behind, and wealth() stays 1000.
  leftBehind_ = wealth() - amount;
  Change(Property::Gold, amount);
}

void Player::Record(const HandResult& result) {
  results_.push_back(result);
  Add(Property::PlayCount, 1);
  Add(Property::Exp, kExperiencePerHand);
  // A change of exactly zero counts as a loss.
  Add(result.change > 0 ? Property::WinCount : Property::LostCount, 1);
}

void Player::PlayForScore(int64_t score) {
  // From here on gold() and AddGold mean the score, so a fee in gold has to be taken before this
  // call.
  purse_ = Property::MatchScore;
  Set(Property::MatchScore, score);
}

void Player::PlayForGold() {
  purse_ = Property::Gold;
  Change(Property::MatchScore, 0);
  Change(Property::Ranking, 0);
  Change(Property::IsPlay, true);
}

void Player::Send(Command command, const Bytes& body) const {
  if (link_) link_->Send({static_cast<uint32_t>(command), body});
}

std::vector<const Player*> Player::Viewers() const {
  std::vector<const Player*> viewers = Element::Viewers();
  // Element may have listed the player already; it must not appear twice.
  if (link_ && std::find(viewers.begin(), viewers.end(), this) == viewers.end()) {
    viewers.push_back(this);
  }
  return viewers;
}

}  // namespace hall
