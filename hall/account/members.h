#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hall/player.h"
#include "hall/timers.h"

namespace hall {

class Accounts;
class Rooms;

/// Gold that came or went away from the tables.
struct Transaction {
  Duration time;
  std::string content;
  int64_t change;
};

/// Tickets that were sold or exchanged.
struct ItemRecord {
  Duration time;
  int32_t itemId;
  std::string state;
};

/// What the hall keeps of a character besides its properties. Logs run from old to new.
struct Dossier {
  /// How many of each item, by its id.
  std::map<int32_t, int32_t> items;
  std::vector<ItemRecord> itemLog;
  std::vector<Transaction> transactions;
  std::set<int32_t> friends;
  /// Those who have asked this character for friendship and still wait.
  std::set<int32_t> suitors;
  /// Whether a regular has asked yet.
  bool courted = false;
  /// The photo that was uploaded last, until the client says that it is the new head.
  std::string uploadedHead;
  int32_t reliefsGranted = 0;
};

/// Everybody whom a player can look up: the characters, the computer players at the open tables,
/// and the regulars, computer players who are always there to fill rankings and friend lists.
class Members {
 public:
  /// All that is passed by reference must outlive the members.
  Members(Accounts& accounts, Rooms& rooms, Timers& timers, uint64_t seed);

  /// Null when there is none.
  Player* Find(int32_t id);
  /// The characters and the regulars.
  std::vector<Player*> Everybody();
  const std::deque<Player>& regulars() const { return regulars_; }
  /// Makes a regular of a table's computer player, who would else be gone with the table.
  void Keep(const Player& computer);

  /// A new dossier holds the welcome gifts and a few regulars as friends.
  Dossier& DossierOf(const Player& character);
  /// Null for a member whose dossier has not been opened yet.
  const Dossier* FindDossier(int32_t id) const;
  /// Changes the character's gold, and notes why. At a table it is no result of the hand.
  void Pay(Player& character, int64_t change, std::string why);

  /// The head photos that have been uploaded, by the names under which they are served.
  std::map<std::string, std::string>& headPhotos() { return headPhotos_; }

 private:
  /// It reads and writes them whole.
  friend class Store;

  Player& AddRegular(int32_t id, const Profile& profile, int64_t gold);

  Accounts& accounts_;
  Rooms& rooms_;
  Timers& timers_;
  std::deque<Player> regulars_;
  std::map<int32_t, Dossier> dossiers_;
  std::map<std::string, std::string> headPhotos_;
};

}  // namespace hall
