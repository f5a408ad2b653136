#pragma once

#include <cstdint>
#include <span>
#include <string>

struct Endpoint {
  /// Dotted IPv4 text; host names are not resolved.
  std::string ip;
  uint16_t port = 0;
};

/// An outgoing, blocking TCP socket.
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

  bool Create();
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

  int GetHandle() const { return handle_; }
  /// "127.0.0.1" and 0 when there is no peer.
  Endpoint GetRemote() const;
  uint16_t GetLocalPort() const;

 private:
  int Receive(std::span<uint8_t> buffer, int flags) const;

  int handle_ = -1;
};
