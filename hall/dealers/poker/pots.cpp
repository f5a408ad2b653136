// From the stakes to the pots, and from the pots to the winners.

#include <algorithm>
#include <set>

#include "hall/dealers/poker/pot_dealer.h"

namespace hall {
namespace {

constexpr Duration kChipsSettle = 800ms;
/// The clients play a hand's wins one after another.
constexpr Duration kEachWin = 3s;
constexpr Duration kLookAtResult = 1500ms;

}  // namespace

void PotDealer::Reveal(const std::vector<Player*>& players) {
  for (const Player* player : players) {
    Element& hand = HandAt(player->seat());
    hand.SetBytes(Property::Items, hand.GetBytes(Property::Items));
  }
}

void PotDealer::CloseStage() {
  table().After(kChipsSettle, [this] {
    Collect();
    table().After(kChipsSettle, [this] {
      if (table().PlayersInHand().size() > 1 && DealNextStage()) return;
      table().After(UntilStakeFigureCloses(), [this] { Showdown(); });
    });
  });
}

/// Pot n takes what each seat has staked between floor n and the next. Every player who is all in
/// closes a pot; later stages only add floors above the earlier ones.
std::vector<int64_t> PotDealer::PotFloors() const {
  std::set<int64_t> floors{0};
  for (const Stake& stake : stakes_) {
    if (stake.allIn) floors.insert(stake.total);
  }
  return {floors.begin(), floors.end()};
}

void PotDealer::Collect() {
  const std::vector<int64_t> floors = PotFloors();
  for (int seat = 0; seat < std::ssize(stakes_); ++seat) {
    Stake& stake = stakes_[seat];
    for (int pot = 0; pot < std::ssize(floors); ++pot) {
      const int64_t ceiling = pot + 1 < std::ssize(floors) ? floors[pot + 1] : stake.total;
      const int64_t share =
          std::min(stake.total, ceiling) - std::max(stake.total - stake.stage, floors[pot]);
      if (share <= 0) continue;
      table().manners().TellStake(
          Manners::Staking::CastFirst,
          [&] { piles_[seat]->Emit(Cast::Staked, Writer().Int32(pot).Int64(share)); },
          [&] { table().room().Add(Edgepool(pot), share); });
    }
    stake.stage = 0;
    piles_[seat]->Change(Property::Chips0, 0);
    if (Player* player = table().At(seat)) player->Change(Property::Chips0, 0);
  }
  price_ = 0;
  AnnouncePrice();
}

void PotDealer::Showdown() {
  const std::vector<Player*> left = table().PlayersInHand();
  table().room().Set(Property::GameState, RoomState::Showdown);
  // A client shows its own hole card only once its player is out of the betting.
  for (Player* player : left) player->SetState(PlayerState::Idle);
  if (left.size() > 1) Reveal(left);

  const std::vector<int64_t> floors = PotFloors();
  Duration show = kLookAtResult;
  for (int pot = 0; pot < std::ssize(floors); ++pot) {
    const int64_t amount = table().room().Get(Edgepool(pot));
    if (amount == 0) continue;
    std::vector<Player*> claimants = left;
    std::erase_if(claimants, [&](Player* p) { return stakes_[p->seat()].total <= floors[pot]; });
    // All who paid into this pot may have left the table.
    const std::vector<Player*> winners = BestOf(claimants.empty() ? left : claimants);
    Pay(winners, pot, amount);
    show += kEachWin * std::ssize(winners);
  }
  std::ranges::fill(stakes_, Stake{});
  CloseHandAfter(show);
}

}  // namespace hall
