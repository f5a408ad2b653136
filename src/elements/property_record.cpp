#include "elements/property_record.h"

#include "core/wire.h"

namespace {

struct RecordHead {
  PropertyAddress address;
  _VALUE value;
};

static_assert(kWireSize<RecordHead> == 29 && kWireSize<_UPDATE_BUFFER> == 32);

}  // namespace

std::optional<CValue> ReadValueText(IMemoryStream& stream, const _VALUE& value) {
  if (value.type != ValueType::Text) return CValue(value);
  if (value.Length() < 1 || value.Length() > kMaxPropertyText) return CValue("");
  const std::optional<std::string> text = ReadText(stream, value.Length());
  if (!text) return std::nullopt;
  return CValue(*text);
}

std::optional<PropertyRecord> ReadPropertyRecord(IMemoryStream& stream) {
  const std::optional<RecordHead> head = Read<RecordHead>(stream);
  if (!head || head->value.Length() > kMaxPropertyText) return std::nullopt;
  std::optional<CValue> value = ReadValueText(stream, head->value);
  if (!value) return std::nullopt;
  return PropertyRecord{head->address, std::move(*value)};
}

bool WritePropertyRecord(IMemoryStream& stream, const PropertyRecord& record) {
  if (record.value.Length() > kMaxPropertyText) return false;
  Append(stream, RecordHead{record.address, record.value}, record.value.text);
  return true;
}
