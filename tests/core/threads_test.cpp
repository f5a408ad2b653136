/*
 * Covers what passes between threads and through time: wait events, the main event queue, the
 * event server and timers. Workers post and the test thread drains, checking order by consecutive
 * payload numbers. Most timer tests freeze the shared clock and move it with `StepTime`, so
 * intervals need no real waiting; the last one resumes the clock and waits for real calls.
 */
#include <thread>

#include "core/timer.h"
#include "core/wait_event.h"
#include "engine/io/clock.h"
#include "tests/support/peer/core_test.h"

namespace {

using namespace std::chrono_literals;
using script::Int32;

TEST(WaitEvent, EarlyPostsCountAsOneUnlessItIsNamed) {
  CWaitEvent plain;
  CWaitEvent named("counted");
  for (CWaitEvent* event : {&plain, &named, &plain, &named}) event->Post();
  const auto past = std::chrono::system_clock::now();
  EXPECT_TRUE(plain.TimedWait(past));
  EXPECT_FALSE(plain.TimedWait(1ms));
  EXPECT_TRUE(named.TimedWait(past));
  EXPECT_TRUE(named.TimedWait(past));
  EXPECT_FALSE(named.TimedWait(past));
}

using MainEvents = CoreTest;

TEST_F(MainEvents, OfSeveralThreadsArriveOnceEachAndInTheirOrder) {
  constexpr int32_t kEach = 2000;
  const auto post = [](MainEvent id) {
    for (int32_t i = 0; i < kEach; ++i) PostMainEvent(id, i);
  };
  const std::jthread first(post, MainEvent::Call);
  const std::jthread second(post, MainEvent::Play);

  std::map<MainEvent, int32_t> next;
  while (next[MainEvent::Call] + next[MainEvent::Play] < 2 * kEach && !HasFailure()) {
    for (const PostedEvent& event : AwaitEvents()) {
      // Payloads of one thread count up from 0; the other thread's may fall between them, so each
      // id has its own counter.
      ASSERT_EQ(event.payload, script::Literal(Int32(next[event.id]++)));
    }
  }
}

TEST_F(MainEvents, AnUnqueuedOneOvertakesTheQueue) {
  PostMainEvent(MainEvent::EnterLobby);
  _SET_MAIN_EVENT(MainEvent::Connect, nullptr, false);
  EXPECT_EQ(TakeEvents(), Events({Posted(1), Posted(16)}));
}

TEST(EventServer, DeliversWhatAHandlerPostsInTheSameDrain) {
  struct Echo final : Implements<Echo, CUnknownEx, IEventEx> {
    void OnEvent(uint32_t id, IMemoryStream*) override {
      seen.push_back(id);
      // Runs while `DoEvents` is draining; 3 goes behind the 2 that already waits, and the same
      // call delivers it.
      if (id == 1) CreateEventServer()->SetEvent(this, 3, nullptr, true);
    }
    std::vector<uint32_t> seen;
  };
  const Ref<Echo> echo = MakeRef<Echo>();
  const Ref<IEventServer> server = CreateEventServer();
  EXPECT_FALSE(server->SetEvent(nullptr, 9, nullptr, true));
  server->SetEvent(echo.get(), 1, nullptr, true);
  server->SetEvent(echo.get(), 2, nullptr, true);
  server->DoEvents();
  EXPECT_THAT(echo->seen, testing::ElementsAre(1, 2, 3));
}

struct Ticker final : Implements<Ticker, CUnknownEx, CTimer> {
  void OnTimer(int id) override { sum += id; }
  std::atomic<int> sum = 0;
};

TEST(Timer, RepeatsAndALateCallShiftsTheLaterOnes) {
  engine::Clock::freeze();
  // Starts two seconds short of 2^31, so the run crosses the limit of a signed 32-bit second
  // count.
  engine::Clock::setWallSeconds((int64_t{1} << 31) - 2);
  const Ref<Ticker> ticker = MakeRef<Ticker>();
  ticker->SetTimer(1, 5);
  // The long step, from 10 to 27, brings one call and not three; the next is due at 32, five
  // seconds after it, so 31.5 is still too early.
  const struct {
    double step;
    int calls;
  } kSteps[] = {{4.999, 0}, {0.001, 1}, {5, 2}, {17, 3}, {4.5, 3}, {0.5, 4}};
  for (const auto& [step, calls] : kSteps) {
    StepTime(step);
    EXPECT_EQ(ticker->sum, calls) << "after a step of " << step;
  }
  ticker->ClearTimer();
}

TEST(Timer, SettingRestartsItAndKillingLetsItsOwnerGo) {
  engine::Clock::freeze();
  const Ref<Ticker> ticker = MakeRef<Ticker>();
  ticker->SetTimer(1, 5);
  ticker->SetTimer(10, 5);
  ticker->SetTimer(100, 5);
  StepTime(3);
  // Set again at 3, timer 1 is due at 8, not 5; at 5 only the other two add their 10 and 100.
  ticker->SetTimer(1, 5);
  StepTime(2);
  EXPECT_EQ(ticker->sum, 110);

  EXPECT_TRUE(ticker->KillTimer(10));
  EXPECT_FALSE(ticker->KillTimer(10));
  EXPECT_FALSE(ticker->IsTimer(10));
  StepTime(5);
  EXPECT_EQ(ticker->sum, 211);

  ticker->ClearTimer();
  StepTime(5);
  EXPECT_EQ(ticker->sum, 211);
  ticker->AddRef();
  // One reference is left, that of `ticker`: cleared timers hold none.
  EXPECT_EQ(ticker->Release(), 1);
}

TEST(Timer, FollowsARunningClockToo) {
  engine::Clock::resume();
  const Ref<Ticker> ticker = MakeRef<Ticker>();
  ticker->SetTimer(1, 0.002F);
  EXPECT_TRUE(Await([&] { return ticker->sum >= 3; }));
  ticker->ClearTimer();
}

}  // namespace
