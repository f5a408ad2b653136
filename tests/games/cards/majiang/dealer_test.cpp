/*
 * Drives mahjong hands through the hall, most of them from a fixed wall. Deal leaves seat 0 to
 * discard, and its five of characters opens claims for the other three seats; the tests vary who
 * answers, and in which order, to see which claim counts. Refused moves, an exhausted wall and
 * hands played by computers follow. Scores are read from the Won message.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/cards/majiang/rules/mahjong_algorithm.h"
#include "hall/dealers/majiang/majiang_dealer.h"
#include "tests/support/hall/guest.h"
#include "tests/support/tile_notation.h"

namespace hall {
namespace {

using majiang::Parse;
using testing::ElementsAre;

// A claim starts with its kind: 0 for chi, 1 for peng, 4 for a win. A chi adds a byte for the
// place of the claimed tile in its run.
const Bytes kChi = {0, majiang::kChiMiddle};
const Bytes kPeng = {1};
const Bytes kHu = {4};

/// The kind, the winner's seat and the four scores.
std::vector<int64_t> ResultOf(const Bytes& body) {
  Reader reader(body);
  // A braced list is evaluated from left to right, so the reads follow the order of the fields.
  // Function arguments would not promise that.
  return {reader.Int32(), reader.Int32(), reader.Int64(),
          reader.Int64(), reader.Int64(), reader.Int64()};
}

/// Seat 0 is to discard. A five of characters gives seat 1 a chi, seat 2 a peng, seat 3 a win.
class MaJiangDealer : public testing::Test {
 protected:
  void Deal(std::string_view second = "46m 147s 147p 12345z") {
    // Thirteen tiles for each seat in turn, then tiles to draw. Seat 1 holds 46m, seat 2 holds
    // 55m, and seat 3 needs only a run from its 34m, so 5m suits all three.
    const std::string wall = "5m 258s 258p 123467z " + std::string(second) +
                             " 55m 369s 369p 12346z  34m 123s 789s 789p 77z  9m 1m";
    hall_.rig() = {.decks = {Parse(wall)}, .rolls = {0}, .seat = 0, .computersWait = true};
    guest_.SignIn();
    table_ = &guest_.EnterTable(Sign::MaJiang);
    guest_.Use(Skill::Ready);
    ASSERT_TRUE(AdvanceUntil(hall_, [this] { return table_->AnyTurn(); }));
  }

  bool Use(int seat, Skill skill, const Bytes& body = {}) {
    return table_->Use(*table_->At(seat), skill, body);
  }
  bool Acts(int seat) const { return table_->At(seat)->state() == PlayerState::Acting; }
  std::vector<int64_t> AwaitResult() {
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return !table_->playing(); }));
    return ResultOf(guest_.Bodies(Cast::Won).at(0));
  }

  Hall hall_{TestOptions({MaJiangGame()})};
  Guest guest_{hall_};
  Table* table_ = nullptr;
};

TEST_F(MaJiangDealer, AWinBeatsEarlierClaimsAndOnlyTheDiscarderPays) {
  Deal();
  Use(0, Skill::Play, Parse("5m"));
  EXPECT_TRUE(Use(1, Skill::Declare, kChi));
  EXPECT_TRUE(Use(2, Skill::Declare, kPeng));
  EXPECT_TRUE(Use(3, Skill::Declare, kHu));
  EXPECT_THAT(AwaitResult(), ElementsAre(2, 3, -200, 0, 0, 200));
}

TEST_F(MaJiangDealer, OfTwoWinsTheNextInTurnCounts) {
  Deal("46m 456s 111p 444p 55z");
  Use(0, Skill::Play, Parse("5m"));
  // Seat 3 answers first, yet seat 1 wins because it is the next seat after the discarder.
  EXPECT_TRUE(Use(3, Skill::Declare, kHu));
  EXPECT_TRUE(Use(1, Skill::Declare, kHu));
  EXPECT_THAT(AwaitResult(), ElementsAre(2, 1, -200, 200, 0, 0));
}

TEST_F(MaJiangDealer, APengDoesNotWaitForAChi) {
  Deal();
  Use(0, Skill::Play, Parse("5m"));
  Use(3, Skill::Pass);
  Use(2, Skill::Declare, kPeng);
  // Seat 1 has not answered, but its chi could not beat the peng, so seat 2 acts at once. Two of
  // its 13 tiles go into the meld and 11 stay face down.
  EXPECT_TRUE(Acts(2));
  EXPECT_FALSE(Use(1, Skill::Declare, kChi));
  EXPECT_EQ(guest_.Find(ElementKind::Items, 2)->GetBytes(Property::Melds), (Bytes{1, 0, 5, 5, 5}));
  EXPECT_EQ(guest_.Find(ElementKind::Items, 2)->GetBytes(Property::Items), FaceDown(11));
}

TEST_F(MaJiangDealer, AChiWaitsUntilThePengHasLapsed) {
  Deal();
  Use(0, Skill::Play, Parse("5m"));
  Use(3, Skill::Pass);
  Use(1, Skill::Declare, kChi);
  // Seat 2 could still claim its peng, so the chi is held until that chance has run out.
  EXPECT_FALSE(Acts(1));
  EXPECT_TRUE(AdvanceUntil(
      hall_, [this] { return Acts(1); }, 16s));
  EXPECT_EQ(guest_.Find(ElementKind::Items, 1)->GetBytes(Property::Melds), (Bytes{0, 0, 4, 5, 6}));
}

TEST_F(MaJiangDealer, RefusesWhatTheTilesOrTheTurnDoNotAllow) {
  Deal();
  EXPECT_FALSE(Use(0, Skill::Play, Parse("7m")));
  EXPECT_FALSE(Use(0, Skill::Play));
  EXPECT_FALSE(Use(0, Skill::Declare, kHu));
  EXPECT_FALSE(Use(0, Skill::Declare, {2, 0x05}));
  EXPECT_FALSE(Use(1, Skill::Play, Parse("4m")));
  ASSERT_TRUE(Use(0, Skill::Play, Parse("5m")));
  // With 46m seat 1 can take the 5m only as the middle of a run. It has no pair for a peng and no
  // win, and Bytes{0} names no place.
  for (const Bytes& claim :
       {kPeng, kHu, Bytes{0, 1}, Bytes{0, 6}, Bytes{0}, Bytes{3}, Bytes{200}}) {
    EXPECT_FALSE(Use(1, Skill::Declare, claim)) << testing::PrintToString(claim);
  }
  // The 34m of seat 3 would make 345, but only the seat after the discarder may chi.
  EXPECT_FALSE(Use(3, Skill::Declare, {0, majiang::kChiHighest})) << "not next in turn";
}

TEST_F(MaJiangDealer, TheHandIsDrawnWhenTheWallRunsOut) {
  Deal();
  int discards = 0;
  while (AdvanceUntil(
      hall_, [this] { return table_->AnyTurn(); }, 5s)) {
    for (int seat = 0; seat < 4; ++seat) {
      if (!Acts(seat)) Use(seat, Skill::Pass);
      // Tries every tile, since the test does not know the hand. Once a discard is accepted the
      // turn is over, so a turn adds one to the count.
      for (const uint8_t tile : Parse("123456789m 123456789s 123456789p 1234567z")) {
        discards += Use(seat, Skill::Play, {tile});
      }
    }
  }
  // Of the 136 tiles 52 are dealt and 14 are never drawn; each of the other 70 is drawn and
  // followed by a discard.
  EXPECT_EQ(discards, 136 - 4 * 13 - 14);
  EXPECT_THAT(AwaitResult(), ElementsAre(0, kNoSeat, 0, 0, 0, 0));
}

TEST(MaJiangHands, ComputerPlayersWinBothWaysAndTheScoresAddUpToZero) {
  for (const Game& game : {MaJiangGame(), MaJiangForTwoGame()}) {
    Hall hall(TestOptions({game}));
    Guest guest(hall);
    guest.SignIn();
    Table& table = guest.EnterTable(game.sign);
    std::set<int64_t> kinds;
    for (int hand = 0; hand < 16; ++hand) {
      const int64_t gold = guest.player().gold();
      guest.Use(Skill::Ready);
      ASSERT_TRUE(AdvanceUntil(hall, [&] { return table.playing(); }));
      guest.Use(Skill::Host);
      ASSERT_TRUE(AdvanceUntil(hall, [&] { return !table.playing(); }));
      const std::vector<int64_t> result = ResultOf(guest.Bodies(Cast::Won).back());
      kinds.insert(result[0]);
      EXPECT_EQ(result[2] + result[3] + result[4] + result[5], 0);
      // The scores start at index 2, so the guest's own is found at 2 plus its seat.
      EXPECT_EQ(guest.player().gold() - gold, result[2 + guest.player().seat()]);
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({1, 2}));
  }
}

}  // namespace
}  // namespace hall
