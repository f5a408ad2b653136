#include "net/iocp.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>

#include <cerrno>
#include <thread>

#include "core/logger.h"

bool CIocp::Initailize(unsigned workers) {
  if (workers == 0) {
    GetLogger().log(LogLevel::Error, "CIocp::Initailize WorkerNum=0.");
    return false;
  }
  const ScopedLock lock(lock_);
  if (!IsEmptyThread()) return true;
  const int wanted = static_cast<int>(workers);
  if (!OpenEpoll() || CreateThread(wanted) != wanted) {
    GetLogger().log(LogLevel::Error, "CIocp::Initailize CreateThread failed(%d).", errno);
    return false;
  }
  return true;
}

void CIocp::Close() {
  if (IsEmptyThread()) return;
  eventfd_write(stop_, 1);
  while (!IsEmptyThread()) std::this_thread::yield();
  eventfd_t taken = 0;
  eventfd_read(stop_, &taken);
}

bool CIocp::OpenEpoll() {
  if (epoll_ < 0) epoll_ = epoll_create1(EPOLL_CLOEXEC);
  if (stop_ < 0) stop_ = eventfd(0, EFD_CLOEXEC);
  epoll_event event{.events = EPOLLIN, .data = {.fd = stop_}};
  return epoll_ctl(epoll_, EPOLL_CTL_ADD, stop_, &event) == 0 || errno == EEXIST;
}

namespace {

constexpr uint32_t kOneEventAtATime = EPOLLET | EPOLLONESHOT;
constexpr uint32_t kInput = EPOLLIN | kOneEventAtATime;

}  // namespace

bool CIocp::Associate(CIocpTcpClient* item) {
  const int handle = item->GetSocket().GetHandle();
  const ScopedLock lock(lock_);
  // An error or a hang-up may still be reported; `Serve` leaves it until `Watch`.
  if (!Arm(handle, EPOLL_CTL_ADD, kOneEventAtATime)) return false;
  items_.emplace(handle, item);
  return true;
}

bool CIocp::Watch(CIocpTcpClient* item) {
  return Arm(item->GetSocket().GetHandle(), EPOLL_CTL_MOD, kInput);
}

void CIocp::End(CIocpTcpClient* item) {
  const int handle = item->GetSocket().GetHandle();
  epoll_ctl(epoll_, EPOLL_CTL_DEL, handle, nullptr);
  const Ref<CIocpTcpClient> kept(item);
  // Counted as open until the end has been reported, so that whoever waits for the connections
  // to settle also waits for what their ends bring about.
  kept->CloseEvent();
  const ScopedLock lock(lock_);
  items_.erase(handle);
}

std::vector<ConnectionTraffic> CIocp::GetTraffic() const {
  const ScopedLock lock(lock_);
  std::vector<ConnectionTraffic> traffic;
  traffic.reserve(items_.size());
  for (const auto& [handle, item] : items_) traffic.push_back(item->GetTraffic());
  return traffic;
}

void CIocp::DoWorkThread() {
  std::array<epoll_event, 20> events{};
  for (bool running = true; running;) {
    const int ready = epoll_wait(epoll_, events.data(), events.size(), -1);
    for (int i = 0; i < ready; ++i) {
      if (events[i].data.fd == stop_) {
        running = false;
      } else {
        Serve(events[i].data.fd);
      }
    }
  }
}

// An error or a hang-up is served like input: the read then finds the end of the connection.
void CIocp::Serve(int handle) {
  Ref<CIocpTcpClient> item;
  {
    const ScopedLock lock(lock_);
    item = items_.at(handle);
  }
  // Left disarmed: `Watch` arms it again, and the event comes anew.
  if (!item || !item->Started()) return;
  if (item->ReceiveEvent() && Arm(handle, EPOLL_CTL_MOD, kInput)) return;
  End(item.get());
}

bool CIocp::Arm(int handle, int operation, uint32_t events) const {
  epoll_event event{.events = events, .data = {.fd = handle}};
  return epoll_ctl(epoll_, operation, handle, &event) == 0;
}
