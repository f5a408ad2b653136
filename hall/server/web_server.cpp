#include "hall/server/web_server.h"

#include <httplib.h>

#include <thread>

#include "hall/hall.h"

namespace hall {
namespace {

constexpr size_t kThreads = 2;
constexpr size_t kLargestUpload = 8 * 1024 * 1024;

WebRequest Parse(const httplib::Request& request) {
  WebRequest parsed{.path = request.path, .target = request.target};
  parsed.parameters.insert(request.params.begin(), request.params.end());
  for (const auto& [name, part] : request.files) parsed.parameters[name] = part.content;
  return parsed;
}

}  // namespace

struct WebServer::Transport {
  httplib::Server http;
  std::thread thread;
};

WebServer::WebServer(uint16_t port) : transport_(std::make_unique<Transport>()) {
  httplib::Server& http = transport_->http;
  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // A connection kept alive would hold a thread, and with it the end of the server, for seconds.
  http.set_keep_alive_max_count(1);
  http.set_tcp_nodelay(true);
  http.set_payload_max_length(kLargestUpload);
  // The library's default would let a second hall share the port.
  http.set_socket_options([](int descriptor) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  if (port == 0) {
    port_ = static_cast<uint16_t>(std::max(http.bind_to_any_port(kLoopback), 0));
  } else if (http.bind_to_port(kLoopback, port)) {
    port_ = port;
  }
}

WebServer::~WebServer() {
  if (!transport_->thread.joinable()) return;
  transport_->http.stop();
  transport_->thread.join();
}

void WebServer::Serve(WebApi::Handler handler) {
  const auto answer = [handler = std::move(handler)](const httplib::Request& request,
                                                     httplib::Response& response) {
    const WebAnswer answered = handler(Parse(request));
    response.status = answered.status;
    response.set_content(answered.body, answered.contentType);
  };
  httplib::Server& http = transport_->http;
  http.Get(".*", answer).Post(".*", answer);
  transport_->thread = std::thread([&http] { http.listen_after_bind(); });
  // A stop before this would be lost.
  while (!http.is_running()) std::this_thread::yield();
}

}  // namespace hall
