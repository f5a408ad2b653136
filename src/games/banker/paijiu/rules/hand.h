#pragma once

#include <array>
#include <cstdint>
#include <span>

/// PaiJiu, played with the 32 cards that stand for the Chinese dominoes. A card's byte is
/// colour x 16 + rank (1 to 13); colours 1 and 3 are red. Any bytes are safe to pass.
namespace _PAI_JIU {

/// What a hand of two cards is worth. The high byte is its class: 0 to 9 points, or one of the
/// classes below. The low byte is a pair's place among the pairs, else the stronger card's
/// strength.
using Code = uint16_t;

constexpr int kQueenWithNineClass = 0x20;
constexpr int kWithEightClass = 0x30;
constexpr int kPairClass = 0xF0;

constexpr Code MakeCode(int handClass, int low) { return static_cast<Code>(handClass << 8 | low); }
constexpr int ClassOf(Code code) { return code >> 8; }
constexpr int LowByte(Code code) { return code & 0xFF; }

constexpr int ColourOf(uint8_t card) { return card >> 4; }
constexpr int RankOf(uint8_t card) { return card & 0xF; }

/// The strengths of the three best cards.
constexpr int kQueenStrength = 15;
constexpr int kTwoStrength = 14;
constexpr int kRedEightStrength = 13;

/// The whole deck as its sixteen pairs, from the weakest to the supreme pair.
constexpr std::array<uint8_t, 2> kPairs[] = {
    {0x15, 0x35}, {0x07, 0x27}, {0x08, 0x28}, {0x19, 0x39}, {0x06, 0x26}, {0x17, 0x37},
    {0x0A, 0x2A}, {0x1B, 0x3B}, {0x04, 0x24}, {0x16, 0x36}, {0x1A, 0x3A}, {0x14, 0x34},
    {0x18, 0x38}, {0x12, 0x32}, {0x1C, 0x3C}, {0x01, 0x03}};

/// A card's strength, 0 to 15.
int GetSinglePokerType(uint8_t card);

Code GetPokerType(uint8_t first, uint8_t second);
/// The same for the first two of these bytes; a missing card counts as 255.
Code GetPokerType(std::span<const uint8_t> hand);

/// What `ComparePokerType` answers for two hands of the same special class.
constexpr int kUndecided = -2;

/// 1 when `a` wins, -1 when `b` does, 0 for a tie, or `kUndecided`. Of two hands without points,
/// `a` wins.
int ComparePokerType(Code a, Code b);

/// Whether a door's hand beats the banker's. Ties and undecided cases go to the banker.
bool BeatsBanker(std::span<const uint8_t> door, std::span<const uint8_t> banker);

}  // namespace _PAI_JIU
