/*
 * Wraps loopback TCP sockets whose calls return at once and whose failures show as an empty socket
 * or a false result. `Listen` builds on `Reserve`, and accepted sockets get the same flags as
 * listeners. Since a call can move fewer bytes than wanted, the caller keeps the buffers and comes
 * back with them.
 */
#include "hall/server/socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace hall {
namespace {

constexpr int kFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

bool MayTryAgain() { return errno == EAGAIN || errno == EINTR; }

uint16_t PortBy(int (*query)(int, sockaddr*, socklen_t*), int descriptor) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  query(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

Socket& Socket::operator=(Socket&& other) noexcept {
  // The old descriptor moves into `other` and is closed when that is destroyed.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

Socket::~Socket() {
  if (*this) close(descriptor_);
}

Socket Socket::Reserve(uint16_t port) {
  Socket reserved(socket(AF_INET, SOCK_STREAM | kFlags, 0));
  reserved.Enable(SOL_SOCKET, SO_REUSEADDR);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  const auto* generic = reinterpret_cast<const sockaddr*>(&address);
  if (bind(reserved.descriptor_, generic, sizeof address) != 0) return {};
  return reserved;
}

Socket Socket::Listen(uint16_t port) {
  Socket listener = Reserve(port);
  // After a failed `Reserve` the descriptor is -1, so this fails as well and the result is empty.
  if (listen(listener.descriptor_, SOMAXCONN) != 0) return {};
  return listener;
}

uint16_t Socket::port() const { return PortBy(getsockname, descriptor_); }
uint16_t Socket::peerPort() const { return PortBy(getpeername, descriptor_); }

Socket Socket::Accept() const {
  Socket accepted(accept4(descriptor_, nullptr, nullptr, kFlags));
  if (accepted) accepted.Enable(IPPROTO_TCP, TCP_NODELAY);
  return accepted;
}

bool Socket::Read(Bytes& bytes) const {
  std::array<uint8_t, 4096> chunk;
  while (true) {
    const ssize_t count = recv(descriptor_, chunk.data(), chunk.size(), 0);
    // Zero means that the peer has closed. What was read before stays in `bytes`, even when the
    // result is false.
    if (count <= 0) return count < 0 && MayTryAgain();
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
  }
}

bool Socket::Write(Bytes& bytes) const {
  // Without `MSG_NOSIGNAL`, writing to a connection that has ended could stop the process with
  // SIGPIPE.
  const ssize_t count = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count < 0) return MayTryAgain();
  bytes.erase(bytes.begin(), bytes.begin() + count);
  return true;
}

void Socket::Enable(int level, int option) const {
  const int on = 1;
  setsockopt(descriptor_, level, option, &on, sizeof on);
}

}  // namespace hall
