// The turns of a betting stage, and how computer players use theirs.

#include <algorithm>

#include "hall/dealers/poker/pot_dealer.h"

namespace hall {
namespace {

constexpr int64_t kCall = 0;

double Share(int64_t part, int64_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole);
}

// Builds the same body that OnSkill reads, so that computer players and timeouts bet in the form
// that clients use.
void Request(Table& table, Player& player, int64_t amount) {
  table.Use(player, Skill::Bet, Writer().Int32(0).Int64(amount));
}

}  // namespace

PotDealer::PotDealer(Table& table) : PokerDealer(table), stakes_(table.rules().seats) {
  for (int seat = 0; seat < table.rules().seats; ++seat) {
    piles_.push_back(&table.Create(ElementKind::Chips, seat));
    table.Announce(*piles_.back());
  }
}

// Stakes and piles are indexed by seat, so they must move together with the hand.
bool PotDealer::OnMove(int from, int to) {
  std::swap(stakes_[from], stakes_[to]);
  SwapSeats(piles_, from, to);
  return PokerDealer::OnMove(from, to);
}

bool PotDealer::OnSkill(Player& player, Skill skill, Reader& body) {
  // Skips a field that is not used here; finished() can hold only after both fields are read.
  body.Int32();
  const int64_t amount = body.Int64();
  if (skill != Skill::Bet || !body.finished() || !table().HasTurn(player)) return false;
  if (amount == kFold) {
    Fold(player);
  } else if (!Bet(player, amount)) {
    return false;
  }
  Proceed(player.seat());
  return true;
}

void PotDealer::PlayFor(Player& player) {
  Random& random = table().random();
  const double confidence = Confidence(player) + random.Between(-15, 15) / 100.0;
  const int64_t toCall = std::min(ToCall(player), player.gold());
  // The pot's odds, and a reluctance to stake much of what is left.
  const double risk = Share(toCall, table().pot() + toCall) + 0.3 * Share(toCall, player.gold());

  // Above 0.6 the chance of a raise grows with confidence: 0.4 at 0.7, 0.5 at 0.8. Failing that, 4
  // raises in 100 come whatever the cards are.
  if ((confidence > 0.6 && random.Chance(confidence - 0.3)) || random.Chance(0.04)) {
    const int64_t wish = price_ + table().pot() * random.Between(30, 70) / 100;
    const int64_t raise = std::max(wish / blind() * blind(), 2 * RaiseUnit());
    Request(table(), player, std::min(raise, player.gold()));
  } else {
    // With 300 to call, 600 in the pot and 1000 gold, the risk is 300 / 900 + 0.3 * 300 / 1000,
    // about 0.42. Up to one blind is paid regardless.
    Request(table(), player, toCall <= blind() || confidence > risk ? kCall : kFold);
  }
}

void PotDealer::OnTimeOut(Player& player) {
  Request(table(), player, ToCall(player) == 0 ? kCall : kFold);
}

void PotDealer::Post(Player& player, int64_t amount) {
  Put(player, amount);
  // The price becomes the full amount even if the player could put in only part of it.
  price_ = std::max(price_, amount);
  AnnouncePrice();
}

void PotDealer::BeginStage(int seat) {
  for (Stake& stake : stakes_) stake.toMove = true;
  Proceed(seat);
}

bool PotDealer::BettingIsOver() const {
  return std::ranges::count_if(table().Players(), [this](Player* p) { return CanBet(p); }) < 2;
}

// Walks once round the table, starting with `seat` itself. If nobody has a move to make, or only
// one player is left in the hand, the stage closes.
void PotDealer::Proceed(int seat) {
  const int seats = table().rules().seats;
  const bool contested = table().PlayersInHand().size() > 1;
  for (int step = 0; contested && step < seats; ++step) {
    Player* player = table().At((seat + step) % seats);
    if (!CanBet(player) || !stakes_[player->seat()].toMove) continue;
    // Nobody could answer a raise by this player, so a turn is due only if there is something to
    // call.
    if (BettingIsOver() && ToCall(*player) == 0) continue;
    AnnouncePrice();
    GiveTurn(*player);
    return;
  }
  CloseStage();
}

bool PotDealer::Bet(Player& player, int64_t amount) {
  Stake& stake = stakes_[player.seat()];
  int64_t target = price_;
  // Tested first, since the whole gold comes on top of the stake: with 100 staked and 500 left the
  // target is 600. It may stay below the price.
  if (amount == player.gold()) {
    target = stake.stage + amount;
  } else if (amount != kCall) {
    // The client's slider rounds down to whole blinds.
    const int64_t least = std::max(2 * RaiseUnit() / blind() * blind(), price_ + 1);
    // With a blind of 100, a price of 225 gives 450, rounded down to a least raise of 400; with no
    // bet yet it is 100.
    if (amount < least || amount > player.gold()) return false;
    target = amount;
  }

  // If no opponent can reach more than 400, a target of 600 is cut to 400, but never below the
  // price.
  Put(player, std::min(target, std::max(price_, MostToMatch(player))) - stake.stage);
  if (stake.stage > price_) {
    price_ = stake.stage;
    // A raise gives everybody a new move, the raiser included, so the raiser's own flag must be
    // cleared after this loop.
    for (Stake& other : stakes_) other.toMove = true;
  }
  stake.toMove = false;
  TakeTurnFrom(player);
  return true;
}

void PotDealer::Put(Player& player, int64_t amount) {
  Stake& stake = stakes_[player.seat()];
  const int64_t put = TakeStake(player, amount);
  stake.stage += put;
  stake.total += put;
  // Judged after the stake has been taken, so it also catches a call or blind that uses up the
  // gold.
  stake.allIn = player.gold() == 0;
  table().manners().TellStake(
      Manners::Staking::CastFirst, [&] { player.Emit(Cast::Staked, Writer().Int32(0).Int64(put)); },
      [&] {
        player.Set(Property::Chips0, stake.stage);
        piles_[player.seat()]->Set(Property::Chips0, stake.stage);
      });
}

/// Sent before every turn, changed or not: the clients title their buttons when it arrives.
void PotDealer::AnnouncePrice() {
  table().room().Set(Property::BaseScore, price_);
  table().room().Set(Property::SpecialScore, RaiseUnit());
}

bool PotDealer::CanBet(const Player* player) const {
  return player && player->inHand() && !stakes_[player->seat()].allIn;
}

int64_t PotDealer::MostToMatch(const Player& player) const {
  int64_t most = 0;
  for (const Player* other : table().PlayersInHand()) {
    if (other != &player) most = std::max(most, stakes_[other->seat()].stage + other->gold());
  }
  return most;
}

}  // namespace hall
