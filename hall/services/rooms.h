#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "hall/table.h"

namespace hall {

/// The sign with the level's index as a further digit.
constexpr int32_t GameId(Sign sign, int level) { return static_cast<int32_t>(sign) * 10 + level; }

/// One game of the catalogue: a level of a sign, and the only game of its category.
struct Listing {
  int32_t id;
  const Game& game;
  const Level& level;
  int32_t signOrder;
  int32_t levelIndex;
  std::vector<int32_t> roomIds;
};

struct Occupancy {
  int32_t players = 0;
  bool playing = false;
};

/// The catalogue and the rooms behind it. A room has a table only while a human sits there; the
/// others count as holding the computer players that their table would open with.
class Rooms {
 public:
  /// All that is passed by reference must outlive the rooms.
  Rooms(const std::vector<Game>& games, uint64_t seed, Rig& rig, Timers& timers);

  const std::vector<Listing>& listings() const { return listings_; }
  /// Null when there is none.
  const Listing* FindListing(int32_t gameId) const;
  const Listing* ListingOfRoom(int32_t roomId) const;
  Occupancy OccupancyOf(const Listing& listing, int32_t roomId) const;

  /// Null for a player who is not seated.
  Table* TableOf(const Player& player) const;
  /// The room's table, opened if need be.
  Table& Open(const Listing& listing, int32_t roomId);
  /// The match that is taking sign-ups, or else a new one; null when every room is in use.
  Table* OpenMatch(const Listing& listing);
  std::vector<Table*> OpenTables() const;
  /// Gives out no element id up to this one, which the store's members hold.
  void ReserveIdsTo(int32_t last) { lastElementId_ = std::max(lastElementId_, last); }

  void Advance(Duration time);
  /// Must not be called from inside a table.
  void CloseDeserted();

 private:
  std::vector<Listing> listings_;
  Random tableSeeds_;
  int32_t lastElementId_ = 1'000'000;
  Venue venue_;
  std::map<int32_t, std::unique_ptr<Table>> tables_;
};

}  // namespace hall
