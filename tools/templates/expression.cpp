/*
 * Computes the expressions that stand in braces within text. Substitute copies the plain parts and
 * hands each expression to Evaluate, whose Evaluator parses by recursive descent and computes at
 * once, without building a tree. Values are passed as strings: numbers are parsed for an operation
 * and formatted again afterwards. The methods from Choice down to Term form a ladder from the
 * loosest to the tightest operators, and they consume the same remaining text. A fault in an
 * expression throws SourceError, quoting the whole of it.
 */
#include "tools/templates/expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "tools/templates/text.h"

namespace tools {
namespace {

using Colour = std::array<int, 3>;

constexpr double kDegree = std::numbers::pi / 180;

std::string Truth(bool holds) { return holds ? "1" : "0"; }

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// A number from 0 to 1 that looks random and depends on the seed alone.
double Scatter(double seed) {
  // Seeds count to the thousandth. The added 1 keeps a seed of 0 from staying 0 through the
  // multiplications. At the end, the top 24 bits over 2 to the 24th give a value from 0 to just
  // under 1.
  auto bits = static_cast<uint64_t>(std::llround(seed * 1000) + 1);
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15;
  return static_cast<double>(bits >> 40) / (1 << 24);
}

// Share 0 gives the first colour and 1 the second; shares beyond them extrapolate and are clamped.
// Halfway from channel 51 to 255 lies 153, written as 99.
std::string Mix(const Colour& from, const Colour& to, double share) {
  const auto channel = [&](int i) {
    return std::clamp(static_cast<int>(std::lround(std::lerp(from[i], to[i], share))), 0, 255);
  };
  std::array<char, 8> text;
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", channel(0), channel(1), channel(2));
  return text.data();
}

/// Evaluates while it descends; each operation reads one level of precedence.
class Evaluator {
 public:
  Evaluator(std::string_view expression, const Lookup& lookup, const Place& place)
      : whole_(expression), rest_(expression), lookup_(lookup), place_(place) {}

  std::string Whole() {
    std::string value = Choice();
    if (!Trim(rest_).empty()) Refuse("unexpected \"" + std::string(rest_) + "\"");
    return value;
  }

 private:
  // Both branches are read, and so evaluated, before one is chosen: an unknown name in the branch
  // not taken is still refused. The recursion makes "a ? b : c ? d : e" group to the right.
  std::string Choice() {
    std::string value = Either();
    if (!Take("?")) return value;
    std::string yes = Choice();
    Expect(":");
    std::string no = Choice();
    return IsTrue(value) ? yes : no;
  }

  // The right operand comes first in the C++ condition, because || would otherwise skip it when
  // the left is true and leave its text unread. Both does the same for &&.
  std::string Either() {
    std::string value = Both();
    while (Take("or") || Take("||")) value = Truth(IsTrue(Both()) || IsTrue(value));
    return value;
  }

  std::string Both() {
    std::string value = Comparison();
    while (Take("and") || Take("&&")) value = Truth(IsTrue(Comparison()) && IsTrue(value));
    return value;
  }

  std::string Comparison() {
    // A negation covers the whole comparison after it: "not a == b" is true when they differ.
    if (Take("not") || Take("!")) return Truth(!IsTrue(Comparison()));
    std::string left = Sum();
    if (Take("==")) return Truth(Equal(left, Sum()));
    if (Take("!=")) return Truth(!Equal(left, Sum()));
    // The two-character operators are tried before "<" and ">", which would otherwise match their
    // first half.
    if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
    if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
    if (Take("<")) return Truth(Number(left) < Number(Sum()));
    if (Take(">")) return Truth(Number(left) > Number(Sum()));
    return left;
  }

  std::string Sum() {
    std::string value = Product();
    while (true) {
      if (Take("+")) {
        value = Text(Number(value) + Number(Product()));
      } else if (Take("-")) {
        value = Text(Number(value) - Number(Product()));
      } else {
        return value;
      }
    }
  }

  std::string Product() {
    std::string value = Term();
    while (true) {
      if (Take("*")) {
        value = Text(Number(value) * Number(Term()));
      } else if (Take("/")) {
        value = Text(Number(value) / Number(Term()));
      } else if (Take("%")) {
        value = Text(std::fmod(Number(value), Number(Term())));
      } else {
        return value;
      }
    }
  }

  std::string Term() {
    if (Take("-")) return Text(-Number(Term()));
    if (Take("(")) {
      std::string value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      // Everything up to the next quote is kept, spaces included; there is no escape for a quote.
      std::string text = TakeWhile([](char c) { return c != '\''; });
      Expect("'");
      return text;
    }
    // A minus is not part of a word, so a-b subtracts. Numbers and colours are recognised before
    // names, so a name that reads as a number cannot be looked up.
    std::string word = TakeWhile([](char c) { return IsNameCharacter(c) || c == '.' || c == '#'; });
    if (word.empty()) Refuse("a value is missing");
    if (word.front() == '#' || ParseNumber(word)) return word;
    if (Take("(")) return Call(word, Arguments());
    const std::string* value = lookup_(word);
    if (!value) Refuse("unknown name \"" + word + "\"");
    return *value;
  }

