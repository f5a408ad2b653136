#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Where a socket connects, or what its peer is.
struct Endpoint {
  /// Dotted IPv4 text; host names are not resolved.
  std::string ip;
  uint16_t port = 0;
};

/// A blocking IPv4 socket. The clients use it for outgoing TCP connections.
///
/// `Create` and `CloseSocket` need it to themselves. Between them any thread may call the rest,
/// and `Shutdown` ends whatever another thread is blocked in. The descriptor keeps its number
/// until `CloseSocket`, so no thread can meet another file under it.
class CSocketEx {
 public:
  CSocketEx() = default;
  CSocketEx(const CSocketEx&) = delete;
  CSocketEx& operator=(const CSocketEx&) = delete;
  ~CSocketEx() { CloseSocket(); }

  enum class Type { Stream, Datagram };

  bool Create(Type type = Type::Stream);
  void CloseSocket();

  /// Gives up after 5 seconds.
  bool Connect(const Endpoint& remote) const;
  void Shutdown() const;

  /// Sends all of the bytes; false when the connection is broken.
  bool Send(std::span<const uint8_t> bytes) const;
  /// Never blocks. The number of bytes read, 0 when none are waiting, -1 once the connection ended.
  int Recv(std::span<uint8_t> buffer) const;
  /// Never blocks. 0 while the connection stands, else -1.
  int CheckConnectState() const;

  /// Port 0 takes any free one.
  bool Bind(const Endpoint& local) const;
  /// Binds to the port on every interface, and lets callers wait for `Accept`.
  bool Listen(uint16_t port) const;
  /// Makes `caller` the next connection that waits; false when none does.
  bool Accept(CSocketEx& caller) const;
  bool SendTo(std::span<const uint8_t> datagram, const Endpoint& remote) const;
  /// Never blocks. The size of the next datagram, cut to the buffer; -1 when none is waiting.
  int RecvFrom(std::span<uint8_t> buffer, Endpoint& sender) const;

  int GetHandle() const { return handle_; }
  /// "127.0.0.1" and 0 when there is no peer.
  Endpoint GetRemote() const;
  uint16_t GetLocalPort() const;

 private:
  int Receive(std::span<uint8_t> buffer, int flags) const;

  int handle_ = -1;
};
