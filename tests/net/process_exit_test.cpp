// The process may end at any moment, while the worker and the timer thread are busy.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/main_event_post.h"
#include "core/timer.h"
#include "elements/buffer_table.h"
#include "elements/element_kinds.h"
#include "engine/io/clock.h"
#include "net/tcp_client.h"
#include "tests/support/peer/script.h"
#include "tests/support/peer/scripted_server.h"

namespace {

using namespace std::chrono_literals;

/// Does with each packet what the game connection does: fills the pools and the queue of events.
class Busy final : public Implements<Busy, CTcpClient, CTimer> {
 public:
  void OnTimer(int /*id*/) override { PostMainEvent(MainEvent::Turn); }

 private:
  void OnRecvPacket(IMemoryStream& /*packet*/) override {
    player_->SetGold(player_->GetGold() + 1);
    PostMainEvent(MainEvent::Call, player_->GetGold());
  }

  const Ref<CPlayerElement> player_ = CPlayerElement::CreateInstance();
};

[[noreturn]] void EndWhileBusy() {
  engine::Clock::resume();
  InitChannelModule(1);
  InitBufferTable();
  const ScriptedServer server;
  const Ref<Busy> client = MakeRef<Busy>();
  client->SetTimer(1, 0.001F);
  if (!client->Connect("127.0.0.1", server.Port())) std::_Exit(2);
  Peer peer = server.Accept();
  const ByteList packets = script::Literal(script::Packet(1, "'news'") + script::Packet(2));
  std::thread([&peer, &packets] {
    for (;;) peer.Offer(packets);
  }).detach();
  std::this_thread::sleep_for(100ms);
  std::exit(0);
}

TEST(ProcessDeathTest, EndsCleanlyWhileTheNetworkThreadsWork) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndWhileBusy(), testing::ExitedWithCode(0), "");
}

}  // namespace
