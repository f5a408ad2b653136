/*
 * Keeps the hall's accounts, members, logs and photos in one SQLite file. The constructor checks
 * or creates the file and loads it into Accounts, Members and Rooms, which therefore have to exist
 * first and outlive the store. Save compares the live objects with written_, writtenAccounts_ and
 * writtenPhotos_, which record what the database already holds, and writes the differences in one
 * transaction. Look takes the picture of a member that both sides of the comparison use, and Write
 * turns two such pictures into rows.
 */
#include "hall/store/store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

#include "hall/account/items.h"
#include "hall/account/members.h"
#include "hall/services/accounts.h"
#include "hall/services/rooms.h"

namespace hall {
namespace {

constexpr char kFileName[] = "world.sqlite3";
constexpr char kInMemory[] = ":memory:";
// Has to equal the user_version that kSchema sets. If this alone were raised to 2, a new file
// would be stamped 1 and refused the next time it is opened.
constexpr int64_t kVersion = 1;
constexpr int64_t kMillisecondsPerSecond = 1000;

/// The foreign keys are checked at each commit, so that one transaction may write in any order.
constexpr char kSchema[] = R"(
CREATE TABLE accounts (
  name TEXT PRIMARY KEY,
  password_salt TEXT NOT NULL,
  password_verifier TEXT NOT NULL
) WITHOUT ROWID;
CREATE TABLE members (
  id INTEGER PRIMARY KEY,
  account TEXT UNIQUE REFERENCES accounts(name) DEFERRABLE INITIALLY DEFERRED,
  name TEXT NOT NULL,
  sex INTEGER NOT NULL,
  icon INTEGER NOT NULL,
  head TEXT NOT NULL,
  gold INTEGER NOT NULL,
  bank INTEGER NOT NULL,
  exp INTEGER NOT NULL,
  plays INTEGER NOT NULL,
  wins INTEGER NOT NULL,
  losses INTEGER NOT NULL
);
CREATE TABLE results (
  member INTEGER NOT NULL REFERENCES members(id) DEFERRABLE INITIALLY DEFERRED,
  serial INTEGER NOT NULL,
  time INTEGER NOT NULL,
  sign INTEGER NOT NULL,
  change INTEGER NOT NULL,
  PRIMARY KEY (member, serial)
) WITHOUT ROWID;
CREATE TABLE dossiers (
  member INTEGER PRIMARY KEY REFERENCES members(id) DEFERRABLE INITIALLY DEFERRED,
  courted INTEGER NOT NULL,
  reliefs INTEGER NOT NULL,
  uploaded_head TEXT NOT NULL
);
CREATE TABLE payments (
  member INTEGER NOT NULL REFERENCES dossiers(member) DEFERRABLE INITIALLY DEFERRED,
  serial INTEGER NOT NULL,
  time INTEGER NOT NULL,
  content TEXT NOT NULL,
  change INTEGER NOT NULL,
  PRIMARY KEY (member, serial)
) WITHOUT ROWID;
CREATE TABLE item_log (
  member INTEGER NOT NULL REFERENCES dossiers(member) DEFERRABLE INITIALLY DEFERRED,
  serial INTEGER NOT NULL,
  time INTEGER NOT NULL,
  item INTEGER NOT NULL,
  state TEXT NOT NULL,
  PRIMARY KEY (member, serial)
) WITHOUT ROWID;
CREATE TABLE items (
  member INTEGER NOT NULL REFERENCES dossiers(member) DEFERRABLE INITIALLY DEFERRED,
  item INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (member, item)
) WITHOUT ROWID;
CREATE TABLE friends (
  member INTEGER NOT NULL REFERENCES dossiers(member) DEFERRABLE INITIALLY DEFERRED,
  friend INTEGER NOT NULL REFERENCES members(id) DEFERRABLE INITIALLY DEFERRED,
  PRIMARY KEY (member, friend)
) WITHOUT ROWID;
CREATE TABLE suitors (
  member INTEGER NOT NULL REFERENCES dossiers(member) DEFERRABLE INITIALLY DEFERRED,
  suitor INTEGER NOT NULL REFERENCES members(id) DEFERRABLE INITIALLY DEFERRED,
  PRIMARY KEY (member, suitor)
) WITHOUT ROWID;
CREATE TABLE photos (
  name TEXT PRIMARY KEY,
  bytes BLOB NOT NULL
) WITHOUT ROWID;
PRAGMA user_version = 1;
)";

// An empty folder name means a world in memory, which is gone when the store is. For a folder
// "data" the result is world.sqlite3 inside it, and missing parent folders are made as well.
std::string FileIn(const std::string& folder) {
  if (folder.empty()) return kInMemory;
  std::error_code error;
  // The overload with an error code does not throw on a failed creation, so the failure can be
  // reported as a StoreError like the others. A folder that exists already is no error.
  std::filesystem::create_directories(folder, error);
  if (error) throw StoreError("cannot make the folder " + folder + ": " + error.message());
  return (std::filesystem::path(folder) / kFileName).string();
}

// Guards both the item log and the item counts while loading: an id missing from kItems is
// reported as damage and does not reach a dossier.
bool IsKnownItem(int64_t id) {
  return std::any_of(std::begin(kItems), std::end(kItems),
                     [id](const Item& item) { return item.id == id; });
}

}  // namespace

