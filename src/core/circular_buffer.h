#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// A first-in, first-out ring of bytes that doubles when full and never shrinks. It has no lock.
class CCircularBuffer {
 public:
  CCircularBuffer();

  size_t GetCount() const { return (tail_ - head_) & Mask(); }
  /// One more than the bytes it can hold without growing.
  size_t GetCapacity() const { return data_.size(); }
  void SetEmpty() { head_ = tail_ = 0; }

  /// False for a count of 0.
  bool Write(const void* bytes, size_t count);
  bool WriteChar(uint8_t byte) { return Write(&byte, 1); }

  /// Both are false, and do nothing, when fewer than `count` bytes are buffered.
  bool Peek(void* bytes, size_t count) const;
  bool Read(void* bytes, size_t count);

  /// Drops bytes from the front; true when some remain.
  bool HeadIncrease(size_t count);

  /// The content in one piece, valid until the next write.
  const uint8_t* GetBuffer();

 private:
  /// The capacity is a power of two, so positions wrap by masking.
  size_t Mask() const { return data_.size() - 1; }
  void MoveContentToStart();

  std::vector<uint8_t> data_;
  size_t head_ = 0;
  size_t tail_ = 0;
};
