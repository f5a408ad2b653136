#include "core/memory_pool.h"

#include <sanitizer/asan_interface.h>

#include <cstdlib>

namespace {
constexpr size_t kBlockSize = size_t{1} << 20;
}

/// A returned object keeps its buffers, so the leak checker must look into poisoned slots.
extern "C" const char* __lsan_default_options() { return "use_poisoned=1"; }

void CCircularMemory::OnLastRelease() {
  OnFreeMem();
  if (pool_) pool_->Free(dynamic_cast<void*>(this));
}

CSlotPool::Slot CSlotPool::Take() {
  const ScopedLock lock(lock_);
  if (void* address = nullptr; returned_.Read(&address, sizeof address)) {
    ASAN_UNPOISON_MEMORY_REGION(address, slotSize_);
    return {address, true};
  }
  if (blocks_.empty() || carved_ + slotSize_ > kBlockSize) {
    auto* block = static_cast<std::byte*>(std::malloc(kBlockSize));
    if (!block) return {nullptr, false};
    blocks_.push_back(block);
    carved_ = 0;
  }
  void* address = blocks_.back() + carved_;
  carved_ += slotSize_;
  return {address, false};
}

void CSlotPool::Free(void* object) {
  const ScopedLock lock(lock_);
  ASAN_POISON_MEMORY_REGION(object, slotSize_);
  returned_.Write(&object, sizeof object);
}
