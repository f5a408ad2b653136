/*
 * Turns a value of one type into whichever type the caller asks for. Each numeric conversion
 * handles the alternatives it knows and passes the rest on: `asBool` to `asDouble`, that one and
 * `asInt` to `asInt64`, where null, lists and dictionaries end as 0. Lists and dictionaries lie
 * behind shared pointers to const, so copies of a value share them.
 */
#include "engine/io/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Drops the fraction, so -2.7 gives -2. Casting NaN or a double outside the range of int64_t is
// undefined, hence the checks. The upper limit needs a branch of its own: 2^63 is exact as a
// double but one more than the largest int64_t, while -2^63 still fits.
int64_t truncated(double real) {
  constexpr double kLimit = 0x1p63;
  if (std::isnan(real)) return 0;
  if (real >= kLimit) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::max(real, -kLimit));
}

// Writes the fewest digits that read back as the same number: 0.1 gives "0.1" and 3.0 gives "3".
std::string shortestText(double real) {
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), real).ptr};
}

}  // namespace

Value::Value(ValueVector items) : data_(std::make_shared<const ValueVector>(std::move(items))) {}

Value::Value(ValueMap entries) : data_(std::make_shared<const ValueMap>(std::move(entries))) {}

bool Value::asBool() const {
  if (const auto* text = std::get_if<std::string>(&data_)) {
    return !text->empty() && *text != "0" && *text != "false";
  }
  // Goes through the double, not the integer, so that 0.5 counts as true.
  return asDouble() != 0;
}

int Value::asInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(asInt64(), Limits::min(), Limits::max()));
}

int64_t Value::asInt64() const {
  if (const auto* truth = std::get_if<bool>(&data_)) return *truth ? 1 : 0;
  if (const auto* integer = std::get_if<int64_t>(&data_)) return *integer;
  if (const auto* real = std::get_if<double>(&data_)) return truncated(*real);
  if (const auto* text = std::get_if<std::string>(&data_)) {
    // Stops at the first character that cannot belong to an integer: "1e3" gives 1 here but 1000
    // in `asDouble`.
    return std::strtoll(text->c_str(), nullptr, 10);
  }
  return 0;
}

double Value::asDouble() const {
  if (const auto* real = std::get_if<double>(&data_)) return *real;
  if (const auto* text = std::get_if<std::string>(&data_)) {
    return std::strtod(text->c_str(), nullptr);
  }
  return static_cast<double>(asInt64());
}

std::string Value::asString() const {
  if (const auto* truth = std::get_if<bool>(&data_)) return *truth ? "true" : "false";
  if (const auto* integer = std::get_if<int64_t>(&data_)) return std::to_string(*integer);
  if (const auto* real = std::get_if<double>(&data_)) return shortestText(*real);
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  return {};
}

const ValueVector& Value::asVector() const {
  static const ValueVector kEmpty;
  const auto* items = std::get_if<SharedVector>(&data_);
  return items ? **items : kEmpty;
}

const ValueMap& Value::asMap() const {
  static const ValueMap kEmpty;
  const auto* entries = std::get_if<SharedMap>(&data_);
  return entries ? **entries : kEmpty;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value kNull;
  // Anything but a dictionary acts as an empty one, so a chain such as value["a"]["b"] ends at the
  // null value.
  const ValueMap& entries = asMap();
  const auto entry = entries.find(key);
  return entry == entries.end() ? kNull : entry->second;
}

}  // namespace engine
