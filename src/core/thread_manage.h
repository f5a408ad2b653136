#pragma once

#include <atomic>

#include "core/unknown.h"

/// The base of the services that own threads. Each thread holds a reference to its service and
/// is never joined: it may run until the process is gone.
class CThreadManage : public Implements<CThreadManage, CUnknownEx> {
 public:
  /// Starts `count` threads that each run `DoWorkThread`; gives how many started.
  int CreateThread(int count);
  bool IsEmptyThread() const { return running_ == 0; }

 protected:
  virtual void DoWorkThread() = 0;

 private:
  static void* _thread(void* manager);
  void OnExitCurrentThread() { --running_; }

  std::atomic<int> running_ = 0;
};