  std::vector<std::string> Arguments() {
    std::vector<std::string> arguments{Choice()};
    while (Take(",")) arguments.push_back(Choice());
    Expect(")");
    return arguments;
  }

  std::string Call(const std::string& name, const std::vector<std::string>& arguments) const {
    const std::string& first = arguments.front();
    const std::string& last = arguments.back();
    if (arguments.size() == 1) {
      if (name == "sin") return Text(std::sin(Number(first) * kDegree));
      if (name == "cos") return Text(std::cos(Number(first) * kDegree));
      if (name == "floor") return Text(std::floor(Number(first)));
      if (name == "round") return Text(std::round(Number(first)));
      if (name == "abs") return Text(std::abs(Number(first)));
      if (name == "sqrt") return Text(std::sqrt(Number(first)));
      if (name == "random") return Text(Scatter(Number(first)));
    } else if (arguments.size() == 2) {
      if (name == "min") return Text(std::min(Number(first), Number(last)));
      if (name == "max") return Text(std::max(Number(first), Number(last)));
      if (name == "pick") return Pick(Number(first), ListItems(last));
      if (name == "lighter") return Mix(ToColour(first), {255, 255, 255}, Number(last));
      if (name == "darker") return Mix(ToColour(first), {0, 0, 0}, Number(last));
    } else if (arguments.size() == 3 && name == "mix") {
      return Mix(ToColour(first), ToColour(arguments[1]), Number(last));
    }
    Refuse("no function \"" + name + "\" takes " + std::to_string(arguments.size()) + " values");
  }

  std::string Pick(double index, const std::vector<std::string>& items) const {
    // The range is checked on the double, because casting a value out of range would be undefined.
    // An index of 1.7 picks item 1, the second.
    if (index < 0 || index >= static_cast<double>(items.size())) {
      Refuse("the list has no item " + FormatNumber(index));
    }
    return items[static_cast<size_t>(index)];
  }

  static bool Equal(const std::string& left, const std::string& right) {
    const std::optional<double> number = ParseNumber(left);
    // Numbers compare by value, so "1.0" equals "1"; a number never equals text that is none, and
    // other texts must match exactly.
    return number ? number == ParseNumber(right) : left == right;
  }

  double Number(const std::string& value) const {
    const std::optional<double> number = ParseNumber(value);
    if (!number) Refuse("\"" + value + "\" is not a number");
    return *number;
  }

  std::string Text(double number) const {
    // Catches division by zero and roots of negative numbers, whose infinity or NaN would
    // otherwise end up in the output.
    if (!std::isfinite(number)) Refuse("the result is not a number");
    return FormatNumber(number);
  }

  Colour ToColour(const std::string& value) const {
    const size_t width = value.size() / 3;
    if (!value.starts_with('#') || (value.size() != 4 && value.size() != 7)) {
      Refuse("\"" + value + "\" is not a colour of the form #rgb or #rrggbb");
    }
    Colour colour{};
    for (size_t i = 0; i < colour.size(); ++i) {
      const char* digits = value.data() + 1 + i * width;
      std::from_chars(digits, digits + width, colour[i], 16);
      // In the short form a digit is doubled: "a" is 10, times 17 gives 170, the same as "aa".
      if (width == 1) colour[i] *= 0x11;
    }
    return colour;
  }

  /// Passes over the token when it comes next. A keyword must not be the start of a longer name.
  bool Take(std::string_view token) {
    // The trimming stays even when the token does not match, so the next TakeWhile starts at a
    // character that counts.
    rest_ = Trim(rest_);
    if (!rest_.starts_with(token)) return false;
    const std::string_view after = rest_.substr(token.size());
    if (IsNameCharacter(token.back()) && !after.empty() && IsNameCharacter(after[0])) return false;
    rest_ = after;
    return true;
  }

  std::string TakeWhile(bool (*belongs)(char)) {
    std::string taken(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void Expect(std::string_view token) {
    if (!Take(token)) Refuse("\"" + std::string(token) + "\" is missing");
  }

  [[noreturn]] void Refuse(const std::string& why) const {
    throw SourceError(place_, why + " in {" + std::string(whole_) + "}");
  }

  std::string_view whole_;
  std::string_view rest_;
  const Lookup& lookup_;
  const Place& place_;
};

}  // namespace

std::string Evaluate(std::string_view expression, const Lookup& lookup, const Place& place) {
  return Evaluator(expression, lookup, place).Whole();
}

std::string Substitute(std::string_view text, const Lookup& lookup, const Place& place) {
  std::string result;
  // With x set to 7, "a{x}b{{c" becomes "a7b{c". A value is not searched for braces again, and a
  // "}" outside an expression is copied.
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    if (text.starts_with('{')) {
      result += '{';
      text.remove_prefix(1);
      continue;
    }
    const size_t close = text.find('}');
    if (close == std::string_view::npos) throw SourceError(place, "a brace is not closed");
    result += Evaluate(text.substr(0, close), lookup, place);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

bool IsTrue(std::string_view value) {
  // An optional without a value differs from 0.0, so text that is no number counts as true, while
  // "", "false", "0" and "0.0" are false.
  return !value.empty() && value != "false" && ParseNumber(value) != 0.0;
}

}  // namespace tools
