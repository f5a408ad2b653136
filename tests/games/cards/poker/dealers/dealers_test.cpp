/*
 * Plays whole poker hands through the hall with stacked decks and checks the gold and the cards
 * that a guest gets to see. PokerHand fixes the deck, the button and each player's gold, then
 * moves the seats one by one; each move first advances the hall to the next turn and expects it to
 * be that seat's. PokerTable instead lets hands follow each other for 4000 seconds while a visitor
 * comes and goes, and checks that the house gains nothing.
 */
#include <gmock/gmock.h>

#include "hall/dealers/all_games.h"
#include "tests/support/card_notation.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

using testing::ElementsAre;

constexpr int64_t kFold = -1;
constexpr int64_t kCall = 0;

/// A guest in seat 0 with the button, at a table of 100 whose other players move as told.
class PokerHand : public testing::Test {
 protected:
  // The deck, the roll and the seats are set before the guest signs in and enters, because the
  // hand starts from them.
  void Deal(Sign sign, const std::vector<int64_t>& golds, std::string_view deck) {
    hall_.rig() = {.decks = {cards::Parse(deck)},
                   .rolls = {0},
                   .seat = 0,
                   .computers = static_cast<int>(golds.size()) - 1,
                   .computersWait = true};
    guest_.SignIn();
    table_ = &guest_.EnterTable(sign);
    // AddGold takes a difference, so the gold already held is subtracted to land on the wanted
    // sum.
    for (Player* player : table_->Players())
      player->AddGold(golds[player->seat()] - player->gold());
  }

  /// Waits for the next turn, which must be this seat's.
  Player& Turn(int seat) {
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return table_->AnyTurn(); }));
    EXPECT_TRUE(table_->HasTurn(*table_->At(seat))) << "seat " << seat;
    return *table_->At(seat);
  }
  // Returns whether the table accepted the bet. A refused one leaves the turn where it was, so a
  // test can try again from the same seat.
  bool Bet(int seat, int64_t amount) {
    return table_->Use(Turn(seat), Skill::Bet, Writer().Int32(0).Int64(amount));
  }
  bool AllIn(int seat) { return Bet(seat, Turn(seat).gold()); }
  bool Stake(int seat, int option) {
    return table_->Use(Turn(seat), Skill::Bet, Writer().Int32(0).Int32(option));
  }
  bool Compare(int seat, int rival) {
    // The rival is sent as a player id, not as a seat.
    return table_->Use(Turn(seat), Skill::Compare, Writer().Int32(table_->At(rival)->id()));
  }

  std::vector<int64_t> GoldAfterPayout() {
    // The payout is awaited through the message that the guest receives, and the gold is read only
    // then.
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return !guest_.Bodies(Cast::Won).empty(); }));
    std::vector<int64_t> golds;
    for (const Player* player : table_->Players()) golds.push_back(player->gold());
    return golds;
  }
  std::string Seen(int seat) const {
    return cards::Names(guest_.Find(ElementKind::Items, seat)->GetBytes(Property::Items));
  }

  // The guest is built on the hall, so the hall must be declared first; members are built in this
  // order and destroyed in reverse.
  Hall hall_{TestOptions(AllGames())};
  Guest guest_{hall_};
  Table* table_ = nullptr;
};

TEST_F(PokerHand, TexasPaysEachSidePotToTheBestWhoPaidIntoIt) {
  // Each seat gets two cards in a row, then the board follows. The aces win 4 * 1000 from all, the
  // kings 3 * 2000 from those who paid more, the queens 2 * 2000, and the last 4000 that nobody
  // matched returns to seat 3.
  Deal(Sign::Texas, {1000, 3000, 5000, 9000}, "As Ah Ks Kh Qs Qh 7d 2c 3d 8c 9h Jd 4s");
  ASSERT_TRUE(AllIn(3));
  EXPECT_EQ(Seen(0), "As Ah");
  EXPECT_EQ(Seen(1), "?? ??");
  for (const int seat : {0, 1, 2}) ASSERT_TRUE(Bet(seat, kCall));
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(4000, 6000, 4000, 4000));
  EXPECT_EQ(Seen(1), "Ks Kh");
}

TEST_F(PokerHand, TexasSplitsAPotAndKeepsAFoldedHandSecret) {
  // Both aces play A A 9 9 Q from the board, so the 2 and the 3 do not count. The pot is 1001 +
  // 1001 and the 50 that seat 1 had posted, 2052 in all, or 1026 each.
  Deal(Sign::Texas, {1001, 5000, 1001}, "As 2h Ks Kh Ad 3c Ac 9d 9h Qs Js");
  ASSERT_TRUE(AllIn(0));
  ASSERT_TRUE(Bet(1, kFold));
  ASSERT_TRUE(Bet(2, kCall));
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(1026, 4950, 1026));
  EXPECT_EQ(Seen(1), "?? ??");
}

