#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// One part of a multipart form: a text field, or the contents of a file when `file` is set.
struct HttpFormPart {
  std::string name;
  std::string text;
  std::string file;
};

/// A GET, or a multipart POST when the form has parts.
struct HttpRequest {
  std::string url;
  std::vector<HttpFormPart> form;
};

struct HttpResponse {
  static constexpr int kNoAnswer = 0;
  static constexpr int kOk = 200;

  int status = kNoAnswer;
  std::string body;

  bool ok() const { return status == kOk; }
};

/// Fetches http and https addresses, several at a time, on a thread of its own. Called on the UI
/// thread, where each request's handler later runs exactly once.
///
/// Any other scheme (also behind a redirect), a certificate that does not verify, a time-out and an
/// answer above kMaxAnswerBytes all give the status kNoAnswer and an empty body.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  static constexpr size_t kMaxAnswerBytes = 8 << 20;

  static HttpClient& instance();

  void setConnectTimeout(std::chrono::seconds timeout) { connectTimeout_ = timeout; }
  /// How long a transfer may go without a byte sent or received once its request is on its way;
  /// a slow answer whose bytes keep coming takes as long as it needs.
  void setReadTimeout(std::chrono::seconds timeout) { readTimeout_ = timeout; }

  void send(const HttpRequest& request, Handler handler);

  /// The number of requests whose handler has not run yet.
  int pending() const { return pending_; }
  /// True when no transfer is under way: every answer has been handled or waits for the next frame.
  bool idle() const;

 private:
  class Worker;

  HttpClient();
  ~HttpClient();

  std::chrono::seconds connectTimeout_{30};
  std::chrono::seconds readTimeout_{60};
  int pending_ = 0;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
