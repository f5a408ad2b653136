/*
 * Checks how five cards are classified and how a player's hand is compared with the banker's.
 * Hands are written as text. The first test looks at type, multiple and picture, the second only
 * at the multiple by which a winning player is paid, which is 0 when the banker wins.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "games/banker/niuniu_rules/type_names.h"
#include "tests/support/card_notation.h"

namespace {

NiuHand Hand(std::string_view text) {
  NiuHand hand{};
  // The text may name no more cards than the hand has places, since the copy writes straight into
  // it.
  std::ranges::copy(cards::Parse(text), hand.begin());
  return hand;
}

_CARDS_RESULT Classify(const NiuHand& hand) {
  _CARDS_RESULT result;
  CNiuNiuCardAlgorithm::GetCardsResult(hand, result);
  return result;
}

TEST(NiuNiuRules, AHandHasItsTypeAndMultipleInAnyOrder) {
  // Three cards must total a multiple of ten, and the other two give the number: K + 6 + 4 = 20
  // leaves 4 + 5 = 9, so niu 9.
  const struct {
    const char* hand;
    int type;
    int multiple;
    const char* picture;
    const char* why;
  } kCases[] = {
      {"2d 2c 2h 2s Ad", 13, 5, "wuxiao.png", "five small comes before four of a kind"},
      {"Ad Ac Ah 3s 4d", 0, 1, "meiniu.png", "a total of ten is not small"},
      {"Ad Ac Ah As 5d", 11, 4, "zhadan.png", "nor is a five"},
      {"Jd Jc Jh Js Qd", 12, 5, "jinniu.png", "five faces come before four of a kind"},
      {"3d 3c 3h 3s 2d", 11, 4, "zhadan.png", "the four are the higher cards"},
      {"Kd 5c 5h 5s 5d", 11, 4, "zhadan.png", "the four are the lower cards"},
      {"Qd Qc Jh Js Td", 10, 3, "douniu.png", "a ten is no face card"},
      {"Kd 6c 4h 4s 5d", 9, 2, "niu.png", "niu 9 pays double"},
      {"Kd Qc Jh 9s 9d", 8, 2, "niu.png", "and niu 8"},
      {"Kd Qc Jh 3s 4d", 7, 1, "niu.png", "but not niu 7"},
      {"Td 9c 8h 3s Ad", 1, 1, "niu.png", "three cards make twenty"},
      {"9d 9c 9h 8s 7d", 0, 1, "meiniu.png", "no three make a multiple of ten"},
      {"?? Kc Qh 3s 2d", 5, 1, "niu.png", "a hidden card counts nothing"},
  };
  for (const auto& test : kCases) {
    NiuHand hand = Hand(test.hand);
    // next_permutation ends at the last order in sequence, so only a sorted start visits all 120
    // orders of five different cards.
    std::ranges::sort(hand);
    do {
      const _CARDS_RESULT result = Classify(hand);
      ASSERT_EQ(static_cast<int>(result.type), test.type) << test.why;
      ASSERT_EQ(result.multiple, test.multiple) << test.why;
    } while (std::next_permutation(hand.begin(), hand.end()));
    EXPECT_EQ(NiuTypePicture(Classify(hand).type), test.picture) << test.why;
  }
  // The result also holds the cards sorted from the king down to the ace, with equal points by
  // suit number and the hidden card last.
  EXPECT_EQ(cards::Names(Classify(Hand("?? As Kh 7c Kd")).cards), "Kd Kh 7c As ??");
}

TEST(NiuNiuRules, AComparisonGivesTheMultipleOfAHandThatBeatsTheBanker) {
  // In the first row 5 + 3 + 2 and 4 + 6 make niu niu, which pays 3 and beats the banker's niu 9
  // despite its king.
  const struct {
    const char* banker;
    const char* player;
    int multiple;
    const char* why;
  } kCases[] = {
      {"Kd Qc Jh 4s 5d", "5c 3d 2h 4h 6d", 3, "the type comes before the cards"},
      {"5c 3d 2h 4h 6d", "Kd Qc Jh 4s 5d", 0, "for the banker too"},
      {"Ks Qc Jh 3s 2d", "Kd Qd Th 3d 2c", 0, "the first point that differs decides"},
      {"Kd Qd Th 3d 5c", "Ks Qc Jh 3s 5d", 2, "for the player too"},
      {"Kc Qd Jd 3d 2d", "Kd Qs Js 3s 2s", 1, "then the smaller suit number of the top card"},
      {"Kd Qs Js 3s 2s", "Kc Qd Jd 3d 2d", 0, "whoever holds it"},
      {"Kd Qs Js 3s 2s", "Kd Qs Js 3s 2s", 0, "a full tie is the banker's"},
  };
  for (const auto& test : kCases) {
    _GAME_RESULT result;
    CNiuNiuCardAlgorithm::GetCardsResult(Hand(test.banker), Hand(test.player), result);
    EXPECT_EQ(result.multiple, test.multiple) << test.why;
  }
}

}  // namespace
