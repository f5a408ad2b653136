/*
 * Keeps the properties of one mirrored object and writes them to clients as binary records. The
 * setters that send end in `Publish`, which stores the value first and then sends a change to each
 * viewer who may see it; `PushTo` sends the stored values together to one viewer. Both filter
 * through `MaySee` and write through `WriteRecord`. While `Viewers` gives nobody, values are
 * stored and nothing is sent.
 */
#include "hall/element.h"

#include <bit>
#include <utility>

#include "hall/player.h"

namespace hall {
namespace {

/// The client uses only the skills that its own element holds.
constexpr auto kFirstSkill = static_cast<int32_t>(Skill::EnterRoom);
constexpr auto kLastSkill = static_cast<int32_t>(Skill::SetCheat);
constexpr int32_t kSkillLevel = 1;

// These properties go out as Int64, unless `SetAs` gives another tag.
bool IsWide(Property property) {
  const auto within = [property](Property first, Property last) {
    return first <= property && property <= last;
  };
  return within(Property::Gold, Property::Bank) || property == Property::MatchScore ||
         within(Property::Chips0, Property::SpecialScore) ||
         within(Property::Edgepool0, Property::Edgepool9) ||
         within(Property::NextBlind, Property::MatchTime);
}

Bytes Cut(Bytes bytes) {
  if (bytes.size() > kLongestList) bytes.resize(kLongestList);
  return bytes;
}

}  // namespace

int64_t Element::Get(Property property) const {
  if (const auto found = values_.find(property); found != values_.end()) {
    return found->second.number;
  }
  // `Change` compares with these defaults, so changing an unset Pos to `kNoSeat` sends nothing.
  if (property == Property::Pos || property == Property::Banker) return kNoSeat;
  return property == Property::IsPlay ? 1 : 0;
}

const Bytes& Element::GetBytes(Property property) const {
  // Static, because a reference to it is returned.
  static const Bytes kNone;
  const auto found = values_.find(property);
  return found == values_.end() ? kNone : found->second.bytes;
}

std::string Element::GetText(Property property) const {
  const Bytes& bytes = GetBytes(property);
  return {bytes.begin(), bytes.end()};
}

void Element::SetBytes(Property property, Bytes bytes) {
  Publish(property, List(std::move(bytes)));
}

void Element::SetText(Property property, std::string_view text) {
  SetBytes(property, Writer().Text(text));
}

void Element::SetWholeText(Property property, std::string_view text) {
  // Builds the value without `List`, which would cut the text.
  Publish(property, {.isList = true, .bytes = Writer().Text(text)});
}

void Element::SetSecret(Property property, Bytes bytes, Bytes shown) {
  Value value = List(std::move(bytes));
  value.shown = Cut(std::move(shown));
  Publish(property, std::move(value));
}

void Element::StoreBytes(Property property, Bytes bytes) {
  values_[property] = List(std::move(bytes));
}

void Element::Emit(Cast cast, const Bytes& body) const {
  for (const Player* viewer : Viewers()) EmitTo(*viewer, cast, body);
}

void Element::EmitTo(const Player& viewer, Cast cast, const Bytes& body) const {
  viewer.Send(Command::CastSkill,
              Writer().Int32(id_).Int32(static_cast<int32_t>(cast)).Int32(0).Append(body));
}

void Element::PushAgain(std::optional<ElementKind> kind) const {
  for (const Player* viewer : Viewers()) PushTo(*viewer, kind);
}

void Element::PushTo(const Player& viewer, std::optional<ElementKind> kind) const {
  Writer records;
  int32_t properties = 0;
  for (const auto& [property, value] : values_) {
    if (!MaySee(viewer, property)) continue;
    // `WriteRecord` first writes the fixed part into `records` and then returns the list's bytes,
    // so appending them puts the list right behind its record.
    records.Append(WriteRecord(records, property, viewer));
    ++properties;
  }
  int32_t skills = 0;
  // Only the player's own copy carries skills, numbered from 1 in the order found.
  if (&viewer == this) {
    for (int32_t skill = kFirstSkill; skill <= kLastSkill; ++skill) {
      if (viewer.Holds(static_cast<Skill>(skill))) {
        records.Int32(++skills).Int32(skill).Int32(kSkillLevel);
      }
    }
  }
  // The head holds both counts, which are known only after the records are written.
  Writer push;
  push.Int32(id_).Int32(static_cast<int32_t>(kind.value_or(kind_))).Int32(properties).Int32(skills);
  viewer.Send(Command::PushElement, push.Append(Bytes(records)));
}

std::vector<const Player*> Element::Viewers() const {
  if (!audience_) return {};
  return {audience_->begin(), audience_->end()};
}

Element::Value Element::List(Bytes bytes) {
  return {.isList = true, .bytes = Cut(std::move(bytes))};
}

void Element::Publish(Property property, Value value) {
  values_[property] = std::move(value);
  if (pushedOnly_.contains(property)) return;
  for (const Player* viewer : Viewers()) {
    if (!MaySee(*viewer, property)) continue;
    // Written anew for each viewer, since a secret list differs between its owner and the rest.
    Writer change;
    const ByteView list = WriteRecord(change, property, *viewer);
    // In a change the element's id stands between the record and the list; in a push the list
    // follows directly.
    viewer->Send(Command::ChangeProperty, change.Int32(id_).Append(list));
  }
}

bool Element::MaySee(const Player& viewer, Property property) const {
  if (withheld_.contains(property)) return false;
  return &viewer == this || (property != Property::Bank && property != Property::Admin);
}

// The view returned points into `values_`, so it has to be used before the property changes again.
ByteView Element::WriteRecord(Writer& out, Property property, const Player& viewer) const {
  constexpr int32_t kRecordId = 0;
  constexpr int64_t kTimeStamp = 0;
  out.Int32(kRecordId).Int32(static_cast<int32_t>(property)).Int32(id_).Int64(kTimeStamp);
  const auto typed = [&out](ValueType type) -> Writer& {
    return out.Byte(static_cast<uint8_t>(type));
  };

  const Value& value = values_.at(property);
  if (value.isList) {
    // Ownership goes by seat rather than identity, so that a player also sees the secret of the
    // hand at their seat.
    const Bytes& list = value.shown && viewer.seat() != seat() ? *value.shown : value.bytes;
    typed(ValueType::List).Int32(static_cast<int32_t>(list.size())).Int32(0);
    return list;
  }
  const ValueType type =
      value.type.value_or(IsWide(property) ? ValueType::Int64 : ValueType::Int32);
  typed(type);
  const auto number = value.number;
  // Each branch fills eight value bytes, whatever the type: Char takes 1 + 2 + 4 + 1, Short 2 + 2
  // + 4.
  switch (type) {
    case ValueType::Char:
      out.Byte(static_cast<uint8_t>(number)).Int16(0).Int32(0).Byte(0);
      break;
    case ValueType::Short:
      out.Int16(static_cast<int16_t>(number)).Int16(0).Int32(0);
      break;
    case ValueType::Float:
      out.Float(static_cast<float>(number)).Int32(0);
      break;
    case ValueType::Double:
      // Keeps the double's bits while using the integer writer.
      out.Int64(std::bit_cast<int64_t>(static_cast<double>(number)));
      break;
    case ValueType::Int64:
      out.Int64(number);
      break;
    default:
      out.Int32(static_cast<int32_t>(number)).Int32(0);
  }
  return {};
}

}  // namespace hall
