#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Nothing, a truth value, a number, a text, or an unchangeable list or dictionary of values.
///
/// Every `as...` conversion succeeds: numbers and texts convert into each other, and what has no
/// sensible conversion reads as 0, false, the empty text or the empty container.
class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, Text, Vector, Map };

  Value() = default;
  Value(bool value) : data_(value) {}
  Value(int value) : data_(int64_t{value}) {}
  Value(unsigned value) : data_(int64_t{value}) {}
  Value(int64_t value) : data_(value) {}
  Value(double value) : data_(value) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(ValueVector items);
  Value(ValueMap entries);

  Type type() const { return static_cast<Type>(data_.index()); }
  bool isNull() const { return type() == Type::Null; }

  /// A text is true unless it is empty, "0" or "false".
  bool asBool() const;
  /// A text gives the number it starts with; a number out of range gives the nearest limit.
  int asInt() const;
  int64_t asInt64() const;
  float asFloat() const { return static_cast<float>(asDouble()); }
  double asDouble() const;
  std::string asString() const;
  const ValueVector& asVector() const;
  const ValueMap& asMap() const;

  /// A dictionary's entry; the null value when there is none.
  const Value& operator[](std::string_view key) const;

 private:
  using SharedVector = std::shared_ptr<const ValueVector>;
  using SharedMap = std::shared_ptr<const ValueMap>;

  std::variant<std::monostate, bool, int64_t, double, std::string, SharedVector, SharedMap> data_;
};

}  // namespace engine
