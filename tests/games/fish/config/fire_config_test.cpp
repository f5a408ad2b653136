/*
 * Loads small rule files into CFireConfig and reads them back through its static getters. The
 * getters look records up by position and share one loaded state, so the fixture loads the same
 * rules before each test and a test may then load others. Values given as a minimum and a maximum
 * are random, and are tested by drawing many times and comparing the set of results.
 */
#include "games/fish/fire_config.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "tests/support/temporary_folder.h"

namespace {

using fish::Buffer;
using testing::ElementsAre;
using Gold = CFireConfig::GoldMode;

// The ids 9 and 1 are out of step with the positions 0 and 1, and an unrelated element stands
// between the preys, so that a lookup by id or by raw child position would show. The second prey
// lacks many attributes on purpose.
constexpr char kRules[] = R"(<config capture_counts="3">
  <preys>
    <prey id="9" name="b.glb" box="b_box.glb" nick="鲨鱼" move1="12-40" size="1.5" speed="20.25"
          hp_min="4" hp_max="7" probability_min="10" probability_max="12" gold_min="300" gold_max="300"
          group_buffer="100" group_buffer_hp_min="5" group_buffer_hp_max="7" speed_buffer="-1"
          lightning_buffer="1" lock_buffer="-1" bomb_small_buffer="-1" bomb_buffer="100" active="1"/>
    <other name="ignored"/>
    <prey id="1" name="a.glb" gold_min="10" gold_max="13" group_buffer="-1" speed_buffer="-1"
          lightning_buffer="-1" lock_buffer="-1" bomb_small_buffer="-1" bomb_buffer="-1"/>
  </preys>
  <weapons>
    <weapon file="w.csb" bullet="b.csb" blow="n.csb" score="20" speed="612.5" damage_min="2" damage_max="4"/>
  </weapons>
</config>)";

class FireConfigTest : public testing::Test {
 protected:
  // The loaded rules outlive a test, so each one starts by replacing what the last left behind.
  FireConfigTest() { Load(kRules); }

  void Load(const std::string& text) {
    CFireConfig::CreateInstance()->Load(folder_.Write("rules", text));
  }

  /// Every value that many draws give.
  template <typename Draw>
  static auto Values(Draw draw) {
    std::set<decltype(draw())> values;
    // With 2000 draws, a result that comes up once in a hundred is missed about twice in a billion
    // runs.
    for (int i = 0; i < 2000; ++i) values.insert(draw());
    return values;
  }

  TemporaryFolder folder_;
};

TEST_F(FireConfigTest, RecordsAreNamedByTheirPlaceInTheFile) {
  EXPECT_EQ(CFireConfig::GetCaptureCount(), 3);
  EXPECT_EQ(CFireConfig::GetPreyCount(), 2);
  EXPECT_EQ(CFireConfig::GetPreyName(0), "b.glb");
  EXPECT_EQ(CFireConfig::GetPreyName(1), "a.glb");
  EXPECT_EQ(CFireConfig::GetPreyBox(0), "b_box.glb");
  EXPECT_EQ(CFireConfig::GetNickName(0), "鲨鱼");
  EXPECT_EQ(CFireConfig::GetPreySpeed(0), 20.25f);
  fish::Frames swim;
  // The frames come back through the references. The returned 1 does not tell whether they were
  // found: it is the same for a missing attribute or record.
  EXPECT_EQ(CFireConfig::GetPreyMove1(0, swim.start, swim.end), 1);
  EXPECT_EQ(std::pair(swim.start, swim.end), std::pair(12, 40));
  EXPECT_EQ(
      CFireConfig::GetWeaponImage(0) + CFireConfig::GetBulletName(0) + CFireConfig::GetNetName(0),
      "w.csbb.csbn.csb");
  EXPECT_EQ(CFireConfig::GetBulletScore(0), 20);
  EXPECT_EQ(CFireConfig::GetBulletSpeed(0), 612.5f);
}

