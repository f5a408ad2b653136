// Every table shows the present: at moments that a seed picks, the table announced again, and the
// table met again after a reconnection, show what a player who watched throughout sees.
// Each seed also draws the hall's manners. TIVRA_PRESENT_SEED chooses other moments; a failure
// names the seed. Every table is also walked under each manner alone, with the meddling of the
// hall that the manner shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/picture/present.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

constexpr unsigned kSeed = 20261229;
constexpr int kMoments = 3;
constexpr float kLongestWait = 25;

/// The walk of one table that a seed gives.
struct Walk {
  hall::Sign sign;
  unsigned seed;
};

/// A player who only says that he is ready; the hall plays his turns for him.
class PlayingAlong : public Wanderer {
 protected:
  void PlayAlong(float seconds) {
    for (float waited = 0; waited < seconds; waited += 1) {
      for (const char* ready : {"Button_ready", "Button_Ready"}) {
        if (CanTap(ready)) Tap(ready);
      }
      Wait(1);
    }
  }

  /// Both checks at this moment; a failure names `when`.
  void CheckThePresent(const std::string& when) {
    PlayOutATurnThatWouldRunOut(*this);
    if (const std::string changed = ChangedByAnnouncement(*this); !changed.empty()) {
      ADD_FAILURE() << when << ", announced again:\n" << changed;
    }
    if (const std::string changed = ChangedByComingBack(*this); !changed.empty()) {
      ADD_FAILURE() << when << ", come back:\n" << changed;
    }
  }
};

class Present : public testing::TestWithParam<Walk>, public PlayingAlong {};

/// The seed of TIVRA_PRESENT_SEED, or `fallback`.
unsigned ChosenSeed(unsigned fallback) {
  const char* chosen = std::getenv("TIVRA_PRESENT_SEED");
  return chosen && *chosen ? std::atoi(chosen) : fallback;
}

