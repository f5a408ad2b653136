#include "elements/property_record.h"

#include "core/wire.h"

namespace {

struct RecordHead {
  PropertyAddress address;
  _VALUE value;
};

static_assert(kWireSize<RecordHead> == 29 && kWireSize<_UPDATE_BUFFER> == 32);

}  // namespace

// A longer value is read whole, so that the records after it stay in step, and its first bytes are
// kept as they are: a byte list is whole up to its limit, and a text's getter drops a character
// that the cut has split.
std::optional<CValue> ReadValueText(IMemoryStream& stream, const _VALUE& value) {
  if (value.type != ValueType::Text) return CValue(value);
  if (value.Length() < 1) return CValue("");
  std::optional<std::string> text = ReadText(stream, value.Length());
  if (!text) return std::nullopt;
  if (text->size() > kMaxPropertyText) text->resize(kMaxPropertyText);
  return CValue(*text);
}

std::optional<PropertyRecord> ReadPropertyRecord(IMemoryStream& stream) {
  const std::optional<RecordHead> head = Read<RecordHead>(stream);
  if (!head) return std::nullopt;
  std::optional<CValue> value = ReadValueText(stream, head->value);
  if (!value) return std::nullopt;
  return PropertyRecord{head->address, std::move(*value)};
}

bool WritePropertyRecord(IMemoryStream& stream, const PropertyRecord& record) {
  if (record.value.Length() > kMaxPropertyText) return false;
  Append(stream, RecordHead{record.address, record.value}, record.value.text);
  return true;
}
