// The message servers' byte streams. Each input comes over fresh connections to the balancing
// server, to a candidate that is timed and to the chosen message server, as reads of at most 4096
// bytes; then the lobby's ground runs for a while and shows the banners that the input pushed. The
// candidates that the balancing server names are only noted: nothing connects to them.

#include <vector>

#include "core/main_event_post.h"
#include "net/message_connections.h"
#include "net/message_service.h"
#include "tests/fuzz/launched_client.h"
#include "ui/push_info.h"

namespace {

constexpr size_t kReadSize = 4096;
constexpr float kBannerSeconds = 3;

class NotedCandidates final : public Implements<NotedCandidates, CUnknownEx, IBalancingCallback> {
 public:
  void OnBalancing(const std::vector<Endpoint>& candidates) override { candidates_ = candidates; }

 private:
  std::vector<Endpoint> candidates_;
};

struct Connections {
  Ref<CBalancingConnect> balancing = MakeRef<CBalancingConnect>();
  Ref<CTestConnect> candidate = MakeRef<CTestConnect>();
  Ref<CMessageConnect> server = MakeRef<CMessageConnect>();
};

fuzz::LaunchedClient* g_client = nullptr;
Connections* g_connections = nullptr;

void Feed(CTcpClient& connection, const uint8_t* data, size_t size) {
  connection.OnConnect(nullptr);
  for (size_t at = 0; at < size; at += kReadSize) {
    connection.OnRead(nullptr, {data + at, std::min(kReadSize, size - at)});
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  g_client = new fuzz::LaunchedClient;
  g_connections = new Connections;
  g_connections->balancing->SetBalancingCallback(MakeRef<NotedCandidates>());
  const Ref<CMessageService> service = CMessageService::CreateInstance();
  service->SetMessageNotify(Query<IMessageNotify>(GetMainEventHub()));
  g_connections->server->SetMessageCallback(service);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const PushKind kind : {PushKind::System, PushKind::WorldChat, PushKind::Notice}) {
    while (CPushInfo::getInstance()->HasMessage(kind)) CPushInfo::getInstance()->GetNext(kind);
  }
  g_client->ShowGround();
  Feed(*g_connections->balancing, data, size);
  Feed(*g_connections->candidate, data, size);
  Feed(*g_connections->server, data, size);
  g_client->RunFor(kBannerSeconds);
  return 0;
}
