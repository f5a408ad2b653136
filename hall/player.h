#pragma once

#include <string>
#include <vector>

#include "hall/element.h"
#include "hall/timers.h"

namespace hall {

class Link;
struct Manners;

/// How a player appears to the others. Icons 0 to 5 are women's, 6 to 11 men's.
struct Profile {
  std::string name;
  int sex = 0;
  int icon = 0;
};

/// What one hand, or one stay at a table without hands, did to a player's wealth.
struct HandResult {
  Duration time{};
  Sign sign{};
  int64_t change = 0;
};

/// A human's character, owned by its account, or a computer player, owned by its table.
/// A human's client hears of every change of its own element, wherever the player is.
class Player : public Element {
 public:
  enum class Nature { Human, Computer };

  Player(int32_t id, Nature nature, const Profile& profile, int64_t gold);

  bool computer() const { return nature_ == Nature::Computer; }
  bool administrator() const { return Get(Property::Admin) > 0; }
  std::string name() const { return GetText(Property::Name); }

  /// What the player can stake, which in a match is the score. At a table it moves only through
  /// the table's operations.
  int64_t gold() const { return Get(purse_); }
  void AddGold(int64_t amount);
  /// The gold and what was left behind on carrying.
  int64_t wealth() const { return Get(Property::Gold) + leftBehind_; }
  /// Makes this much of the wealth the gold, and leaves the rest behind.
  void Carry(int64_t amount);
  /// From the entry into a match to leaving it.
  void PlayForScore(int64_t score);
  void PlayForGold();

  PlayerState state() const { return static_cast<PlayerState>(Get(Property::GameState)); }
  /// Acting is only stored when the table pushes the player again at the start of a turn.
  void SetState(PlayerState state);
  /// The manners of the table where the player sits; null for none.
  void SitUnder(const Manners* manners) { manners_ = manners; }
  /// Waiting or acting: neither idle nor folded.
  bool inHand() const { return state() > PlayerState::Folded; }

  /// Oldest first.
  std::vector<HandResult>& results() { return results_; }
  const std::vector<HandResult>& results() const { return results_; }
  /// Adds a result, and counts it among the hands played and the wins or losses, with this much
  /// experience.
  void Record(const HandResult& result);
  static constexpr int kExperiencePerHand = 1;

  bool connected() const { return link_ != nullptr; }
  /// The connection of a human's client; null when there is none.
  void SetLink(Link* link) { link_ = link; }
  /// Null without one.
  Link* link() const { return link_; }
  /// Does nothing without a connection.
  void Send(Command command, const Bytes& body = {}) const;

  /// Whether its own client is told that it has the skill; every skill unless withheld.
  bool Holds(Skill skill) const;
  /// The skills that its next pushes leave out: these, or all of them.
  void Withhold(std::vector<Skill> skills, bool all);

 protected:
  std::vector<const Player*> Viewers() const override;

 private:
  Nature nature_;
  Property purse_ = Property::Gold;
  int64_t leftBehind_ = 0;
  std::vector<HandResult> results_;
  Link* link_ = nullptr;
  std::vector<Skill> withheld_;
  bool withholdsAll_ = false;
  const Manners* manners_ = nullptr;
};

}  // namespace hall
