#pragma once

#include <vector>

#include "hall/table.h"

namespace hall {

/// Who holds the bank of a hundred-player table, and who waits for it. The house holds it while
/// nobody does.
class TableBank {
 public:
  /// A player needs more than `stake` gold to hold the bank.
  TableBank(Table& table, int64_t stake);

  /// Null for the house.
  Player* holder() const;
  bool AnyoneWaits() const { return !queue_.empty(); }
  bool Involves(const Player& player) const;
  bool CanAfford(const Player& player) const { return player.gold() > stake_; }

  void Join(const Player& player);
  /// Takes the player out of the queue, and off the bank unless a round is being played.
  void Leave(const Player& player);
  /// Before a round: passes the bank on when its holder's rounds or gold have run out.
  void Turn();
  /// The bank and the place in the queue go along with a player who moves between rounds.
  void Move(int from, int to);

 private:
  void Dequeue(int seat);
  void Publish(Cast change, int seat);

  Table& table_;
  int64_t stake_;
  Bytes queue_;
  int roundsLeft_ = 0;
};

}  // namespace hall
