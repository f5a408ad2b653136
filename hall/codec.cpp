/*
 * Writes numbers and texts as little-endian bytes, reads them back, and puts packets under a
 * header or cuts them out of a stream. Every read goes through Reader::Next, the one place that
 * checks bounds. PacketCutter collects bytes through Feed, and its Next gives at most one packet
 * per call, so a caller repeats it until nothing comes.
 */
#include "hall/codec.h"

#include <bit>

namespace hall {
namespace {

constexpr int32_t kMagic = 0x00333333;
constexpr int32_t kHeaderSize = 12;
// The header counts too, which leaves 65,524 bytes for the body.
constexpr int32_t kLongestPacket = 64 * 1024;

}  // namespace

Writer& Writer::Byte(uint8_t value) { return Unsigned(value, 1); }
Writer& Writer::Int16(int16_t value) { return Unsigned(static_cast<uint16_t>(value), 2); }
Writer& Writer::Int32(int32_t value) { return Unsigned(static_cast<uint32_t>(value), 4); }
Writer& Writer::Int64(int64_t value) { return Unsigned(static_cast<uint64_t>(value), 8); }
Writer& Writer::Float(float value) { return Int32(std::bit_cast<int32_t>(value)); }
Writer& Writer::LengthOf(std::string_view text) { return Int32(static_cast<int32_t>(text.size())); }

Writer& Writer::Append(ByteView bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return *this;
}

Writer& Writer::Text(std::string_view text) {
  return Append({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

Writer& Writer::Unsigned(uint64_t value, size_t width) {
  // The lowest byte goes first: 0x01020304 in four bytes becomes 04 03 02 01.
  for (size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
  return *this;
}

uint8_t Reader::Byte() { return static_cast<uint8_t>(Unsigned(1)); }
int16_t Reader::Int16() { return static_cast<int16_t>(Unsigned(2)); }
int32_t Reader::Int32() { return static_cast<int32_t>(Unsigned(4)); }
int64_t Reader::Int64() { return static_cast<int64_t>(Unsigned(8)); }
float Reader::Float() { return std::bit_cast<float>(Int32()); }
Bytes Reader::Rest() { return Take(static_cast<int64_t>(rest_.size())); }

Bytes Reader::Take(int64_t count) {
  const ByteView bytes = Next(count);
  return {bytes.begin(), bytes.end()};
}

std::string Reader::Text(int64_t length) {
  const ByteView bytes = Next(length);
  return {bytes.begin(), bytes.end()};
}

ByteView Reader::Next(int64_t count) {
  // The sign is tested before the cast, which would turn -1 into a huge count.
  if (count < 0 || static_cast<uint64_t>(count) > rest_.size()) {
    ok_ = false;
    // Dropping the rest keeps later fields from being read out of place: once an Int32 fails on 3
    // bytes, a following Byte gives 0.
    rest_ = {};
    return {};
  }
  const ByteView bytes = rest_.first(static_cast<size_t>(count));
  rest_ = rest_.subspan(bytes.size());
  return bytes;
}

uint64_t Reader::Unsigned(int width) {
  const ByteView bytes = Next(width);
  uint64_t value = 0;
  // Each byte is widened before the shift, since shifts go up to 56 bits for an Int64.
  for (size_t i = 0; i < bytes.size(); ++i) value |= uint64_t{bytes[i]} << (8 * i);
  return value;
}

Bytes Frame(const Packet& packet) {
  return Writer()
      .Int32(kMagic)
      .Int32(kHeaderSize + static_cast<int32_t>(packet.body.size()))
      .Int32(static_cast<int32_t>(packet.command))
      .Append(packet.body);
}

void PacketCutter::Feed(ByteView bytes) {
  if (!broken_) pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<Packet> PacketCutter::Next() {
  Reader reader(pending_);
  const int32_t magic = reader.Int32();
  const int32_t length = reader.Int32();
  const auto command = static_cast<uint32_t>(reader.Int32());
  // The header is not complete yet. Nothing has been removed from the pending bytes, so the next
  // call starts over with more of them.
  if (!reader.ok()) return std::nullopt;
  if (magic != kMagic || length < kHeaderSize || length > kLongestPacket) {
    broken_ = true;
    return std::nullopt;
  }
  Packet packet{command, reader.Take(length - kHeaderSize)};
  // The header is sound but the body has not fully arrived, so this waits and does not break the
  // stream.
  if (!reader.ok()) return std::nullopt;
  // Bytes are removed only after the body has been copied. With 20 pending and a length of 17, the
  // last 3 stay for the next packet.
  pending_.erase(pending_.begin(), pending_.begin() + length);
  return packet;
}

}  // namespace hall
