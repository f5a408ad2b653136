#pragma once

#include <cstdint>
#include <memory>

#include "hall/web/web_api.h"

namespace hall {

/// HTTP on the loopback address, on threads of its own, which the destructor ends.
class WebServer {
 public:
  /// Takes the port, or a free one for 0.
  explicit WebServer(uint16_t port);
  ~WebServer();

  /// 0 when the port could not be had.
  uint16_t port() const { return port_; }
  /// From now on the handler answers every GET and POST, on the server's threads.
  void Serve(WebApi::Handler handler);

 private:
  struct Transport;

  std::unique_ptr<Transport> transport_;
  uint16_t port_ = 0;
};

}  // namespace hall
