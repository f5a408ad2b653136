// A stake is told twice: by its cast, and by the change of the totals that hold it, in either
// order and with time between. A table drawn from its elements between the two, which hold the
// totals ahead of the notices, shows every stake once, as a table that is drawn afresh shows it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/picture/present.h"

namespace {

using hall::Manners;
using hall::Property;
using hall::Sign;

constexpr int64_t kStake = 300;
/// A room holds pots 0 to 9.
constexpr int kPots = 10;

/// One stake's two parts, and the elements whose drawing holds its totals.
struct Stake {
  std::function<void()> cast;
  std::function<void()> totals;
  std::vector<hall::Element*> drawn;
};

struct Case {
  Sign sign;
  Manners::Staking order;
};

class StakesInEitherOrder : public testing::TestWithParam<Case>, public Journey {
 protected:
  bool Hundred() const {
    return GetParam().sign == Sign::Baccarat || GetParam().sign == Sign::NiuNiuHundred ||
           GetParam().sign == Sign::PaiJiuHundred;
  }

  /// A round that takes stakes, and a player in it who stakes: the local one at the hundred-player
  /// tables, otherwise the first computer player in the hand.
  hall::Player& AwaitTheStaker() {
    constexpr int64_t kHundredBetting = 1;
    constexpr int64_t kPokerBetting = 2;
    const int64_t betting = Hundred() ? kHundredBetting : kPokerBetting;
    Await("a round that takes stakes", [&] {
      return Table().room().Get(Property::GameState) == betting && (Hundred() || Table().AnyTurn());
    });
    if (Hundred()) return Self();
    for (hall::Player* player : Table().PlayersInHand()) {
      if (player->computer()) return *player;
    }
    throw std::runtime_error("no computer player in the hand");
  }

  /// What the hand holds at the hall: its pots and the stakes before the seats.
  int64_t InPlay() {
    int64_t held = 0;
    for (int pot = 0; pot < kPots; ++pot) {
      held += Table().room().Get(hall::Edgepool(pot));
    }
    for (int seat = 0; seat < Table().rules().seats; ++seat) {
      if (hall::Element* pile = Table().Find(hall::ElementKind::Chips, seat)) {
        held += pile->Get(Property::Chips0);
      }
    }
    return held;
  }

