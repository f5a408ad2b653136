/*
 * Plays landlord hands through the hall, then tests the referee and the computer's choice of play
 * on their own. The hand tests rig the deck and the first caller, ready the guest and follow the
 * room's state from the calls through the plays to the result. The referee and strategy tests need
 * no hall, only a CCardLogic over the landlord types.
 */
#include <gmock/gmock.h>

#include "games/cards/landlord/rules/room_state.h"
#include "hall/dealers/all_games.h"
#include "hall/dealers/landlord/strategy.h"
#include "tests/support/card_notation.h"
#include "tests/support/hall/guest.h"

namespace hall {
namespace {

using cards::Parse;
using landlord::RoomState;

/// A guest in seat 0, who is the first to call.
class LandLordHand : public testing::Test {
 protected:
  void Start(Sign sign, std::string_view deck, bool computersWait = true) {
    hall_.rig() = {.decks = {Parse(deck)}, .rolls = {0}, .seat = 0, .computersWait = computersWait};
    guest_.SignIn();
    table_ = &guest_.EnterTable(sign);
    guest_.Use(Skill::Ready);
    // A failed assertion leaves only Start, so the body of the test would still run on.
    ASSERT_TRUE(AwaitState(RoomState::Dealing));
  }

  bool AwaitState(RoomState state) {
    return AdvanceUntil(hall_, [this, state] {
      return table_->room().Get(Property::GameState) == static_cast<int>(state);
    });
  }

  /// Tries the move when the next turn has begun.
  bool Move(int seat, Skill skill, const Bytes& body = {}) {
    EXPECT_TRUE(AdvanceUntil(hall_, [this] { return table_->AnyTurn(); }));
    return table_->Use(*table_->At(seat), skill, body);
  }
  bool Call(int seat, int points) { return Move(seat, Skill::Call, Writer().Int32(points)); }
  bool Play(std::string_view play) {
    // The cards taken and their reading are the same here, so this helper cannot play a wild card
    // as another card.
    return Move(0, Skill::Play, WriteCardPlay({Parse(play), Parse(play)}));
  }

