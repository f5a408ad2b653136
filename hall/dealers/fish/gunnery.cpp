// The bullets that the hall flies itself, and the aim of computer players.

#include <algorithm>

#include "hall/dealers/fish/fish_dealer.h"
#include "hall/table.h"

namespace hall {
namespace {

// The net reaches further than the bullet, so the fish that stops a bullet is also in its net.
constexpr Duration kFlightStep = 40ms;
constexpr float kBulletReach = 10;
constexpr float kNetReach = 45;
/// The hall takes a fish for a disc with this share of its length as the radius.
constexpr float kGirth = 0.25f;

}  // namespace

/// As in the tables' layouts.
SeaPoint FishDealer::PivotOf(int seat) const {
  // Even seats stand at 386 and odd ones at 750. The far half is mirrored, so seat 2 of four has
  // its pivot at (750, 594).
  const float x = table().sign() == Sign::FishForTwo ? 568 : (seat % 2 == 0 ? 386 : 750);
  return AsSeenFrom(seat, {x, 46});
}

SeaPoint FishDealer::AsSeenFrom(int seat, SeaPoint point) const {
  // Mirrors through the middle of the screen. Doing it twice gives the first point back, so one
  // function serves both ways.
  return seat >= table().rules().seats / 2 ? kSeaCorner - point : point;
}

void FishDealer::Fly(const Shot& shot, SeaPoint position, SeaPoint velocity) {
  table().After(kFlightStep, [this, shot, position, velocity] {
    // At a speed of 1,000 the bullet moves 40 units in a step. One that leaves the screen is
    // simply dropped, and its price stays paid.
    const SeaPoint next = position + velocity * std::chrono::duration<float>(kFlightStep).count();
    if (!InSight(next)) return;
    if (FishNear(next, kBulletReach).empty()) return Fly(shot, next, velocity);
    std::vector<int32_t> netted = FishNear(next, kNetReach);
    // `FishNear` keeps the order of the ids, so a net that is too full keeps the lowest.
    netted.resize(std::min<size_t>(netted.size(), rules().captureCount));
    Judge(shot, netted);
  });
}

std::vector<int32_t> FishDealer::FishNear(SeaPoint point, float reach) const {
  std::vector<int32_t> near;
  for (const Sea::Fish* fish : sea_.InView()) {
    if (std::abs(sea_.PositionOf(*fish) - point) <= reach + fish->prey().size * kGirth) {
      near.push_back(fish->id());
    }
  }
  return near;
}

void FishDealer::PlayFor(Player& player) {
  // This turn is closed at once; `Volley` begins another when its shots are spent or no fish is in
  // view.
  table().EndTurn(player);
  Random& random = table().random();
  const int64_t weapon = player.Get(Property::ItemState);
  const int step = random.Chance(0.5) ? 1 : -1;
  // The ends are tested here because `ChangeWeapon` would wrap around them.
  if (random.Chance(0.25) && weapon + step >= 0 && weapon + step < std::ssize(rules().weapons)) {
    table().Use(player, Skill::Bet, Writer().Int32(0).Int32(step));
  }
  Volley({player.seat(), player.id()}, 0, random.Between(6, 18));
}

/// Keeps to one fish while it is in view, and aims at where it will be.
void FishDealer::Volley(Shooter shooter, int32_t target, int shotsLeft) {
  Player* player = Present(shooter);
  if (!player || !started()) return;
  const std::vector<const Sea::Fish*> seen = sea_.InView();
  if (shotsLeft == 0 || seen.empty()) return table().BeginTurn(*player, kLongestRest);

  const Sea::Fish* fish = sea_.Find(target);
  // A target that is gone or out of view is not in the list, and another is drawn.
  if (std::find(seen.begin(), seen.end(), fish) == seen.end()) fish = table().random().Pick(seen);
  const float speed = rules().weapons[player->Get(Property::ItemState)].speed;
  // The lead is reckoned from the present distance: 500 units at a speed of 1,000 means aiming
  // half a second ahead.
  const float flight = std::abs(sea_.PositionOf(*fish) - PivotOf(shooter.seat)) / speed;
  const SeaPoint aim = AsSeenFrom(shooter.seat, sea_.PositionOf(*fish, flight));
  table().Use(*player, Skill::Fire, Writer().Float(aim.real()).Float(aim.imag()));
  table().After(
      table().random().Between(320ms, 480ms),
      [this, shooter, id = fish->id(), shotsLeft] { Volley(shooter, id, shotsLeft - 1); });
}

}  // namespace hall
