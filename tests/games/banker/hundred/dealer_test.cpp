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

  Hall hall_{TestOptions({BaccaratGame(), NiuNiuHundredGame(), PaiJiuHundredGame()})};
  Guest ann_{hall_};
  Guest bob_{hall_};
  Table* table_ = nullptr;
};

TEST_F(HundredDealer, RefusesWhatIsOutOfRangeOrOverALimit) {
  hall_.rig().computers = 0;
  Seat(ann_, "annabel");
  Seat(bob_, "robert");
  ann_.player().AddGold(1'000'000);
  Reach(kBetting);
  for (const auto& [area, chip] : {std::pair{-1, 0}, {8, 0}, {25, 0}, {0, -1}, {0, 6}}) {
    EXPECT_FALSE(Bet(ann_, area, chip)) << area << ", " << chip;
  }
  EXPECT_FALSE(ann_.Use(Skill::SetCheat, Writer().Int32(0).Int32(1))) << "no administrator";

  EXPECT_TRUE(Bet(ann_, 0, kChipOf50000) && Bet(ann_, 0, kChipOf50000));
  EXPECT_FALSE(Bet(ann_, 6, 0)) << "one player's limit";
  EXPECT_FALSE(Bet(bob_, 0, 0)) << "the area's limit";
  EXPECT_TRUE(Bet(bob_, 1, kChipOf10000) && Bet(bob_, 0, kChipOf10000))
      << "one side frees the other";
  bob_.player().AddGold(-40'000);
  EXPECT_FALSE(Bet(bob_, 1, kChipOf50000)) << "too little gold";
  EXPECT_FALSE(bob_.Use(Skill::ApplyForBank));
  Reach(kOpen);
  EXPECT_FALSE(Bet(bob_, 1, 0));
}

TEST_F(HundredDealer, TheBankerPaysAndCollectsForThreeRoundsOrUntilTheGoldIsGone) {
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

  bob_.player().AddGold(-80'000);
  PlayRound();
  Reach(kBetting);
  EXPECT_EQ(Room(Property::Banker), kNoSeat);
}

class HundredCrowd : public HundredDealer, public testing::WithParamInterface<Sign> {};

TEST_P(HundredCrowd, NoGoldIsMadeOrLostAndASpentShoeEndsTheRoad) {
  Table& table = Seat(ann_, "annabel", GetParam());
  const auto allGold = [&table] {
    int64_t gold = table.pot() + table.houseGain();
    for (const Player* player : table.Players()) gold += player->gold();
    return gold;
  };
  bool computerBanked = false;
  for (int round = 0; round < 50; ++round) {
    Reach(kBetting);
    const int64_t before = allGold();
    computerBanked = computerBanked || Room(Property::Banker) != kNoSeat;
    Reach(kOpen);
    EXPECT_GT(table.pot(), 0);
    AdvanceUntil(hall_, [&table] { return table.PlayersInHand().empty(); });
    ASSERT_EQ(allGold(), before);
    Reach(kFree);
  }
  EXPECT_TRUE(computerBanked);
  EXPECT_EQ(table.room().GetBytes(Property::WayList).size() == 50,
            GetParam() == Sign::PaiJiuHundred);
}

INSTANTIATE_TEST_SUITE_P(Banker, HundredCrowd,
                         testing::Values(Sign::Baccarat, Sign::NiuNiuHundred, Sign::PaiJiuHundred));

}  // namespace
}  // namespace hall
