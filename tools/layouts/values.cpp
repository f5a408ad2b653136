/*
 * Parses the notations of attribute values. Take and TakeNumber work as a cursor, cutting what
 * they read off the front of the view, and the parsers built on them check that nothing is left.
 * Values with several parts are split by Pieces, and each part goes to the parser for a single
 * value. A mismatch throws BadValue with a text that reads well after "needs", since Attributes
 * builds its message that way.
 */
#include "tools/layouts/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "tools/templates/text.h"

namespace layouts {
namespace {

using tools::Trim;

constexpr float kUsualOutline = 2;

/// Takes `sign` off the front of the text, if it stands there.
bool Take(std::string_view& text, char sign) {
  // The trim stays in effect even when the sign is not found; TakeNumber depends on it.
  text = Trim(text);
  if (!text.starts_with(sign)) return false;
  text.remove_prefix(1);
  return true;
}

/// Takes a number off the front of the text. It may have several signs, as "50%+{-20}" gives.
float TakeNumber(std::string_view& text) {
  // Each minus flips the sign and each plus is passed over: "+-20" gives -20 and "--5" gives 5.
  float sign = 1;
  while (true) {
    if (Take(text, '-')) {
      sign = -sign;
    } else if (!Take(text, '+')) {
      break;
    }
  }
  float number = 0;
  // from_chars skips no white space and takes no plus sign; the last failed Take has already
  // removed both.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also accepts "inf" and "nan", which the second test turns away.
  if (error != std::errc() || !std::isfinite(number)) throw BadValue("a number");
  text.remove_prefix(end - text.data());
  return sign * number;
}

// Adds up the terms by type: "100%-40" first gives a share of 1, then -40 units, hence {1, -40}.
format::Length ParseLength(std::string_view text) {
  float share = 0;
  float units = 0;
  do {
    const float number = TakeNumber(text);
    if (Take(text, '%')) {
      share += number / 100;
    } else {
      units += number;
    }
    // A further term must begin with a sign. In "50 20" the loop ends with "20" left over, which
    // throws below.
    text = Trim(text);
  } while (text.starts_with('+') || text.starts_with('-'));
  if (!text.empty()) throw BadValue("lengths such as 120, 50% or 100%-40");
  return {share, units};
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& piece : Pieces(text, ',')) numbers.push_back(ParseNumber(piece));
  return numbers;
}

}  // namespace

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = tools::Split(text, separator);
  // "a,,b" gives two pieces and an empty text gives none, so callers must check the count before
  // they use a piece.
  std::erase(pieces, "");
  return pieces;
}

float ParseNumber(std::string_view text) {
  const float number = TakeNumber(text);
  if (!Trim(text).empty()) throw BadValue("a number");
  return number;
}

// Stricter than ParseNumber: the whole text must be the number, so "+5" and " 5" are refused while
// "-5" passes.
int ParseInteger(std::string_view text) {
  int number = 0;
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (error != std::errc() || end != last) throw BadValue("a whole number");
  return number;
}

// The place of the word is its value: "1" stands at place 1.
bool ParseFlag(std::string_view text) { return ParseWord(text, {"0", "1"}) == 1; }

float ParseFraction(std::string_view text) {
  const float number = ParseNumber(text);
  if (number < 0 || number > 1) throw BadValue("a number from 0 to 1");
  return number;
}

uint32_t ParseColor(std::string_view text) {
  const bool marked = Take(text, '#');
  std::string digits(text);
  // The short form doubles each digit, and a colour without alpha becomes opaque: "#fc0" turns
  // into "ffcc00", then "ffcc00ff".
  if (digits.size() == 3) digits = {text[0], text[0], text[1], text[1], text[2], text[2]};
  if (digits.size() == 6) digits += "ff";
  uint32_t color = 0;
  const char* const last = digits.data() + digits.size();
  // Parsing stops at the first character that is no hex digit, so stopping before the end means a
  // bad one. Eight digits always fit into 32 bits.
  if (!marked || digits.size() != 8 ||
      std::from_chars(digits.data(), last, color, 16).ptr != last) {
    throw BadValue("a colour such as #fc0, #ffcc00 or #ffcc0080");
  }
  return color;
}

Outline ParseOutline(std::string_view text) {
  const std::vector<std::string> pieces = Pieces(text, ',');
  if (pieces.empty() || pieces.size() > 2) throw BadValue("a colour and a width");
  return {ParseColor(pieces[0]), pieces.size() == 2 ? ParseNumber(pieces[1]) : kUsualOutline};
}

Gradient ParseGradient(std::string_view text) {
  const std::vector<std::string> pieces = Pieces(text, ',');
  if (pieces.empty() || pieces.size() > 2) throw BadValue("one or two colours");
  // With a single piece, front and back are the same one, so both ends get its colour.
  return {ParseColor(pieces.front()), ParseColor(pieces.back())};
}

format::Pair ParsePair(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.empty() || numbers.size() > 2) throw BadValue("one or two numbers");
  return {numbers.front(), numbers.back()};
}

format::Pair ParseAnchor(std::string_view text) {
  // Only a comma marks a pair, so a lone "0.5" is taken for a word and refused.
  if (text.find(',') != std::string_view::npos) return ParsePair(text);
  const size_t place = ParseWord(text, {"bottom-left", "bottom", "bottom-right", "left", "center",
                                        "right", "top-left", "top", "top-right"});
  // The words stand in rows of three from the bottom up: "top-left" is at place 6, so column 0 and
  // row 2 give {0, 1}.
  const size_t column = place % 3;
  const size_t row = place / 3;
  return {static_cast<float>(column) / 2, static_cast<float>(row) / 2};
}

format::Lengths ParseLengths(std::string_view text) {
  const std::vector<std::string> pieces = Pieces(text, ',');
  if (pieces.size() != 2) throw BadValue("two lengths with a comma between them");
  return {ParseLength(pieces[0]), ParseLength(pieces[1])};
}

format::Edges ParseEdges(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  const size_t count = numbers.size();
  if (count != 1 && count != 2 && count != 4) throw BadValue("one, two or four numbers");
  // The remainder repeats short lists: "8,4" picks the places 0, 1, 0, 1 and gives left 8, top 4,
  // right 8, bottom 4. Three numbers would not pair up this way.
  return {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

std::string ParseText(std::string_view text) {
  std::string result(text);
  // The search goes on from the line break just set, which cannot match again.
  for (size_t at = result.find("\\n"); at != std::string::npos; at = result.find("\\n", at)) {
    result.replace(at, 2, "\n");
  }
  return result;
}

// Rebuilds the list from its trimmed statements: "a ; b;" becomes "a;b".
std::string ParseScript(std::string_view text) {
  std::string script;
  for (const std::string& statement : Pieces(text, ';')) {
    if (!script.empty()) script += ';';
    script += statement;
  }
  return script;
}

size_t ParseWord(std::string_view text, std::initializer_list<std::string_view> words) {
  const auto found = std::find(words.begin(), words.end(), text);
  if (found != words.end()) return found - words.begin();
  // The message lists the choices, such as "one of 0 1".
  std::string choice = "one of";
  for (const std::string_view word : words) choice.append(" ").append(word);
  throw BadValue(choice);
}

}  // namespace layouts
