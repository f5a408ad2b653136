#pragma once

#include <unordered_map>
#include <vector>

#include "core/lock.h"
#include "core/thread_manage.h"
#include "net/iocp_item.h"

/// The transport's worker: waits on epoll for every connection and reads whichever is ready.
/// A connection is armed for one event at a time, so its reads never overlap.
class CIocp final : public CThreadManage {
 public:
  static Ref<CIocp> CreateInstance() { return Singleton<CIocp>(); }

  /// Does nothing while workers run.
  bool Initailize(unsigned workers);
  /// Waits until the workers have left, so none of them may call it. Connections stay open, and
  /// are served again after the next `Initailize`.
  void Close();

  /// Registers the connection, and holds a reference to it until it ends; nothing is read from it
  /// before `Watch`.
  bool Associate(CIocpTcpClient* item);
  /// Serves a registered connection once it has `Started`.
  bool Watch(CIocpTcpClient* item);
  /// Forgets a registered connection and reports its end.
  void End(CIocpTcpClient* item);

  std::vector<ConnectionTraffic> GetTraffic() const;

 private:
  void DoWorkThread() override;
  bool OpenEpoll();
  void Serve(int handle);
  bool Arm(int handle, int operation, uint32_t events) const;

  mutable CLock lock_;
  int epoll_ = -1;
  /// Readable while the workers are to leave.
  int stop_ = -1;
  std::unordered_map<int, Ref<CIocpTcpClient>> items_;
};
