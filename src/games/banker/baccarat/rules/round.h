#pragma once

#include <array>
#include <cstdint>
#include <span>

/// What Baccarat's hands are worth, and who wins a round. Any bytes are safe to pass.
namespace _BACCARAT {

constexpr int kBankerHand = 0;
constexpr int kPlayerHand = 1;

/// Two cards, and a third or 255.
using Hand = std::array<uint8_t, 3>;

/// The bet areas. "Busy" is the player's side.
enum Area { Banker, Busy, BankerNatural, BusyNatural, BankerPair, BusyPair, Draw, DrawSame };

enum class Winner : uint8_t { Banker, Player, Tie, TieWithEqualCards };

struct _CARDS_RESULT {
  int32_t point = 0;
  /// 8 or 9 points, with a third card too.
  bool natural = false;
  /// The first two cards have one rank.
  bool pair = false;
};

/// A round, as the byte that the roads and the table's way list keep.
struct _GAME_RESULT {
  enum Flag : uint8_t {
    kBankerNatural = 1 << 2,
    kBankerPair = 1 << 3,
    kPlayerNatural = 1 << 4,
    kPlayerPair = 1 << 5,
  };

  Winner winner() const { return static_cast<Winner>(byte & 3); }
  bool IsTie() const { return winner() >= Winner::Tie; }
  bool Has(Flag flag) const { return (byte & flag) != 0; }

  uint8_t byte = 0;
};

/// A bet on something other than the winner.
struct SideBet {
  Area area;
  _GAME_RESULT::Flag flag;
};

/// They count only in a round that is no tie.
constexpr SideBet kSideBets[] = {{BankerNatural, _GAME_RESULT::kBankerNatural},
                                 {BusyNatural, _GAME_RESULT::kPlayerNatural},
                                 {BankerPair, _GAME_RESULT::kBankerPair},
                                 {BusyPair, _GAME_RESULT::kPlayerPair}};

/// Ace to nine count their number; tens and faces count 0.
int CardValue(uint8_t card);

/// The first three of these bytes, with 255 for those that are missing.
Hand MakeHand(std::span<const uint8_t> held);

_CARDS_RESULT GetCardsResult(const Hand& hand);
_GAME_RESULT GetCardsResult(const Hand& banker, const Hand& player);

}  // namespace _BACCARAT
