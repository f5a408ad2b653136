/// A web server on a free loopback port that gives every request the answer of one function, on a
/// thread of its own. It also serves as the proxy of all other hosts. It lives as long as the
/// process.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace fuzz {

struct Answer {
  int status = 200;
  std::string body;
};

class AnswerServer {
 public:
  /// Takes the request's target as it was sent: a path and query, or a whole address from a client
  /// that takes this server for its proxy.
  using Answerer = std::function<Answer(const std::string& target)>;

  /// Answers 404 until it is told otherwise. Ends the process when no port can be had.
  AnswerServer();

  uint16_t port() const { return port_; }
  void SetAnswerer(Answerer answerer);

 private:
  void Serve(int listener);
  Answer AnswerTo(const std::string& target);

  uint16_t port_ = 0;
  std::mutex mutex_;
  Answerer answerer_;
};

}  // namespace fuzz
