#pragma once

#include <deque>
#include <optional>

#include "hall/codec.h"

namespace hall {

/// What a test fixes in place of chance. All tables of a hall share one.
struct Rig {
  /// Each `Table::Shuffle` takes the first entry and lays those cards on top, in that order.
  std::deque<Bytes> decks;
  /// Each `Table::Roll` takes the first entry.
  std::deque<int> rolls;
  /// Where a human sits down when that seat is free.
  std::optional<int> seat;
  /// How many computer players a table opens with.
  std::optional<int> computers;
  /// Computer players wait out their turns, so that the test moves for them with `Table::Use`.
  bool computersWait = false;
};

}  // namespace hall
