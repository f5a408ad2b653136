// Every table shows the present: at moments that a seed picks, the table announced again, and the
// table met again after a reconnection, show what a player who watched throughout sees.
// TIVRA_PRESENT_SEED chooses other moments; a failure names the seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/support/picture/present.h"

namespace {

constexpr unsigned kSeed = 20261229;
constexpr int kMoments = 3;
constexpr float kLongestWait = 25;

class Present : public testing::TestWithParam<hall::Sign>, public Journey {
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
  const unsigned seed = chosen && *chosen ? std::atoi(chosen) : kSeed;
  std::mt19937 random(seed + static_cast<unsigned>(GetParam()));
  EnterTable(GetParam());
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

TEST_P(Present, APlayerRenamedAtTheTableIsShownByHisNewName) {
  constexpr char kNewName[] = "改名换姓";
  EnterTable(GetParam());
  PlayAlong(2);
  Rename(kNewName);
  const std::string changed = ChangedByAnnouncement(*this);
  EXPECT_EQ(changed, "") << "announced again after the change of name:\n" << changed;
  // At Texas and FiveCard the local player's name gives way to his hand's type once he is dealt.
  if (GetParam() != hall::Sign::Texas && GetParam() != hall::Sign::FiveCard) {
    EXPECT_TRUE(ShowsText(kNewName));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, Present,
                         testing::Values(hall::Sign::Texas, hall::Sign::ZhaJinHua,
                                         hall::Sign::FiveCard, hall::Sign::LandLord,
                                         hall::Sign::WildLandLord, hall::Sign::MaJiang,
                                         hall::Sign::MaJiangForTwo, hall::Sign::NiuNiu,
                                         hall::Sign::NiuNiuForTwo, hall::Sign::NiuNiuHundred,
                                         hall::Sign::PaiJiuHundred, hall::Sign::Baccarat,
                                         hall::Sign::Fish, hall::Sign::FishForTwo),
                         [](const testing::TestParamInfo<hall::Sign>& info) {
                           return std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
