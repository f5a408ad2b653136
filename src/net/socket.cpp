/*
 * Wraps one IPv4 descriptor, held in handle_ and -1 when there is none. Create makes it
 * non-blocking so that Connect can limit its wait with poll; a successful Connect then turns
 * blocking on for Send, while the receiving calls ask for no waiting each time. Failures come back
 * as false or a negative number. AddressOf and EndpointOf convert between Endpoint and the
 * system's address, including the byte order of the port.
 */
#include "net/socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

#include "core/logger.h"

namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int kBufferSize = 65536;
// A peer that is gone is noticed within 10 + 3 x 5 seconds of silence; one that is only quiet
// answers the probes, which cost a few bytes.
constexpr int kKeepAliveIdleSeconds = 10;
constexpr int kKeepAliveIntervalSeconds = 5;
constexpr int kKeepAliveProbes = 3;
// The heartbeats keep bytes in flight, and the probes wait while any are unacknowledged; bytes that
// a peer leaves unacknowledged for as long say as much as unanswered probes.
constexpr int kUnacknowledgedMs =
    (kKeepAliveIdleSeconds + kKeepAliveIntervalSeconds * kKeepAliveProbes) * 1000;

// The result is dropped, so an option the system refuses does not make Create fail. The size
// passed is that of T, so options that expect an int must be given one.
template <typename T>
void SetOption(int handle, int level, int name, const T& value) {
  setsockopt(handle, level, name, &value, sizeof value);
}

sockaddr* Generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

std::optional<sockaddr_in> AddressOf(const Endpoint& endpoint) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endpoint.port)};
  // inet_pton returns 1 only for a valid dotted address, so a host name or empty text yields
  // nullopt and the calling method fails before touching the socket.
  if (inet_pton(AF_INET, endpoint.ip.c_str(), &address.sin_addr) != 1) return std::nullopt;
  return address;
}

Endpoint EndpointOf(const sockaddr_in& address) {
  std::array<char, INET_ADDRSTRLEN> text{};
  inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
  return {text.data(), ntohs(address.sin_port)};
}

/// Waits for the outcome of a connect that is under way.
bool AwaitConnect(int handle) {
  pollfd watch{.fd = handle, .events = POLLOUT};
  if (TEMP_FAILURE_RETRY(poll(&watch, 1, kConnectTimeoutMs)) != 1) return false;
  // A refused connect wakes poll as well, so being ready is not enough; the error and hang-up
  // flags tell it from success.
  return (watch.revents & (POLLERR | POLLHUP)) == 0;
}

}  // namespace

