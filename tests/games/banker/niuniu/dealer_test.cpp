/*
 * Plays rounds of the banker game through the hall. The fixture rigs the deck and makes the
 * computer players wait, so a test can move for all three seats, from the calls for the bank
 * through the bets to the payout. Each helper lets time pass until a turn is open before it moves.
 * The last test has no rig and follows thirty rounds in a row.
 */
#include <gmock/gmock.h>

#include "hall/dealers/all_games.h"
#include "tests/support/card_notation.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

using testing::ElementsAre;

/// A guest in seat 0 of three, at a base of 100. The others move as told.
class NiuNiuRound : public testing::Test {
 protected:
  void Start(std::string_view deck) {
    hall_.rig() = {
        .decks = {cards::Parse(deck)}, .rolls = {0}, .computers = 2, .computersWait = true};
    guest_.SignIn();
    table_ = &guest_.EnterTable(Sign::NiuNiu);
    for (Player* player : table_->Players()) player->AddGold(10000 - player->gold());
  }

  bool Move(int seat, Skill skill, const Bytes& body = {}) {
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return table_->AnyTurn(); }));
    return table_->Use(*table_->At(seat), skill, body);
  }
  bool Double(int seat, int multiple) {
    // The body carries the multiple as an index from 0, so a multiple of 5 is sent as 4 and a
    // multiple of 0 as -1.
    return Move(seat, Skill::Bet, Writer().Int32(0).Int32(multiple - 1));
  }
  void GiveTheBankTo(int banker) {
    for (int seat = 0; seat < 3; ++seat) Move(seat, seat == banker ? Skill::Call : Skill::Pass);
  }

  std::vector<int64_t> GoldAfterPayout() {
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return !guest_.Bodies(Cast::Won).empty(); }));
    return {table_->At(0)->gold(), table_->At(1)->gold(), table_->At(2)->gold()};
  }

  Hall hall_{TestOptions(AllGames())};
  Guest guest_{hall_};
  Table* table_ = nullptr;
};

TEST_F(NiuNiuRound, RefusesMovesOutOfTurnAndMultiplesThatDoNotExist) {
  Start("");
  EXPECT_FALSE(Double(0, 1));
  EXPECT_TRUE(Move(1, Skill::Call));
  EXPECT_FALSE(Move(1, Skill::Pass));
  GiveTheBankTo(1);

  EXPECT_FALSE(Double(0, 1));
  EXPECT_FALSE(Move(1, Skill::Call));
  EXPECT_FALSE(Double(1, 0));
  EXPECT_FALSE(Double(1, 6));
  EXPECT_FALSE(Move(1, Skill::Bet, Writer().Int32(0)));
  EXPECT_TRUE(Double(1, 5));
  EXPECT_FALSE(Double(1, 5));
  EXPECT_EQ(guest_.Find(ElementKind::Items, 1)->GetBytes(Property::Items), FaceDown(5));
}

TEST_F(NiuNiuRound, ABankerWhoCannotCoverTheWinnersSharesOutWhatThereIs) {
  Start("9d 9c 9h 8s 7d Kd Qd Jd Td Kc Kh Qh Jh Th Ks");
  GiveTheBankTo(0);
  Double(0, 5);
  Double(1, 2);
  Double(2, 5);
  // Seat 1 is owed 100 * 5 * 2 * 3 = 3000 and seat 2 100 * 5 * 5 * 3 = 7500, together 10500. The
  // banker's 10000 is shared in that proportion and rounded down to 2857 and 7142, so 1 stays
  // behind.
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(1, 12857, 17142));
}

TEST_F(NiuNiuRound, WhoeverDoesNotAnswerDeclinesTheBankAndPlaysForTheBase) {
  Start("9d 9c 9h 8s 7d Kd Qd Jd 3d 2d Kh Qh Jh 3h Ah");
  Move(1, Skill::Call);
  // No one has bet, so seat 1's niu 5 wins the plain base of 100 from each of the others.
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(9900, 10200, 9900));
}

TEST_F(NiuNiuRound, RunningFromARoundCostsItsStake) {
  Start("");
  GiveTheBankTo(1);
  Double(1, 4);
  EXPECT_TRUE(guest_.Use(Skill::LeaveRoom));
  // The stake is the base times the banker's multiple, 100 * 4, though the guest has not bet yet.
  EXPECT_EQ(guest_.player().gold(), 9600);
}

TEST(NiuNiuTable, RoundFollowsRoundAndTheWinnersGetWhatTheLosersPay) {
  Hall hall(TestOptions(AllGames()));
  Guest guest(hall);
  guest.SignIn();
  Table& table = guest.EnterTable(Sign::NiuNiu);
  const auto goldAtTheTable = [&table] {
    int64_t total = 0;
    for (const Player* player : table.Players()) total += player->gold();
    return total;
  };
  for (size_t round = 1; round <= 30; ++round) {
    ASSERT_TRUE(AdvanceUntil(hall, [&] { return table.playing(); }));
    const int64_t before = goldAtTheTable();
    ASSERT_TRUE(AdvanceUntil(hall, [&] { return guest.Bodies(Cast::Won).size() == 4 * round; }));
    ASSERT_EQ(goldAtTheTable(), before);
    // Without this wait the next wait for playing() could be met by the round that has just paid
    // out.
    ASSERT_TRUE(AdvanceUntil(hall, [&] { return !table.playing(); }));
  }
}

}  // namespace
}  // namespace hall
