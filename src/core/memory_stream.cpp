#include "core/memory_stream.h"

#include <algorithm>

#include "core/circular_buffer.h"
#include "core/memory_pool.h"

namespace {

class CMemoryStream final : public Implements<CMemoryStream, CCircularMemory, IMemoryStream> {
 public:
  static Ref<CMemoryStream> CreateInstance() { return CMemoryPool<CMemoryStream>::Alloc(); }

  void OnFreeMem() override { SetEmpty(); }

  void SetEmpty() override { ring_.SetEmpty(); }
  size_t GetCount() const override { return ring_.GetCount(); }
  const uint8_t* GetBuffer() override { return ring_.GetBuffer(); }
  bool HeadIncrease(size_t count) override { return ring_.HeadIncrease(count); }
  bool Write(const void* bytes, size_t count) override { return ring_.Write(bytes, count); }
  bool Read(void* bytes, size_t count) override { return ring_.Read(bytes, count); }

  int VerifyPacket() override {
    PacketHead head{};
    if (!ring_.Peek(&head, sizeof head)) return 0;
    if (head.magic != PacketHead::kMagic) return -1;
    if (head.length < sizeof head || head.length > PacketHead::kMaxLength) return -1;
    if (GetCount() < head.length) return 0;
    constexpr size_t kFraming = offsetof(PacketHead, command);
    HeadIncrease(kFraming);
    return static_cast<int>(head.length - kFraming);
  }

  int VerifyPacket(char delimiter) override {
    constexpr size_t kMaxUndelimited = 4096;
    const uint8_t* begin = GetBuffer();
    const uint8_t* end = begin + GetCount();
    const uint8_t* found = std::find(begin, end, static_cast<uint8_t>(delimiter));
    if (found != end) return static_cast<int>(found - begin) + 1;
    return GetCount() > kMaxUndelimited ? -1 : 0;
  }

 private:
  CCircularBuffer ring_;
};

}  // namespace

bool IMemoryStream::AddPacket(uint32_t command, const void* payload, size_t count) {
  return AddPacketHead(command, count) && (count == 0 || Write(payload, count));
}

bool IMemoryStream::AddPacketHead(uint32_t command, size_t payloadCount) {
  const auto length = static_cast<uint32_t>(sizeof(PacketHead) + payloadCount);
  const PacketHead head{PacketHead::kMagic, length, command};
  return Write(&head, sizeof head);
}

Ref<IMemoryStream> CreateMemoryStream() { return CMemoryStream::CreateInstance(); }
