#pragma once

#include <cstddef>
#include <cstdint>

#include "core/unknown.h"

/// Every packet of both protocols starts with this.
struct PacketHead {
  static constexpr uint32_t kMagic = 0x00333333;
  static constexpr uint32_t kMaxLength = 4 << 20;

  uint32_t magic;
  /// Of the whole packet, this head included.
  uint32_t length;
  uint32_t command;
};

/// The one byte container, for events, packets and requests: writes append, reads consume from
/// the front, numbers are little-endian. A read takes all it asks for, or fails and takes nothing.
/// One thread uses a stream at a time. core/wire.h reads and writes whole records.
class IMemoryStream : public virtual IUnknownEx {
 public:
  virtual void SetEmpty() = 0;
  virtual size_t GetCount() const = 0;
  /// The unread bytes in one piece, valid until the next write.
  virtual const uint8_t* GetBuffer() = 0;
  /// Drops bytes from the front; true when some remain.
  virtual bool HeadIncrease(size_t count) = 0;
  /// False for a count of 0.
  virtual bool Write(const void* bytes, size_t count) = 0;
  virtual bool Read(void* bytes, size_t count) = 0;

  bool WriteChar(uint8_t value) { return Write(&value, sizeof value); }
  bool ReadChar(uint8_t& value) { return Read(&value, sizeof value); }
  bool WriteShort(uint16_t value) { return Write(&value, sizeof value); }
  bool ReadShort(uint16_t& value) { return Read(&value, sizeof value); }
  bool WriteInt(uint32_t value) { return Write(&value, sizeof value); }
  bool ReadInt(uint32_t& value) { return Read(&value, sizeof value); }
  bool WriteLonglong(int64_t value) { return Write(&value, sizeof value); }
  bool ReadLonglong(int64_t& value) { return Read(&value, sizeof value); }
  bool WriteFloat(float value) { return Write(&value, sizeof value); }
  bool ReadFloat(float& value) { return Read(&value, sizeof value); }
  bool WriteDouble(double value) { return Write(&value, sizeof value); }
  bool ReadDouble(double& value) { return Read(&value, sizeof value); }

  bool AddPacket(uint32_t command, const void* payload, size_t count);
  /// The head alone, for a payload that the caller writes next.
  bool AddPacketHead(uint32_t command, size_t payloadCount);

  /// Looks for a whole packet at the front. With one, consumes its magic and length and gives the
  /// size of what remains of it: the command and the payload. Otherwise consumes nothing and gives
  /// 0 while it is incomplete, or -1 for a wrong magic or an impossible length.
  virtual int VerifyPacket() = 0;
  /// The number of bytes up to and including the first `delimiter`. Without one: 0, or -1 once
  /// more than 4096 bytes are buffered.
  virtual int VerifyPacket(char delimiter) = 0;
};

/// An empty stream from the pool; null when the system refuses memory.
Ref<IMemoryStream> CreateMemoryStream();
