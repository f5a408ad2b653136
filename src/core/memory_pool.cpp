#include "core/memory_pool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {
constexpr size_t kLargestBlock = size_t{1} << 20;
constexpr size_t kSlotsInFirstBlock = 16;
std::atomic<size_t> pooledBytes{0};
}  // namespace

size_t PooledBytes() { return pooledBytes; }

/// A returned object keeps its buffers, so the leak checker must look into poisoned slots.
extern "C" const char* __lsan_default_options() { return "use_poisoned=1"; }

void CCircularMemory::OnLastRelease() {
  OnFreeMem();
  if (pool_) pool_->Free(dynamic_cast<void*>(this));
}

CSlotPool::Slot CSlotPool::Take() {
  const ScopedLock lock(ready_.lock);
  if (ready_.addresses.GetCount() == 0) {
    const ScopedLock returning(returned_.lock);
    std::swap(ready_.addresses, returned_.addresses);
  }
  void* address = nullptr;
  if (!ready_.addresses.Read(&address, sizeof address)) return {Carve(), false};
  ASAN_UNPOISON_MEMORY_REGION(address, slotSize_);
  return {address, true};
}

void CSlotPool::Free(void* object) {
  ASAN_POISON_MEMORY_REGION(object, slotSize_);
  const ScopedLock lock(returned_.lock);
  returned_.addresses.Write(&object, sizeof object);
}

void* CSlotPool::Carve() {
  if (blocks_.empty() || carved_ + slotSize_ > blockSize_) {
    const size_t size = blocks_.empty()
                            ? slotSize_ * kSlotsInFirstBlock
                            : std::max(std::min(blockSize_ * 2, kLargestBlock), slotSize_);
    auto* block = static_cast<std::byte*>(std::malloc(size));
    if (!block) return nullptr;
    blocks_.push_back(block);
    blockSize_ = size;
    pooledBytes += size;
    carved_ = 0;
  }
  return blocks_.back() + std::exchange(carved_, carved_ + slotSize_);
}
