#pragma once

#include <vector>

#include "hall/game.h"

namespace hall {

class Player;
class Table;

/// One match at one table, from the first sign-up to the prizes. The table owns it and tells it
/// what happens; the dealer plays as always, but for the match score.
///
/// Computer players sign up one by one until there are enough. A knock-out ends when one player is
/// left, or with the hand in which the time runs out; any other match ends on the second.
class Match {
 public:
  Match(Table& table, const MatchTerms& terms);

  bool signingUp() const { return state() == State::SigningUp; }
  bool running() const { return state() == State::Running; }
  /// Whether the player has had the final rank.
  bool IsOverFor(const Player& player) const;

  /// Takes the fee and hands out the starting score.
  void Join(Player& player);
  /// Gives the fee back while the match has not begun.
  void Leave(Player& player);
  /// Brings the time left up to date, for a viewer who comes back.
  void OnShow();
  void AfterHand();

 private:
  enum class State : int32_t { SigningUp = 2, Running = 3, Over = 4 };

  State state() const;
  /// Who is still in, the best first.
  std::vector<Player*> Contenders() const;
  void Recruit();
  void Begin();
  void WatchTheClock();
  void Rank();
  void RaiseBlind();
  /// Pays for the player's ranking and tells them of it.
  void Conclude(Player& player);

  Table& table_;
  const MatchTerms& terms_;
  Duration deadline_{};
  int hands_ = 0;
};

}  // namespace hall
