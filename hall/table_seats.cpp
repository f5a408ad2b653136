// Sitting down, leaving and coming back.

#include <algorithm>

#include "hall/computer_names.h"
#include "hall/rig.h"
#include "hall/table.h"

namespace hall {
namespace {

constexpr Duration kSeatKeptFor = 3min;
constexpr int32_t kLeftRoom = 0;
constexpr size_t kPortraits = 12;

/// The properties of a player that mean something only at the table.
std::vector<Property> TableProperties() {
  std::vector<Property> properties = {Property::RoomId,    Property::Ready,
                                      Property::GameState, Property::GameState1,
                                      Property::ItemState, Property::Host};
  for (int area = 0; Chips(area) <= Property::Chips9; ++area) properties.push_back(Chips(area));
  return properties;
}

}  // namespace

Player* Table::At(int seat) const {
  return seat >= 0 && seat < rules().seats ? seats_[seat].player : nullptr;
}

std::vector<Player*> Table::Players() const {
  std::vector<Player*> players;
  for (const Seat& seat : seats_) {
    if (seat.player) players.push_back(seat.player);
  }
  return players;
}

std::vector<Player*> Table::PlayersInHand() const {
  std::vector<Player*> players = Players();
  std::erase_if(players, [](const Player* player) { return !player->inHand(); });
  return players;
}

// Looks at the seats after this one, round the table and last at the seat itself: from seat 2 of
// four it tries 3, 0, 1, 2. Null means nobody is in the hand.
Player* Table::NextInHand(int seat) const {
  for (int step = 1; step <= rules().seats; ++step) {
    Player* player = At((seat + step) % rules().seats);
    if (player && player->inHand()) return player;
  }
  return nullptr;
}

bool Table::deserted() const {
  return std::all_of(seats_.begin(), seats_.end(),
                     [](const Seat& seat) { return !seat.player || seat.computer; });
}

void Table::Admit(Player& human) {
  const int wanted = venue_.rig.seat.value_or(kNoSeat);
  Sit(human, wanted >= 0 && wanted < rules().seats && !At(wanted) ? wanted : FreeSeat());
  if (!playing_) FillWithComputers();
  Show(human);
}

void Table::Show(Player& human) {
  timers_.Cancel(seats_[human.seat()].absence);
  if (match_) match_->OnShow();
  dealer_->OnShow(human);
  if (!Watches(human)) viewers_.push_back(&human);
  PushTableTo(human);
  human.EmitTo(human, Cast::EnteredRoom);

  // The table's scene must be up before it can take a question about gold.
  const int seat = human.seat();
  After(1s, [this, seat] {
    if (!playing_ && At(seat)) SettleUp(*At(seat));
  });
  ConsiderStart();
}

void Table::LoseSight(Player& human) {
  std::erase(viewers_, &human);
  TimerId& absence = seats_[human.seat()].absence;
  timers_.Cancel(absence);
  const bool done = match_ && match_->IsOverFor(human);
  // Show and Vacate cancel this task, which holds a reference to the player. Someone whose match
  // is over loses the seat without the three minutes.
  absence = After(done ? 0ms : kSeatKeptFor, [this, &human] { Dismiss(human); });
  ConsiderStart();
}

void Table::Dismiss(Player& player) {
  std::erase(viewers_, &player);
  if (match_) match_->Leave(player);
  dealer_->OnLeave(player);
  if (playing_ && player.inHand() && !player.computer()) {
    SeatStandIn(player);
  } else {
    EndTurn(player);
    Vacate(player);
  }
  ConsiderStart();
}

void ConfirmLeaving(const Player& human) {
  human.EmitTo(human, Cast::LeftRoom, Writer().Int32(kLeftRoom));
}

// At gives null past the last seat, so on a full table this returns rules().seats, which is no
// seat. Callers need to have room.
int Table::FreeSeat() const {
  int seat = 0;
  while (At(seat)) ++seat;
  return seat;
}

void Table::Sit(Player& player, int seat) {
  seats_[seat].player = &player;
  seats_[seat].booked = player.wealth();
  player.Set(Property::RoomId, roomId());
  player.Set(Property::Pos, seat);
  if (match_) match_->Join(player);
  dealer_->OnSit(player);
  Announce(player);
}

std::unique_ptr<Player> Table::NewComputer(int64_t gold) {
  const std::vector<Player*> players = Players();
  const auto taken = [&players](const Profile& profile) {
    return std::any_of(players.begin(), players.end(), [&](const Player* player) {
      // Portraits must differ only while fewer than kPortraits players sit here; beyond that a
      // free one might not exist and the search below would not end. Names must differ at all
      // times.
      const bool twin = players.size() < kPortraits && player->Get(Property::Icon) == profile.icon;
      return twin || player->name() == profile.name;
    });
  };
  Profile profile = ComputerProfile(whims_);
  while (taken(profile)) profile = ComputerProfile(whims_);
  return std::make_unique<Player>(++venue_.lastElementId, Player::Nature::Computer, profile, gold);
}

void Table::SeatComputer() {
  // Between 40 and 100 percent of the carry limit, but at least the level's minimum: a limit of
  // 10000 and a draw of 70 give 7000, raised to 8000 if leastGold is 8000.
  const int64_t gold =
      std::max(level_.leastGold, level_.carryLimit * whims_.Between(40, 100) / 100);
  const int seat = FreeSeat();
  seats_[seat].computer = NewComputer(gold);
  Sit(*seats_[seat].computer, seat);
  PromptComputer(seat);
}

void Table::FillWithComputers() {
  if (match_) return;
  const auto seated = std::count_if(seats_.begin(), seats_.end(),
                                    [](const Seat& seat) { return seat.computer != nullptr; });
  // Counts the computers still wanted: with 3 wanted and 1 seated, two sit down, or fewer if the
  // table fills up. A negative number seats none and removes none.
  for (auto missing = venue_.rig.computers.value_or(rules().computers) - seated;
       missing > 0 && !full(); --missing) {
    SeatComputer();
  }
}

void Table::SeatStandIn(Player& leaver) {
  const int seat = leaver.seat();
  std::unique_ptr<Player> standIn = NewComputer(leaver.gold());
  standIn->Set(Property::Pos, seat);
  if (match_) standIn->PlayForScore(leaver.gold());
  // Must come before Vacate, which sets the leaver's table properties to zero.
  for (const Property property : TableProperties()) standIn->Change(property, leaver.Get(property));
  Vacate(leaver);

  seats_[seat].player = standIn.get();
  seats_[seat].computer = std::move(standIn);
  Announce(*At(seat));
  // The clients have cleared the seat, cards and all.
  for (auto& [id, element] : elements_) {
    if (element.announced() && element.seat() == seat) Announce(element);
  }
  // The deadline stays, but a computer answers after a short thought, so the timer is set anew.
  if (turns_.contains(seat)) TimeTurn(seat);
}

// Books the result first, then tells the table, and cuts off the audience before the properties
// are zeroed. Emptying the seat comes last and destroys a computer that it owns, so such a player
// must not be used after this call.
void Table::Vacate(Player& player) {
  Book(player);
  Seat& seat = seats_[player.seat()];
  player.Set(Property::Pos, kNoSeat);
  Broadcast(Command::ClearElement, Writer().Int32(player.id()));
  player.SetAudience(nullptr);
  for (const Property property : TableProperties()) player.Change(property, 0);
  if (match_) player.PlayForGold();
  player.Carry(player.wealth());
  timers_.Cancel(seat.absence);
  seat = {};
}

void Table::PushTableTo(const Player& human) const {
  scene_.PushTo(human);
  room_.PushTo(human);
  for (const Player* player : Players()) player->PushTo(human);
  for (const auto& [id, element] : elements_) {
    if (element.announced()) element.PushTo(human);
  }
}

void Table::AnnounceAgain() {
  if (match_) match_->OnShow();
  for (Player* viewer : viewers_) {
    dealer_->OnShow(*viewer);
    PushTableTo(*viewer);
  }
}

bool Table::MoveSeat(Player& player, int to) {
  const int from = player.seat();
  if (to < 0 || to >= rules().seats || At(to) || At(from) != &player) return false;
  if (!dealer_->OnMove(from, to)) return false;
  seats_[to] = std::move(seats_[from]);
  // A move merely copies the plain player pointer, so the old seat must be emptied or the player
  // would sit in both.
  seats_[from] = {};
  player.Set(Property::Pos, to);
  if (const auto turn = turns_.find(from); turn != turns_.end()) {
    const Duration deadline = turn->second.deadline;
    // The timer's task names the old seat, so it gives way to one for the new seat with the same
    // deadline.
    timers_.Cancel(turn->second.timer);
    turns_.erase(turn);
    turns_[to] = {.deadline = deadline};
    TimeTurn(to);
  }
  return true;
}

void Table::Unseat(Player& player) {
  // Unless the manners say otherwise, command 12 comes first, and the hall says nothing more of
  // the player but its own seat to the one taken away.
  const Manners::Unseat order = manners_.unseat;
  if (order == Manners::Unseat::PosBefore) player.Set(Property::Pos, kNoSeat);
  Broadcast(Command::ClearElement, Writer().Int32(player.id()));
  if (order == Manners::Unseat::PosAfter) player.Set(Property::Pos, kNoSeat);
  player.SetAudience(nullptr);
  std::erase(viewers_, &player);
  if (match_) match_->Leave(player);
  dealer_->OnLeave(player);
  EndTurn(player);
  // The seat owns a computer and Vacate would destroy it; in unseated_ it lives until StartHand
  // clears the list.
  if (seats_[player.seat()].computer)
    unseated_.push_back(std::move(seats_[player.seat()].computer));
  Vacate(player);
  ConsiderStart();
}

bool Table::Watches(const Player& player) const {
  return std::find(viewers_.begin(), viewers_.end(), &player) != viewers_.end();
}

}  // namespace hall
