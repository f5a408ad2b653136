#include <benchmark/benchmark.h>

#include "engine/scene/director.h"
#include "engine/widgets/list_view.h"
#include "games/banker/baccarat/scene_baccarat.h"
#include "tests/support/journey/journey.h"
#include "ui/table/chips_container.h"
#include "ui/table/chips_control.h"
#include "ui/uicommon.h"

namespace {

constexpr int kPlayers = 100;
constexpr int kBets = 1000;
constexpr int kAreas = 8;
constexpr int kFrames = 3600;

/// A frame's own work at a full table, without rasterising. The hall's clock stands still
/// meanwhile, so the bets stay on the plate.
void BaccaratFrame(benchmark::State& state) {
  Journey journey;
  journey.Rig().computers = kPlayers - 1;
  journey.EnterTable(hall::Sign::Baccarat);
  hall::Table& table = journey.Table();
  journey.Await("betting", [&table] { return table.playing(); });
  for (int bet = 0; bet < kBets; ++bet) {
    table.Use(*table.At(bet % kPlayers), hall::Skill::Bet,
              hall::Writer().Int32(bet % kAreas).Int32(bet % 3 == 0));
  }
  journey.Wait(0.6f);

  for ([[maybe_unused]] auto round : state) engine::director().runFrame(Screen::kFrameSeconds);

  const CSceneBaccarat& scene = *uicommon::GetCurrentScene<CSceneBaccarat>();
  double bets = 0;
  for (int area = 0; area < kAreas; ++area) {
    bets += std::ssize(uicommon::ChildrenOf<CChipsControl>(scene.GetControlContainer(area)));
  }
  state.counters["players"] = scene.PlayerRows()->itemCount();
  state.counters["bets"] = bets;
  state.counters["draw calls"] = engine::director().drawCalls();
}
BENCHMARK(BaccaratFrame)
    ->Name("Frame/Baccarat")
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