Store::Store(const std::string& folder, std::time_t openingTime, Accounts& accounts,
             Members& members, Rooms& rooms)
    : database_(FileIn(folder)),
      openingTime_(openingTime),
      accounts_(accounts),
      members_(members),
      rooms_(rooms) {
  // Prepare comes first because Load reads tables that, in a new file, Prepare has just made.
  Prepare();
  Load();
}

// Brings the file to a state that Load can rely on: settings first, then the integrity check, then
// the version. It ends with a world of kVersion or throws. A world in memory skips the settings
// for locking and the log, which concern files.
void Store::Prepare() {
  if (path() != kInMemory) {
    // A second hall on the same world would undo the first's writes, so it is refused at once.
    database_.Execute("PRAGMA locking_mode = EXCLUSIVE");
    // The exclusive mode is already set at this point, so SQLite can keep the log's index in its
    // own memory and needs no shared file for it.
    database_.Execute("PRAGMA journal_mode = WAL");
    // In the write-ahead log, a commit outlives the process at once; only a failing machine
    // could take the last ones away.
    database_.Execute("PRAGMA synchronous = NORMAL");
  }
  // SQLite sets this for each connection, and ignores the setting inside a transaction, so it is
  // done here before the first one. Without it the REFERENCES clauses of the schema would not be
  // enforced.
  database_.Execute("PRAGMA foreign_keys = ON");

  Database::Statement check = database_.Prepare("PRAGMA quick_check");
  // A sound database answers with the single row "ok"; otherwise the first row describes a
  // problem, and that goes into the error.
  const std::string verdict = check.Step() ? check.Text(0) : "no verdict";
  if (verdict != "ok") throw StoreError(path() + " is damaged (" + verdict + ")");

  Database::Statement version = database_.Prepare("PRAGMA user_version");
  version.Step();
  if (version.Number(0) == kVersion) return;
  // A file just made has version 0 and no tables. Version 0 with tables is some other database,
  // and any other version is a world of another form; neither may be given the schema.
  Database::Statement tables = database_.Prepare("SELECT count(*) FROM sqlite_master");
  tables.Step();
  if (version.Number(0) != 0 || tables.Number(0) != 0) {
    throw StoreError(path() + " is not a world that this hall can read");
  }
  // The version is set in the same transaction as the tables, so an interruption leaves the file
  // empty at version 0, and the next start makes the schema afresh.
  database_.InTransaction([this] { database_.Execute(kSchema); });
}

