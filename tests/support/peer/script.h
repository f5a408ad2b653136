#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/format.h"
#include "core/wire.h"
#include "tests/hall/literal_bytes.h"

/// Bytes as a test writes them: hexadecimal pairs and 'quoted' texts. Nothing here uses the
/// client's own writer.
namespace script {

using hall::Literal;

inline std::string Int32(int32_t value) {
  return Format("%08x ", __builtin_bswap32(static_cast<uint32_t>(value)));
}

inline std::string Int64(int64_t value) {
  return Int32(static_cast<int32_t>(value)) + Int32(static_cast<int32_t>(value >> 32));
}

inline std::string Packet(int32_t command, const std::string& payload = "") {
  const auto length = static_cast<int32_t>(12 + Literal(payload).size());
  return "33333300 " + Int32(length) + Int32(command) + payload;
}

/// A property record up to its text: a type tag and eight value bytes.
inline std::string Record(int32_t property, int32_t object, int type, int64_t value) {
  return Int32(0) + Int32(property) + Int32(object) + Int64(0) + Format("%02x ", type) +
         Int64(value);
}

inline std::string TextRecord(int32_t property, int32_t object, const std::string& text) {
  return Record(property, object, 7, static_cast<int64_t>(text.size())) + "'" + text + "'";
}

inline std::string SkillRecord(int32_t skill, int32_t level) {
  return Int32(1) + Int32(skill) + Int32(level);
}

inline std::string PushHead(int32_t id, int32_t type, int32_t properties, int32_t skills) {
  return Int32(id) + Int32(type) + Int32(properties) + Int32(skills);
}

/// A loopback server in the balancing server's list.
inline std::string ServerRecord(uint16_t port) {
  return Format("7f000001 %04x ", __builtin_bswap16(port));
}

inline Ref<IMemoryStream> Stream(const std::string& bytes) { return MakeBody(Literal(bytes)); }

inline ByteList Rest(IMemoryStream& stream) {
  const std::span<const uint8_t> bytes = Unread(stream);
  return {bytes.begin(), bytes.end()};
}

}  // namespace script
