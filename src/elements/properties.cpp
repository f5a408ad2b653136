/*
 * Guards the item lists against other property ids and keeps the table's scores by seat.
 */
#include "elements/properties.h"

namespace {

bool IsItemList(Property list) {
  // Relies on the three ids being consecutive, 1020 to 1022.
  return list >= Property::HandItems && list <= Property::MeldItems;
}

}  // namespace

ByteList CItemsProperty::GetItems(Property list, size_t capacity) const {
  return IsItemList(list) ? GetBytes(list, capacity) : ByteList();
}

void CItemsProperty::SetItems(std::span<const uint8_t> bytes, Property list) {
  if (IsItemList(list)) SetBytes(list, bytes);
}

void CItemsProperty::AddItems(std::span<const uint8_t> bytes, Property list) {
  ByteList items = GetItems(list);
  items.insert(items.end(), bytes.begin(), bytes.end());
  // With 120 bytes held, 7 more are stored and 8 more are dropped whole.
  if (items.size() <= kMaxPropertyText) SetItems(items, list);
}

int64_t CRoomProperty::GetPosScore(int32_t seat) const {
  const auto score = posScores_.find(seat);
  return score == posScores_.end() ? 0 : score->second;
}
