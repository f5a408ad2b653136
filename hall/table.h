#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "hall/dealer.h"
#include "hall/deck.h"
#include "hall/game.h"
#include "hall/manners.h"
#include "hall/match.h"
#include "hall/player.h"
#include "hall/random.h"
#include "hall/timers.h"

namespace hall {

struct Rig;

/// What all tables of a hall share.
struct Venue {
  Rig& rig;
  /// For what must happen even after the table has closed.
  Timers& timers;
  /// The last element id given out. None is used twice, since the client removes elements late.
  int32_t& lastElementId;
};

/// What every game has in common: seats, ready, turns, computer players, chat, carry gold, payouts,
/// leaving and coming back. It lives from its first human's arrival to its last human's leaving.
/// Not thread-safe: the hall calls it under one lock.
class Table {
 public:
  /// The game and its level must outlive the table.
  Table(const Game& game, const Level& level, int32_t roomId, uint64_t seed, Venue venue);
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table();

  Sign sign() const { return game_.sign; }
  const TableRules& rules() const { return game_.rules; }
  const Level& level() const { return level_; }
  Dealer& dealer() { return *dealer_; }
  /// Empty at an ordinary table.
  const std::optional<Match>& match() const { return match_; }
  /// Drawn when the table opens; a test may change them at any moment.
  Manners& manners() { return manners_; }
  const Manners& manners() const { return manners_; }

  // Seats.

  /// Null for an empty seat or one out of range.
  Player* At(int seat) const;
  /// In the order of their seats.
  std::vector<Player*> Players() const;
  std::vector<Player*> PlayersInHand() const;
  /// The first player in the hand after this seat, going round and ending with the seat itself.
  Player* NextInHand(int seat) const;

  // Elements.

  /// Starts with its RoomId, Blind and a GameState of 0.
  Element& room() { return room_; }
  Element& scene() { return scene_; }
  /// A hand, a fish or a pile. Nobody knows of it before `Announce`.
  Element& Create(ElementKind kind, int seat = kNoSeat);
  /// The first created element of that kind at that seat, or null.
  Element* Find(ElementKind kind, int seat);
  /// Sends the whole element to everybody, for the first time or again.
  void Announce(Element& element);
  /// Takes a created element away and destroys it.
  void Remove(Element& element);
  /// Sends a command of its own, such as the game result, to everybody.
  void Broadcast(Command command, const Bytes& body) const;

  // Hands and turns.

  bool playing() const { return playing_; }
  /// Ends all turns, puts the room's and the players' states to 0, gives what is left of the pot to
  /// the house, and looks after those who have run out of gold. The next hand starts by itself.
  void EndHand();
  /// Waits for the player's move; several turns may be open at once. The dealer's `PlayFor` follows
  /// soon for a computer or hosted player, and `OnTimeOut` at the limit for anybody else.
  void BeginTurn(const Player& player, Duration limit);
  void EndTurn(const Player& player);
  void EndAllTurns();
  bool HasTurn(const Player& player) const { return turns_.contains(player.seat()); }
  /// The time that the player's open turn has left; none without a turn.
  Duration TurnLeft(const Player& player) const;
  bool AnyTurn() const { return !turns_.empty(); }
  void SetHosted(Player& player, bool hosted);
  /// A request as the player's client sends it; computer players move by it too. False if refused.
  bool Use(Player& player, Skill skill, const Bytes& body = {});

  // Gold. The players' gold, the pot and the house's gain always add up to the same. Each
  // operation moves no more than its source holds, and returns what it moved.

  int64_t Stake(Player& player, int64_t amount);
  int64_t PayFromPot(Player& player, int64_t amount);
  int64_t Transfer(Player& from, Player& to, int64_t amount);
  int64_t PayToHouse(Player& player, int64_t amount);
  /// The house never runs dry.
  int64_t PayFromHouse(Player& player, int64_t amount);
  /// Records what a human has won or lost since the last time. Who only sat by has no result.
  void Book(Player& player);
  /// The seated player's wealth when their last result was booked: what stays theirs should the
  /// hand in play come to nothing.
  int64_t Booked(const Player& player) const;
  /// Counts gold that came or went away from the game, as from the shop, as booked: it is no
  /// result of the hand and stays the player's whatever the hand.
  void BookAside(const Player& player, int64_t change);
  /// Carries what was asked for, and looks after a player who cannot go on. `EndHand` does it for
  /// everybody; a dealer whose hand never ends does it from a timer.
  void SettleUp(Player& player);
  int64_t pot() const { return pot_; }
  int64_t houseGain() const { return houseGain_; }

  // Time and chance.