// Fills the hall from the database in an order the steps depend on: accounts, then the members
// that belong to them, then the logs and sets that belong to the members. Afterwards it records
// what was loaded, so that the first Save does not write the whole world again.
void Store::Load() {
  database_.InTransaction([this] {
    // Enforcement covers changes made through this connection, not rows that are already in the
    // file, so those are checked here. Column 0 names the table with the bad row and column 2 the
    // table it refers to.
    Database::Statement broken = database_.Prepare("PRAGMA foreign_key_check");
    if (broken.Step()) {
      throw StoreError(path() + " is damaged (table " + broken.Text(0) + " names a missing " +
                       broken.Text(2) + ")");
    }
    Database::Statement accounts =
        database_.Prepare("SELECT name, password_salt, password_verifier FROM accounts");
    while (accounts.Step()) {
      const std::string name = accounts.Text(0);
      Account& account = accounts_.accounts_.try_emplace(name, Account{.name = name}).first->second;
      account.passwordSalt = accounts.Text(1);
      account.passwordVerifier = accounts.Text(2);
    }

    // Holds pointers to the loaded players for LoadLogs, so a player must stay at its address
    // while later ones are added.
    std::map<int32_t, Player*> byId;
    try {
      // Has to run before the other two: it fills byId and creates the dossiers, which they look
      // up with at().
      LoadMembers(byId);
      LoadLogs(byId);
      LoadSets();
    } catch (const std::out_of_range&) {
      // A failed at() ends here, and so does the exception that LoadMembers throws itself for a
      // missing or doubly used account.
      throw StoreError(path() + " is damaged (a row names a missing member)");
    }
  });

  for (const auto& [name, account] : accounts_.accounts_)
    writtenAccounts_[name] = account.passwordVerifier;
  // Photos are remembered by name without their bytes, so a changed picture needs a new name to be
  // written.
  for (const auto& [name, photo] : members_.headPhotos_) writtenPhotos_.insert(name);
  // The pictures are taken only now, because Look also covers the logs, dossiers and sets, which
  // were loaded after the members themselves.
  for (const auto& [name, account] : accounts_.accounts_) {
    if (account.character) written_[account.character->id()] = Look(*account.character, name);
  }
  // The regulars made up at the start, if the database had none, are yet to be written.
  for (const Player& regular : members_.regulars_) {
    // LoadMembers has put an empty entry into written_ for each member it read, which is how a
    // loaded regular is told from one made up at the start.
    if (written_.contains(regular.id())) written_[regular.id()] = Look(regular, {});
  }
}

// Creates the players and the dossiers. A row without an account is a regular, and one with an
// account becomes that account's character. Results, payments, items and friends are added by the
// later steps.
void Store::LoadMembers(std::map<int32_t, Player*>& byId) {
  Database::Statement members = database_.Prepare(
      "SELECT id, account, name, sex, icon, head, gold, bank, exp, plays, wins, losses "
      "FROM members ORDER BY id");
  bool regulars = false;
  int32_t lastId = 0;
  while (members.Step()) {
    const auto id = static_cast<int32_t>(members.Number(0));
    const Profile profile{members.Text(2), static_cast<int>(members.Number(3)),
                          static_cast<int>(members.Number(4))};
    const int64_t gold = members.Number(6);
    Player* member = nullptr;
    if (members.IsNull(1)) {
      // The regulars of the database stand in for those made up at the start.
      if (!std::exchange(regulars, true)) members_.regulars_.clear();
      member = &members_.AddRegular(id, profile, gold);
    } else {
      Account* account = accounts_.Find(members.Text(1));
      // An account holds one character, so a second member row for it counts as damage, like a row
      // whose account is missing.
      if (!account || account->character) throw std::out_of_range("no such account");
      member = &accounts_.Make(*account, id, profile, gold);
    }
    // An empty text means no head was stored, and the member keeps the one it was created with.
    if (!members.Text(5).empty()) member->SetText(Property::Head, members.Text(5));
    member->Set(Property::Bank, members.Number(7));
    member->Set(Property::Exp, members.Number(8));
    member->Set(Property::PlayCount, members.Number(9));
    member->Set(Property::WinCount, members.Number(10));
    member->Set(Property::LostCount, members.Number(11));
    byId[id] = member;
    // Marks the id as present in the database. Load replaces the empty entry with a real picture
    // once everything is loaded.
    written_[id] = {};
    // Characters and regulars share one range of ids, so the highest id of both is what has to be
    // reserved.
    lastId = std::max(lastId, id);
  }
  // The computer players who were kept as regulars keep their ids.
  rooms_.ReserveIdsTo(lastId);

  Database::Statement dossiers =
      database_.Prepare("SELECT member, courted, reliefs, uploaded_head FROM dossiers");
  while (dossiers.Step()) {
    // operator[] creates the dossier, so members without a row here stay without one. The at()
    // calls in LoadLogs and LoadSets depend on these entries.
    Dossier& dossier = members_.dossiers_[static_cast<int32_t>(dossiers.Number(0))];
    dossier.courted = dossiers.Number(1) != 0;
    dossier.reliefsGranted = static_cast<int32_t>(dossiers.Number(2));
    dossier.uploadedHead = dossiers.Text(3);
  }
}

