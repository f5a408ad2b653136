/*
 * Reads counted bytes and texts from a stream, checking each count against what is buffered before
 * anything is allocated. The sized readers take a uint32 length first and pass it to the counted
 * ones; the cutting ones then shorten the result at a UTF-8 boundary.
 */
#include "core/wire.h"

#include <algorithm>

namespace {

template <typename Container>
std::optional<Container> ReadInto(IMemoryStream& stream, int64_t count) {
  // Must come before the allocation, whose size is a count from the wire.
  if (!Holds(stream, count)) return std::nullopt;
  Container bytes(count, 0);
  stream.Read(bytes.data(), bytes.size());
  return bytes;
}

}  // namespace

bool Holds(const IMemoryStream& stream, int64_t count, size_t itemSize) {
  // The sign is tested before the cast, which would turn -1 into a huge number. Dividing avoids
  // the overflow that count * itemSize could cause: 10 bytes hold at most 2 items of 4.
  return count >= 0 && static_cast<uint64_t>(count) <= stream.GetCount() / itemSize;
}

std::optional<ByteList> ReadBytes(IMemoryStream& stream, int64_t count) {
  return ReadInto<ByteList>(stream, count);
}

std::optional<std::string> ReadText(IMemoryStream& stream, int64_t count) {
  return ReadInto<std::string>(stream, count);
}

std::optional<std::string> ReadSizedText(IMemoryStream& stream, size_t maxLength) {
  const std::optional<uint32_t> length = Read<uint32_t>(stream);
  // When the length is refused, its four bytes have already been consumed.
  if (!length || *length > maxLength) return std::nullopt;
  return ReadText(stream, *length);
}

std::optional<std::string> ReadCutText(IMemoryStream& stream, int64_t count, size_t maxLength) {
  // Reads all the bytes, including those to be cut, so the stream then stands at the next field.
  std::optional<std::string> text = ReadText(stream, count);
  if (text) *text = CutText(std::move(*text), maxLength);
  return text;
}

std::optional<std::string> ReadSizedCutText(IMemoryStream& stream, size_t maxLength) {
  const std::optional<uint32_t> length = Read<uint32_t>(stream);
  if (!length) return std::nullopt;
  return ReadCutText(stream, *length, maxLength);
}

std::string CutText(std::string text, size_t maxLength) {
  constexpr auto kFollowingByte = [](char byte) { return (byte & 0xC0) == 0x80; };
  if (text.size() <= maxLength) return text;
  // text[end] is the first byte to go; while it continues a character, the cut moves back to that
  // character's lead byte. The bytes 61 C3 A9 cut to 2 become 61 alone.
  size_t end = maxLength;
  while (end > 0 && kFollowingByte(text[end])) --end;
  text.resize(end);
  return text;
}

std::string DropCutCharacter(std::string text) {
  size_t lead = text.size();
  while (lead > 0 && (text[lead - 1] & 0xC0) == 0x80) --lead;
  if (lead == 0) return text;
  const auto first = static_cast<uint8_t>(text[lead - 1]);
  // The lead byte tells how long the character should be. A text ending in E4 B8 has 2 bytes of a
  // 3-byte character, so both go.
  const size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (text.size() - (lead - 1) < length) text.resize(lead - 1);
  return text;
}

std::string ReadRestAsText(IMemoryStream& stream) {
  const std::span<const uint8_t> rest = Unread(stream);
  // Copied before SetEmpty, since rest only views the stream's buffer. Bytes after the first zero
  // are discarded.
  std::string text(rest.begin(), std::find(rest.begin(), rest.end(), 0));
  stream.SetEmpty();
  return text;
}
