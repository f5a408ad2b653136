#pragma once

#include <string>
#include <string_view>

#include "games/cards/majiang/rules/tiles.h"

/// Mahjong tiles as players write them: values, then the suit. "123m 55s 9p 17z" is three
/// characters, two bamboos, a dot, the east wind and the white dragon; "?" is a tile face down.
namespace majiang {

inline constexpr std::string_view kSuitLetters = "mspz";

inline Tiles Parse(std::string_view text) {
  Tiles tiles;
  size_t suited = 0;
  for (const char letter : text) {
    if (letter >= '1' && letter <= '9') tiles.push_back(static_cast<Tile>(letter - '0'));
    const size_t suit = kSuitLetters.find(letter);
    if (suit == std::string_view::npos) continue;
    for (; suited < tiles.size(); ++suited) tiles[suited] += static_cast<Tile>(suit * 16);
  }
  return tiles;
}

inline Tile ParseOne(std::string_view text) { return Parse(text).at(0); }

/// Without spaces.
inline std::string Names(Bytes tiles) {
  std::string text;
  for (size_t at = 0; at < tiles.size(); ++at) {
    if (tiles[at] > kLastHonour) {
      text += '?';
      continue;
    }
    const int suit = tiles[at] / 16;
    text += static_cast<char>('0' + tiles[at] % 16);
    if (at + 1 == tiles.size() || tiles[at + 1] / 16 != suit) text += kSuitLetters[suit];
  }
  return text;
}

}  // namespace majiang
