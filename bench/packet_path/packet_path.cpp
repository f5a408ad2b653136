#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "app/game_event.h"
#include "app/main_event.h"
#include "elements/buffer_table.h"
#include "elements/property_value.h"
#include "engine/io/ui_thread.h"
#include "net/game_connect.h"
#include "tests/support/peer/script.h"
#include "tests/support/peer/scripted_server.h"

namespace {

std::atomic<bool> g_countAllocations = false;
std::atomic<int64_t> g_allocations = 0;

}  // namespace

// Replaced for the whole program; only PacketPath switches the counting on.
[[gnu::noinline]] void* operator new(size_t size) {
  if (g_countAllocations.load(std::memory_order_relaxed)) ++g_allocations;
  void* memory = std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

constexpr int kBurst = 1000;
constexpr int32_t kPlayer = 7;

struct CountingSink final : CGameEvent {
  void OnEvent(MainEvent id, IMemoryStream& data) override {
    if (id == MainEvent::PropertyChanged && Read<_UPDATE_BUFFER>(data)) ++changes;
  }

  int64_t changes = 0;
};

/// One change of a player's gold in a stream of them: from a loopback socket, through the worker
/// thread and the queue, to a sink on this thread. The CPU time is that of both threads, the
/// server's write included. Aim: 2 microseconds, and no allocation.
void PacketPath(benchmark::State& state) {
  using namespace script;
  InitChannelModule(1);
  InitBufferTable();
  const Ref<CountingSink> sink = MakeRef<CountingSink>();
  CMainEvent::RegisterGameEvent(sink.get());
  const ScriptedServer server;
  CGameConnect::CreateInstance()->Connect("127.0.0.1", server.Port());
  Peer peer = server.Accept();

  std::string changes;
  for (int i = 0; i < kBurst; ++i)
    changes += Packet(28, Record(1005, kPlayer, 4, i) + Int32(kPlayer));
  const ByteList burst = Literal(changes);
  const std::string warmUp = Packet(11, PushHead(kPlayer, 1, 0, 0)) + changes + changes;
  // The pools grow to the longest queue, and the UI queue's two buffers are each used once.
  for (int round = 0; round < 3; ++round) {
    peer.Say(warmUp);
    engine::runQueuedUiCalls();
  }

  g_allocations = 0;
  g_countAllocations = true;
  while (state.KeepRunningBatch(kBurst)) {
    sink->changes = 0;
    peer.Write(burst);
    while (sink->changes < kBurst) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));  // The wait for the next frame.
      engine::runQueuedUiCalls();
    }
  }
  g_countAllocations = false;
  state.counters["allocations"] = static_cast<double>(g_allocations);

  CGameConnect::CreateInstance()->Close();
  CMainEvent::UnregisterGameEvent(sink.get());
}
BENCHMARK(PacketPath)->MeasureProcessCPUTime();

}  // namespace
