/*
 * Runs the fish hand: the countdown, the weapons, the firing and the purses. `StartHand` sets a
 * timer that opens the game, and until then shots are refused. `Fire` takes the price first, and
 * the shot then either flies in the hall or waits in `shots_` for the client's report. Timers hold
 * a `Shooter`, which `Present` turns back into a player only if the same one still sits there.
 */
#include "hall/dealers/fish/fish_dealer.h"

#include <cmath>

#include "hall/table.h"

namespace hall {
namespace {

constexpr Duration kCountdown = 3s;
/// No bullet flies as long, and no net is as slow to be reported.
constexpr Duration kShotLife = 5s;
constexpr int64_t kScorePerBlind = 10;

int WeaponOf(const Player& player) { return static_cast<int>(player.Get(Property::ItemState)); }

Game FishGameFor(Sign sign, int seats) {
  std::vector<Level> levels = StandardLevels(10);
  // A blind of 10 asks for at least 1,000 gold and sets the carry limit at 100,000.
  for (Level& level : levels) {
    level.leastGold = level.blind * 100;
    level.carryLimit = level.blind * 10'000;
  }
  return {sign,
          {.seats = seats, .leastPlayers = 1, .computers = seats - 1, .pause = 600ms},
          levels,
          DealtBy<FishDealer>()};
}

}  // namespace

Game FishGame() {
  Game game = FishGameFor(Sign::Fish, 4);
  game.levels.push_back(MatchLevel("捕鱼限时赛", 10,
                                   {.fee = 1'000,
                                    .players = 4,
                                    .startingScore = 10'000,
                                    .length = 2min,
                                    .prizes = {3'000, 1'000}}));
  return game;
}

Game FishForTwoGame() { return FishGameFor(Sign::FishForTwo, 2); }

void FishDealer::StartHand(const std::vector<Player*>& players) {
  table().room().Set(Property::GameState, RoomState::Ready);
  for (Player* player : players) player->SetState(PlayerState::Waiting);
  // A countdown still pending from an earlier start would open this hand too soon.
  table().Cancel(countdown_);
  countdown_ = table().After(kCountdown, [this] {
    if (!table().playing()) return;
    table().room().Set(Property::GameState, RoomState::Started);
    // The players are asked for anew, because some may have come or gone during the countdown.
    // `OnSit` does not join those who come before the start.
    for (Player* player : table().Players()) Join(*player);
  });
}

bool FishDealer::OnSkill(Player& player, Skill skill, Reader& body) {
  switch (skill) {
    case Skill::Bet:
      return ChangeWeapon(player, body);
    case Skill::Fire:
      return Fire(player, body);
    case Skill::Capture:
      return Capture(player, body);
    default:
      return false;
  }
}

void FishDealer::OnSit(Player& player) {
  constexpr int kComputersWeapons = 7;
  // The weapon and its price are set before `Join`, which may begin a computer player's turn.
  Arm(player, player.computer() ? table().random().Below(kComputersWeapons) : 0);
  if (started()) Join(player);
}

void FishDealer::OnLeave(Player& player) {
  player.SetState(PlayerState::Idle);
  if (!InMatch()) player.Change(Property::MatchScore, 0);
}

void FishDealer::OnShow(Player& viewer) {
  sea_.StorePaths();
  // A frost is only told by a cast, which the viewer's scene must be up to hear.
  table().After(200ms, [this, shooter = Shooter{viewer.seat(), viewer.id()}] {
    if (sea_.frozen() && Present(shooter)) {
      table().room().EmitTo(*Present(shooter), Cast::Freeze, Writer().Byte(1));
    }
  });
}

const fish::RuleFile& FishDealer::rules() const {
  return table().sign() == Sign::FishForTwo ? fish::TwoSeatRules() : fish::FourSeatRules();
}

bool FishDealer::started() const {
  return static_cast<RoomState>(table().room().Get(Property::GameState)) == RoomState::Started;
}

bool FishDealer::InMatch() const { return table().scene().Get(Property::GameState) > 1; }

// The seat alone is not enough, since somebody else may have taken it; the id must match too.
Player* FishDealer::Present(Shooter shooter) const {
  Player* player = table().At(shooter.seat);
  return player && player->id() == shooter.id ? player : nullptr;
}

int64_t FishDealer::CostOf(int weapon) const {
  // Multiplying before the whole-number division keeps the tenths: a score of 25 at a blind of 10
  // costs 25, while dividing first would give 20.
  return rules().weapons[weapon].score * table().level().blind / kScorePerBlind;
}

void FishDealer::Join(Player& player) {
  player.Change(Property::GameState, PlayerState::Waiting);
  // Only computer players get a turn here. It leads to `PlayFor`, whose volley begins the next
  // turn when it is over.
  if (player.computer()) table().BeginTurn(player, kLongestRest);
}

void FishDealer::Arm(Player& player, int weapon) {
  player.Set(Property::ItemState, weapon);
  player.Set(Property::Chips0, CostOf(weapon));
}

bool FishDealer::ChangeWeapon(Player& player, Reader& body) {
  const int32_t area = body.Int32();
  const int32_t step = body.Int32();
  if (!body.finished() || area != 0 || (step != 1 && step != -1)) return false;
  const int weapons = static_cast<int>(rules().weapons.size());
  // Adding the count keeps the remainder from going negative: with 7 weapons, a step of -1 from
  // weapon 0 gives 6.
  Arm(player, (WeaponOf(player) + step + weapons) % weapons);
  return true;
}

bool FishDealer::Fire(Player& player, Reader& body) {
  const float x = body.Float();
  const float y = body.Float();
  // One test serves both numbers, as the hypotenuse is not finite if either of them is not.
  if (!body.finished() || !std::isfinite(std::hypot(x, y))) return false;
  // Being able to pay for weapon 0 is also what ends the search below before it passes the first
  // weapon.
  if (!started() || player.gold() < CostOf(0)) return false;

  // A player who cannot pay for the weapon fires the best one that they can.
  int weapon = WeaponOf(player);
  while (CostOf(weapon) > player.gold()) --weapon;
  if (weapon != WeaponOf(player)) Arm(player, weapon);

  const Shot shot{{player.seat(), player.id()}, table().PayToHouse(player, CostOf(weapon))};
  const int32_t bulletId = ++lastBulletId_;
  player.Emit(Cast::Fired, Writer().Int32(bulletId).Float(x).Float(y));
  if (player.computer() || table().sign() == Sign::FishForTwo) {
    const SeaPoint pivot = PivotOf(player.seat());
    // The aim comes in the seat's own view, and is turned into the sea's before the heading is
    // taken.
    const float heading = std::arg(AsSeenFrom(player.seat(), {x, y}) - pivot);
    Fly(shot, pivot, std::polar(rules().weapons[weapon].speed, heading));
  } else {
    shots_.emplace(bulletId, shot);
    // Forgets a bullet that no net was reported for. If `Capture` has already taken it out,
    // erasing its id does nothing.
    table().After(kShotLife, [this, bulletId] { shots_.erase(bulletId); });
  }
  // The purse is looked at only after the last shot's lifetime, because a catch may still fill it.
  if (player.gold() < CostOf(0)) {
    table().After(kShotLife, [this, shot] { LookAfterPurse(shot.shooter); });
  }
  return true;
}

/// After a player's last shot has had its chance.
void FishDealer::LookAfterPurse(Shooter shooter) {
  // Everything is checked again, since the player may have left or won gold in the meantime. In a
  // match nobody is helped out.
  Player* player = Present(shooter);
  if (!player || player->gold() >= CostOf(0) || InMatch()) return;
  if (player->computer()) {
    table().PayFromHouse(*player, table().level().carryLimit / 2);
  } else {
    table().SettleUp(*player);
  }
}

}  // namespace hall