bool CSocketEx::Create(Type type) {
  // A second Create replaces the earlier descriptor instead of leaking it.
  CloseSocket();
  const int kind = type == Type::Stream ? SOCK_STREAM : SOCK_DGRAM;
  handle_ = socket(AF_INET, kind | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (handle_ < 0) {
    GetLogger().log(LogLevel::Error, "WSASocket failed(%d)\n", errno);
    return false;
  }
  // For TCP, lingering with a time of zero makes close return at once and reset the connection,
  // dropping unsent bytes.
  SetOption(handle_, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  SetOption(handle_, SOL_SOCKET, SO_RCVBUF, kBufferSize);
  SetOption(handle_, SOL_SOCKET, SO_SNDBUF, kBufferSize);
  // Each write is a whole packet, and closing discards what is held back.
  SetOption(handle_, IPPROTO_TCP, TCP_NODELAY, 1);
  if (type == Type::Stream) {
    SetOption(handle_, SOL_SOCKET, SO_KEEPALIVE, 1);
    SetOption(handle_, IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleSeconds);
    SetOption(handle_, IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalSeconds);
    SetOption(handle_, IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
    SetOption(handle_, IPPROTO_TCP, TCP_USER_TIMEOUT, kUnacknowledgedMs);
  }
  return true;
}

void CSocketEx::CloseSocket() {
  if (handle_ >= 0) close(handle_);
  // Resetting to -1 makes a repeated call, or the destructor after it, do nothing.
  handle_ = -1;
}

bool CSocketEx::Connect(const Endpoint& remote) const {
  std::optional<sockaddr_in> address = AddressOf(remote);
  if (!address) return false;
  const bool connected = connect(handle_, Generic(*address), sizeof *address) == 0 ||
                         (errno == EINPROGRESS && AwaitConnect(handle_));
  // Clearing the flags removes O_NONBLOCK. Without this, Send would fail with EAGAIN, and report a
  // broken connection, as soon as the send buffer was full.
  return connected && fcntl(handle_, F_SETFL, 0) == 0;
}

void CSocketEx::Shutdown() const { shutdown(handle_, SHUT_RDWR); }

bool CSocketEx::Send(std::span<const uint8_t> bytes) const {
  while (!bytes.empty()) {
    // send may take only part: of 10000 bytes it might accept 6000, and the next round offers the
    // other 4000. MSG_NOSIGNAL turns a write to a closed connection into an error instead of a
    // SIGPIPE that would end the process.
    const ssize_t sent =
        TEMP_FAILURE_RETRY(send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL));
    if (sent < 0) return false;
    bytes = bytes.subspan(sent);
  }
  return true;
}

int CSocketEx::Recv(std::span<uint8_t> buffer) const { return Receive(buffer, 0); }

int CSocketEx::CheckConnectState() const {
  std::array<uint8_t, 1> next{};
  // Peeking leaves the byte queued, so the check takes nothing away from a later Recv.
  return Receive(next, MSG_PEEK) < 0 ? -1 : 0;
}

int CSocketEx::Receive(std::span<uint8_t> buffer, int flags) const {
  const ssize_t count = recv(handle_, buffer.data(), buffer.size(), flags | MSG_DONTWAIT);
  if (count > 0) return static_cast<int>(count);
  // The meaning of 0 is turned round here: recv gives 0 when the peer has closed, which becomes
  // -1, while nothing waiting becomes 0. An empty buffer would therefore look like an ended
  // connection.
  return count < 0 && (errno == EAGAIN || errno == EINTR) ? 0 : -1;
}

bool CSocketEx::Bind(const Endpoint& local) const {
  std::optional<sockaddr_in> address = AddressOf(local);
  return address && bind(handle_, Generic(*address), sizeof *address) == 0;
}

bool CSocketEx::Listen(uint16_t port) const {
  return Bind({"0.0.0.0", port}) && listen(handle_, SOMAXCONN) == 0;
}

bool CSocketEx::Accept(CSocketEx& caller) const {
  caller.CloseSocket();
  // The new descriptor is blocking, as accept4 is not given SOCK_NONBLOCK. The listening one is
  // still non-blocking from Create, so the call returns at once when nobody waits.
  caller.handle_ = accept4(handle_, nullptr, nullptr, SOCK_CLOEXEC);
  return caller.handle_ >= 0;
}

bool CSocketEx::SendTo(std::span<const uint8_t> datagram, const Endpoint& remote) const {
  std::optional<sockaddr_in> address = AddressOf(remote);
  return address && sendto(handle_, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                           Generic(*address), sizeof *address) >= 0;
}

int CSocketEx::RecvFrom(std::span<uint8_t> buffer, Endpoint& sender) const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  const ssize_t count =
      recvfrom(handle_, buffer.data(), buffer.size(), MSG_DONTWAIT, Generic(address), &size);
  // An empty datagram gives 0 and still names its sender; on failure the sender is left as it was.
  if (count >= 0) sender = EndpointOf(address);
  return static_cast<int>(count);
}

Endpoint CSocketEx::GetRemote() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  if (getpeername(handle_, Generic(address), &size) != 0) {
    GetLogger().log(LogLevel::Error, "CSocketEx::GetIP failed(%d)\n", errno);
    return {"127.0.0.1", 0};
  }
  return EndpointOf(address);
}

uint16_t CSocketEx::GetLocalPort() const {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  return getsockname(handle_, Generic(address), &size) == 0 ? ntohs(address.sin_port) : 0;
}
