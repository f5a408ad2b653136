#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "core/circular_buffer.h"
#include "core/lock.h"
#include "core/unknown.h"

/// Where a pooled object goes when its last reference is released; the pool owns its objects.
class IMemoryPool {
 public:
  /// Takes back the object that starts at this address.
  virtual void Free(void* object) = 0;

 protected:
  ~IMemoryPool() = default;
};

/// What the pools have taken from the system, in bytes. It never shrinks: a pool keeps its blocks.
size_t PooledBytes();

/// The base of pooled objects: the last release returns one to its pool instead of destroying it.
class CCircularMemory : public Implements<CCircularMemory, CUnknownEx> {
 public:
  void SetMemoryPool(IMemoryPool* pool) { pool_ = pool; }

  /// Drops everything the object holds, as it goes back to its pool.
  virtual void OnFreeMem() = 0;
  /// Resets it as it is handed out again.
  virtual void OnReAllocMem() { OnFreeMem(); }

 private:
  void OnLastRelease() final;

  IMemoryPool* pool_ = nullptr;
};

/// Slots of one size, carved from blocks and reused in the order they were returned. The first
/// block holds a few slots, and each next one twice as many as the last, up to 1 MiB, so that a
/// pool takes from the system about what its busiest moment needed. Any thread may call it. Under
/// the address sanitizer a returned slot is poisoned.
class CSlotPool final : public IMemoryPool {
 public:
  struct Slot {
    /// Null when the system refuses memory.
    void* address;
    /// Whether the slot still holds the object that was returned in it.
    bool recycled;
  };

  explicit CSlotPool(size_t slotSize) : slotSize_(slotSize) {}

  Slot Take();
  void Free(void* object) override;

 private:
  /// Typically the worker thread takes what the UI thread returns. Each side has a list in a cache
  /// line of its own, so the two meet only when the takers' list has run dry.
  struct alignas(kCacheLineSize) FreeList {
    CLock lock;
    CCircularBuffer addresses;
  };

  /// The caller holds the takers' lock.
  void* Carve();

  const size_t slotSize_;
  std::vector<std::byte*> blocks_;
  size_t blockSize_ = 0;
  size_t carved_ = 0;
  FreeList ready_;
  FreeList returned_;
};

/// The pool of the pooled class `T`. It lives as long as the process.
template <typename T>
class CMemoryPool {
 public:
  /// A ready object; null when the system refuses memory.
  static Ref<T> Alloc() {
    static auto* const slots = new CSlotPool(sizeof(T));
    const CSlotPool::Slot slot = slots->Take();
    if (!slot.address) return nullptr;
    if (slot.recycled) {
      Ref<T> object = static_cast<T*>(slot.address);
      static_cast<CCircularMemory&>(*object).OnReAllocMem();
      return object;
    }
    Ref<T> object = Ref<T>::Adopt(new (slot.address) T);
    object->SetMemoryPool(slots);
    return object;
  }
};
