#pragma once

#include "tests/support/card_table/card_table_journey.h"

/// A poker table, at which the local player has the first button.
class PokerJourney : public CardTableJourney {
 protected:
  static constexpr int64_t kFold = -1;
  static constexpr int64_t kCall = 0;

  /// A bet of Texas or FiveCard for each of these seats in turn.
  void Bet(std::initializer_list<int> seats, int64_t amount);
  void AwaitOwnTurn();
  void AwaitWinner(int place);
  /// Waits for the end of the hand, when the hall has cleared the table and the next has yet to
  /// begin.
  void AwaitHandsEnd();
  /// The places that show a fold, lost or look mark.
  std::vector<int> MarkedPlaces() const;
  /// The amounts, or in ZhaJinHua the options, that the hall has received with the bet skill.
  std::vector<int64_t> BetsSent();
};
