#pragma once

#include "hall/codec.h"

namespace hall {

/// The hall's end of one connection. Neither operation calls back into the hall.
class Link {
 public:
  virtual ~Link() = default;

  virtual void Send(const Packet& packet) = 0;
  /// Ends the connection once what was sent has gone out.
  virtual void Close() = 0;
};

/// The three servers that a client holds a connection to.
enum class Port { Game, Balancing, Message };

}  // namespace hall
