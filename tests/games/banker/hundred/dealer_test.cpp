/*
 * Plays the hall's hundred-player tables through guests, who send skills as a client would while
 * the tests move the hall on from state to state. The fixture holds one hall, two guests and the
 * table last entered, whose room properties tell the state and the banker. The tests cover refused
 * bets, the banker's turn, an administrator's boxes and the sum of all gold over many rounds.
 */
#include <gmock/gmock.h>

#include "hall/dealers/hundred/hundred_dealer.h"
#include "tests/support/card_notation.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

enum State { kFree, kBetting, kOpen };
constexpr int kChipOf10000 = 4;
constexpr int kChipOf50000 = 5;

class HundredDealer : public testing::Test {
 protected:
  // Has to come before Reach, PlayRound or Room, which read the table through the pointer set
  // here.
  Table& Seat(Guest& guest, const std::string& account, Sign sign = Sign::Baccarat) {
    guest.SignIn(account);
    return *(table_ = &guest.EnterTable(sign));
  }
  void Reach(State state) {
    ASSERT_TRUE(AdvanceUntil(hall_, [&] { return Room(Property::GameState) == state; }));
  }
  void PlayRound() {
    for (const State state : {kBetting, kOpen, kFree}) Reach(state);
  }
  int64_t Room(Property property) const { return table_->room().Get(property); }
  static bool Bet(Guest& guest, int area, int chip) {
    return guest.Use(Skill::Bet, Writer().Int32(area).Int32(chip));
  }

  // Declared before the guests, which are built on it, and so destroyed after them.
  Hall hall_{TestOptions({BaccaratGame(), NiuNiuHundredGame(), PaiJiuHundredGame()})};
  Guest ann_{hall_};
  Guest bob_{hall_};
  Table* table_ = nullptr;
};