  /// The stakes, in the order that the hall would tell them.
  std::vector<Stake> StakesOf(hall::Player& staker) {
    hall::Element& room = Table().room();
    if (Hundred()) {
      // The first area that every table has.
      constexpr int kArea = 1;
      return {{[&staker] {
                 staker.Emit(hall::Cast::Staked, hall::Writer().Int32(kArea).Int64(kStake));
               },
               [&staker, &room] {
                 staker.Add(hall::Chips(kArea), kStake);
                 room.Add(hall::Edgepool(kArea), kStake);
               },
               {&room, &staker}}};
    }
    const auto bet = [&staker] {
      staker.Emit(hall::Cast::Staked, hall::Writer().Int32(0).Int64(kStake));
    };
    if (GetParam().sign == Sign::ZhaJinHua) {
      return {{bet,
               [&staker, &room] {
                 staker.Add(Property::Chips0, kStake);
                 room.Add(hall::Edgepool(0), kStake);
               },
               {&room, &staker}}};
    }
    // A bet before the seat, and then the seat's whole stake into the first pot.
    hall::Element& pile = *Table().Find(hall::ElementKind::Chips, staker.seat());
    const int64_t staked = pile.Get(Property::Chips0) + kStake;
    return {
        {bet,
         [&staker, &pile] {
           staker.Add(Property::Chips0, kStake);
           pile.Add(Property::Chips0, kStake);
         },
         {&room, &staker, &pile}},
        {[&pile, staked] { pile.Emit(hall::Cast::Staked, hall::Writer().Int32(0).Int64(staked)); },
         [&staker, &pile, &room, staked] {
           room.Add(hall::Edgepool(0), staked);
           pile.Set(Property::Chips0, 0);
           staker.Set(Property::Chips0, 0);
         },
         {&room, &staker, &pile}}};
  }
};

TEST_P(StakesInEitherOrder, ATableDrawnBetweenAStakesTwoPartsShowsItOnce) {
  Rig() = {.seat = 0, .computers = 2};
  EnterTable(GetParam().sign);
  hall::Player& staker = AwaitTheStaker();
  // Nothing else moves at the hall meanwhile.
  HoldHallClock(true);
  for (const Stake& stake : StakesOf(staker)) {
    const auto draw = [this, &stake] {
      for (hall::Element* element : stake.drawn) Table().Announce(*element);
    };
    // The drawing lands in one frame with the part told first; the other part in a later one.
    if (GetParam().order == Manners::Staking::CastFirst) {
      draw();
      stake.cast();
      Step();
      stake.totals();
    } else {
      stake.totals();
      draw();
      Step();
      stake.cast();
    }
    Wait(1);
    EXPECT_EQ(ChangedByAnnouncement(*this), "");
    // The total only grows when drawn again; it sums the hand's bets, each once.
    if (!Hundred()) {
      EXPECT_EQ(TextOf("Label_Total_Chips"), std::to_string(InPlay()));
    }
  }
  Save("stake-told-around-a-drawing-" + std::to_string(static_cast<int>(GetParam().sign)));
}

// A table met in mid-round draws the totals as they are, which may hold stakes whose casts are
// still on their way. Once the betting ends the totals are final, and the table shows them, as a
// table announced again in the open round does.
class StakesMetAfterTheirTotals : public StakesInEitherOrder {};

TEST_P(StakesMetAfterTheirTotals, AreCountedOnceWhenTheRoundOpens) {
  Rig() = {.seat = 0, .computers = 2};
  EnterTable(GetParam().sign);
  hall::Player& staker = AwaitTheStaker();
  HoldHallClock(true);
  const std::vector<Stake> stakes = StakesOf(staker);
  stakes.front().totals();
  // The client comes back between the two parts, and draws the totals that hold the stake.
  Reconnect();
  stakes.front().cast();
  Wait(1);
  HoldHallClock(false);
  constexpr int64_t kHundredOpen = 2;
  Await("the open round", [&] { return Table().room().Get(Property::GameState) == kHundredOpen; });
  Wait(1);
  EXPECT_EQ(ChangedByAnnouncement(*this), "");
  const std::string area = GetParam().sign == Sign::Baccarat ? "Image_Busy" : "Image_Plate_1";
  EXPECT_EQ(TextOf(area + "/Label_My_Chips"), std::to_string(kStake));
  Save("stake-met-after-its-totals-" + std::to_string(static_cast<int>(GetParam().sign)));
}

std::vector<Case> EveryTableThatStakes() {
  std::vector<Case> cases;
  for (const Sign sign : {Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard, Sign::Baccarat,
                          Sign::NiuNiuHundred, Sign::PaiJiuHundred}) {
    for (const auto order : {Manners::Staking::CastFirst, Manners::Staking::TotalsFirst}) {
      cases.push_back({sign, order});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryTable, StakesInEitherOrder, testing::ValuesIn(EveryTableThatStakes()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::to_string(static_cast<int>(info.param.sign)) +
                                  (info.param.order == Manners::Staking::CastFirst
                                       ? "_castFirst"
                                       : "_totalsFirst");
                         });

INSTANTIATE_TEST_SUITE_P(HundredTables, StakesMetAfterTheirTotals,
                         testing::Values(Case{Sign::Baccarat, Manners::Staking::TotalsFirst},
                                         Case{Sign::NiuNiuHundred, Manners::Staking::TotalsFirst},
                                         Case{Sign::PaiJiuHundred, Manners::Staking::TotalsFirst}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::to_string(static_cast<int>(info.param.sign));
                         });

}  // namespace
