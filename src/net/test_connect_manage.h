#pragma once

#include <optional>
#include <vector>

#include "net/message_connections.h"

/// The speed probes of the current pass over the candidate servers. Any thread may call it.
class CTestConnectManage {
 public:
  /// Blocks while the probe connects.
  void CreateTestConnect(const Endpoint& candidate);
  /// Retires every probe.
  void ClearNodes();
  /// The candidate that answered soonest, or the first when none did; nothing without probes.
  std::optional<Endpoint> GetFirstTestConnect() const;

 private:
  mutable CLock lock_;
  std::vector<Ref<CTestConnect>> probes_;
};
