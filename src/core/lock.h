#pragma once

#include <pthread.h>

/// What two threads keep writing lies this far apart, or each slows the other down.
inline constexpr int kCacheLineSize = 64;

/// A mutex that its holder may take again. Take it with a `ScopedLock`.
class CLock {
 public:
  CLock() = default;
  CLock(const CLock&) = delete;
  CLock& operator=(const CLock&) = delete;
  ~CLock() { pthread_mutex_destroy(&mutex_); }

  void Lock() { pthread_mutex_lock(&mutex_); }
  void Unlock() { pthread_mutex_unlock(&mutex_); }

 private:
  pthread_mutex_t mutex_ = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

class ScopedLock {
 public:
  explicit ScopedLock(CLock& lock) : lock_(lock) { lock_.Lock(); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;
  ~ScopedLock() { lock_.Unlock(); }

 private:
  CLock& lock_;
};
