#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "hall/codec.h"
#include "hall/protocol.h"

namespace hall {

class Player;

/// The tag of a value on the wire.
enum class ValueType : uint8_t {
  Char = 1,
  Short = 2,
  Int32 = 3,
  Int64 = 4,
  Float = 5,
  Double = 6,
  List = 7
};

/// An integer, or an enumeration with its wire values.
template <typename T>
concept Number = std::integral<T> || std::is_enum_v<T>;

/// An object that clients mirror: a player, a hand, a fish, a pile, the room. Once it is announced,
/// each change goes to everyone who sees it, and whoever comes later gets it as it then stands.
/// A number's width on the wire follows from its property.
class Element {
 public:
  Element(int32_t id, ElementKind kind) : id_(id), kind_(kind) {}
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element() = default;

  int32_t id() const { return id_; }
  ElementKind kind() const { return kind_; }
  int seat() const { return static_cast<int>(Get(Property::Pos)); }

  /// What the client reads: an unset number is 0, but -1 for Pos and Banker and 1 for IsPlay.
  int64_t Get(Property property) const;
  /// The true bytes, whatever others are shown.
  const Bytes& GetBytes(Property property) const;
  std::string GetText(Property property) const;

  /// Sends the value even when it is the same as before, which the client takes as a change.
  template <Number T>
  void Set(Property property, T number) {
    Publish(property, {.number = static_cast<int64_t>(number)});
  }
  /// Sends the value only when it differs.
  template <Number T>
  void Change(Property property, T number) {
    if (Get(property) != static_cast<int64_t>(number)) Set(property, number);
  }
  void Add(Property property, int64_t amount) { Set(property, Get(property) + amount); }
  /// A test control: sends the number with this tag in place of its property's own width, as a
  /// hall may. Char, Short and Int32 carry its low bytes, Float and Double its value, and the value
  /// bytes behind them are 0. `Get` still gives the number. A `List` tag sends it as `SetText`.
  template <Number T>
  void SetAs(Property property, ValueType type, T number) {
    const auto value = static_cast<int64_t>(number);
    if (type == ValueType::List) return SetText(property, std::to_string(value));
    Publish(property, {.number = value, .type = type});
  }

  /// Lists are cut to `kLongestList` bytes.
  void SetBytes(Property property, Bytes bytes);
  void SetText(Property property, std::string_view text);
  /// Sends the text however long it is: a test's control, since clients read 127 bytes at most.
  void SetWholeText(Property property, std::string_view text);
  /// The player at this element's seat sees `bytes`, everyone else `shown`.
  void SetSecret(Property property, Bytes bytes, Bytes shown);
  /// A test control: from now on the property is kept but never sent, as by a hall that does not
  /// have it.
  void Withhold(Property property) { withheld_.insert(property); }
  /// From now on the property's changes are stored but not sent: a push tells them.
  void TellByPushOnly(Property property) { pushedOnly_.insert(property); }

  /// Only for those who come later: nothing is sent now.
  void StoreBytes(Property property, Bytes bytes);
  template <Number T>
  void Store(Property property, T number) {
    values_[property] = {.number = static_cast<int64_t>(number)};
  }

  /// Casts a skill on this element for everyone who sees it.
  void Emit(Cast cast, const Bytes& body = {}) const;
  void EmitTo(const Player& viewer, Cast cast, const Bytes& body = {}) const;

  /// Sends the whole element as the viewer may see it, with its own kind in the push's head or
  /// another, as a hall may.
  void PushTo(const Player& viewer, std::optional<ElementKind> kind = std::nullopt) const;
  /// The same to everybody who sees it.
  void PushAgain(std::optional<ElementKind> kind = std::nullopt) const;
  /// Those who are told of changes from now on; null for nobody. The list must outlive its use.
  void SetAudience(const std::vector<Player*>* audience) { audience_ = audience; }
  bool announced() const { return audience_ != nullptr; }

 protected:
  virtual std::vector<const Player*> Viewers() const;

 private:
  struct Value {
    int64_t number = 0;
    /// Which tag it goes with, when not the property's own.
    std::optional<ValueType> type;
    bool isList = false;
    Bytes bytes;
    /// What all but the owner see in place of the bytes.
    std::optional<Bytes> shown;
  };

  static Value List(Bytes bytes);
  void Publish(Property property, Value value);
  bool MaySee(const Player& viewer, Property property) const;
  /// Writes the fixed part of a property's record and returns the bytes that belong behind it.
  ByteView WriteRecord(Writer& out, Property property, const Player& viewer) const;

  int32_t id_;
  ElementKind kind_;
  std::map<Property, Value> values_;
  const std::vector<Player*>* audience_ = nullptr;
  std::set<Property> withheld_;
  std::set<Property> pushedOnly_;
};

}  // namespace hall
