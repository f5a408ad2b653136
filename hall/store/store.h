#pragma once

#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "hall/store/database.h"
#include "hall/timers.h"

namespace hall {

class Accounts;
class Members;
class Player;
class Rooms;

/// The hall's world in an SQLite database of its own: the accounts, their characters with their
/// gold, bank, bag, friends, requests for friendship and logs, the regulars, and the head photos.
///
/// It is read whole when the hall starts, before anything else; a world that cannot be opened or
/// read whole throws `StoreError`, naming the file, and the hall does not start. After each event
/// that the hall has handled, `Save` writes what changed in one transaction, so a hall that is
/// killed comes back as it stood after its last event. A character at a table is written as it
/// stood when its last result was booked: the stakes of a hand in play go back to their players.
///
/// Not thread-safe: the hall calls it under its one lock. Only one hall opens a folder at a time.
class Store {
 public:
  /// The world is kept in `world.sqlite3` in the folder, which is made if need be; an empty folder
  /// keeps it in memory, for as long as the hall lives. Loads what the database holds into the
  /// accounts and members. The times of the logs are kept on the wall clock, from `openingTime`.
  Store(const std::string& folder, std::time_t openingTime, Accounts& accounts, Members& members,
        Rooms& rooms);

  /// The database's file, or `:memory:`.
  const std::string& path() const { return database_.path(); }

  /// Writes whatever has changed since the last time, in one transaction; nothing when nothing has.
  void Save();

 private:
  /// What the database holds of one member.
  struct Row {
    std::string account;
    std::string name;
    int64_t sex = 0;
    int64_t icon = 0;
    std::string head;
    int64_t gold = 0;
    int64_t bank = 0;
    int64_t exp = 0;
    int64_t plays = 0;
    int64_t wins = 0;
    int64_t losses = 0;
    bool dossier = false;
    bool courted = false;
    int64_t reliefs = 0;
    std::string uploadedHead;

    bool operator==(const Row&) const = default;
  };

  /// A member as it was last written: the row, the lengths of the logs, which only grow, and the
  /// sets, which are written again whole when they change.
  struct Written {
    Row row;
    size_t results = 0;
    size_t payments = 0;
    size_t itemLog = 0;
    std::map<int32_t, int32_t> items;
    std::set<int32_t> friends;
    std::set<int32_t> suitors;

    bool operator==(const Written&) const = default;
  };

  /// Checks the database and makes its tables, if it has none yet.
  void Prepare();
  void Load();
  void LoadMembers(std::map<int32_t, Player*>& byId);
  void LoadLogs(const std::map<int32_t, Player*>& byId);
  void LoadSets();

  /// The account's name is empty for a regular.
  Written Look(const Player& member, const std::string& account) const;
  void Write(const Player& member, const Written& now, const Written* before);

  int64_t WallTime(Duration time) const;
  Duration HallTime(int64_t wallTime) const;

  Database database_;
  std::time_t openingTime_;
  Accounts& accounts_;
  Members& members_;
  Rooms& rooms_;
  std::map<std::string, std::string> writtenAccounts_;
  std::map<int32_t, Written> written_;
  std::set<std::string> writtenPhotos_;
};

}  // namespace hall
