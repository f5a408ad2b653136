/*
 * Plays high-card hands on a Hall in memory and checks the rules that any table keeps: cards and
 * turns, payments, carried gold, leaving and coming back. Seated signs a guest in at seat 0 and
 * offers the usual waits and bets. Tests move the time on by hand, rig the deck where the outcome
 * matters, and look both at the hall's own table and at the elements that a guest's client has
 * been sent. The last tests cover the controls that change a table from outside.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/hall/literal_bytes.h"
#include "tests/support/hall/guest.h"
#include "tests/support/hall/high_card.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr TableRules kPlain{.seats = 4, .computers = 2};
constexpr TableRules kCarrying{.seats = 4, .computers = 2, .carry = true};
// Also the stake that is placed for a player whose turn runs out.
constexpr int64_t kBlind = 100;
// The most that may be carried to a table, and what a player has there on sitting down. The least
// is 2,000.
constexpr int64_t kCarryLimit = 20'000;

/// A guest in seat 0 of a high-card table.
struct Seated {
  explicit Seated(TableRules rules = kPlain, uint64_t seed = 1)
      : hall(TestOptions({HighCardGame(rules)}, seed)), table(Enter(guest, "tester")) {}

  static Table& Enter(Guest& who, const std::string& account) {
    who.SignIn(account);
    return who.EnterTable(kHighCardSign);
  }

  bool AwaitTurn() {
    return AdvanceUntil(hall, [this] { return table.HasTurn(guest.player()); });
  }
  bool AwaitEnd() {
    const bool ended = AdvanceUntil(hall, [this] { return !table.playing(); });
    // Moves no time on, but gives the hall one more pass after the end, so that what is due at
    // that very moment is done before a test looks.
    hall.Advance(0ms);
    return ended;
  }
  bool Bet(int64_t amount) { return guest.Use(Skill::Bet, Writer().Int64(amount)); }

  /// The guest gets the lowest card and stakes all they have.
  void LoseEverything() {
    // The rigged deck is dealt by seat from seat 0, so the guest's card has to come first.
    hall.rig().decks = {{0}};
    ASSERT_TRUE(AwaitTurn());
    ASSERT_TRUE(Bet(guest.player().gold()));
    ASSERT_TRUE(AdvanceUntil(hall, [this] { return !guest.player().inHand(); }));
  }

  // Payments between the pot, the house and the players leave this sum as it is. The gain of the
  // house goes below zero when it has paid out more than it took.
  int64_t GoldAtTable() const {
    int64_t gold = table.pot() + table.houseGain();
    for (const Player* player : table.Players()) gold += player->gold();
    return gold;
  }

  // The order of these members matters: the guest needs the hall, and the table is found by
  // signing that guest in.
  Hall hall;
  Guest guest{hall};
  Table& table;
};

// Gives no bytes both for a seat without a hand and for a hand without cards.
Bytes CardsAt(const Guest& viewer, int seat) {
  const Mirror* hand = viewer.Find(ElementKind::Items, seat);
  return hand ? hand->GetBytes(Property::Items) : Bytes();
}

TEST(Table, ARiggedHandIsPlayedWithEachCardSeenByItsOwnerAlone) {
  Seated game;
  Guest other(game.hall);
  Seated::Enter(other, "someone");
  // Two computer players hold seats 1 and 2, so the second guest sits in seat 3 and is dealt the
  // 3.
  game.hall.rig().decks = {{51, 1, 2, 3}};
  ASSERT_TRUE(game.AwaitTurn());
  EXPECT_THAT(CardsAt(game.guest, 0), ElementsAre(51));
  EXPECT_THAT(CardsAt(game.guest, 3), ElementsAre(255));
  EXPECT_THAT(CardsAt(other, 0), ElementsAre(255));
  EXPECT_THAT(CardsAt(other, 3), ElementsAre(3));

  EXPECT_FALSE(other.Use(Skill::Bet, Writer().Int64(kBlind))) << "out of turn";
  EXPECT_TRUE(game.Bet(500));
  ASSERT_TRUE(game.AwaitEnd());
  // The guest's 500 comes back along with one blind from each of the other three.
  EXPECT_EQ(game.guest.self().Get(Property::Gold), kStartingGold + 3 * kBlind);
  EXPECT_EQ(other.self().Get(Property::Gold), kStartingGold - kBlind) << "staked by the time-out";
  EXPECT_EQ(game.guest.Find(ElementKind::Room)->Get(Property::GameState), 0);
  EXPECT_THAT(CardsAt(game.guest, 0), IsEmpty());
}

TEST(Table, ASeedRepeatsEverythingThatIsSent) {
  const auto transcript = [](uint64_t seed) {
    Seated game(kPlain, seed);
    game.hall.Advance(2min);
    return game.guest.Bodies(Command::PushElement);
  };
  EXPECT_EQ(transcript(7), transcript(7));
  EXPECT_NE(transcript(7), transcript(8));
}

TEST(Table, NoPaymentMovesMoreThanItsSourceHolds) {
  Seated game;
  Table& table = game.table;
  Player& player = game.guest.player();
  const int64_t total = game.GoldAtTable();
  EXPECT_EQ(table.Stake(player, -5), 0);
  EXPECT_EQ(table.Stake(player, 300), 300);
  // Asks for 1,000, but the pot holds only the 300 just staked.
  EXPECT_EQ(table.PayFromPot(*table.At(1), 1000), 300);
  EXPECT_EQ(table.PayFromHouse(player, 5'000'000'000), 5'000'000'000);
  // 100,000 less the stake of 300 plus five thousand million. The amount is beyond 32 bits, so it
  // also shows that gold keeps its full width on the wire.
  EXPECT_EQ(game.guest.self().Get(Property::Gold), 5'000'099'700);
  EXPECT_EQ(table.PayToHouse(player, 5'000'000'000), 5'000'000'000);
  // The player has 99,700 left, so that is all that moves.
  EXPECT_EQ(table.Transfer(player, *table.At(2), kStartingGold), kStartingGold - 300);
  table.Stake(*table.At(2), 70);
  // Gold still in the pot when the hand ends goes to the house, here the 70. The large sums paid
  // and returned above cancel out.
  table.EndHand();
  EXPECT_EQ(table.houseGain(), 70);
  EXPECT_EQ(game.GoldAtTable(), total);
}

TEST(Table, EveryHandWaitsForTheReadyButton) {
  Seated game({.seats = 3, .leastPlayers = 3, .computers = 2, .ready = true});
  // The second round shows that Ready holds for one hand only. In both, a Ready that is taken back
  // does not start a hand.
  for (int hand = 0; hand < 2; ++hand) {
    game.hall.Advance(30s);
    EXPECT_TRUE(game.guest.Use(Skill::Ready));
    EXPECT_TRUE(game.guest.Use(Skill::CancelReady));
    game.hall.Advance(10s);
    ASSERT_FALSE(game.table.playing());
    EXPECT_TRUE(game.guest.Use(Skill::Ready));
    ASSERT_TRUE(game.AwaitTurn());
    ASSERT_TRUE(game.AwaitEnd());
  }
}

TEST(Table, ATurnRunsToItsLimitUnlessThePlayerIsHosted) {
  Seated game({.seats = 4, .computers = 2, .hosting = true});
  ASSERT_TRUE(game.AwaitTurn());
  // The guest is the first to act, so the pot stays empty up to the last second of the turn.
  game.hall.Advance(kHighCardTurn - 1s);
  EXPECT_EQ(game.table.pot(), 0);
  game.hall.Advance(1s);
  EXPECT_EQ(game.table.pot(), kBlind);

  ASSERT_TRUE(game.AwaitTurn());
  EXPECT_TRUE(game.guest.Use(Skill::Host));
  game.hall.Advance(3s);
  EXPECT_FALSE(game.table.HasTurn(game.guest.player()));
  ASSERT_TRUE(game.AwaitEnd());
  // Hosting ends with the hand and has to be asked for again.
  EXPECT_EQ(game.guest.self().Get(Property::Host), 0);
}

TEST(Table, APlayerWhoComesBackFindsSeatAndHand) {
  Seated game(kCarrying);
  ASSERT_TRUE(game.AwaitTurn());
  const Bytes cards = CardsAt(game.guest, 0);
  const size_t known = game.guest.elements.size();
  game.guest.Disconnect();
  // Shorter than the turn, which is why the bet below is still accepted.
  game.hall.Advance(10s);

  game.guest.SignIn();
  // One for sitting down and one for coming back.
  EXPECT_EQ(game.guest.Bodies(Cast::EnteredRoom).size(), 2u);
  EXPECT_EQ(game.guest.elements.size(), known);
  EXPECT_EQ(CardsAt(game.guest, 0), cards);
  EXPECT_THAT(CardsAt(game.guest, 1), ElementsAre(255));
  EXPECT_EQ(game.guest.self().Get(Property::Gold), kCarryLimit);
  EXPECT_TRUE(game.Bet(kBlind));
  // Long enough for an absent player to lose the seat, so this shows that the time away is no
  // longer counted.
  game.hall.Advance(5min);
  EXPECT_EQ(game.guest.self().Get(Property::Pos), 0);
}

TEST(Table, AnAbsentPlayerIsDealtNoNewHandAndLosesTheSeatInTime) {
  Seated game(kCarrying);
  game.hall.rig().decks = {{0}};
  ASSERT_TRUE(game.AwaitTurn());
  game.guest.Disconnect();
  game.hall.Advance(4min);
  EXPECT_THAT(game.hall.rooms().OpenTables(), IsEmpty());
  game.guest.SignIn();
  EXPECT_EQ(game.guest.self().Get(Property::Pos), kNoSeat);
  // Just one blind is missing: it was staked by the time-out in the hand already dealt. The
  // carried gold is back in hand with the rest.
  EXPECT_EQ(game.guest.self().Get(Property::Gold), kStartingGold - kBlind);
}

TEST(Table, AComputerPlayerFinishesTheHandOfOneWhoLeaves) {
  Seated game;
  Guest other(game.hall);
  Seated::Enter(other, "someone");
  ASSERT_TRUE(game.AwaitTurn());
  ASSERT_TRUE(game.guest.Use(Skill::LeaveRoom));
  EXPECT_EQ(game.guest.self().Get(Property::GameState), 0);
  EXPECT_FALSE(other.elements.contains(game.guest.player().id()));
  // Another player now holds seat 0 and is in the hand, as the guest was.
  EXPECT_EQ(other.Find(ElementKind::Player, 0)->Get(Property::GameState), 4);

  const size_t heard = game.guest.packets.size();
  game.hall.Advance(3s);
  EXPECT_GE(game.table.pot(), kBlind) << "the stand-in has taken over the turn";
  ASSERT_TRUE(game.AwaitEnd());
  EXPECT_EQ(game.guest.packets.size(), heard);
  EXPECT_EQ(game.guest.player().gold(), kStartingGold);
}

TEST(Table, GoldIsCarriedWithinTheLimitsAndOnlyBetweenHands) {
  Seated game(kCarrying);
  const auto carry = [&game](int64_t gold) {
    return game.guest.Use(Skill::Carry, Writer().Int64(gold));
  };
  for (const int64_t amount : {-1, 1'999, 20'001}) EXPECT_FALSE(carry(amount)) << amount;
  ASSERT_TRUE(game.AwaitTurn());
  EXPECT_TRUE(carry(3'000));
  // Accepted in mid-hand, but the gold at the table stays at 20,000 until the hand is over.
  EXPECT_EQ(game.guest.player().gold(), kCarryLimit);
  ASSERT_TRUE(game.AwaitEnd());
  EXPECT_EQ(game.guest.self().Get(Property::Gold), 3'000);

  const int64_t wealth = game.guest.player().wealth();
  game.LoseEverything();
  game.hall.Advance(10s);
  // The 3,000 at the table are lost. The question names the gold left elsewhere, the 0 at the
  // table, and the limits of 2,000 and 20,000.
  EXPECT_EQ(game.guest.Bodies(Cast::CarryAsked).back(),
            Bytes(Writer().Int64(wealth - 3'000).Int64(0).Int64(2'000).Int64(20'000).Int32(1)));
  EXPECT_FALSE(game.table.playing());
  EXPECT_TRUE(carry(2'000));
  EXPECT_TRUE(game.AwaitTurn());

  game.guest.Request(Command::QuitGame);
  // The guest quits on their turn with nothing staked, so the 2,000 carried joins the rest
  // unharmed.
  EXPECT_EQ(game.guest.self().Get(Property::Gold), wealth - 3'000);
}

TEST(Table, WhoeverRunsOutOfGoldMustGo) {
  Seated game;
  const int32_t broke = game.table.At(1)->id();
  // Leaves seat 1 exactly one blind. It can still play the next hand, and the rigged 0 makes sure
  // that it loses it.
  game.table.PayToHouse(*game.table.At(1), game.table.At(1)->gold() - kBlind);
  game.hall.rig().decks = {{1, 0}};
  ASSERT_TRUE(game.AwaitTurn());
  ASSERT_TRUE(game.AwaitEnd());
  EXPECT_FALSE(game.guest.elements.contains(broke));
  EXPECT_NE(game.guest.Find(ElementKind::Player, 1), nullptr) << "another has come";

  game.LoseEverything();
  game.hall.Advance(2s);
  EXPECT_EQ(game.guest.Bodies(Cast::LeftRoom).size(), 1u);
  EXPECT_EQ(game.guest.Bodies(Command::TooLittleGold).size(), 1u);
  EXPECT_FALSE(game.guest.Request(Command::EnterGame, Writer().Int32(GameId(kHighCardSign, 0))));
  EXPECT_EQ(game.guest.Bodies(Command::TooLittleGold).size(), 2u);
}

TEST(Table, AFullOrForeignRoomIsRefused) {
  Seated game({.seats = 3, .computers = 2});
  Guest late(game.hall);
  late.SignIn("someone");
  late.Request(Command::EnterGame, Writer().Int32(GameId(kHighCardSign, 0)));
  // 101 is the full table, and 201 and 0 are not rooms of the game entered. 102 is, and still has
  // a seat.
  for (const int32_t room : {101, 201, 0}) {
    EXPECT_FALSE(late.Use(Skill::EnterRoom, Writer().Int32(room))) << room;
  }
  EXPECT_EQ(late.Bodies(Cast::EnterFailed).size(), 3u);
  EXPECT_TRUE(late.Use(Skill::EnterRoom, Writer().Int32(102)));
}

TEST(Table, ChatIsPassedOnWhenWellFormed) {
  Seated game;
  Guest other(game.hall);
  Seated::Enter(other, "someone");
  // Only the first body may reach the other guest. The others have no text, too few bytes, or 7 as
  // their first number.
  for (const char* body : {"00000000 'hi'", "00000000", "01000000 03", "07000000 03000000", "00"}) {
    game.guest.Use(Skill::Chat, Literal(body));
  }
  EXPECT_THAT(other.Bodies(Cast::Chat), ElementsAre(Literal("00000000 'hi'")));
  EXPECT_EQ(other.casts.back().element, game.guest.player().id());
}

TEST(Table, ACrowdHasNoTwoOfOneName) {
  Seated game({.seats = 100, .leastPlayers = 1, .computers = 99});
  std::set<std::string> names;
  for (const Player* player : game.table.Players()) {
    names.insert(player->name());
    // Icons above 5 belong to sex 1 and the rest to sex 0.
    EXPECT_EQ(player->Get(Property::Sex), player->Get(Property::Icon) > 5);
  }
  EXPECT_EQ(names.size(), 100u);
}

TEST(TestControls, APropertyGoesOutWithWhicheverTagIsAsked) {
  Seated game;
  const struct {
    ValueType type;
    int64_t number;
    const char* value;
  } kCases[] = {
      {ValueType::Char, 7, "01 07000000 00000000"},
      {ValueType::Short, -2, "02 feff0000 00000000"},
      {ValueType::Int32, 550, "03 26020000 00000000"},
      {ValueType::Int64, int64_t{1} << 40, "04 00000000 00010000"},
      {ValueType::Float, 3, "05 00004040 00000000"},
      {ValueType::Double, 3, "06 00000000 00000840"},
  };
  for (const auto& [type, number, value] : kCases) {
    game.table.room().SetAs(Edgepool(3), type, number);
    const Bytes change = game.guest.Bodies(Command::ChangeProperty).back();
    // The body ends with the tag, eight bytes of value and four more bytes, so these nine are the
    // tag and the value. A narrow value is filled up with zeros even when negative: -2 as a short
    // gives fe ff and then six zeros.
    EXPECT_EQ(Bytes(change.end() - 13, change.end() - 4), Literal(value)) << value;
    EXPECT_EQ(game.table.room().Get(Edgepool(3)), number);
  }
  game.table.room().SetAs(Edgepool(3), ValueType::List, 42);
  EXPECT_EQ(game.table.room().GetText(Edgepool(3)), "42");
}

TEST(TestControls, ThePlayersMoveAndGoAndTheTableIsAnnouncedAgain) {
  Seated game({.seats = 5, .computers = 2});
  Guest other(game.hall);
  Seated::Enter(other, "someone");
  ASSERT_TRUE(game.AwaitTurn());
  EXPECT_FALSE(game.table.MoveSeat(game.guest.player(), 4)) << "a high-card hand stays put";
  EXPECT_FALSE(game.table.MoveSeat(game.guest.player(), 1)) << "a taken seat";
  EXPECT_FALSE(game.table.MoveSeat(game.guest.player(), 5)) << "out of range";

  const size_t pushes = other.Bodies(Command::PushElement).size();
  game.table.AnnounceAgain();
  // Everything that the guest knows is pushed once more, and nothing else.
  EXPECT_EQ(other.Bodies(Command::PushElement).size(), pushes + other.elements.size());

  ASSERT_TRUE(game.AwaitEnd());
  Player& leaver = *game.table.At(1);
  // Copied first, because the player may be gone once the seat is given up.
  const int32_t id = leaver.id();
  game.table.Unseat(leaver);
  EXPECT_EQ(other.Bodies(Command::ClearElement).back(), Bytes(Writer().Int32(id)));
  EXPECT_FALSE(other.elements.contains(id));

  // The same move was refused during the hand; between hands it is allowed, and seat 0 is left
  // empty.
  ASSERT_TRUE(game.table.MoveSeat(game.guest.player(), 4));
  EXPECT_EQ(other.elements.at(game.guest.player().id()).Get(Property::Pos), 4);
  EXPECT_EQ(game.table.At(0), nullptr);
}

}  // namespace
}  // namespace hall
