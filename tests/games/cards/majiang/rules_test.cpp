/*
 * Holds the mahjong rules to hands written in tile notation such as "123m 77z". The early tests
 * cover the static helpers that turn tiles into counts and flat lists into melds. The later ones
 * build a Holding from a hand and its exposed melds and ask what a discard or the own turn offers,
 * and whether the hand is complete. The last test deals random hands and compares IsComplete with
 * a slow recursive search that shares none of its code.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "games/cards/majiang/rules/holding.h"
#include "tests/support/tile_notation.h"

namespace {

using namespace majiang;
using Rules = CMahjongAlgorithm;
using testing::ElementsAre;

// Offers are single bits, so several travel in one value: a peng and a gang together are 4 | 8 =
// 12.
constexpr Offer kMayChi = 2;
constexpr Offer kMayPeng = 4;
constexpr Offer kMayGang = 8;
constexpr Offer kMayHu = 32;

const Tiles kNoMelds;
// A flat meld record: the kind (1), the provider (3), then the tiles, here three 5m.
const Tiles kPengOfFive = {1, 3, 0x05, 0x05, 0x05};

Counts Count(std::string_view tiles) { return Rules::SwitchToCardIndex(Parse(tiles)); }

TEST(MaJiangTiles, CodesAndIndicesConvertBothWays) {
  // The high digit of a code is the suit and the low one the number, so 0x19 is 1 * 9 + 9 - 1 =
  // 17. The rows are the ends of the code ranges, where a slip would run into the next suit.
  for (const auto& [code, index] : {std::pair<Tile, int>{0x01, 0},
                                    {0x19, 17},
                                    {0x21, 18},
                                    {0x29, 26},
                                    {0x31, 27},
                                    {0x37, 33}}) {
    EXPECT_EQ(Rules::SwitchToCardIndex(code), index);
    EXPECT_EQ(Rules::SwitchToCardData(index), code);
  }
  // 0, 0x38 and the face-down tile have no index and drop out of the counts. What is left comes
  // back in index order, not in the order given.
  const Tiles mixed = {0x31, 0, 0x38, 0x02, kFaceDown, 0x31};
  EXPECT_EQ(Names(Rules::SwitchToCardData(Rules::SwitchToCardIndex(mixed))), "2m11z");
}

TEST(MaJiangTiles, AMeldListIsReadUpToTheRecordThatItEndsInside) {
  // The first record is a chi of three tiles. The 9 starts no record, so reading goes on at 2, 1
  // and four 0x35. The last record also starts with 2 and needs four tiles but has three, so it is
  // dropped.
  const Tiles list = {0, 2, 0x11, 0x12, 0x13, 9, 2, 1, 0x35, 0x35, 0x35, 0x35, 2, 0, 4, 4, 4};
  const std::vector<tagWeaveItem> melds = Rules::SwitchToWeave(list);
  ASSERT_EQ(melds.size(), 2U);
  EXPECT_EQ(std::tuple(melds[0].kind, melds[0].centre, melds[0].provider),
            std::tuple(kChiMiddle, 0x12, 2));
  EXPECT_EQ(std::tuple(melds[1].kind, Names(melds[1].tiles)), std::tuple(kPeng, "5555z"));
  // Thirty ones would read as six records of five values, so this tests the limit on melds.
  EXPECT_EQ(Rules::SwitchToWeave(Tiles(30, 1)).size(), kMostMelds);
}

TEST(MaJiangClaims, ChiKindsStayWithinASuit) {
  const struct {
    const char* hand;
    const char* tile;
    int kinds;
  } cases[] = {{"1245s", "3s", 7}, {"67s", "8s", 4}, {"78m 12s", "9m", 4}, {"89m 23s", "1s", 1},
               {"13m", "2m", 2},   {"23z", "1z", 0}, {"9p 1z", "8p", 0},   {"45m 45p", "3s", 0}};
  // The kinds are bits for the place of the claimed tile in the run: 1 lowest, 2 middle, 4
  // highest. With 1245s a 3s fits 345, 234 and 123, hence 7.
  for (const auto& c : cases) {
    EXPECT_EQ(Rules::CheckChi(Count(c.hand), ParseOne(c.tile)), c.kinds) << c.hand << " " << c.tile;
  }
}

TEST(MaJiangClaims, ADiscardOffersWhatItCompletes) {
  const struct {
    const char* hand;
    Tiles melds;
    const char* tile;
    bool sitsNext;
    Offer offer;
    const char* why;
  } cases[] = {
      {"3p 147z", {}, "3p", true, 0, "one is too few"},
      {"33p 14z", {}, "3p", true, kMayPeng, "a pair"},
      {"333p 1z", {}, "3p", true, kMayPeng | kMayGang, "a triplet"},
      {"45p 14z", {}, "3p", true, kMayChi, "the next player may chi"},
      {"45p 14z", {}, "3p", false, 0, "no other may"},
      {"45p 11z", kPengOfFive, "3p", false, kMayHu, "anybody may win"},
      {"5m 147z", kPengOfFive, "3p", true, 0, "the fourth tile of a peng waits for the own turn"},
      {"5m 333p", kPengOfFive, "3p", true, kMayPeng | kMayGang, "but hides no other gang"},
  };
  // The discard counts as one more tile of the hand. In the winning row 3p completes 345p beside
  // the pair 11z and the exposed peng, and chi is missing only because the player does not sit
  // next.
  for (const auto& c : cases) {
    EXPECT_EQ(Holding(Parse(c.hand), c.melds).OnDiscard(ParseOne(c.tile), c.sitsNext), c.offer)
        << c.why;
  }
  // A 1m would offer this hand both a chi and a peng, so a 0 below is due to the stray tile and
  // not to a poor hand.
  const Holding hand(Parse("11m 23m 11z"), kNoMelds);
  for (const Tile stray : {kNoTile, Tile{0x38}, kFaceDown})
    EXPECT_EQ(hand.OnDiscard(stray, true), 0);
}

TEST(MaJiangClaims, TheOwnTurnOffersFoursAndACompleteHand) {
  // Two ways to a gang: four 9s in the hand, and the 5m that joins the exposed peng. The hand's
  // own four is listed first.
  const Holding fours(Parse("5m 9999s 147z 123p"), kPengOfFive);
  EXPECT_EQ(Names(fours.OwnGangs()), "9s5m");
  EXPECT_EQ(fours.OnOwnTurn(), kMayGang);
  // The same tiles allow both: 1111m is a gang, while 111m 123m 456s 789p 77z is a win. In the
  // next hand 689p is no run and three 1z make no gang on the own turn.
  EXPECT_EQ(Holding(Parse("111123m 456s 77z 89p 7p"), kNoMelds).OnOwnTurn(), kMayGang | kMayHu);
  EXPECT_EQ(Holding(Parse("123m 456s 11177z 89p 6p"), kNoMelds).OnOwnTurn(), 0);
  EXPECT_EQ(Holding({}, {}).OnOwnTurn(), 0);
}

TEST(MaJiangWin, SpecialShapesWinAndAreNamed) {
  const Tiles greenPeng = {1, 0, 0x36, 0x36, 0x36};
  const struct {
    const char* hand;
    Tiles melds;
    bool wins;
    uint32_t right;
  } cases[] = {
      {"19m 19s 19p 1234567z 1m", {}, true, CChiHuRight::kShiSanYao},
      {"19m 19s 19p 1234567z 2m", {}, false, 0},
      {"1144m 77s 22p 1155z 99p", {}, true, CChiHuRight::kQiXiaoDui},
      {"1111m 77s 22p 1155z 99p", {}, true, CChiHuRight::kQiXiaoDui},
      {"77s 22p 1155z 99p 1111m", {}, true, CChiHuRight::kLongQiDui},
      {"1144m 77s 22p", kPengOfFive, false, 0},
      {"223344s 666s 88s", greenPeng, true, CChiHuRight::kLuYiSe},
      {"223344s 666s 88s", kPengOfFive, true, 0},
      {"222334s 4668s 8s", greenPeng, false, 0},
  };
  // The last tile of the hand matters. 1111m counts as two pairs, and the hand is named kLongQiDui
  // when a 1m comes last, but kQiXiaoDui when 9p does. A row with right 0 must leave the set of
  // rights empty.
  for (const auto& c : cases) {
    CChiHuRight right;
    EXPECT_EQ(Holding(Parse(c.hand), c.melds).IsComplete(right), c.wins) << c.hand;
    EXPECT_TRUE(c.right == 0 ? right.IsEmpty() : right.Has(c.right)) << c.hand;
  }
}

TEST(MaJiangWin, EveryReadingIsListedAfterTheExposedMelds) {
  std::vector<tagAnalyseItem> readings;
  // The nine s tiles split either into three triplets or into three equal runs, and each split
  // must be listed once.
  ASSERT_TRUE(
      Rules::AnalyseCard(Count("111222333s 77z"), Rules::SwitchToWeave(kPengOfFive), readings));
  std::vector<std::string> written;
  for (const tagAnalyseItem& reading : readings) {
    written.push_back(Names({&reading.eye, 1}));
    for (const auto& meld : reading.melds) written.back() += " " + Names(meld.tiles());
  }
  EXPECT_THAT(written, ElementsAre("7z 555m 111s 222s 333s", "7z 555m 123s 123s 123s"));
}

/// The lowest tile of a sorted hand must begin the pair, a triplet or a run.
bool PlainlyWins(const Tiles& hand, bool pairTaken = false) {
  // Needs a sorted hand, since hand[0] is taken as the lowest tile. Running out of tiles is a win
  // only if a pair was set aside on the way: 11123m takes 11 as the pair, then 123, and ends with
  // true.
  if (hand.empty()) return pairTaken;
  const auto winsWithout = [&hand](std::initializer_list<int> steps, bool taken) {
    Tiles rest = hand;
    for (const int step : steps) {
      // Each tile found is erased before the next search, so the steps {0, 0} need two separate
      // copies.
      const auto found = std::ranges::find(rest, hand[0] + step);
      if (found == rest.end()) return false;
      rest.erase(found);
    }
    return PlainlyWins(rest, taken);
  };
  // Codes from 0x30 up form no runs. Runs cannot cross suits either, as 0x09 + 1 is 0x0a, which is
  // no tile.
  return (!pairTaken && winsWithout({0, 0}, true)) || winsWithout({0, 0, 0}, pairTaken) ||
         (hand[0] < 0x30 && winsWithout({0, 1, 2}, pairTaken));
}

TEST(MaJiangWin, AgreesWithAPlainSearch) {
  std::mt19937 random(7);
  int wins = 0;
  for (const char* kinds : {"123456789s", "6789m 1234s", "6789p 1234z", "12345m 567z"}) {
    Tiles wall;
    for (const Tile tile : Parse(kinds)) wall.insert(wall.end(), 4, tile);
    for (int deal = 0; deal < 5000; ++deal) {
      std::ranges::shuffle(wall, random);
      // Taking off 0, 3, 6, 9 or 12 tiles removes whole melds, so every size can still be melds
      // and a pair.
      Tiles hand(wall.begin(), wall.begin() + kFullHand - deal % 5 * 3);
      // With an exposed meld, no special shape can win.
      CChiHuRight right;
      const bool won = Holding(hand, kPengOfFive).IsComplete(right);
      // Sorted only after Holding has taken the hand in dealt order; the plain search depends on
      // the sorting.
      std::ranges::sort(hand);
      ASSERT_EQ(won, PlainlyWins(hand)) << Names(hand);
      wins += won;
    }
  }
  // Without enough wins among the 20000 deals, the two could agree merely by rejecting everything.
  EXPECT_GT(wins, 1000);
}

}  // namespace
