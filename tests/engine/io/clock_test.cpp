/*
 * Checks that a frozen clock moves by explicit steps and that queued UI calls run a batch at a
 * time.
 */
#include "engine/io/clock.h"

#include <gtest/gtest.h>

#include "engine/io/ui_thread.h"
#include "tests/support/peer/await.h"

namespace engine {
namespace {

TEST(Clock, FrozenItMovesOnlyByStepsAndThenRunsOnFromThere) {
  Clock::freeze();
  const int64_t start = Clock::microseconds();
  Clock::setWallSeconds(1000);
  Clock::step(3600.5);
  EXPECT_EQ(Clock::microseconds() - start, 3'600'500'000);
  // The wall clock starts at 1000 s, and the step of 3600.5 s takes it to 4600.5 s.
  EXPECT_EQ(Clock::wallMilliseconds(), 4'600'500);

  Clock::resume();
  EXPECT_TRUE(Await([&] { return Clock::microseconds() - start > 3'600'500'000; }));
}

TEST(UiThread, ACallQueuedDuringAFrameWaitsForTheNext) {
  std::string order;
  runOnUiThread([&] {
    order += 'a';
    // Queued while its batch is running, so it stays for the next.
    runOnUiThread([&] { order += 'c'; });
  });
  runOnUiThread([&] { order += 'b'; });
  runQueuedUiCalls();
  EXPECT_EQ(order, "ab");
  runQueuedUiCalls();
  EXPECT_EQ(order, "abc");
  EXPECT_FALSE(hasQueuedUiCalls());
}

}  // namespace
}  // namespace engine
