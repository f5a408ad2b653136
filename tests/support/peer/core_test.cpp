/*
 * Gives tests the client's core services with a frozen clock and a recorder as the main event hub.
 * Tests step the clock, then collect: taking events first runs the queued UI calls and then
 * empties the recorder, while pushed messages pile up under a guard of their own. Teardown ends
 * the connections before it clears the rest.
 */
#include "tests/support/peer/core_test.h"

#include "core/config.h"
#include "elements/buffer_table.h"
#include "elements/element_manage.h"
#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/io/ui_thread.h"
#include "net/game_connect.h"
#include "net/message_service.h"
#include "net/upcalls.h"

void PrintTo(const PostedEvent& event, std::ostream* out) {
  *out << "event " << static_cast<uint32_t>(event.id) << ":";
  for (const uint8_t byte : event.payload) *out << Format(" %02x", byte);
}

PostedEvent Posted(uint32_t id, const std::string& payload) {
  return {static_cast<MainEvent>(id), script::Literal(payload)};
}

void StepTime(double seconds) {
  engine::Clock::step(seconds);
  EXPECT_TRUE(Await([] { return CreateTimerManage()->IsIdle() && !IsConnectingAside(); }));
}

class CoreTest::Recorder final : public Implements<Recorder, CUnknownEx, IEventEx, IMessageNotify> {
 public:
  void OnEvent(uint32_t id, IMemoryStream* data) override {
    // A null stream is recorded as an empty payload, equal to `Posted(id)`.
    events.push_back({static_cast<MainEvent>(id), data ? script::Rest(*data) : ByteList()});
  }

  void OnMessage(IMemoryStream& message) override {
    ByteList rest = script::Rest(message);
    messages.Update([&](std::vector<ByteList>& all) { all.push_back(std::move(rest)); });
  }

  Events events;
  Guarded<std::vector<ByteList>> messages;
};

CoreTest::CoreTest() : recorder_(MakeRef<Recorder>()) {
  engine::Clock::freeze();
  engine::files::setWritablePath(folder_.Path());
  CConfig::CreateInstance()->Load(folder_.Write("config.plist", ""));
  InitChannelModule(1);
  InitBufferTable();
  SetMainEventHub(recorder_);
}

CoreTest::~CoreTest() {
  // Reconnecting goes off before the close, so that no new connection follows it and holds up the
  // wait below.
  CGameConnect::CreateInstance()->SetReconnect(false);
  CGameConnect::CreateInstance()->Close();
  CMessageService::CreateInstance()->Unregister();
  EXPECT_TRUE(Await([] { return GetOpenConnections().empty(); }));
  CElementManage::CreateInstance()->Clear();
  TakeEvents();
  g_upcalls = {};
}

Events CoreTest::TakeEvents() {
  engine::runQueuedUiCalls();
  return std::exchange(recorder_->events, {});
}

Events CoreTest::AwaitEvents() {
  Events events;
  // Taking empties the recorder, so the condition must keep what it took. After a timeout the
  // result is empty.
  EXPECT_TRUE(Await([&] { return !(events = TakeEvents()).empty(); }));
  return events;
}

std::vector<ByteList> CoreTest::PushedMessages() const { return recorder_->messages.Get(); }
