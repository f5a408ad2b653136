#pragma once

#include <cstdint>
#include <utility>

#include "hall/codec.h"

namespace hall {

/// A TCP socket on the loopback address that never blocks. An empty one stands for a failure.
class Socket {
 public:
  Socket() = default;
  Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Socket& operator=(Socket&& other) noexcept;
  ~Socket();

  /// Holds the port, or a free one for 0, without answering there.
  static Socket Reserve(uint16_t port);
  static Socket Listen(uint16_t port);

  explicit operator bool() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  uint16_t port() const;
  uint16_t peerPort() const;

  /// Empty when nobody is waiting.
  Socket Accept() const;
  /// Appends all that has arrived. False when the connection has ended.
  bool Read(Bytes& bytes) const;
  /// Sends what the socket takes and erases that. False when the connection has ended.
  bool Write(Bytes& bytes) const;

 private:
  explicit Socket(int descriptor) : descriptor_(descriptor) {}
  void Enable(int level, int option) const;

  int descriptor_ = -1;
};

}  // namespace hall
