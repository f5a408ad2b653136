/*
 * Runs the hundred games' rules over tables of worked hands. In the two-card game two cards first
 * become one code and codes are then compared, so two tests cover the halves of one decision. The
 * last test gives five hands to the five-card rules and reads the winners' byte and the gain of
 * each area.
 */
#include <gtest/gtest.h>

#include "games/banker/paijiu/rules/hand.h"
#include "hall/dealers/hundred/rule_set.h"
#include "tests/support/card_notation.h"

namespace {

TEST(PaiJiuRules, TwoCardsMakeOneCodeInEitherOrder) {
  // Codes whose top digit is 0 hold the points modulo ten in the high byte: 12 + 4 = 16 puts the 6
  // into 0x060F.
  const struct {
    uint8_t first;
    uint8_t second;
    _PAI_JIU::Code code;
    const char* why;
  } kCases[] = {
      {0x01, 0x03, 0xF010, "the supreme pair"},
      {0x18, 0x38, 0xF00D, "red eights"},
      {0x04, 0x24, 0xF009, "black fours"},
      {0x15, 0x35, 0xF001, "the weakest pair"},
      {0x18, 0x08, 0x060D, "a red and a black eight are no pair"},
      {0x1C, 0x09, 0x200F, "a queen with a nine"},
      {0x1C, 0x18, 0x300F, "a queen with an eight"},
      {0x12, 0x08, 0x300E, "a two with an eight"},
      {0x01, 0x14, 0x000C, "the black ace counts 6"},
      {0x1B, 0x12, 0x030E, "a jack counts 11"},
      {0x1C, 0x14, 0x060F, "a queen counts 12"},
      {0x07, 0x26, 0x0305, "black cards are weaker"},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(_PAI_JIU::GetPokerType(each.first, each.second), each.code) << each.why;
    EXPECT_EQ(_PAI_JIU::GetPokerType(each.second, each.first), each.code) << each.why;
  }
}

TEST(PaiJiuRules, CodesCompareByClassAndThenByTheirClassesOwnRule) {
  // Both orders are listed because the sign does not always flip: equal pairs give -1 both ways,
  // and two codes of class 3 give -2.
  const struct {
    _PAI_JIU::Code a;
    _PAI_JIU::Code b;
    int forwards;
    int backwards;
  } kCases[] = {
      {0xF001, 0x300F, 1, -1},  {0x300E, 0x200F, 1, -1},  {0x200F, 0x090F, 1, -1},
      {0x0101, 0x000F, 1, -1},  {0x070F, 0x070C, 1, -1},  {0x070C, 0x070C, 0, 0},
      {0xF00F, 0xF010, 1, -1},  {0xF00E, 0xF010, 1, -1},  {0xF010, 0xF00D, 1, -1},
      {0xF005, 0xF004, 1, -1},  {0xF005, 0xF005, -1, -1}, {0x0001, 0x000C, 1, 1},
      {0x300F, 0x300E, -2, -2}, {0x200F, 0x200F, -2, -2},
  };
  for (const auto& each : kCases) {
    EXPECT_EQ(_PAI_JIU::ComparePokerType(each.a, each.b), each.forwards) << std::hex << each.a;
    EXPECT_EQ(_PAI_JIU::ComparePokerType(each.b, each.a), each.backwards) << std::hex << each.a;
  }
}

TEST(NiuNiuHundredRules, DoorsPayByTheWinnersHandAndDoublePlatesNeedBothDoors) {
  const char* const kNone = "9d 9c 9h 8d 7s";
  const char* const kNiu5 = "Ks Qs Js 3s 2s";
  const char* const kNiu9 = "Kh Qh Jh 4h 5h";
  const char* const kNiuNiu = "Kd Qd Td Ad 9s";
  // The banker's hand comes first, and the byte has one bit per door from the lowest up: doors 1
  // and 2 winning make 1 + 2 = 3. In the second row the losing doors pay 200 because the banker's
  // niu 9 counts double, while the double plates still lose a plain 100.
  const struct {
    std::vector<const char*> hands;
    int byte;
    std::vector<int> gains;
  } kCases[] = {
      {{kNiu5, kNiu9, kNiuNiu, kNone, kNone}, 3, {200, 300, -100, -100, 200, -100, -100, -100}},
      {{kNiu9, kNiuNiu, kNiu5, kNiuNiu, kNone}, 5, {300, -200, 300, -200, -100, -100, -100, -100}},
      {{kNone, kNiu5, kNiu5, kNiu5, kNiu5}, 15, {100, 100, 100, 100, 200, 200, 200, 200}},
  };
  for (const auto& each : kCases) {
    hall::Hands hands;
    for (const char* hand : each.hands) hands.push_back(cards::Parse(hand));
    std::vector<int> gains;
    for (int area = 1; area <= 8; ++area) {
      gains.push_back(hall::NiuNiuHundredRules().Gain(hands, area));
    }
    EXPECT_EQ(hall::NiuNiuHundredRules().Judge(hands), each.byte);
    EXPECT_EQ(gains, each.gains);
  }
}

}  // namespace
