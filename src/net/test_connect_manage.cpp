#include "net/test_connect_manage.h"

#include <algorithm>

void CTestConnectManage::CreateTestConnect(const Endpoint& candidate) {
  const Ref<CTestConnect> probe = MakeRef<CTestConnect>();
  {
    const ScopedLock lock(lock_);
    probes_.push_back(probe);
  }
  // Side by side, so that a candidate that does not answer holds up neither the others nor the
  // thread that handles the list.
  probe->ConnectAside(candidate.ip, candidate.port);
}

void CTestConnectManage::ClearNodes() {
  std::vector<Ref<CTestConnect>> retired;
  {
    const ScopedLock lock(lock_);
    retired.swap(probes_);
  }
  for (const Ref<CTestConnect>& probe : retired) probe->Retire();
}

std::optional<Endpoint> CTestConnectManage::GetFirstTestConnect() const {
  const ScopedLock lock(lock_);
  const auto fastest = std::min_element(
      probes_.begin(), probes_.end(),
      [](const auto& a, const auto& b) { return a->GetTestTime() < b->GetTestTime(); });
  if (fastest == probes_.end()) return std::nullopt;
  return Endpoint{(*fastest)->GetRemoteIP(), (*fastest)->GetRemotePort()};
}
