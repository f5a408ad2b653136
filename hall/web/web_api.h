#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "hall/web/json.h"

namespace hall {

struct WebRequest {
  /// The empty text when there is no such parameter.
  std::string operator[](const std::string& name) const;

  std::string path;
  /// Of the query, and the parts of a multipart form, decoded.
  std::map<std::string, std::string> parameters;
  /// The path and the query as they were sent.
  std::string target;
};

struct WebAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
};

/// The JSON answers that carry only a "result" and a "msg".
WebAnswer Success();
WebAnswer Failure(std::string_view message);
/// Those that carry a "Status", a "Msg" and, when there is one, a "Result".
WebAnswer Data(const Json& result);
WebAnswer NoData(const std::string& message);

/// The web API without its transport: a handler for each path, and 404 for any other.
class WebApi {
 public:
  using Handler = std::function<WebAnswer(const WebRequest&)>;
  using Setting = std::variant<int32_t, std::string>;

  explicit WebApi(bool keepJournal) : keepJournal_(keepJournal) {}

  /// Replaces the path's handler, if it has one.
  void Route(const std::string& path, Handler handler);
  /// The handler runs only when "key" signs the values of these parameters, in this order.
  void SignedRoute(const std::string& path, std::vector<std::string> signedParameters,
                   Handler handler);
  WebAnswer Answer(const WebRequest& request);

  /// What the configuration list holds.
  std::map<std::string, Setting>& configuration() { return configuration_; }
  /// While it is down, every request gets status 503.
  void SetDown(bool down) { down_ = down; }
  /// Empty unless the hall keeps a journal.
  std::vector<WebRequest>& journal() { return journal_; }

 private:
  bool keepJournal_;
  bool down_ = false;
  std::map<std::string, Handler> routes_;
  std::map<std::string, Setting> configuration_;
  std::vector<WebRequest> journal_;
};

}  // namespace hall
