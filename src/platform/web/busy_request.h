#pragma once

#include <string>

#include "engine/io/http_client.h"

/// A request of the web API behind the busy overlay, which appears as this is made and is hidden
/// before the answer's handler runs. For the parts of CHttpManage.
class BusyRequest {
 public:
  using Handler = void (*)(const engine::HttpResponse&);

  enum class Overlay { TimesOut, StaysUntilAnswered };

  BusyRequest(const char* textKey, const char* tag, Overlay overlay);

  void Send(const engine::HttpRequest& request, Handler handler) const;
  /// Hides the overlay of a request that will not be sent.
  void Abandon() const;

 private:
  std::string tag_;
};

/// Whether the status is 200; any other opens an OK box with the text of `failureKey`.
bool AnsweredOrSay(const engine::HttpResponse& response, const char* failureKey);
