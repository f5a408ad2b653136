#pragma once

#include <vector>

#include "hall/codec.h"
#include "hall/protocol.h"

namespace hall {

class Player;
class Table;

/// One game's rules of play at one table, which owns the dealer and makes it before anybody sits.
/// A player may leave between any two calls, so a dealer and its timers remember seats, not
/// players.
class Dealer {
 public:
  explicit Dealer(Table& table) : table_(table) {}
  Dealer(const Dealer&) = delete;
  Dealer& operator=(const Dealer&) = delete;
  virtual ~Dealer() = default;

  /// Begins a hand with these players, in the order of their seats. It runs until `Table::EndHand`.
  virtual void StartHand(const std::vector<Player*>& players) = 0;

  /// A seated player's request. False refuses it, and then nothing may have changed.
  virtual bool OnSkill(Player& player, Skill skill, Reader& body) = 0;

  /// The turn of a computer or hosted player has come to its move. The turn is still open.
  virtual void PlayFor(Player& /*player*/) {}
  /// A turn has run out, and is still open.
  virtual void OnTimeOut(Player& player) { PlayFor(player); }

  /// The player has a seat, and is shown to the others after this.
  virtual void OnSit(Player& /*player*/) {}
  /// The player is about to go. One who is still `inHand()` after this is replaced by a computer
  /// player with the same seat, state, stakes, turn and amount of gold, without a call of `OnSit`.
  virtual void OnLeave(Player& /*player*/) {}
  /// The table is about to be sent to a human who enters or comes back.
  virtual void OnShow(Player& /*viewer*/) {}
  /// The player at `from` now sits at the free seat `to`. A dealer that keeps something of a
  /// seat's hand (its elements too) moves it here. False refuses the move, and then nothing may
  /// have changed; by default a move is taken only between hands.
  virtual bool OnMove(int from, int to);

 protected:
  Table& table() const { return table_; }

 private:
  Table& table_;
};

}  // namespace hall