  Hall hall_{TestOptions(AllGames())};
  Guest guest_{hall_};
  Table* table_ = nullptr;
};

TEST_F(LandLordHand, ACallMustBeHigherAndNoCallAtAllDealsAgain) {
  Start(Sign::LandLord, "");
  const Bytes first = guest_.Find(ElementKind::Items, 0)->GetBytes(Property::Items);
  EXPECT_EQ(guest_.Find(ElementKind::Items, 1)->GetBytes(Property::Items), FaceDown(17));
  EXPECT_FALSE(Call(1, 1)) << "out of turn";
  // None of these refusals may use up the turn, as seat 0 must still be able to call below.
  EXPECT_FALSE(Call(0, 4) || Call(0, -1) || Move(0, Skill::Pass) || Move(0, Skill::Declare));
  // The new deal takes its first caller from this roll, so it has to be set before the third zero
  // brings that deal about.
  hall_.rig().rolls = {1};
  EXPECT_TRUE(Call(0, 0) && Call(1, 0) && Call(2, 0));

  EXPECT_TRUE(Call(1, 2));
  EXPECT_NE(guest_.Find(ElementKind::Items, 0)->GetBytes(Property::Items), first);
  EXPECT_FALSE(Call(2, 2));
  EXPECT_TRUE(Call(2, 0) && Call(0, 0) && AwaitState(RoomState::Playing));
  EXPECT_EQ(table_->room().Get(Property::Banker), 1);
  EXPECT_EQ(guest_.Find(ElementKind::Items, 1)->GetBytes(Property::Items), FaceDown(20));
}

TEST_F(LandLordHand, AShownHandAndAShutOutDoubleTheScoreAndNobodyPaysMoreThanTheyHave) {
  Bytes deck = Parse("3s 3h 4s 4h 5s 5h 6s 6h 7s 7h 8s 8h 9s 9h Ts Th Js");
  const Bytes bottom = Parse("Jh Qs Qh");
  const std::string everything = cards::Names(Bytes(Writer().Append(deck).Append(bottom)));
  // Adds the cards not named above. The bottom three stay out of the deck, which makes 17 + 34 =
  // 51 cards, and still reach seat 0, whose play of all twenty is accepted.
  for (uint8_t card = 0; card <= cards::kBigJoker; ++card) {
    if (everything.find(cards::Name(card)) == std::string::npos) deck.push_back(card);
  }
  Start(Sign::LandLord, cards::Names(deck));
  table_->At(2)->AddGold(500 - table_->At(2)->gold());
  EXPECT_TRUE(guest_.Use(Skill::Declare));
  EXPECT_TRUE(Call(0, 3) && Play(everything) && AwaitState(RoomState::Over));
  const std::vector<Player*> players = table_->Players();
  Writer result;
  // A call of 3, doubled for the shown hand and again for the shut-out, makes 12. At a base of 100
  // each loser owes 1200, but seat 2 has only 500, so the winner gets 1200 + 500 = 1700.
  result.Int32(0).Int32(players[0]->id()).Int32(1700).Int32(5);
  result.Int32(players[1]->id()).Int32(-1200).Int32(1).Int32(players[2]->id()).Int32(-500).Int32(1);
  ASSERT_TRUE(AwaitState(RoomState::Idle));
  EXPECT_THAT(guest_.Bodies(Command::GameResult),
              testing::ElementsAre(Bytes(result.Int32(100).Int32(12))));
}

TEST_F(LandLordHand, ComputerPlayersFinishHandAfterHandWithWildCards) {
  Start(Sign::WildLandLord, "", false);
  for (size_t hand = 1; hand <= 12; ++hand) {
    guest_.Use(Skill::Host);
    ASSERT_TRUE(AwaitState(RoomState::Idle));
    ASSERT_EQ(guest_.Bodies(Command::GameResult).size(), hand);
    guest_.Use(Skill::Ready);
    ASSERT_TRUE(AwaitState(RoomState::Dealing));
  }
  EXPECT_EQ(table_->houseGain(), 0);
}

TEST(LandLordReferee, JudgesAPlayByTheHandItsReadingAndTheLastPlay) {
  CCardLogic logic(LandLordTypes());
  logic.SetLaizi(5);
  // Each row has the cards taken, their reading, the play to beat and the verdict. The wild five
  // may become 9d, but a natural card may not change, so 9s 5s read as two aces is NotInHand. A
  // five played alone may not become a two.
  const std::tuple<const char*, const char*, const char*, Verdict> kCases[] = {
      {"9s 5s", "9s 9d", "8s 8h", Verdict::Allowed},  {"9s 5s", "9s 9d", "9h 9c", Verdict::TooLow},
      {"9s 5s", "9s 5s", "", Verdict::NoCombination}, {"9s 9s", "9s 9s", "", Verdict::NotInHand},
      {"9s 5s", "Ad Ad", "", Verdict::NotInHand},     {"jk 5s", "jk JK", "", Verdict::NotInHand},
      {"5s", "2d", "As", Verdict::NotInHand},
  };
  for (const auto& [taken, reading, toBeat, verdict] : kCases) {
    EXPECT_EQ(Judge(logic, {Parse(taken), Parse(reading)}, Parse("jk 9s 5s"), Parse(toBeat)),
              verdict)
        << taken << " as " << reading;
  }
}

TEST(LandLordStrategy, PlaysAsAPersonWould) {
  struct Case {
    const char* hand;
    const char* toBeat;
    bool byPartner;
    size_t opponentCards;
    const char* play;
  };
  // The king answers 3d because any other card would break the run from 4 to 8. The four nines are
  // held back against 17 cards and spent against 2. When the opponent has one card left, a pair is
  // led, which a single card cannot follow.
  const Case kCases[] = {
      {"2s Ks 7s 6s 5s 4s 3s", "", false, 17, "3s 4s 5s 6s 7s"},
      {"Ks 8s 7s 6s 5s 4s", "3d", false, 17, "Ks"},
      {"2s 4s 3s", "Kd", true, 17, ""},
      {"9s 9h 9c 9d 4s 3s", "2d", false, 17, ""},
      {"9s 9h 9c 9d 4s 3s", "2d", false, 2, "9s 9h 9c 9d"},
      {"As 8s 8h 3s", "", false, 1, "8s 8h"},
  };
  const CCardLogic logic(LandLordTypes());
  for (const Case& c : kCases) {
    const auto play =
        ChoosePlay(logic, {Parse(c.hand), Parse(c.toBeat), c.byPartner, c.opponentCards});
    // A pass comes back as an empty result and is matched by the empty string in the table.
    EXPECT_EQ(play ? cards::Names(play->taken) : "", c.play) << c.hand << " against " << c.toBeat;
  }
}

}  // namespace
}  // namespace hall
