// The answers of the web API, each to the request of the screen that waits for it. An input's first
// byte picks the request (see web_cases.h), and every request that follows gets the rest as the
// body of a plain 200 answer from a loopback server.

#include <string>

#include "tests/fuzz/answer_server.h"
#include "tests/fuzz/launched_client.h"
#include "tests/fuzz/web_cases.h"

namespace {

constexpr int32_t kSelfId = 7;

fuzz::AnswerServer* g_server = nullptr;
fuzz::LaunchedClient* g_client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_server = new fuzz::AnswerServer;
  g_client = new fuzz::LaunchedClient(g_server->port());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  const std::span<const fuzz::WebCase> cases = fuzz::WebCases();
  const fuzz::WebCase& chosen = cases[data[0] % cases.size()];
  std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  g_server->SetAnswerer(
      [body = std::move(body)](const std::string&) { return fuzz::Answer{.body = body}; });
  g_client->ShowGround();
  fuzz::PrepareWebCase(g_server->port(), kSelfId);
  chosen.ask();
  g_client->SettleWeb();
  return 0;
}
