#include "hall/match.h"

#include <algorithm>

#include "hall/table.h"

namespace hall {
namespace {

constexpr Duration kBetweenSignUps = 2s;
constexpr Duration kBetweenRankings = 1s;
/// For the clients to show the last scores.
constexpr Duration kBeforeResult = 1s;
constexpr int kHandsPerBlind = 2;

}  // namespace

Match::Match(Table& table, const MatchTerms& terms) : table_(table), terms_(terms) {
  table_.scene().Set(Property::GameState, State::SigningUp);
  table_.scene().Set(Property::MinPlayerCount, terms_.players);
  table_.After(kBetweenSignUps, [this] { Recruit(); });
}

Match::State Match::state() const {
  return static_cast<State>(table_.scene().Get(Property::GameState));
}

bool Match::IsOverFor(const Player& player) const {
  return state() == State::Over || player.Get(Property::IsPlay) == 0;
}

void Match::Join(Player& player) {
  player.AddGold(-terms_.fee);
  player.PlayForScore(terms_.startingScore);
  table_.scene().Add(Property::PlayerCount, 1);
}

void Match::Leave(Player& player) {
  if (signingUp()) {
    player.Add(Property::Gold, terms_.fee);
    table_.scene().Add(Property::PlayerCount, -1);
  } else if (running()) {
    table_.After(0ms, [this] {
      if (running() && !table_.playing() && Contenders().size() < 2) AfterHand();
    });
  }
}

void Match::OnShow() {
  if (!running()) return;
  const auto left = std::chrono::ceil<std::chrono::seconds>(deadline_ - table_.now());
  table_.scene().Set(Property::MatchTime, std::max(left, 0s).count());
}

void Match::AfterHand() {
  if (!running()) return;
  Rank();
  const std::vector<Player*> contenders = Contenders();
  const auto solvent = std::ranges::count_if(contenders, [](Player* p) { return p->gold() > 0; });
  const bool over = solvent < 2 || table_.now() >= deadline_;
  if (over) table_.scene().Set(Property::GameState, State::Over);
  for (Player* player : contenders) {
    const bool out = terms_.knockOut && player->gold() == 0;
    if (out) player->Set(Property::IsPlay, false);
    if (out || over) Conclude(*player);
  }
  if (!over) RaiseBlind();
}

std::vector<Player*> Match::Contenders() const {
  std::vector<Player*> players = table_.Players();
  std::erase_if(players, [](const Player* player) { return player->Get(Property::IsPlay) == 0; });
  // Of two with the same score, the one who stood higher before stays there.
  std::ranges::stable_sort(players, {}, [](const Player* player) {
    return std::pair(-player->gold(), player->Get(Property::Ranking));
  });
  return players;
}

void Match::Recruit() {
  if (std::ssize(table_.Players()) >= terms_.players) return Begin();
  table_.SeatComputer();
  table_.After(kBetweenSignUps, [this] { Recruit(); });
}

void Match::Begin() {
  deadline_ = table_.now() + terms_.length;
  Rank();
  table_.scene().Set(Property::GameState, State::Running);
  OnShow();
  table_.ConsiderStart();
  WatchTheClock();
}

void Match::WatchTheClock() {
  if (!running()) return;
  if (table_.now() < deadline_) {
    // What is staked in a hand would count against a player.
    if (!terms_.knockOut) Rank();
    table_.After(kBetweenRankings, [this] { WatchTheClock(); });
  } else if (!table_.playing()) {
    AfterHand();
  } else if (!terms_.knockOut) {
    table_.EndHand();
  }
}

void Match::Rank() {
  int ranking = 0;
  for (Player* player : Contenders()) player->Change(Property::Ranking, ++ranking);
  table_.scene().Change(Property::PlayerCount, ranking);
}

/// A new blind is announced a hand ahead.
void Match::RaiseBlind() {
  Element& room = table_.room();
  const int64_t next = 2 * room.Get(Property::Blind);
  if (++hands_ % kHandsPerBlind == 0) room.Set(Property::Blind, next);
  if (hands_ % kHandsPerBlind == kHandsPerBlind - 1) table_.scene().Set(Property::NextBlind, next);
}

void Match::Conclude(Player& player) {
  if (player.computer()) return;
  const auto rank = static_cast<int32_t>(player.Get(Property::Ranking));
  if (rank <= std::ssize(terms_.prizes)) player.Add(Property::Gold, terms_.prizes[rank - 1]);
  // The match is over for the player, and its fee and prize are theirs whatever comes after.
  table_.Book(player);
  table_.After(kBeforeResult, [this, &player, rank] {
    if (table_.At(player.seat()) != &player) return;
    // One who came back would be taken to ask for the next match, and be charged for it.
    if (!table_.Watches(player)) return table_.Dismiss(player);
    // The client uses neither of the two texts.
    player.Send(Command::MatchEnd, Writer().Int32(rank).LengthOf("").LengthOf(""));
  });
}

}  // namespace hall
