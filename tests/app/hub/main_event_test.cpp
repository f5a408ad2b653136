/*
 * Tests how main events reach the registered sinks and then the hub's handler. Sinks and handler
 * append to one string, g_seen, and RunFrame runs the queued calls and returns that string, so
 * each expectation shows both the order and the payload that every receiver read.
 */
#include "app/main_event.h"

#include <gmock/gmock.h>

#include <functional>

#include "app/game_event.h"
#include "engine/io/ui_thread.h"
#include "tests/support/peer/script.h"

namespace {

/// Who saw which event with which text, in order.
std::string g_seen;

void Note(const char* who, MainEvent id, IMemoryStream& data) {
  g_seen += Format("%s:%d%s ", who, static_cast<int>(id), ReadRestAsText(data));
}

struct Sink final : CGameEvent {
  explicit Sink(const char* sinkName) : name(sinkName) {}

  void OnEvent(MainEvent id, IMemoryStream& data) override {
    Note(name, id, data);
    // Emptied before it is called, so the action runs for one event only, even if it posts
    // another.
    if (then) std::exchange(then, nullptr)();
  }

  const char* name;
  std::function<void()> then;
};

class Hub : public testing::Test {
 protected:
  Hub() {
    g_hubHandlers.onEvent = [](MainEvent id, IMemoryStream& data) { Note("hub", id, data); };
    // a is registered twice on purpose: the expected strings show it once per event.
    for (Sink* sink : {a_.get(), b_.get(), a_.get()}) CMainEvent::RegisterGameEvent(sink);
  }

  ~Hub() override { CMainEvent::CreateInstance()->Clear(); }

  static std::string RunFrame() {
    engine::runQueuedUiCalls();
    // Taking the text empties it, so the next frame starts from nothing.
    return std::exchange(g_seen, "");
  }

  const Ref<Sink> a_ = MakeRef<Sink>("a");
  const Ref<Sink> b_ = MakeRef<Sink>("b");
};

TEST_F(Hub, EverySinkAndThenTheHandlerReadsTheWholePayload) {
  PostMainEvent(MainEvent::EnterRoomFailed, "full");
  PostMainEvent(MainEvent::EnterLobby);
  // Posting alone delivers nothing; the events wait for the frame.
  EXPECT_EQ(g_seen, "");
  EXPECT_EQ(RunFrame(), "a:23full b:23full hub:23full a:16 b:16 hub:16 ");
}

TEST_F(Hub, ChangesMadeDuringAnEventApplyFromTheNext) {
  a_->then = [this] {
    CMainEvent::UnregisterGameEvent(a_.get());
    CMainEvent::UnregisterGameEvent(b_.get());
    // The temporary Ref is gone after this statement, so the registration itself must keep c alive
    // until event 22.
    CMainEvent::RegisterGameEvent(MakeRef<Sink>("c").get());
    PostMainEvent(MainEvent::EnterRoom);
  };
  PostMainEvent(MainEvent::EnterLobby);
  // b still sees 16 although a has just removed it, and c first sees 22, which was posted during
  // 16 and arrives in the same RunFrame.
  EXPECT_EQ(RunFrame(), "a:16 b:16 hub:16 c:22 hub:22 ");
  a_->AddRef();
  // One reference is left, the one in a_, so unregistering has given back the registration's own.
  EXPECT_EQ(a_->Release(), 1);
}

TEST_F(Hub, AHeadIsAskedForAtOnceAndOnlyWithAnAddress) {
  // Static, so that the lambda reaches it without a capture; it outlives the test body and is
  // cleared first.
  static std::vector<ByteList> asked;
  asked.clear();
  g_hubHandlers.onEvent = [](MainEvent, IMemoryStream& data) {
    asked.push_back(script::Rest(data));
  };
  CMainEvent::DownHead(PictureKind::OwnHead, 7, 3, std::nullopt);
  CMainEvent::DownHead(PictureKind::OwnHead, 7, 3, "a.jpg");
  // Compared before any frame runs, so the handler must have been called within DownHead. The call
  // without an address adds no entry.
  EXPECT_THAT(asked, testing::ElementsAre(script::Literal("02000000 07000000 03000000 'a.jpg'")));
  EXPECT_EQ(RunFrame(), "a:35\x02 b:35\x02 ");
}

}  // namespace
