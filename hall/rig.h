#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "hall/codec.h"
#include "hall/manners.h"
#include "hall/protocol.h"

namespace hall {

/// How the configuration list is answered.
enum class ConfigurationAnswer {
  Whole,
  /// A property list with nothing in it.
  Empty,
  /// A body that is no property list at all.
  NotAList,
  /// The first half of the whole list.
  CutShort,
};

/// What a test fixes in place of chance, and the test controls: what a hall may do within the
/// protocol that this one does not do in its normal play. All tables of a hall share one.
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

  /// A character selected from now on is pushed without these skills, or without any.
  std::vector<Skill> withheldSkills;
  bool withholdAllSkills = false;
  /// Carry gold is asked for in answer to the enter-room skill, not on entering the game.
  bool askToCarryOnEnteringRoom = false;
  ConfigurationAnswer configuration = ConfigurationAnswer::Whole;
  /// The manners of every table opened from now on, and of the sign-in; none leaves them to
  /// chance, drawn from the table's seed.
  std::optional<Manners> manners = Manners{};

  Manners MannersFor(uint64_t seed) const { return manners.value_or(Manners::Draw(seed)); }
};

}  // namespace hall