TEST_P(Present, TheTableAnnouncedAgainAndMetAgainShowsWhatAWatcherSees) {
  const unsigned seed = ChosenSeed(GetParam().seed);
  std::mt19937 random(seed + static_cast<unsigned>(GetParam().sign));
  Rig().manners = hall::Manners::Draw(seed);
  EnterTable(GetParam().sign);
  for (int moment = 0; moment < kMoments; ++moment) {
    PlayAlong(std::uniform_real_distribution<float>(1, kLongestWait)(random));
    CheckThePresent("seed " + std::to_string(seed) + ", moment " + std::to_string(moment));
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

// Each manner alone at each table where it can happen. `enterLate` seats the player only once the
// client has given the table up, which it then leaves; its journey is
// `AnyHall.ASeatGivenAfterTheWaitRanOutMovesThePlayerNowhereAndIsLeft`.

using hall::Manners;
using hall::Sign;

/// What the hall does before each moment besides its play: what the manner shapes.
enum class Meddling {
  /// Nothing: the manner shapes the play itself, or the sign-in that coming back repeats.
  None,
  /// Takes a computer player away, between hands where the dealer needs every seat to the end.
  TakeAway,
  /// Moves a player, the local one too, to a free seat, where the dealer lets it.
  Move,
};

struct Manner {
  const char* name;
  Manners manners;
  Meddling meddling = Meddling::None;
  /// The tables where the manner can happen; empty for all.
  std::vector<Sign> only = {};
  /// The player comes from another table, which leaves its elements behind.
  bool fromAnotherTable = false;
};

const std::vector<Sign> kPokerTables = {Sign::Texas, Sign::ZhaJinHua, Sign::FiveCard};
const std::vector<Sign> kFishTables = {Sign::Fish, Sign::FishForTwo};
/// The tables that sum stakes into what they show.
const std::vector<Sign> kStakingTables = {Sign::Texas,    Sign::ZhaJinHua,     Sign::FiveCard,
                                          Sign::Baccarat, Sign::NiuNiuHundred, Sign::PaiJiuHundred};
/// The tables whose dealers can move a player: all but the fish tables, which are always in hand.
const std::vector<Sign> kMovingTables = {
    Sign::Texas,        Sign::ZhaJinHua,     Sign::FiveCard,      Sign::LandLord,
    Sign::WildLandLord, Sign::MaJiang,       Sign::MaJiangForTwo, Sign::NiuNiu,
    Sign::NiuNiuForTwo, Sign::NiuNiuHundred, Sign::PaiJiuHundred, Sign::Baccarat};

const std::vector<Manner>& EveryManner() {
  static const std::vector<Manner> kManners = {
      {"unseatSilent", {.unseat = Manners::Unseat::Silent}, Meddling::TakeAway},
      {"unseatPosBefore", {.unseat = Manners::Unseat::PosBefore}, Meddling::TakeAway},
      {"unseatPosAfter", {.unseat = Manners::Unseat::PosAfter}, Meddling::TakeAway},
      {"roomCarriesPos",
       {.roomCarriesPos = true},
       Meddling::None,
       {Sign::LandLord, Sign::WildLandLord}},
      {"announceEveryTurn", {.announceEveryTurn = true}},
      {"pushInsteadOfChange", {.pushInsteadOfChange = true}},
      {"pushInsteadOfChangeOfSeat", {.pushInsteadOfChange = true}, Meddling::Move, kMovingTables},
      {"pushedAsItems",
       {.pushInsteadOfChange = true, .pushedKind = hall::ElementKind::Items},
       Meddling::Move,
       kMovingTables},
      {"pushedAsRoom",
       {.pushInsteadOfChange = true, .pushedKind = hall::ElementKind::Room},
       Meddling::Move,
       kMovingTables},
      {"seatBeforeRemoval", {.seatBeforeRemoval = true}, Meddling::TakeAway},
      {"oldTableLingers", {.oldTableLingers = true}, Meddling::None, {}, true},
      {"oldTableAfterNew",
       {.oldTableLingers = true, .oldTableAfterNew = true},
       Meddling::None,
       {},
       true},
      {"secondCharacterAnswer", {.secondCharacterAnswer = true}},
      {"rowsOverflow", {.rowsOverflow = true}, Meddling::None, {Sign::Texas}},
      {"payAtOnce", {.payAtOnce = true}, Meddling::None, kPokerTables},
      {"stakeCastFirst", {.staking = Manners::Staking::CastFirst}, Meddling::None, kStakingTables},
      {"stakeTotalsFirst",
       {.staking = Manners::Staking::TotalsFirst},
       Meddling::None,
       kStakingTables},
  };
  return kManners;
}

struct Case {
  Sign sign;
  const Manner* manner;
  unsigned seed = kSeed;
};

class PresentAlone : public testing::TestWithParam<Case>, public PlayingAlong {
 protected:
  /// Does what the manner shapes, if the hall can now; says what it did.
  std::string Meddle(std::mt19937& random) {
    constexpr float kLongestHand = 120;
    hall::Table* table = OpenTable();
    const Meddling meddling = GetParam().manner->meddling;
    if (!table || meddling == Meddling::None) return "";
    // The pot tables fold a player taken away in mid-hand, and a fish table's hand never ends; the
    // other dealers count on every seat of a hand to its end, and move nobody in mid-hand.
    const bool anyTime = std::ranges::find(kPokerTables, table->sign()) != kPokerTables.end() ||
                         std::ranges::find(kFishTables, table->sign()) != kFishTables.end();
    if (!anyTime && !WaitUntil([table] { return !table->playing(); }, kLongestHand)) return "";
    const auto seats = [table](bool taken) {
      std::vector<int> found;
      for (int seat = 0; seat < table->rules().seats; ++seat) {
        const hall::Player* player = table->At(seat);
        if (taken ? player && player->computer() : !player) found.push_back(seat);
      }
      return found;
    };
    const auto any = [&random](const std::vector<int>& among) {
      return among[std::uniform_int_distribution<size_t>(0, among.size() - 1)(random)];
    };
    if (meddling == Meddling::TakeAway) {
      const std::vector<int> computers = seats(true);
      if (computers.empty()) return "";
      const int seat = any(computers);
      return TryTakeAway(seat) ? ", seat " + std::to_string(seat) + " taken away" : "";
    }
    std::vector<int> taken;
    for (int seat = 0; seat < table->rules().seats; ++seat) {
      if (table->At(seat)) taken.push_back(seat);
    }
    const std::vector<int> free = seats(false);
    if (taken.empty() || free.empty()) return "";
    const int from = any(taken);
    const int to = any(free);
    if (!TryMoveSeat(from, to)) return "";
    return ", a move from seat " + std::to_string(from) + " to " + std::to_string(to);
  }

  /// For a move, a table that its computer players would fill keeps a seat free, though a table
  /// that deals only to every seat then deals no hand. The hall fills a seat as soon as it is left.
  void KeepASeatFree() {
    constexpr std::pair<Sign, int> kComputersOfFullTables[] = {
        {Sign::LandLord, 1}, {Sign::WildLandLord, 1}, {Sign::MaJiang, 2}, {Sign::MaJiangForTwo, 0},
        {Sign::NiuNiu, 3},   {Sign::NiuNiuForTwo, 0}, {Sign::FiveCard, 2}};
    if (GetParam().manner->meddling != Meddling::Move) return;
    for (const auto& [sign, computers] : kComputersOfFullTables) {
      if (sign == GetParam().sign) Rig().computers = computers;
    }
  }
};

TEST_P(PresentAlone, TheTableAnnouncedAgainAndMetAgainShowsWhatAWatcherSees) {
  constexpr int kMannerMoments = 2;
  const Manner& manner = *GetParam().manner;
  const unsigned seed = ChosenSeed(GetParam().seed);
  std::mt19937 random(seed + static_cast<unsigned>(GetParam().sign));
  Rig().manners = manner.manners;
  KeepASeatFree();
  if (manner.fromAnotherTable) {
    EnterTable(GetParam().sign == Sign::Texas ? Sign::LandLord : Sign::Texas);
    PlayAlong(std::uniform_real_distribution<float>(1, kLongestWait)(random));
    LeaveTable();
  }
  EnterTable(GetParam().sign);
  for (int moment = 0; moment < kMannerMoments; ++moment) {
    PlayAlong(std::uniform_real_distribution<float>(1, kLongestWait)(random));
    const std::string meddled = Meddle(random);
    CheckThePresent(std::string(manner.name) + ", seed " + std::to_string(seed) + ", moment " +
                    std::to_string(moment) + meddled);
  }
}

std::vector<Case> EveryTableUnderEachManner() {
  std::vector<Case> cases;
  for (const Manner& manner : EveryManner()) {
    for (const Sign sign : kTables) {
      if (manner.only.empty() || std::ranges::find(manner.only, sign) != manner.only.end()) {
        cases.push_back({sign, &manner});
      }
    }
  }
  return cases;
}

std::string NameOfCase(const testing::TestParamInfo<Case>& info) {
  const std::string seed =
      info.param.seed == kSeed ? "" : "_seed" + std::to_string(info.param.seed);
  return std::to_string(static_cast<int>(info.param.sign)) + "_" + info.param.manner->name + seed;
}

const Manner& MannerNamed(std::string_view name) {
  return *std::ranges::find_if(EveryManner(),
                               [name](const Manner& manner) { return manner.name == name; });
}

INSTANTIATE_TEST_SUITE_P(EveryManner, PresentAlone, testing::ValuesIn(EveryTableUnderEachManner()),
                         NameOfCase);
// Seeds at which the crown holder of the four-seat fish table is taken away, at which a
// hundred-player table's move puts another player among the rows in sight or moves the banker, and
// at which LandLord is announced again between a call and the next turn or met again after a wild
// hand, at which the local player's FiveCard turn is near its end, and at which a ZhaJinHua player
// taken away ends the hand, and the table is met between its payout and the next hand, and at
// which a ZhaJinHua player who has looked at his cards is taken away in mid-hand by a newcomer
// announced at his seat first, who has looked at nothing.
INSTANTIATE_TEST_SUITE_P(
    FoundAt, PresentAlone,
    testing::Values(Case{Sign::Fish, &MannerNamed("unseatSilent"), 3},
                    Case{Sign::Baccarat, &MannerNamed("pushInsteadOfChangeOfSeat"), 1},
                    Case{Sign::NiuNiuHundred, &MannerNamed("pushInsteadOfChangeOfSeat"), 6},
                    Case{Sign::WildLandLord, &MannerNamed("announceEveryTurn"), 3},
                    Case{Sign::WildLandLord, &MannerNamed("unseatSilent"), 6},
                    Case{Sign::FiveCard, &MannerNamed("payAtOnce"), 5},
                    Case{Sign::ZhaJinHua, &MannerNamed("unseatSilent"), 6},
                    Case{Sign::ZhaJinHua, &MannerNamed("seatBeforeRemoval"), 1}),
    NameOfCase);

}  // namespace
