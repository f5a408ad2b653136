/*
 * Finds members by id, creates the regulars from a seed, and changes the gold of characters
 * together with the log that explains it. Dossiers are opened on first use by DossierOf, which
 * draws the first friends from the regulars, so the regulars must be there before it runs. Pay
 * goes through DossierOf as well, so a payment may be what opens a dossier.
 */
#include "hall/account/members.h"

#include <algorithm>
#include <utility>

#include "hall/account/items.h"
#include "hall/computer_names.h"
#include "hall/services/accounts.h"
#include "hall/services/rooms.h"

namespace hall {
namespace {

constexpr int32_t kFirstRegularId = 9'001;
constexpr size_t kRegulars = 18;
constexpr size_t kFriendsAtFirst = 6;

}  // namespace

Members::Members(Accounts& accounts, Rooms& rooms, Timers& timers, uint64_t seed)
    : accounts_(accounts), rooms_(rooms), timers_(timers) {
  Random random(seed);
  std::set<std::string> names;
  while (regulars_.size() < kRegulars) {
    const Profile profile = ComputerProfile(random);
    // A repeated name is drawn again. Since the id comes from the count of regulars, skipping
    // leaves no gap: the ids run from 9001 to 9018.
    if (!names.insert(profile.name).second) continue;
    // Squaring spreads the wealth widely: with a factor of 500, a standing of 10 gives 50,000 gold
    // and one of 100 gives 5,000,000.
    const int64_t standing = random.Between(5, 100);
    const int hands = random.Between(40, 900);
    const int wins = hands * random.Between(35, 65) / 100;
    Player& regular = AddRegular(kFirstRegularId + static_cast<int32_t>(regulars_.size()), profile,
                                 standing * standing * random.Between(300, 900));
    regular.Set(Property::PlayCount, hands);
    regular.Set(Property::WinCount, wins);
    regular.results().push_back({.change = regular.gold() * random.Between(5, 40) / 100});
  }
}

Player* Members::Find(int32_t id) {
  // Characters and regulars come first, so for a computer player who was kept, the regular is
  // found and not the one at the table.
  std::vector<Player*> candidates = Everybody();
  for (const Table* table : rooms_.OpenTables()) {
    for (Player* seated : table->Players()) candidates.push_back(seated);
  }
  const auto found = std::find_if(candidates.begin(), candidates.end(),
                                  [id](const Player* player) { return player->id() == id; });
  return found == candidates.end() ? nullptr : *found;
}

std::vector<Player*> Members::Everybody() {
  std::vector<Player*> everybody = accounts_.Characters();
  for (Player& regular : regulars_) everybody.push_back(&regular);
  return everybody;
}

void Members::Keep(const Player& computer) {
  const auto same = [&computer](const Player& regular) { return regular.id() == computer.id(); };
  if (std::any_of(regulars_.begin(), regulars_.end(), same)) return;
  const Profile profile{computer.name(), static_cast<int>(computer.Get(Property::Sex)),
                        static_cast<int>(computer.Get(Property::Icon))};
  AddRegular(computer.id(), profile, computer.wealth());
}

Player& Members::AddRegular(int32_t id, const Profile& profile, int64_t gold) {
  // A deque keeps its elements in place when it grows at the end, so pointers handed out by
  // Everybody survive a later Keep.
  return regulars_.emplace_back(id, Player::Nature::Computer, profile, gold);
}

Dossier& Members::DossierOf(const Player& character) {
  const auto [entry, isNew] = dossiers_.try_emplace(character.id());
  Dossier& dossier = entry->second;
  if (isNew) {
    // This only notes the starting gold in the log; no gold is paid here.
    dossier.transactions.push_back({timers_.now(), "新手礼包", kStartingGold});
    for (const Item& item : kItems) dossier.items[item.id] = item.welcomeGift;
    for (size_t index = 0; index < kFriendsAtFirst; ++index) {
      dossier.friends.insert(regulars_[index].id());
    }
  }
  return dossier;
}

// Unlike DossierOf this opens nothing, so looking at a member hands out no gifts.
const Dossier* Members::FindDossier(int32_t id) const {
  const auto found = dossiers_.find(id);
  return found == dossiers_.end() ? nullptr : &found->second;
}

// The change is signed and not checked against the gold held, so a caller that takes gold checks
// first, as UseBank does.
void Members::Pay(Player& character, int64_t change, std::string why) {
  character.Change(Property::Gold, character.Get(Property::Gold) + change);
  if (Table* table = rooms_.TableOf(character)) table->BookAside(character, change);
  DossierOf(character).transactions.push_back({timers_.now(), std::move(why), change});
}

}  // namespace hall