// Restores the three logs in their old order. Write uses an entry's index as its serial, so
// sorting by serial puts each entry back at its index, and the serial itself need not be read.
void Store::LoadLogs(const std::map<int32_t, Player*>& byId) {
  Database::Statement results =
      database_.Prepare("SELECT member, time, sign, change FROM results ORDER BY member, serial");
  while (results.Step()) {
    // Results belong to the player, so they go through byId; payments and the item log belong to
    // the dossier.
    byId.at(static_cast<int32_t>(results.Number(0)))
        ->results()
        .push_back(
            {HallTime(results.Number(1)), static_cast<Sign>(results.Number(2)), results.Number(3)});
  }
  Database::Statement payments = database_.Prepare(
      "SELECT member, time, content, change FROM payments ORDER BY member, serial");
  while (payments.Step()) {
    members_.dossiers_.at(static_cast<int32_t>(payments.Number(0)))
        .transactions.push_back(
            {HallTime(payments.Number(1)), payments.Text(2), payments.Number(3)});
  }
  Database::Statement itemLog =
      database_.Prepare("SELECT member, time, item, state FROM item_log ORDER BY member, serial");
  while (itemLog.Step()) {
    if (!IsKnownItem(itemLog.Number(2))) throw StoreError(path() + " is damaged (unknown item)");
    members_.dossiers_.at(static_cast<int32_t>(itemLog.Number(0)))
        .itemLog.push_back({HallTime(itemLog.Number(1)), static_cast<int32_t>(itemLog.Number(2)),
                            itemLog.Text(3)});
  }
}

// Loads what has no order of its own, so these queries sort nothing. As in LoadLogs, a row whose
// member has no dossier makes at() throw.
void Store::LoadSets() {
  Database::Statement items = database_.Prepare("SELECT member, item, count FROM items");
  while (items.Step()) {
    if (!IsKnownItem(items.Number(1))) throw StoreError(path() + " is damaged (unknown item)");
    members_.dossiers_.at(static_cast<int32_t>(items.Number(0)))
        .items[static_cast<int32_t>(items.Number(1))] = static_cast<int32_t>(items.Number(2));
  }
  Database::Statement friends = database_.Prepare("SELECT member, friend FROM friends");
  while (friends.Step()) {
    members_.dossiers_.at(static_cast<int32_t>(friends.Number(0)))
        .friends.insert(static_cast<int32_t>(friends.Number(1)));
  }
  Database::Statement suitors = database_.Prepare("SELECT member, suitor FROM suitors");
  while (suitors.Step()) {
    members_.dossiers_.at(static_cast<int32_t>(suitors.Number(0)))
        .suitors.insert(static_cast<int32_t>(suitors.Number(1)));
  }
  Database::Statement photos = database_.Prepare("SELECT name, bytes FROM photos");
  while (photos.Step()) members_.headPhotos_[photos.Text(0)] = photos.Text(1);
}

