/*
 * Routes web requests to handlers and builds their JSON answers. SignedRoute wraps a handler in a
 * key check and passes it to Route, so Answer treats signed and open paths alike.
 */
#include "hall/web/web_api.h"

#include <utility>

#include "hall/signing.h"

namespace hall {
namespace {

constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;

WebAnswer Result(int result, std::string_view message) {
  return {.body = Json::Object({{"result", result}, {"msg", std::string(message)}}).text()};
}

}  // namespace

std::string WebRequest::operator[](const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? std::string() : found->second;
}

WebAnswer Success() { return Result(1, "成功"); }

WebAnswer Failure(std::string_view message) { return Result(0, message); }

WebAnswer Data(const Json& result) {
  return {.body = Json::Object({{"Status", 1}, {"Msg", "成功"}, {"Result", result}}).text()};
}

WebAnswer NoData(const std::string& message) {
  return {.body = Json::Object({{"Status", 0}, {"Msg", message}}).text()};
}

void WebApi::Route(const std::string& path, Handler handler) { routes_[path] = std::move(handler); }

void WebApi::SignedRoute(const std::string& path, std::vector<std::string> signedParameters,
                         Handler handler) {
  Route(path, [names = std::move(signedParameters),
               handler = std::move(handler)](const WebRequest& request) {
    std::string text;
    // The values are joined without a separator: phone 138 and code 42 sign 13842. A missing
    // parameter adds nothing.
    for (const std::string& name : names) text += request[name];
    // A wrong key is still answered with status 200 and a result of 0.
    return request["key"] == RequestKey(text) ? handler(request) : Failure("请求校验失败");
  });
}

WebAnswer WebApi::Answer(const WebRequest& request) {
  // Recorded first, so the journal also has requests that meet a hall that is down or an unknown
  // path.
  if (keepJournal_) journal_.push_back(request);
  if (down_) return {.status = kUnavailable};
  const auto route = routes_.find(request.path);
  return route == routes_.end() ? WebAnswer{.status = kNotFound} : route->second(request);
}

}  // namespace hall
