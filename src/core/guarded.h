#pragma once

#include <utility>

#include "core/lock.h"

/// A value that several threads read and replace. Readers get a copy, and a replaced value is
/// destroyed outside the lock, so whatever it refers to is called with no lock held.
template <typename T>
class Guarded {
 public:
  T Get() const {
    const ScopedLock lock(lock_);
    return value_;
  }

  /// Gives the value held before.
  T Exchange(T value) {
    const ScopedLock lock(lock_);
    return std::exchange(value_, std::move(value));
  }

  void Set(T value) { Exchange(std::move(value)); }

  /// Changes the value in place under the lock, so that no other change falls between the
  /// read and the write. The change must call nothing that takes this lock.
  template <typename Change>
  void Update(Change&& change) {
    const ScopedLock lock(lock_);
    std::forward<Change>(change)(value_);
  }

 private:
  mutable CLock lock_;
  T value_{};
};