TEST_F(FireConfigTest, AMissingAttributeOrRecordReadsAsNothing) {
  // Prey 1 exists but lacks the attributes, 2 is past the end and -1 is before the start.
  for (const int prey : {1, 2, -1}) {
    // Starts at 7 to show that the getter writes zeros and does not just leave the values alone.
    fish::Frames swim{7, 7};
    EXPECT_EQ(CFireConfig::GetPreyMove1(prey, swim.start, swim.end), 1);
    EXPECT_EQ(std::pair(swim.start, swim.end), std::pair(0, 0));
    EXPECT_EQ(CFireConfig::GetNickName(prey), "");
    EXPECT_EQ(CFireConfig::GetPreyActive(prey), 0);
    EXPECT_EQ(CFireConfig::GetPreyBuffer(prey, false), Buffer::None);
  }
  EXPECT_EQ(CFireConfig::GetBulletSpeed(1), 0);
}

TEST_F(FireConfigTest, ALoadReplacesEverything) {
  Load("<config><weapons><weapon/><weapon/></weapons></config>");
  EXPECT_EQ(CFireConfig::GetPreyCount(), 0);
  EXPECT_EQ(CFireConfig::GetWeaponCount(), 2);

  // An empty text, a root whose name differs in case, and an element that is not closed. Nothing
  // may be kept from any of them, not even the capture count that stands before the error.
  for (const char* text : {"", "<Config capture_counts='1'/>",
                           "<config capture_counts='1'><weapons><weapon/></config>"}) {
    // Filled again each time, so that a zero comes from the failed load and not from the one
    // before.
    Load(kRules);
    Load(text);
    EXPECT_EQ(CFireConfig::GetCaptureCount() + CFireConfig::GetWeaponCount(), 0) << text;
  }
  Load(kRules);
  CFireConfig::CreateInstance()->Load(folder_.Path() + "/absent");
  EXPECT_EQ(CFireConfig::GetPreyCount(), 0);
}

TEST_F(FireConfigTest, RandomValuesStopShortOfTheMaximum) {
  // The range is half open: 4 to 7 gives 4, 5 or 6. Equal bounds give that value, as with the gold
  // of 300 below.
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyHP(0); }), ElementsAre(4, 5, 6));
  EXPECT_THAT(Values([] { return CFireConfig::GetBulletDamage(0); }), ElementsAre(2, 3));
  // The threshold is 1000 less the drawn chance: 10 or 11 gives 990 or 989.
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyProbability(0); }), ElementsAre(989, 990));
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyBufferHP(0, Buffer::Group); }),
              ElementsAre(5, 6));
  EXPECT_EQ(CFireConfig::GetPreyBufferHP(0, Buffer::Bomb), 0);
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyGold(1, Gold::Random); }),
              ElementsAre(10, 11, 12));
  EXPECT_EQ(CFireConfig::GetPreyGold(0, Gold::Random), 300);
  EXPECT_EQ(CFireConfig::GetPreyGold(1, Gold::Maximum), 13);
  // A mode outside the known ones pays nothing.
  EXPECT_EQ(CFireConfig::GetPreyGold(0, static_cast<Gold>(3)), 0);
}

TEST_F(FireConfigTest, TheLowestChanceGivesTheHighestThreshold) {
  Load(R"(<config><preys>
    <prey probability_min="-2147483648" probability_max="-2147483648"/>
  </preys></config>)");
  // 1000 + 2147483648 does not fit an int, so the result must stop at the largest one and not wrap
  // to a negative threshold.
  EXPECT_EQ(CFireConfig::GetPreyProbability(0), std::numeric_limits<int>::max());
}

TEST_F(FireConfigTest, OnlyBuffersWithAChanceAreDrawn) {
  // The flag selects which chances are tried: Bomb comes up without it, Group with it, though both
  // have a chance of 100. The results behave as if a draw from 1 to 100 had to be below the
  // chance.
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyBuffer(0, false); }),
              ElementsAre(Buffer::None, Buffer::Bomb))
      << "a chance of 1 is never granted";
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyBuffer(0, true); }),
              ElementsAre(Buffer::None, Buffer::Group))
      << "a chance of 100 fails once in a hundred";
  EXPECT_THAT(Values([] { return CFireConfig::GetPreyBuffer(1, true); }),
              ElementsAre(Buffer::None));
}

}  // namespace