TEST_F(HundredDealer, RefusesWhatIsOutOfRangeOrOverALimit) {
  hall_.rig().computers = 0;
  Seat(ann_, "annabel");
  Seat(bob_, "robert");
  // Without this, the two chips of 50'000 would use up the 100'000 an account starts with, and the
  // next refusal would come from an empty purse instead of the limit.
  ann_.player().AddGold(1'000'000);
  Reach(kBetting);
  for (const auto& [area, chip] : {std::pair{-1, 0}, {8, 0}, {25, 0}, {0, -1}, {0, 6}}) {
    EXPECT_FALSE(Bet(ann_, area, chip)) << area << ", " << chip;
  }
  EXPECT_FALSE(ann_.Use(Skill::SetCheat, Writer().Int32(0).Int32(1))) << "no administrator";

  EXPECT_TRUE(Bet(ann_, 0, kChipOf50000) && Bet(ann_, 0, kChipOf50000));
  EXPECT_FALSE(Bet(ann_, 6, 0)) << "one player's limit";
  EXPECT_FALSE(Bet(bob_, 0, 0)) << "the area's limit";
  // The stake on area 1 makes room on area 0, where the same player was refused a moment ago, so
  // the order of these two bets matters.
  EXPECT_TRUE(Bet(bob_, 1, kChipOf10000) && Bet(bob_, 0, kChipOf10000))
      << "one side frees the other";
  // Of 100'000, two chips of 10'000 and this cut leave 40'000, less than the chip tried next.
  bob_.player().AddGold(-40'000);
  EXPECT_FALSE(Bet(bob_, 1, kChipOf50000)) << "too little gold";
  EXPECT_FALSE(bob_.Use(Skill::ApplyForBank));
  Reach(kOpen);
  EXPECT_FALSE(Bet(bob_, 1, 0));
}

TEST_F(HundredDealer, TheBankerPaysAndCollectsForThreeRoundsOrUntilTheGoldIsGone) {
  // Each four cards are one round, dealt to the player first: 9 and K make 9 against the banker's
  // 2 and 2, and a natural 9 allows no third card. Robert's 10'000 on area 0, the banker's side,
  // therefore goes to Annabel, who holds the bank.
  hall_.rig() = {.decks = {cards::Parse("9h 2d Ks 2c 9h 2d Ks 2c 9h 2d Ks 2c")}, .computers = 0};
  Seat(ann_, "annabel");
  Seat(bob_, "robert");
  EXPECT_TRUE(ann_.Use(Skill::ApplyForBank) && bob_.Use(Skill::ApplyForBank));
  EXPECT_FALSE(ann_.Use(Skill::ApplyForBank));

  Reach(kBetting);
  Bet(bob_, 0, kChipOf10000);
  PlayRound();
  EXPECT_EQ(ann_.player().gold(), 110'000);
  EXPECT_EQ(bob_.player().gold(), 90'000);
  PlayRound();
  PlayRound();
  EXPECT_EQ(Room(Property::Banker), ann_.player().seat());
  Reach(kBetting);
  EXPECT_EQ(Room(Property::Banker), bob_.player().seat());

  // Leaves him 10'000. He loses the bank after one round, and as nobody else has applied, the seat
  // stays empty.
  bob_.player().AddGold(-80'000);
  PlayRound();
  Reach(kBetting);
  EXPECT_EQ(Room(Property::Banker), kNoSeat);
}

/// The hands of three rounds at a Baccarat table where an administrator has first set these boxes,
/// and the boxes as the other player there is told of them.
struct Outcome {
  int64_t cheat;
  std::vector<Bytes> hands;
};

// Each call builds its own hall, so two runs start alike and their hands can be compared; that
// works only as long as the test options deal the same cards each time.
Outcome PlayWithBoxes(int32_t boxes) {
  Options options = TestOptions({BaccaratGame()});
  options.administrators = {"annabel"};
  Hall hall(std::move(options));
  Guest ann(hall);
  Guest bob(hall);
  ann.SignIn("annabel");
  Table& table = ann.EnterTable(Sign::Baccarat);
  bob.SignIn("robert");
  bob.EnterTable(Sign::Baccarat);
  const auto setBox = [](Guest& guest, int32_t box, int32_t state) {
    return guest.Use(Skill::SetCheat, Writer().Int32(box).Int32(state));
  };
  for (const int32_t box : {-1, 8, 31, 32}) EXPECT_FALSE(setBox(ann, box, 1)) << box;
  EXPECT_FALSE(setBox(bob, 0, 1)) << "no administrator";
  // Bit n of the argument is box n, as the shift binds before the mask: 0b1010'0110 ticks boxes 1,
  // 2, 5 and 7.
  for (int32_t box = 0; box < 8; ++box) EXPECT_TRUE(setBox(ann, box, boxes >> box & 1));

  Outcome outcome{};
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(AdvanceUntil(hall, [&] { return table.room().Get(Property::GameState) == kOpen; }));
    for (const Property hand : {Property::Items, Property::ShownItems}) {
      outcome.hands.push_back(table.room().GetBytes(hand));
    }
    EXPECT_TRUE(AdvanceUntil(hall, [&] { return table.room().Get(Property::GameState) == kFree; }));
  }
  outcome.cheat = bob.Find(ElementKind::Room)->Get(Property::Cheat);
  return outcome;
}

TEST(HundredAdministrator, BoxesAreKeptAndToldToTheTableButDealNothingDifferent) {
  const Outcome plain = PlayWithBoxes(0);
  const Outcome boxed = PlayWithBoxes(0b1010'0110);
  EXPECT_EQ(boxed.cheat, 0b1010'0110);
  EXPECT_EQ(plain.cheat, 0);
  EXPECT_EQ(boxed.hands, plain.hands);
}

class HundredCrowd : public HundredDealer, public testing::WithParamInterface<Sign> {};

TEST_P(HundredCrowd, NoGoldIsMadeOrLostAndASpentShoeEndsTheRoad) {
  Table& table = Seat(ann_, "annabel", GetParam());
  // The pot and the house's gain are counted with the players' gold, so a stake or a fee only
  // moves within the sum.
  const auto allGold = [&table] {
    int64_t gold = table.pot() + table.houseGain();
    for (const Player* player : table.Players()) gold += player->gold();
    return gold;
  };
  bool computerBanked = false;
  for (int round = 0; round < 50; ++round) {
    Reach(kBetting);
    const int64_t before = allGold();
    // The only guest never applies for the bank, so a banker here must be a computer player. The
    // stakes in the pot, checked below, are likewise the computers'.
    computerBanked = computerBanked || Room(Property::Banker) != kNoSeat;
    Reach(kOpen);
    EXPECT_GT(table.pot(), 0);
    AdvanceUntil(hall_, [&table] { return table.PlayersInHand().empty(); });
    ASSERT_EQ(allGold(), before);
    Reach(kFree);
  }
  EXPECT_TRUE(computerBanked);
  // The road gets a byte per round. After 50 rounds only PaiJiu may still hold all of them; at the
  // other two a spent shoe must have cleared the list on the way.
  EXPECT_EQ(table.room().GetBytes(Property::WayList).size() == 50,
            GetParam() == Sign::PaiJiuHundred);
}

INSTANTIATE_TEST_SUITE_P(Banker, HundredCrowd,
                         testing::Values(Sign::Baccarat, Sign::NiuNiuHundred, Sign::PaiJiuHundred));

}  // namespace
}  // namespace hall
