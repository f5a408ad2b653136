#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hall/protocol.h"
#include "hall/timers.h"

namespace hall {

class Dealer;
class Table;

/// What the common table must know of a game.
struct TableRules {
  int seats = 0;
  /// The fewest with whom a hand starts.
  int leastPlayers = 2;
  /// The computer players that a table keeps.
  int computers = 0;
  /// From the moment a hand can start to its start.
  Duration pause = 2s;
  /// Every hand waits for everybody's ready button.
  bool ready = false;
  /// Players are asked how much gold to carry to the table.
  bool carry = false;
  /// A player may let the hall play in their place.
  bool hosting = false;
};

struct MatchTerms {
  int64_t fee = 0;
  /// With how many it begins.
  int players = 0;
  int64_t startingScore = 0;
  std::chrono::seconds length{};
  /// Who has lost the whole score is out, and the blind rises.
  bool knockOut = false;
  /// In gold, from the first place down.
  std::vector<int64_t> prizes;
};

/// One category of the catalogue.
struct Level {
  std::string name;
  int64_t blind = 0;
  /// To enter, and the least to carry.
  int64_t leastGold = 0;
  /// The most to carry. Computer players bring about as much.
  int64_t carryLimit = 0;
  /// Set when each of its tables plays one match.
  std::optional<MatchTerms> match;
};

/// Four levels from this blind up, each asking for twenty blinds.
std::vector<Level> StandardLevels(int64_t lowestBlind);

/// A level whose least gold is the match's fee.
Level MatchLevel(std::string name, int64_t blind, MatchTerms terms);

/// A sign of the catalogue with all that the hall needs to offer it.
struct Game {
  Sign sign{};
  TableRules rules;
  std::vector<Level> levels;
  std::function<std::unique_ptr<Dealer>(Table&)> makeDealer;
};

/// For `Game::makeDealer`: constructs a `D` from the table and these arguments.
template <typename D, typename... Arguments>
auto DealtBy(Arguments... arguments) {
  return [=](Table& table) { return std::make_unique<D>(table, arguments...); };
}

}  // namespace hall
