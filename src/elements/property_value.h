#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/wire.h"
#include "elements/property_id.h"

enum class ValueType : uint8_t { None, Char, Short, Int, Longlong, Float, Double, Text };

/// The longest text or byte list that travels as a property.
inline constexpr int kMaxPropertyText = kTextLimit;

/// A tagged value as it travels: 9 bytes. Of a text or a byte list it holds only the length.
/// Reading does not look at the tag, so a value that was never set reads as 0.
struct _VALUE {
  ValueType type = ValueType::None;
  std::array<uint8_t, 8> bytes{};

  template <typename Number>
  static _VALUE Of(ValueType type, Number number) {
    _VALUE value{type};
    std::memcpy(value.bytes.data(), &number, sizeof number);
    return value;
  }

  template <typename Number>
  Number As() const {
    static_assert(sizeof(Number) <= sizeof bytes);
    Number number{};
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
  }

  int32_t AsInt() const { return As<int32_t>(); }
  int64_t AsInt64() const { return As<int64_t>(); }

  /// The length that a text or byte list claims; 0 for any other value.
  int32_t Length() const { return type == ValueType::Text ? AsInt() : 0; }
};

/// A value together with its text.
struct CValue : _VALUE {
  CValue() = default;
  explicit CValue(const _VALUE& value) : _VALUE(value) {}
  explicit CValue(int8_t number) : _VALUE(Of(ValueType::Char, number)) {}
  explicit CValue(int16_t number) : _VALUE(Of(ValueType::Short, number)) {}
  explicit CValue(int32_t number) : _VALUE(Of(ValueType::Int, number)) {}
  explicit CValue(int64_t number) : _VALUE(Of(ValueType::Longlong, number)) {}
  explicit CValue(float number) : _VALUE(Of(ValueType::Float, number)) {}
  explicit CValue(double number) : _VALUE(Of(ValueType::Double, number)) {}
  explicit CValue(std::string_view letters)
      : _VALUE(Of(ValueType::Text, static_cast<int32_t>(letters.size()))), text(letters) {}

  std::string text;
};

/// The payload of `MainEvent::PropertyChanged` and `SelfPropertyChanged`; read it with
/// `Read<_UPDATE_BUFFER>`. A previous text follows it. The new text is in the element.
struct _UPDATE_BUFFER {
  int32_t elementId = 0;
  Property property{};
  int32_t objectId = 0;
  _VALUE value;
  /// All zero when the property had no value before.
  _VALUE previous;
  uint16_t padding = 0;
};