  /// The task runs unless it is cancelled or the table closes.
  TimerId After(Duration delay, std::function<void()> task);
  void Cancel(TimerId timer) { timers_.Cancel(timer); }
  /// Since the table opened.
  Duration now() const { return timers_.now(); }
  /// These cards in a random order, or in the order that a test has rigged.
  Deck Shuffle(Bytes cards);
  /// From 0 to `count` - 1, for what a test may want to rig: dice, the first to play.
  int Roll(int count);
  /// For the whims of computer players.
  Random& random() { return whims_; }

  // For the hall.

  int32_t roomId() const { return static_cast<int32_t>(room_.Get(Property::RoomId)); }
  bool full() const { return Players().size() == seats_.size(); }
  bool deserted() const;
  /// Seats a human at a table that is not full, and sends them the table.
  void Admit(Player& human);
  /// Runs `admit` after the delay, keeping the table open until then however deserted it is.
  void AdmitLate(Duration delay, std::function<void()> admit);
  /// Sends the whole table to a seated human, who sees every change from then on.
  void Show(Player& human);
  /// The pushes of the room, the players and the announced elements as the human sees them now.
  std::vector<Bytes> Sight(const Player& human) const;
  /// The human's connection is gone. The seat is kept for a while.
  void LoseSight(Player& human);
  /// Frees the seat, in mid-hand too, and gives back the gold that was not carried.
  void Dismiss(Player& player);
  void Advance(Duration time) { timers_.Advance(time); }

  // Test controls: what a hall may do within the protocol but this one never does by itself. A
  // control that may find nothing to act on returns whether it acted, and sends nothing when not.

  /// Sends the scene, the room, every player and every announced element again to every viewer,
  /// as on entry, in mid-hand too.
  void AnnounceAgain();
  /// Moves a seated player, computer or human, to the free seat `to`, with a change of `Pos`; the
  /// dealer moves the hand along. False, and nothing changed, for a seat that is taken or out of
  /// range, or when the dealer refuses.
  bool MoveSeat(Player& player, int to);
  /// Takes the player away with command 12 and frees the seat, in mid-hand too and with no
  /// stand-in: the dealer folds the player as for a leaver, but no change of the player follows
  /// the removal. A computer player is destroyed.
  bool Unseat(Player& player);
  /// The human stands up and watches on from no seat: the dealer lets the hand go as a leaver's,
  /// the seat is free and everybody hears the `Pos` become -1. Leaving the room, or the
  /// connection, ends the watch.
  bool StandUp(Player& human);

 private:
  friend class Match;

  struct Seat {
    Player* player = nullptr;
    std::unique_ptr<Player> computer;
    /// Asked for in mid-hand, and carried after it.
    std::optional<int64_t> nextCarry;
    /// Gives up the seat of a human who does not come back.
    TimerId absence;
    /// The player's wealth when the last result was recorded.
    int64_t booked = 0;
  };

  struct Turn {
    Duration deadline;
    TimerId timer;
  };

  // table_seats.cpp
  int FreeSeat() const;
  void Sit(Player& player, int seat);
  std::unique_ptr<Player> NewComputer(int64_t gold);
  void SeatComputer();
  void FillWithComputers();
  void SeatStandIn(Player& leaver);
  void Vacate(Player& player);
  bool Watches(const Player& player) const;
  /// Ends the watch of a human who stood up; false for one who is seated.
  bool EndWatch(Player& human);
  /// Every element of the table as the human may see it, in the order of an entry.
  void PushTableTo(const Player& human) const;

  // table_hands.cpp
  bool SetReady(Player& player, bool ready);
  void PromptComputer(int seat);
  std::vector<Player*> PlayersForHand() const;
  void ConsiderStart();
  void StartHand();
  void TimeTurn(int seat);

  // table_gold.cpp
  bool CanAfford(const Player& player) const;
  bool Carry(Player& player, int64_t amount);

  bool Chat(const Player& player, const Bytes& body) const;

  const Game& game_;
  const Level& level_;
  Venue venue_;
  Manners manners_;
  Timers timers_;
  Random deals_;
  Random whims_;

  std::vector<Seat> seats_;
  /// The connected humans, who are every element's audience.
  std::vector<Player*> viewers_;
  /// Admissions still to come, which keep the table open.
  int lateAdmissions_ = 0;
  Element scene_;
  Element room_;
  std::map<int32_t, Element> elements_;
  /// Computer players taken away by `Unseat`, kept to the next hand, since a dealer may still
  /// hold them in this one.
  std::vector<std::unique_ptr<Player>> unseated_;

  bool playing_ = false;
  std::optional<TimerId> start_;
  std::map<int, Turn> turns_;
  int64_t pot_ = 0;
  int64_t houseGain_ = 0;

  std::optional<Match> match_;
  std::unique_ptr<Dealer> dealer_;
};

/// Tells a human's client that the seat is given up, upon which it leaves the table's scene.
void ConfirmLeaving(const Player& human);

}  // namespace hall
