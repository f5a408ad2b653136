/// The notations of attribute values. Each parser takes the whole text or throws `BadValue`.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "layout_generated.h"

namespace layouts {

namespace format = engine::format;

/// Its text names what was expected, such as "a number".
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Outline {
  uint32_t color;
  float width;
};

struct Gradient {
  uint32_t top;
  uint32_t bottom;
};

/// The trimmed pieces between the separators, without the empty ones.
std::vector<std::string> Pieces(std::string_view text, char separator);

float ParseNumber(std::string_view text);
int ParseInteger(std::string_view text);
bool ParseFlag(std::string_view text);
/// 0 to 1.
float ParseFraction(std::string_view text);
/// "#rgb", "#rrggbb" or "#rrggbbaa", as 0xRRGGBBAA.
uint32_t ParseColor(std::string_view text);
/// "colour,width", or a colour alone for a width of 2.
Outline ParseOutline(std::string_view text);
/// "top,bottom", or one colour for both.
Gradient ParseGradient(std::string_view text);
/// "x,y", or one number for both.
format::Pair ParsePair(std::string_view text);
/// A word such as "top-left", or a pair.
format::Pair ParseAnchor(std::string_view text);
/// Two sums of units and shares, such as "50%+20,100%-40".
format::Lengths ParseLengths(std::string_view text);
/// "all", "sides,top and bottom" or "left,top,right,bottom".
format::Edges ParseEdges(std::string_view text);
/// Turns the two characters `\n` into a line break.
std::string ParseText(std::string_view text);
/// Drops the white space around a script's statements, which would spoil their keywords.
std::string ParseScript(std::string_view text);

/// The place of the text among `words`.
size_t ParseWord(std::string_view text, std::initializer_list<std::string_view> words);

}  // namespace layouts
