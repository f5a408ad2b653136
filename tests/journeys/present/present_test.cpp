// Every table shows the present: at moments that a seed picks, the table announced again, and the
// table met again after a reconnection, show what a player who watched throughout sees.
// Each seed also draws the hall's manners. TIVRA_PRESENT_SEED chooses other moments; a failure
// names the seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "tests/support/picture/present.h"

namespace {

constexpr unsigned kSeed = 20261229;
constexpr int kMoments = 3;
constexpr float kLongestWait = 25;

/// The walk of one table that a seed gives.
struct Walk {
  hall::Sign sign;
  unsigned seed;
};

class Present : public testing::TestWithParam<Walk>, public Journey {
 protected:
  /// Plays along as a player who only says that he is ready; the hall plays his turns for him.
  void PlayAlong(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1) {
      for (const char* ready : {"Button_ready", "Button_Ready"}) {
        if (CanTap(ready)) Tap(ready);
      }
      Wait(1);
    }
  }
};

TEST_P(Present, TheTableAnnouncedAgainAndMetAgainShowsWhatAWatcherSees) {
  const char* chosen = std::getenv("TIVRA_PRESENT_SEED");
  const unsigned seed = chosen && *chosen ? std::atoi(chosen) : GetParam().seed;
  std::mt19937 random(seed + static_cast<unsigned>(GetParam().sign));
  Rig().manners = hall::Manners::Draw(seed);
  EnterTable(GetParam().sign);
  for (int moment = 0; moment < kMoments; ++moment) {
    PlayAlong(std::uniform_real_distribution<float>(1, kLongestWait)(random));
    const std::string when = "seed " + std::to_string(seed) + ", moment " + std::to_string(moment);
    if (const std::string changed = ChangedByAnnouncement(*this); !changed.empty()) {
      ADD_FAILURE() << when << ", announced again:\n" << changed;
    }
    if (const std::string changed = ChangedByComingBack(*this); !changed.empty()) {
      ADD_FAILURE() << when << ", come back:\n" << changed;
    }
  }
}

class Renamed : public Present {};

TEST_P(Renamed, APlayerRenamedAtTheTableIsShownByHisNewName) {
  constexpr char kNewName[] = "改名换姓";
  EnterTable(GetParam().sign);
  PlayAlong(2);
  Rename(kNewName);
  const std::string changed = ChangedByAnnouncement(*this);
  EXPECT_EQ(changed, "") << "announced again after the change of name:\n" << changed;
  // At Texas and FiveCard the local player's name gives way to his hand's type once he is dealt.
  if (GetParam().sign != hall::Sign::Texas && GetParam().sign != hall::Sign::FiveCard) {
    EXPECT_TRUE(ShowsText(kNewName));
  }
}

constexpr hall::Sign kTables[] = {
    hall::Sign::Texas,         hall::Sign::ZhaJinHua,     hall::Sign::FiveCard,
    hall::Sign::LandLord,      hall::Sign::WildLandLord,  hall::Sign::MaJiang,
    hall::Sign::MaJiangForTwo, hall::Sign::NiuNiu,        hall::Sign::NiuNiuForTwo,
    hall::Sign::NiuNiuHundred, hall::Sign::PaiJiuHundred, hall::Sign::Baccarat,
    hall::Sign::Fish,          hall::Sign::FishForTwo};

std::vector<Walk> EveryTableAt(std::initializer_list<unsigned> seeds) {
  std::vector<Walk> walks;
  for (const unsigned seed : seeds) {
    for (const hall::Sign sign : kTables) walks.push_back({sign, seed});
  }
  return walks;
}

std::string NameOf(const testing::TestParamInfo<Walk>& info) {
  return std::to_string(static_cast<int>(info.param.sign)) + "_seed" +
         std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Present, testing::ValuesIn(EveryTableAt({kSeed, 4})), NameOf);
// Seeds at which a bet or a fold ends a turn just before the moment: the ring goes with the turn.
INSTANTIATE_TEST_SUITE_P(TurnEnded, Present,
                         testing::Values(Walk{hall::Sign::Texas, 5}, Walk{hall::Sign::FiveCard, 1}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(EveryTable, Renamed, testing::ValuesIn(EveryTableAt({kSeed})), NameOf);

}  // namespace
