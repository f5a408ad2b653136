// Going in and out of tables leaves the client as it found it.

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdint>
#include <filesystem>
#include <iterator>

#include "app/main_event.h"
#include "core/memory_pool.h"
#include "engine/scene/node.h"
#include "hall/dealers/all_games.h"
#include "tests/support/wanderer/wanderer.h"

namespace {

constexpr int kVisits = 200;

struct Usage {
  int nodes;
  size_t sinks;
  long descriptors;
  int64_t heapBytes;
};

Usage Measure() {
  return {.nodes = engine::Node::liveCount(),
          .sinks = CMainEvent::CreateInstance()->SinkCount(),
          .descriptors = std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                       std::filesystem::directory_iterator()),
          // The pools keep what the busiest moment took, in blocks that never come back. A
          // sanitizer's allocator may count less than the pools hold, hence the sign.
          .heapBytes =
              static_cast<int64_t>(mallinfo2().uordblks) - static_cast<int64_t>(PooledBytes())};
}

void Visit(Wanderer& w, hall::Sign sign, float seconds = 1) {
  w.EnterTable(sign);
  w.Wait(seconds);
  w.LeaveTable();
  w.Wait(0.5f);
}

TEST(Level, TwoHundredVisitsToTheTablesLeaveNodesSinksDescriptorsAndMemoryLevel) {
  // Without a journal, so that the hall, which shares the process, keeps its size too.
  Wanderer w(hall::Options{.games = hall::AllGames()});
  w.SignIn();
  // The first visits to each table load the sounds and layouts, which stay loaded, and grow the
  // pools to their size. Each count is taken on the same room page.
  constexpr int kWarmingRounds = 3;
  for (int round = 0; round < kWarmingRounds; ++round) {
    for (const hall::Sign sign : Wanderer::Signs()) Visit(w, sign);
  }
  const Usage before = Measure();

  for (int visit = 0; visit < kVisits; ++visit) {
    Visit(w, Wanderer::Signs()[visit % Wanderer::Signs().size()]);
  }
  Visit(w, Wanderer::Signs().back());
  const Usage after = Measure();

  EXPECT_EQ(after.nodes, before.nodes);
  EXPECT_EQ(after.sinks, before.sinks);
  EXPECT_EQ(after.descriptors, before.descriptors);
  // Room for what the allocator and the caches round up; a leak of a table's scene is far more.
  constexpr int64_t kSlack = 2 << 20;
  EXPECT_LT(after.heapBytes, before.heapBytes + kSlack)
      << "the heap grew from " << before.heapBytes << " to " << after.heapBytes << " bytes";
}

}  // namespace