TEST_F(PokerHand, TexasRefusesIllegalBetsAndARaiseReopensTheStage) {
  Deal(Sign::Texas, {5000, 5000, 5000}, "As 2h 6s 2d Kd Kc 3c 4d 5h Qs Js");
  // With 100 to match, 199 is still refused, and 5001 is more than the seat holds.
  for (const int64_t amount : {-2, 100, 199, 5001}) EXPECT_FALSE(Bet(0, amount)) << amount;
  // Goes straight to the table, because Bet would fail on its own check that seat 1 has the turn.
  EXPECT_FALSE(table_->Use(*table_->At(1), Skill::Bet, Writer().Int32(0).Int64(kCall)));
  // Seat 2's 300 is a total that includes the 100 it had posted. Seats 0 and 1 have to act again,
  // all three end at 300, and the pot of 900 lifts seat 1 from 4700 to 5600.
  ASSERT_TRUE(Bet(0, kCall) && Bet(1, kCall) && Bet(2, 300) && Bet(0, kCall) && Bet(1, kCall));
  for (int stage = 0; stage < 3; ++stage) {
    for (const int seat : {1, 2, 0}) ASSERT_TRUE(Bet(seat, kCall));
  }
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(4700, 5600, 4700)) << "six high beats five high";
}

TEST_F(PokerHand, FiveCardHidesTheHoleCardAndTheBestOpenCardsLead) {
  Deal(Sign::FiveCard, {5000, 5000}, "As 8h 9s Kd 8d Qc Ah 9d Ad Jc");
  ASSERT_TRUE(Bet(1, kCall) && Bet(0, kCall));
  EXPECT_EQ(Seen(0), "As 8h");
  EXPECT_EQ(Seen(1), "?? Kd");
  ASSERT_TRUE(AllIn(0) && Bet(1, kCall));
  // The king leads the first round, then the open pair of eights beats K Q, which is why seat 0
  // moves first in the second. The hole cards take no part in this.
  EXPECT_THAT(guest_.Bodies(Cast::Announced),
              ElementsAre(cards::Parse("Kd ?? ?? ??"), cards::Parse("8h 8d ?? ??")));
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(10000, 0));
  EXPECT_EQ(Seen(1), "9s Kd Qc 9d Jc");
}

TEST_F(PokerHand, ZhaJinHuaChargesLookersDoubleAndAChallengerLosesATie) {
  // Seats 1 and 2 hold equal runs, and seat 2 loses because it challenged. It paid 100 to enter
  // and 200 to compare; seat 0 had looked and paid 100 and 400. Seat 1 thus gains 300 + 500 = 800.
  Deal(Sign::ZhaJinHua, {5000, 5000, 5000}, "As 2h 3d Ks Qh Jd Kh Qd Jc");
  EXPECT_FALSE(Stake(1, 5));
  EXPECT_FALSE(Compare(1, 1));
  ASSERT_TRUE(Stake(1, 1));
  ASSERT_TRUE(Compare(2, 1));
  EXPECT_EQ(Seen(0), "?? ?? ??");
  EXPECT_TRUE(guest_.Use(Skill::Look));
  EXPECT_FALSE(guest_.Use(Skill::Look));
  EXPECT_EQ(Seen(0), "As 2h 3d");
  ASSERT_TRUE(Compare(0, 1));
  EXPECT_THAT(GoldAfterPayout(), ElementsAre(4500, 5800, 4700)) << "ace to three is the lowest run";
  EXPECT_EQ(Seen(1), "Ks Qh Jd");
  EXPECT_EQ(Seen(2), "?? ?? ??");
}

class PokerTable : public testing::TestWithParam<Sign> {};

/// One guest stays and bets as the hall would; another comes and goes at any moment.
TEST_P(PokerTable, HandFollowsHandAndEveryStakeIsPaidOut) {
  Hall hall(TestOptions(AllGames()));
  hall.rig().computers = 2;
  Guest regular(hall);
  Guest visitor(hall);
  regular.SignIn("regular");
  visitor.SignIn("visitor");
  Table& table = regular.EnterTable(GetParam());
  Random random(7);

  int hands = 0;
  for (int second = 0; second < 4000; ++second) {
    const bool playing = table.playing();
    for (Player* guest : {&regular.player(), &visitor.player()}) {
      // Gold is topped up only between hands, so that it cannot change what a player may stake in
      // a running hand.
      if (guest->state() == PlayerState::Idle && guest->gold() < 2000) guest->AddGold(10000);
      if (guest->seat() != kNoSeat && table.HasTurn(*guest)) table.dealer().PlayFor(*guest);
    }
    // About one second in twenty the visitor enters or leaves, some 200 times in all, also in the
    // middle of a hand.
    if (random.Chance(0.05)) {
      if (visitor.player().seat() == kNoSeat) {
        visitor.EnterTable(GetParam());
      } else {
        ASSERT_TRUE(visitor.Use(Skill::LeaveRoom));
      }
    }
    hall.Advance(1s);
    // A hand is counted when the table was playing before the step and no longer is after it.
    if (playing && !table.playing()) ++hands;
    // Tested after every second, so a failure points near the moment when gold went astray.
    ASSERT_EQ(table.houseGain(), 0);
  }
  EXPECT_GT(hands, 60);
}

INSTANTIATE_TEST_SUITE_P(Each, PokerTable,
                         testing::Values(Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard));

}  // namespace
}  // namespace hall
