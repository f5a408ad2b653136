#pragma once

#include <map>
#include <vector>

#include "hall/dealer.h"
#include "hall/dealers/fish/sea.h"
#include "hall/game.h"

namespace hall {

/// Deals both fish tables, in one hand that begins with a countdown and does not end.
///
/// A shot costs its weapon's score in tenths of the blind, shown as the player's Chips0, and a
/// catch pays a multiple of that. A net is judged by one `Table::Roll` for each fish in it, where 0
/// always catches. The four-seat client reports what its nets touch; the hall itself flies the
/// bullets of computer players, and those of the two-seat table, whose client has none.
class FishDealer : public Dealer {
 public:
  enum class RoomState : int32_t { Ready = 1, Started = 2 };

  explicit FishDealer(Table& table) : Dealer(table), sea_(table) {}

  Sea& sea() { return sea_; }

  void StartHand(const std::vector<Player*>& players) override;
  bool OnSkill(Player& player, Skill skill, Reader& body) override;
  void PlayFor(Player& player) override;
  void OnSit(Player& player) override;
  void OnLeave(Player& player) override;
  void OnShow(Player& viewer) override;

 private:
  /// Computer players fire a volley in each turn, and rest between two.
  static constexpr Duration kLongestRest = 1h;

  /// A player who may have left since.
  struct Shooter {
    int seat;
    int32_t id;
  };

  /// A bullet that has been paid for and not yet been judged.
  struct Shot {
    Shooter shooter;
    int64_t cost;
  };

  const fish::RuleFile& rules() const;
  bool started() const;
  bool InMatch() const;
  Player* Present(Shooter shooter) const;
  int64_t CostOf(int weapon) const;
  void Join(Player& player);
  void Arm(Player& player, int weapon);
  bool ChangeWeapon(Player& player, Reader& body);
  bool Fire(Player& player, Reader& body);
  void LookAfterPurse(Shooter shooter);

  // catches.cpp
  bool Capture(Player& player, Reader& body);
  void Judge(const Shot& shot, const std::vector<int32_t>& netted);
  void Land(const Shot& shot, const std::vector<int32_t>& caught, bool special);
  void SetOff(const Shot& shot, int32_t fishId);

  // gunnery.cpp
  SeaPoint PivotOf(int seat) const;
  /// Between the sea's view and the seat's own, either way.
  SeaPoint AsSeenFrom(int seat, SeaPoint point) const;
  void Fly(const Shot& shot, SeaPoint position, SeaPoint velocity);
  std::vector<int32_t> FishNear(SeaPoint point, float reach) const;
  void Volley(Shooter shooter, int32_t target, int shotsLeft);

  Sea sea_;
  /// The bullets of four-seat clients, by their ids.
  std::map<int32_t, Shot> shots_;
  int32_t lastBulletId_ = 0;
  TimerId countdown_;
};

Game FishGame();
Game FishForTwoGame();

}  // namespace hall
