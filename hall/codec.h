#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The hall's own reading and writing of bytes, all little-endian.
namespace hall {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// No text or byte list on the wire is longer.
constexpr size_t kLongestList = 127;

/// Builds a body field by field: `Writer().Int32(seat).Int64(amount)` is a `Bytes`.
class Writer {
 public:
  Writer& Byte(uint8_t value);
  Writer& Int16(int16_t value);
  Writer& Int32(int32_t value);
  Writer& Int64(int64_t value);
  Writer& Float(float value);
  /// The number of bytes as an int32.
  Writer& LengthOf(std::string_view text);
  /// Neither writes a length or a terminator.
  Writer& Append(ByteView bytes);
  Writer& Text(std::string_view text);

  operator Bytes() const { return bytes_; }

 private:
  Writer& Unsigned(uint64_t value, size_t width);

  Bytes bytes_;
};

/// Takes a body apart. A read past the end gives zero or nothing and spoils the reader, so a parser
/// reads all its fields and then asks `ok()` or `finished()` once. The bytes must outlive it.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}
  explicit Reader(Bytes&&) = delete;

  uint8_t Byte();
  int16_t Int16();
  int32_t Int32();
  int64_t Int64();
  float Float();
  /// A count below zero is a read past the end.
  Bytes Take(int64_t count);
  std::string Text(int64_t length);
  Bytes Rest();

  size_t remaining() const { return rest_.size(); }
  /// Every read found its bytes.
  bool ok() const { return ok_; }
  /// Every read found its bytes, and none is left over.
  bool finished() const { return ok_ && rest_.empty(); }

 private:
  ByteView Next(int64_t count);
  uint64_t Unsigned(int width);

  ByteView rest_;
  bool ok_ = true;
};

/// What travels under the 12-byte header of both TCP protocols.
struct Packet {
  uint32_t command = 0;
  Bytes body;
};

/// The packet under its header.
Bytes Frame(const Packet& packet);

/// Cuts packets out of one byte stream. A wrong magic or an impossible length breaks it for good.
class PacketCutter {
 public:
  void Feed(ByteView bytes);
  std::optional<Packet> Next();
  bool broken() const { return broken_; }

 private:
  Bytes pending_;
  bool broken_ = false;
};

}  // namespace hall
