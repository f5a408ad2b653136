#pragma once

#include <cstdint>
#include <span>

#include "games/rules/card.h"

/// The three-card hands of ZhaJinHua. The table only names them: the server compares.
namespace _ZHA_JIN_HUA {

constexpr size_t kHandSize = 3;

/// Flags; a larger value is a better hand.
enum class HandType : uint8_t {
  HighCard = 0,
  Pair = 1,
  Straight = 2,
  Flush = 4,
  StraightFlush = Straight | Flush,
  ThreeOfAKind = 8,
};

struct _CARD_TYPE {
  HandType flags = HandType::HighCard;
  /// 1 (twos) to 12 (kings), 13 for aces; 0 without a pair.
  int32_t pairValue = 0;
};

constexpr int GetCardColor(cards::Card card) { return cards::Colour(card); }

/// 0 (ace) to 12 (king).
constexpr int GetCardValue(cards::Card card) { return cards::Point(card) - 1; }

/// Classifies three cards that all lie face up. The ace plays high or low, but no straight runs
/// round the corner.
_CARD_TYPE find_best_cards(std::span<const cards::Card, kHandSize> hand);

}  // namespace _ZHA_JIN_HUA
