// Every table draws a player at the one seat that its element names now, and a seat with the last
// player announced there, whatever order the hall tells it in.

#include <gmock/gmock.h>

#include <algorithm>

#include "tests/support/journey/journey.h"

namespace {

using hall::Manners;
using hall::Sign;

class EveryTable : public testing::TestWithParam<Sign> {
 protected:
  /// At seat 0, with one computer player at seat 1 who waits for the test.
  void SitDown(const Manners& manners = {}) {
    j_.Rig() = {.seat = 0, .computers = 1, .computersWait = true, .manners = manners};
    j_.EnterTable(GetParam());
    j_.Wait(1.5f);
    ASSERT_EQ(Times(Other().name()), 1) << "the other player before anything happens";
    // The local player's seat, and the panel of the signed-in player at some tables.
    ownTimes_ = Times(Journey::kNickname);
  }

  hall::Player& Other() { return *j_.Table().At(1); }

  /// How often the table shows the text.
  int Times(const std::string& text) const {
    return static_cast<int>(std::ranges::count(j_.ShownTexts(), text));
  }

  Journey j_;
  int ownTimes_ = 0;
};

TEST_P(EveryTable, APlayerPushedAgainAtAnotherSeatAsAnotherKindIsDrawnThereAlone) {
  SitDown();
  const int seats = j_.Table().rules().seats;
  if (seats < 3) GTEST_SKIP() << "no seat is free";
  const std::string name = Other().name();
  // As a hall that tells a move by pushing the player again, with the head of a hand.
  Other().Store(hall::Property::Pos, 2);
  Other().PushAgain(hall::ElementKind::Items);
  j_.Step(3);
  j_.Save("pushed-to-another-seat");
  EXPECT_EQ(Times(name), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
  Other().Store(hall::Property::Pos, 1);
  Other().PushAgain();
  j_.Step(3);
  EXPECT_EQ(Times(name), 1) << "and back";
}

TEST_P(EveryTable, ASeatShowsTheLastPlayerAnnouncedThere) {
  SitDown({.seatBeforeRemoval = true});
  const std::string leaver = Other().name();
  j_.RemovePlayer(1);
  ASSERT_NE(j_.Table().At(1), nullptr);
  const std::string newcomer = Other().name();
  j_.Save("newcomer-before-removal");
  EXPECT_EQ(Times(leaver), 0);
  EXPECT_EQ(Times(newcomer), 1) << "announced at the seat before the last holder's removal";
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_);
}

TEST_P(EveryTable, TheLocalPlayerTakenAwayWithoutASeatLeavesTheOthersSeated) {
  SitDown({.unseat = Manners::Unseat::PosBefore});
  const std::string other = Other().name();
  j_.RemovePlayer(0);
  j_.Save("self-without-seat-taken-away");
  EXPECT_EQ(Times(other), 1);
  EXPECT_EQ(Times(Journey::kNickname), ownTimes_ - 1);
}

INSTANTIATE_TEST_SUITE_P(Seats, EveryTable,
                         testing::Values(Sign::LandLord, Sign::WildLandLord, Sign::MaJiang,
                                         Sign::MaJiangForTwo, Sign::Texas, Sign::ZhaJinHua,
                                         Sign::FiveCard, Sign::NiuNiu, Sign::NiuNiuForTwo,
                                         Sign::Baccarat, Sign::NiuNiuHundred, Sign::PaiJiuHundred,
                                         Sign::Fish, Sign::FishForTwo));

}  // namespace