// Takes the picture of a member that is compared and stored: the values of the row, the lengths of
// the logs, and copies of the sets. Lengths are enough for the logs because Write adds entries at
// their end; an old entry altered in place would not be noticed.
Store::Written Store::Look(const Player& member, const std::string& account) const {
  Written look;
  Row& row = look.row;
  row.account = account;
  row.name = member.name();
  row.sex = member.Get(Property::Sex);
  row.icon = member.Get(Property::Icon);
  row.head = member.GetText(Property::Head);
  const Table* table = rooms_.TableOf(member);
  // For a seated member the table is asked for the gold to store; wealth() counts only away from a
  // table.
  row.gold = table ? table->Booked(member) : member.wealth();
  row.bank = member.Get(Property::Bank);
  row.exp = member.Get(Property::Exp);
  row.plays = member.Get(Property::PlayCount);
  row.wins = member.Get(Property::WinCount);
  row.losses = member.Get(Property::LostCount);
  look.results = member.results().size();
  // FindDossier returns null for a member without a dossier. The flag then keeps its initial
  // value, which makes Write skip the dossier's tables.
  if (const Dossier* found = members_.FindDossier(member.id())) {
    const Dossier& dossier = *found;
    row.dossier = true;
    row.courted = dossier.courted;
    row.reliefs = dossier.reliefsGranted;
    row.uploadedHead = dossier.uploadedHead;
    look.payments = dossier.transactions.size();
    look.itemLog = dossier.itemLog.size();
    look.items = dossier.items;
    look.friends = dossier.friends;
    look.suitors = dossier.suitors;
  }
  return look;
}

// Works in three steps: collect what differs from the last write, write it in one transaction,
// then record it as written. If the transaction throws, the third step is skipped. The collected
// pointers lead into the live containers, so those must not change during the call.
void Store::Save() {
  std::vector<std::pair<const Player*, Written>> changed;
  const auto consider = [&](const Player& member, const std::string& account) {
    Written now = Look(member, account);
    const auto before = written_.find(member.id());
    // A member not yet in the database counts as changed whatever its values. With 40 results
    // written and 42 now, the lengths differ, so the member is taken too.
    if (before == written_.end() || before->second != now)
      changed.emplace_back(&member, std::move(now));
  };
  for (const auto& [name, account] : accounts_.accounts_) {
    if (account.character) consider(*account.character, name);
  }
  // Nothing changes a regular once made, so only the new ones are looked at.
  for (const Player& regular : members_.regulars_) {
    if (!written_.contains(regular.id())) consider(regular, {});
  }
  std::vector<const Account*> accounts;
  for (const auto& [name, account] : accounts_.accounts_) {
    const auto before = writtenAccounts_.find(name);
    // A new account has no entry yet; for a known one the verifier shows whether the password has
    // changed.
    if (before == writtenAccounts_.end() || before->second != account.passwordVerifier) {
      accounts.push_back(&account);
    }
  }
  std::vector<const std::string*> photos;
  for (const auto& [name, photo] : members_.headPhotos_) {
    if (!writtenPhotos_.contains(name)) photos.push_back(&name);
  }
  // Without a difference no transaction is begun, so a call in a quiet hall does not touch the
  // database.
  if (changed.empty() && accounts.empty() && photos.empty()) return;

  database_.InTransaction([&] {
    for (const Account* account : accounts) {
      // DO UPDATE changes an existing row in place, so the member row that refers to the account
      // keeps its parent.
      database_
          .Prepare(
              "INSERT INTO accounts (name, password_salt, password_verifier) VALUES (?, ?, ?) "
              "ON CONFLICT (name) DO UPDATE SET password_salt = excluded.password_salt, "
              "password_verifier = excluded.password_verifier")
          .Bind(1, account->name)
          .Bind(2, account->passwordSalt)
          .Bind(3, account->passwordVerifier)
          .Run();
    }
    for (const auto& [member, now] : changed) {
      const auto before = written_.find(member->id());
      // The pointer leads into written_, which is not changed until the commit is through; null
      // tells Write that the member is new.
      Write(*member, now, before == written_.end() ? nullptr : &before->second);
    }
    for (const std::string* name : photos) {
      database_.Prepare("INSERT OR REPLACE INTO photos (name, bytes) VALUES (?, ?)")
          .Bind(1, *name)
          .BindBytes(2, members_.headPhotos_.at(*name))
          .Run();
    }
  });

  // Only what has been committed counts as written, so that a failed write is tried again.
  for (const Account* account : accounts)
    writtenAccounts_[account->name] = account->passwordVerifier;
  // The pictures are moved out of changed, so nothing after this line may read them there.
  for (auto& [member, now] : changed) written_[member->id()] = std::move(now);
  for (const std::string* name : photos) writtenPhotos_.insert(*name);
}

