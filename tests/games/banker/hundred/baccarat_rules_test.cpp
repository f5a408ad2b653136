/*
 * Checks the hall's Baccarat rules and the client's three roads, which share one byte per round.
 * The rule tests judge written hands and deal from a stacked shoe, comparing the hand sizes with a
 * drawing table. The road tests turn letters into round bytes, let a road place its marks and read
 * the marks back as columns of letters.
 */
#include <gtest/gtest.h>

#include "games/banker/baccarat/rules/roads.h"
#include "hall/dealers/hundred/rule_set.h"
#include "tests/support/card_notation.h"

namespace {

using namespace _BACCARAT;

TEST(BaccaratRules, ARoundBecomesOneByteAndPaysEachAreaItsOdds) {
  // The low two bits of the byte are the winner: 0 banker, 1 player, 2 tie, 3 tie with equal
  // cards. Bits 2 and 3 flag the banker's natural and pair, bits 4 and 5 the player's. So 12 is a
  // banker's win with both flags, and 62 is a tie with all four. Gains are per hundred staked, one
  // for each area in order; 0 hands the stake back.
  const struct {
    const char* banker;
    const char* player;
    int byte;
    std::vector<int> gains;
    const char* why;
  } kCases[] = {
      {"4s 4h As", "3d 2c", 12, {95, -100, 200, -100, 1100, -100, -100, -100}, "natural and pair"},
      {"Ks Qh 7d", "3d 3c 2h", 49, {-100, 100, -100, 200, -100, 1100, -100, -100}, "a late 8"},
      {"7s 8h", "Kd 5c", 2, {0, 0, 0, 0, 0, 0, 800, -100}, "a plain tie"},
      {"Ts Kh 5d", "Qd Tc 5h", 3, {0, 0, 0, 0, 0, 0, 800, 3200}, "all faces are alike"},
      {"Ts 6h", "Jd 6c", 2, {0, 0, 0, 0, 0, 0, 800, -100}, "a ten is no face"},
      {"4s 4h", "9d 9c", 62, {0, 0, 0, 0, 0, 0, 800, -100}, "a tie keeps the flags"},
  };
  for (const auto& each : kCases) {
    const hall::Hands hands = {cards::Parse(each.banker), cards::Parse(each.player)};
    EXPECT_EQ(hall::BaccaratRules().Judge(hands), each.byte) << each.why;
    std::vector<int> gains;
    for (int area = Banker; area <= DrawSame; ++area) {
      gains.push_back(hall::BaccaratRules().Gain(hands, area));
    }
    EXPECT_EQ(gains, each.gains) << each.why;
  }
}

/// How many cards the banker and the player end with, from two starting points and a fifth card.
std::pair<size_t, size_t> HandSizes(int banker, int player, int next) {
  const auto card = [](int value) { return cards::MakeCard(0, value == 0 ? 10 : value); };
  // Cards go to the player first, then alternate. The second pair counts zero, so the first pair
  // alone sets the points. The fifth card is the player's third, or the banker's when the player
  // stands; a seventh draw would throw.
  const hall::Bytes shoe = {card(player), card(banker), card(0), card(0), card(next), card(0)};
  size_t drawn = 0;
  const hall::Hands hands = hall::BaccaratRules().Deal([&] { return shoe.at(drawn++); });
  return {hands[kBankerHand].size(), hands[kPlayerHand].size()};
}

TEST(BaccaratRules, ThirdCardsFollowTheStandardTableau) {
  // By the banker's points: against a third card of 0 to 9, and against a player who stands.
  const std::string_view kBankerDraws[] = {"xxxxxxxxxx x", "xxxxxxxxxx x", "xxxxxxxxxx x",
                                           "xxxxxxxx.x x", "..xxxxxx.. x", "....xxxx.. x",
                                           "......xx.. .", ".......... ."};
  for (int banker = 0; banker <= 9; ++banker) {
    for (int player = 0; player <= 9; ++player) {
      for (int next = 0; next <= 9; ++next) {
        std::pair<size_t, size_t> expected{2, 2};
        // An 8 or 9 on either side ends the round with two cards each, which also keeps the row
        // index within the table's eight rows. Otherwise, with banker 4, player 3 and a third card
        // of 1, row 4 has a dot in column 1: the banker keeps two cards and the player has three.
        if (banker < 8 && player < 8) {
          expected.first += kBankerDraws[banker][player <= 5 ? next : 11] == 'x';
          expected.second += player <= 5;
        }
        EXPECT_EQ(HandSizes(banker, player, next), expected) << banker << player << next;
      }
    }
  }
}

/// A road's columns, in the letters of the history: banker, player, tie and tie with equal cards.
std::string Columns(Road (*draw)(std::span<const uint8_t>), const std::string& history) {
  constexpr std::string_view kWinners = "bpte";
  std::vector<uint8_t> bytes;
  // A letter's position is its winner value. Each second round also gets bit 3, so a road that
  // took the flag for part of the winner would fail: a p in second place becomes 9.
  for (const char letter : history) bytes.push_back(kWinners.find(letter) | bytes.size() % 2 << 3);
  std::vector<std::string> columns;
  for (const RoadMark& mark : draw(bytes)) {
    // Marks have to come column by column and from the top down: a step back to an earlier column
    // would cut off the later ones, and a gap in the rows fails the check below.
    columns.resize(mark.column + 1);
    EXPECT_EQ(mark.row, std::ssize(columns.back()));
    columns.back() += kWinners[static_cast<int>(mark.round.winner())];
  }
  std::string text;
  for (const std::string& column : columns) text += (text.empty() ? "" : " ") + column;
  return text;
}

std::string Times(int count, const std::string& text) {
  return count == 0 ? "" : text + Times(count - 1, text);
}

// The long histories pin how much each road keeps. The strip shows the last 13 rounds and the grid
// the last 78, six to a column. The streak road shows the last 25 and starts a column at a new
// winner or after six marks; its 28-round case loses three of the five opening ties.
TEST(BaccaratRoads, EachShowsItsLatestRoundsInItsOwnOrder) {
  const struct {
    Road (*draw)(std::span<const uint8_t>);
    std::string history;
    std::string columns;
  } kCases[] = {
      {StripRoad, "", ""},
      {StripRoad, "bbt", "b b t"},
      {StripRoad, "tp" + Times(12, "b"), "p" + Times(12, " b")},
      {GridRoad, "bpbbtppe", "bpbbtp pe"},
      {GridRoad, "tp" + Times(77, "b"), "pbbbbb" + Times(12, " bbbbbb")},
      {StreakRoad, "", ""},
      {StreakRoad, "bbbbbbbbpp", "bbbbbb bb pp"},
      {StreakRoad, "btteb", "b tt e b"},
      {StreakRoad, "ttttt" + Times(11, "bp") + "b", "tt" + Times(11, " b p") + " b"},
      {StreakRoad, Times(20, "bp"), "p" + Times(12, " b p")},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(Columns(each.draw, each.history), each.columns) << each.history;
  }
}

}  // namespace
