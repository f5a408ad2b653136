#pragma once

#include <cstdint>
#include <optional>

#include "elements/property_value.h"

class IMemoryStream;

/// Says which property a value belongs to.
struct PropertyAddress {
  /// The server's own number for the record; only values above 0 are kept.
  int32_t ID = 0;
  Property BufferID{};
  /// The element's id, or 0 for `Property::ID` itself.
  int32_t ObjectID = 0;
  /// The server's time stamp; 0 for a local change.
  int64_t Time = 0;
};

/// One property of one element. It travels as the address, the 9-byte value and then the text.
struct PropertyRecord {
  PropertyAddress address;
  CValue value;
};

/// Completes a value with the text that it announces. A length outside 1 to 127 brings no bytes
/// and gives the empty text. Nothing when the bytes are missing.
std::optional<CValue> ReadValueText(IMemoryStream& stream, const _VALUE& value);

/// Nothing when the record is cut short or its text is too long to have travelled.
std::optional<PropertyRecord> ReadPropertyRecord(IMemoryStream& stream);

/// False, with nothing written, when the text is too long to travel.
bool WritePropertyRecord(IMemoryStream& stream, const PropertyRecord& record);
