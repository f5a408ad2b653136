#pragma once

#include <deque>

#include "games/banker/hundred_table/event_hundred_table.h"

/// The notices of bets that wait for their turn to float across the table. UI thread only.
class CPopScreen {
 public:
  using _PLAYER_BET = hundred::ChipsNotice;

  virtual ~CPopScreen() = default;

  void AddPop(const _PLAYER_BET& bet) { waiting_.push_back(bet); }
  void RemoveAll() { waiting_.clear(); }
  /// Starts the oldest notice, if any, in "Image_Bet" under `root`. That of a player who has left
  /// is dropped.
  void PopNext(engine::Node* root);

 private:
  std::deque<_PLAYER_BET> waiting_;
  size_t count_ = 0;
};