// Writes one member inside the transaction that Save has open. It compares the new picture with
// the old one part by part: the row is updated when a value differs, logs get their new entries,
// and changed sets are replaced.
void Store::Write(const Player& member, const Written& now, const Written* before) {
  const int64_t id = member.id();
  const Written empty;
  // A new member is compared with an empty picture, so its logs are written from serial 0 and its
  // sets count as changed unless they are empty.
  const Written& was = before ? *before : empty;
  // The test for a new member is needed as well: one whose values all equal the defaults would
  // otherwise get no row for its logs to refer to.
  if (!before || was.row != now.row) {
    Database::Statement row = database_.Prepare(
        "INSERT INTO members (id, account, name, sex, icon, head, gold, bank, exp, plays, wins, "
        "losses) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET "
        "account = excluded.account, name = excluded.name, sex = excluded.sex, "
        "icon = excluded.icon, head = excluded.head, gold = excluded.gold, bank = excluded.bank, "
        "exp = excluded.exp, plays = excluded.plays, wins = excluded.wins, "
        "losses = excluded.losses");
    row.Bind(1, id);
    if (now.row.account.empty()) {
      // NULL is how LoadMembers recognises a regular. An empty text would not do: it names no
      // account, so the foreign key would fail, and the UNIQUE column takes many NULLs but just
      // one empty text.
      row.BindNull(2);
    } else {
      row.Bind(2, now.row.account);
    }
    row.Bind(3, now.row.name)
        .Bind(4, now.row.sex)
        .Bind(5, now.row.icon)
        .Bind(6, now.row.head)
        .Bind(7, now.row.gold)
        .Bind(8, now.row.bank)
        .Bind(9, now.row.exp)
        .Bind(10, now.row.plays)
        .Bind(11, now.row.wins)
        .Bind(12, now.row.losses)
        .Run();
    // The dossier's own values are part of the compared row, so a change to them, or a dossier
    // newly made, leads here.
    if (now.row.dossier) {
      database_
          .Prepare(
              "INSERT INTO dossiers (member, courted, reliefs, uploaded_head) VALUES (?, ?, ?, ?) "
              "ON CONFLICT (member) DO UPDATE SET courted = excluded.courted, "
              "reliefs = excluded.reliefs, uploaded_head = excluded.uploaded_head")
          .Bind(1, id)
          .Bind(2, now.row.courted ? 1 : 0)
          .Bind(3, now.row.reliefs)
          .Bind(4, now.row.uploadedHead)
          .Run();
    }
  }

  // A log's entries are appended from where the last write ended.
  const auto append = [&](const char* sql, const auto& log, size_t from, auto bind) {
    // With 40 entries written and 42 in the log, this inserts serials 40 and 41.
    for (size_t serial = from; serial < log.size(); ++serial) {
      Database::Statement row = database_.Prepare(sql);
      // Parameters 1 and 2 are taken by the member and the serial, so the bind functions for logs
      // start at 3.
      row.Bind(1, id).Bind(2, static_cast<int64_t>(serial));
      bind(row, log[serial]);
      row.Run();
    }
  };
  // A set that has changed is written again whole.
  const auto rewrite = [&](const char* erase, const char* insert, const auto& entries, auto bind) {
    // The old rows have to go first: the inserts would collide with the entries that remain, and
    // removed ones would stay behind.
    database_.Prepare(erase).Bind(1, id).Run();
    for (const auto& entry : entries) {
      Database::Statement row = database_.Prepare(insert);
      // Sets have no serial, so their bind functions start at parameter 2.
      row.Bind(1, id);
      bind(row, entry);
      row.Run();
    }
  };

  append(
      "INSERT OR REPLACE INTO results (member, serial, time, sign, change) "
      "VALUES (?, ?, ?, ?, ?)",
      member.results(), std::min(was.results, now.results),
      [this](Database::Statement& row, const HandResult& result) {
        row.Bind(3, WallTime(result.time))
            .Bind(4, static_cast<int64_t>(result.sign))
            .Bind(5, result.change);
      });
  // The remaining tables refer to a dossiers row, which this member does not have.
  if (!now.row.dossier) return;

  // The flag in the picture came from the same dossier, so at() finds it here.
  const Dossier& dossier = members_.dossiers_.at(member.id());
  append(
      "INSERT OR REPLACE INTO payments (member, serial, time, content, change) "
      "VALUES (?, ?, ?, ?, ?)",
      dossier.transactions, std::min(was.payments, now.payments),
      [this](Database::Statement& row, const Transaction& payment) {
        row.Bind(3, WallTime(payment.time)).Bind(4, payment.content).Bind(5, payment.change);
      });
  append(
      "INSERT OR REPLACE INTO item_log (member, serial, time, item, state) "
      "VALUES (?, ?, ?, ?, ?)",
      dossier.itemLog, std::min(was.itemLog, now.itemLog),
      [this](Database::Statement& row, const ItemRecord& record) {
        row.Bind(3, WallTime(record.time)).Bind(4, record.itemId).Bind(5, record.state);
      });
  // Friends and suitors both store nothing but the other member's id, so they share this function.
  const auto other = [](Database::Statement& row, int32_t someone) { row.Bind(2, someone); };
  if (was.items != now.items) {
    rewrite("DELETE FROM items WHERE member = ?",
            "INSERT INTO items (member, item, count) VALUES (?, ?, ?)", now.items,
            [](Database::Statement& row, const std::pair<const int32_t, int32_t>& owned) {
              row.Bind(2, owned.first).Bind(3, owned.second);
            });
  }
  if (was.friends != now.friends) {
    rewrite("DELETE FROM friends WHERE member = ?",
            "INSERT INTO friends (member, friend) VALUES (?, ?)", now.friends, other);
  }
  if (was.suitors != now.suitors) {
    rewrite("DELETE FROM suitors WHERE member = ?",
            "INSERT INTO suitors (member, suitor) VALUES (?, ?)", now.suitors, other);
  }
}

// Turns a time counted from the hall's opening into milliseconds since the epoch, so that stored
// times keep their meaning across restarts. Opened at second 1000, a time of 2500 ms becomes
// 1,002,500. The sum needs Duration to count in milliseconds.
int64_t Store::WallTime(Duration time) const {
  return openingTime_ * kMillisecondsPerSecond + time.count();
}

// The inverse, measured from the present opening. Events of earlier runs come out negative: the
// stored 1,002,500, read by a hall opened at second 5000, gives -3,997,500 ms.
Duration Store::HallTime(int64_t wallTime) const {
  return Duration(wallTime - openingTime_ * kMillisecondsPerSecond);
}

}  // namespace hall
