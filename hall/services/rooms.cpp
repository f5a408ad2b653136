/*
 * Builds the catalogue once, one listing for each level of each game, and opens and closes the
 * tables of its rooms. The listings and their room ids stay as constructed, while tables_ has
 * entries for opened rooms alone. CloseDeserted destroys tables, so pointers got earlier from
 * TableOf, OpenMatch or OpenTables must not be kept across it.
 */
#include "hall/services/rooms.h"

#include <algorithm>
#include <numeric>

namespace hall {
namespace {

constexpr size_t kRoomsPerListing = 6;

}  // namespace

Rooms::Rooms(const std::vector<Game>& games, uint64_t seed, Rig& rig, Timers& timers)
    : tableSeeds_(seed), venue_{rig, timers, lastElementId_} {
  for (int32_t order = 0; order < std::ssize(games); ++order) {
    const Game& game = games[order];
    for (int32_t index = 0; index < std::ssize(game.levels); ++index) {
      std::vector<int32_t> roomIds(kRoomsPerListing);
      // Each listing has its own hundred: the first gets rooms 101 to 106, the second 201 to 206,
      // so a room id leads back to one listing.
      std::iota(roomIds.begin(), roomIds.end(), 100 * (std::ssize(listings_) + 1) + 1);
      const int32_t id = GameId(game.sign, index);
      listings_.push_back({id, game, game.levels[index], order, index, roomIds});
    }
  }
}

const Listing* Rooms::FindListing(int32_t gameId) const {
  for (const Listing& listing : listings_) {
    if (listing.id == gameId) return &listing;
  }
  return nullptr;
}

const Listing* Rooms::ListingOfRoom(int32_t roomId) const {
  for (const Listing& listing : listings_) {
    if (std::count(listing.roomIds.begin(), listing.roomIds.end(), roomId) > 0) return &listing;
  }
  return nullptr;
}

Occupancy Rooms::OccupancyOf(const Listing& listing, int32_t roomId) const {
  const auto found = tables_.find(roomId);
  if (found == tables_.end()) return {.players = listing.game.rules.computers};
  const Table& table = *found->second;
  return {static_cast<int32_t>(table.Players().size()), table.playing()};
}

Table* Rooms::TableOf(const Player& player) const {
  const auto found = tables_.find(static_cast<int32_t>(player.Get(Property::RoomId)));
  return found == tables_.end() ? nullptr : found->second.get();
}

Table& Rooms::Open(const Listing& listing, int32_t roomId) {
  std::unique_ptr<Table>& table = tables_[roomId];
  // A seed is drawn only when a table is made, so the order of openings decides which table gets
  // which seed.
  if (!table) {
    table =
        std::make_unique<Table>(listing.game, listing.level, roomId, tableSeeds_.Next(), venue_);
  }
  return *table;
}

Table* Rooms::OpenMatch(const Listing& listing) {
  // The level must have a match, since its data is dereferenced here. Levels are compared by
  // address, so a table has to refer to the catalogue's own Level, not to an equal copy.
  for (Table* table : OpenTables()) {
    if (&table->level() == &listing.level && table->match()->signingUp() &&
        std::ssize(table->Players()) < listing.level.match->players) {
      return table;
    }
  }
  for (const int32_t roomId : listing.roomIds) {
    if (!tables_.contains(roomId)) return &Open(listing, roomId);
  }
  return nullptr;
}

std::vector<Table*> Rooms::OpenTables() const {
  std::vector<Table*> tables;
  tables.reserve(tables_.size());
  for (const auto& [roomId, table] : tables_) tables.push_back(table.get());
  return tables;
}

void Rooms::Advance(Duration time) {
  // The loop walks a list taken beforehand, so a table opened during the pass first advances in
  // the next one.
  for (Table* table : OpenTables()) table->Advance(time);
}

void Rooms::CloseDeserted() {
  std::erase_if(tables_, [](const auto& room) { return room.second->deserted(); });
}

}  // namespace hall
