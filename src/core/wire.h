#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"
#include "core/memory_stream.h"

/// Reads and writes whole records.
///
/// A record is a number, an enumeration, a function pointer (within the process only), a
/// std::array of records or a plain struct of records. It travels field by field, little-endian
/// and without padding, so a struct needs no packing:
///
///     struct BetNotice { int32_t seat; int32_t area; int64_t amount; };
///     const std::optional<BetNotice> bet = Read<BetNotice>(data);

/// Cards, tiles, seats: whatever travels as one byte each.
using ByteList = std::vector<uint8_t>;

/// Is written as a uint32 length and then the text.
struct SizedText {
  std::string_view text;
};

namespace wire {

static_assert(std::endian::native == std::endian::little);

template <typename T>
concept Scalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_function_v<std::remove_pointer_t<T>>;

template <typename T>
concept Sequence = requires(T& items) {
  items.begin();
  items.end();
};

/// Calls `visit` with each scalar of the record, in wire order.
template <typename T, typename Visit>
constexpr void ForEachScalar(T& record, const Visit& visit) {
  if constexpr (Scalar<std::remove_const_t<T>>) {
    visit(record);
  } else if constexpr (Sequence<T>) {
    for (auto& item : record) ForEachScalar(item, visit);
  } else {
    static_assert(std::is_aggregate_v<T> && !std::is_array_v<T>, "not a record");
    fields::Apply(record, [&visit](auto&... field) { (ForEachScalar(field, visit), ...); });
  }
}

template <typename T>
constexpr size_t SizeOf() {
  static_assert(std::is_trivially_copyable_v<T>, "read texts and lists apart from the record");
  T record{};
  size_t size = 0;
  ForEachScalar(record, [&size](const auto& scalar) { size += sizeof scalar; });
  return size;
}

}  // namespace wire

/// The bytes that a record takes on the wire.
template <typename T>
inline constexpr size_t kWireSize = wire::SizeOf<T>();

/// The next record; nothing, and no byte consumed, when the stream is too short.
template <typename T>
std::optional<T> Read(IMemoryStream& stream) {
  std::array<uint8_t, kWireSize<T>> bytes{};
  if (!stream.Read(bytes.data(), bytes.size())) return std::nullopt;
  T record{};
  const uint8_t* next = bytes.data();
  wire::ForEachScalar(record, [&next]<typename Field>(Field& field) {
    static_assert(!std::is_same_v<Field, bool>, "any byte may arrive: read a uint8_t");
    std::memcpy(&field, next, sizeof field);
    next += sizeof field;
  });
  return record;
}

/// Whether `count` items of `itemSize` bytes are buffered. Counts come from the wire, so they may
/// be negative or huge.
bool Holds(const IMemoryStream& stream, int64_t count, size_t itemSize = 1);

/// The next `count` records, or nothing when they are not all there.
template <typename T>
std::optional<std::vector<T>> ReadList(IMemoryStream& stream, int64_t count) {
  if (!Holds(stream, count, kWireSize<T>)) return std::nullopt;
  std::vector<T> records(count);
  for (T& record : records) record = Read<T>(stream).value_or(T{});
  return records;
}

/// The next `count` bytes, or nothing when they are not all there.
std::optional<ByteList> ReadBytes(IMemoryStream& stream, int64_t count);
std::optional<std::string> ReadText(IMemoryStream& stream, int64_t count);

/// A uint32 length and that many bytes; nothing when they are missing or too many.
std::optional<std::string> ReadSizedText(IMemoryStream& stream,
                                         size_t maxLength = PacketHead::kMaxLength);

/// The longest texts that the client keeps, in bytes: a name, a text, and a long text such as an
/// address or a match's word at its end.
inline constexpr size_t kNameLimit = 59;
inline constexpr size_t kTextLimit = 127;
inline constexpr size_t kLongTextLimit = 1023;

/// The `count` bytes of a text, of which at most the first `maxLength` are kept, cut where no
/// UTF-8 character is split: a sender's over-long text is shortened, not refused. Nothing when the
/// bytes are not all there.
std::optional<std::string> ReadCutText(IMemoryStream& stream, int64_t count, size_t maxLength);
/// A uint32 length and that many bytes, shortened to `maxLength` as `ReadCutText` does.
std::optional<std::string> ReadSizedCutText(IMemoryStream& stream, size_t maxLength);
/// The text shortened to at most `maxLength` bytes without splitting a UTF-8 character.
std::string CutText(std::string text, size_t maxLength);
/// The text without its last UTF-8 character when the bytes of that one end too soon, as a cut that
/// knew nothing of characters leaves it.
std::string DropCutCharacter(std::string text);

/// All that is left, as a text that ends at its first zero byte.
std::string ReadRestAsText(IMemoryStream& stream);

/// All that is left, without consuming it. Valid until the next write.
inline std::span<const uint8_t> Unread(IMemoryStream& stream) {
  return {stream.GetBuffer(), stream.GetCount()};
}

namespace wire {

template <typename T>
void Put(IMemoryStream& stream, const T& value) {
  static_assert(!std::is_same_v<T, size_t>, "cast a size to its width on the wire");
  if constexpr (std::is_same_v<T, SizedText>) {
    stream.WriteInt(static_cast<uint32_t>(value.text.size()));
    Put(stream, value.text);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    const std::string_view text = value;
    stream.Write(text.data(), text.size());
  } else if constexpr (std::is_convertible_v<T, std::span<const uint8_t>>) {
    stream.Write(value.data(), value.size());
  } else if constexpr (std::is_trivially_copyable_v<T> && !Sequence<T>) {
    std::array<uint8_t, kWireSize<T>> bytes{};
    uint8_t* next = bytes.data();
    ForEachScalar(value, [&next](const auto& field) {
      std::memcpy(next, &field, sizeof field);
      next += sizeof field;
    });
    stream.Write(bytes.data(), bytes.size());
  } else {
    for (const auto& item : value) Put(stream, item);
  }
}

}  // namespace wire

/// Appends each value at the width of its type. Besides records it takes a `SizedText`, and texts,
/// vectors and spans, which are written with neither a length nor a terminator.
template <typename... Values>
void Append(IMemoryStream& stream, const Values&... values) {
  (wire::Put(stream, values), ...);
}

/// A new stream that holds the values; null when the system refuses memory.
template <typename... Values>
Ref<IMemoryStream> MakeBody(const Values&... values) {
  Ref<IMemoryStream> body = CreateMemoryStream();
  if (body) Append(*body, values...);
  return body;
}
