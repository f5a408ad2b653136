#include "core/circular_buffer.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {
constexpr size_t kFirstCapacity = 1024;
}

CCircularBuffer::CCircularBuffer() : data_(kFirstCapacity) {}

bool CCircularBuffer::Write(const void* bytes, size_t count) {
  if (count == 0) return false;
  if (const size_t needed = GetCount() + count + 1; needed > data_.size()) {
    MoveContentToStart();
    data_.resize(std::bit_ceil(needed));
  }
  const auto* source = static_cast<const uint8_t*>(bytes);
  const size_t first = std::min(count, data_.size() - tail_);
  std::memcpy(data_.data() + tail_, source, first);
  if (first < count) std::memcpy(data_.data(), source + first, count - first);
  tail_ = (tail_ + count) & Mask();
  return true;
}

bool CCircularBuffer::Peek(void* bytes, size_t count) const {
  if (count > GetCount()) return false;
  if (count == 0) return true;
  auto* target = static_cast<uint8_t*>(bytes);
  const size_t first = std::min(count, data_.size() - head_);
  std::memcpy(target, data_.data() + head_, first);
  if (first < count) std::memcpy(target + first, data_.data(), count - first);
  return true;
}

bool CCircularBuffer::Read(void* bytes, size_t count) {
  if (!Peek(bytes, count)) return false;
  HeadIncrease(count);
  return true;
}

bool CCircularBuffer::HeadIncrease(size_t count) {
  head_ = (head_ + std::min(count, GetCount())) & Mask();
  return head_ != tail_;
}

const uint8_t* CCircularBuffer::GetBuffer() {
  if (tail_ < head_) MoveContentToStart();
  return data_.data() + head_;
}

void CCircularBuffer::MoveContentToStart() {
  const size_t count = GetCount();
  std::rotate(data_.data(), data_.data() + head_, data_.data() + data_.size());
  head_ = 0;
  tail_ = count;
}
