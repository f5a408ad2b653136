/*
 * Tests the hall's fish dealer through the requests of a signed-in guest. SitDown opens a table
 * with a chosen number of computer players and returns its sea, and advancing the hall gets the
 * game past its start, before which shots are refused. Tests then fire, claim catches and compare
 * the messages, gold and properties that come back.
 */
#include "hall/dealers/fish/fish_dealer.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "tests/support/hall/guest.h"

namespace hall {
namespace {

constexpr int kClownfish = 2;

class FishDealing : public testing::Test {
 protected:
  FishDealing() { guest_.SignIn(); }

  Sea& SitDown(int computers) {
    // Must be set before the guest enters, so that the table is filled with this many computer
    // players.
    hall_.rig().computers = computers;
    table_ = &guest_.EnterTable(Sign::Fish);
    return dynamic_cast<FishDealer&>(table_->dealer()).sea();
  }

  bool Fire(float x = 400) { return guest_.Use(Skill::Fire, Writer().Float(x).Float(300)); }

  Hall hall_{TestOptions({FishGame()})};
  Guest guest_{hall_};
  Table* table_ = nullptr;
};

TEST_F(FishDealing, PaysEachOwnNetOnceAndRefusesWhatNoClientSends) {
  Sea& sea = SitDown(0);
  EXPECT_FALSE(Fire()) << "before the start";
  hall_.Advance(5s);
  // The sea is calmed first, so the one fish released next, at rest, is the fish that the claims
  // below are about.
  sea.Calm();
  const int32_t fish = sea.Release(kClownfish, {}, Route::Resting({400, 300}, 60));
  const int64_t before = guest_.player().gold();
  EXPECT_FALSE(Fire(std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(guest_.Use(Skill::Bet, Writer().Int32(0).Int32(5)));
  EXPECT_FALSE(guest_.Use(Skill::Capture, Writer().Int32(1).Int32(fish))) << "no such shot";

  ASSERT_TRUE(Fire());
  // The message is written out byte by byte, so the check covers the byte order as well as the
  // values.
  EXPECT_EQ(guest_.Bodies(Cast::Fired).at(0),
            (Bytes{1, 0, 0, 0, 0, 0, 0xc8, 0x43, 0, 0, 0x96, 0x43}));
  Writer overfull = Writer().Int32(1);
  for (int i = 0; i < 6; ++i) overfull.Int32(fish);
  // A claim of six fish is refused without using up the shot, as the next claim for the same shot
  // succeeds.
  EXPECT_FALSE(guest_.Use(Skill::Capture, overfull));

  hall_.rig().rolls = {0, 0};
  // Naming a fish twice pays once. The shot cost 10 and the fish brought 50, so the gold ends 40
  // up, and the refused requests cost nothing.
  const Bytes twice = Writer().Int32(1).Int32(fish).Int32(fish);
  EXPECT_TRUE(guest_.Use(Skill::Capture, twice));
  EXPECT_FALSE(guest_.Use(Skill::Capture, twice));
  const Bytes paid = Writer().Int32(0).Int32(fish).Int64(50);
  EXPECT_EQ(guest_.Bodies(Cast::CaughtGold), std::vector<Bytes>{paid});
  EXPECT_EQ(guest_.player().gold(), before - 10 + 50);
  EXPECT_FALSE(guest_.elements.contains(fish));
}

TEST_F(FishDealing, APoorPlayerFiresWhatTheyCanPayAndIsThenSentAway) {
  SitDown(0);
  hall_.Advance(5s);
  ASSERT_TRUE(guest_.Use(Skill::Bet, Writer().Int32(0).Int32(-1)));
  // Shots cost 10 at first, and one step down from there wraps round to the highest bet.
  EXPECT_EQ(guest_.self().Get(Property::Chips0), 1000);
  table_->PayToHouse(guest_.player(), guest_.player().gold() - 35);

  EXPECT_TRUE(Fire());
  // With 35 left, the bet drops from 1000 to 30, the most that can be paid in tens. The remaining
  // 5 pay for no shot, and the guest loses the seat soon after.
  EXPECT_EQ(guest_.self().Get(Property::Chips0), 30);
  EXPECT_FALSE(Fire());
  EXPECT_TRUE(AdvanceUntil(
      hall_, [this] { return !guest_.Bodies(Command::TooLittleGold).empty(); }, 10s));
  EXPECT_EQ(guest_.player().seat(), kNoSeat);
}

TEST_F(FishDealing, StaysStockedWhileComputerPlayersFish) {
  Sea& sea = SitDown(3);
  std::set<int64_t> kinds;
  size_t sightings = 0;
  constexpr size_t kSeconds = 600;
  for (size_t second = 0; second < kSeconds; ++second) {
    hall_.Advance(1s);
    sightings += sea.InView().size();
    for (const auto& [id, element] : guest_.elements) {
      if (element.kind != ElementKind::Items) continue;
      kinds.insert(element.Get(Property::ItemState));
      // Items come in units of 8 bytes, so a remainder would mean that a path ends inside a point.
      ASSERT_EQ(element.GetBytes(Property::Items).size() % 8, 0u) << "a path was cut short";
    }
  }
  // The division drops the fraction, so more than 15 means an average of at least 16 fish in view.
  EXPECT_GT(sightings / kSeconds, 15u);
  EXPECT_EQ(kinds.size(), fish::FourSeatRules().preys.size());
  EXPECT_GT(guest_.Bodies(Cast::CaughtGold).size(), 200u);
  EXPECT_FALSE(guest_.Bodies(Cast::Freeze).empty());
  // The guest and the three computer players are still seated after ten minutes.
  EXPECT_EQ(table_->Players().size(), 4u);
}

}  // namespace
}  // namespace hall
