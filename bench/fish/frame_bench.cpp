#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/maths.h"
#include "engine/scene/director.h"
#include "games/fish/fire_config.h"
#include "tests/support/fish/pond.h"

namespace {

constexpr int kFish = 60;
constexpr int kBullets = 40;
constexpr int kSeats = 4;
constexpr int kFrames = 3600;

engine::Vec2 Somewhere() {
  return engine::Vec2(maths::getRandNum(80, 1056), maths::getRandNum(160, 480));
}

/// A frame's own work at the four-seat table, without rasterising. All fish stay in view, and each
/// bullet that bursts into a net or leaves is replaced at once: many times the fire of four
/// players.
void FishFrame(benchmark::State& state) {
  Pond pond;
  for (int id = 1; id <= kFish; ++id) {
    std::vector<engine::Vec2> points(13);
    std::generate(points.begin(), points.end(), Somewhere);
    Pond::AddFish(id, id % CFireConfig::GetPreyCount(), Pond::Path(points, 6));
  }
  int32_t bulletId = 0;
  const auto frame = [&] {
    for (int flying = pond.BulletCount(); flying < kBullets; ++flying) {
      ++bulletId;
      Pond::Shoot(bulletId % kSeats, bulletId, Somewhere());
    }
    engine::director().runFrame(Screen::kFrameSeconds);
  };
  for (int warming = 0; warming < 120; ++warming) frame();
  if (pond.BulletCount() == 0) {
    state.SkipWithError("no bullet flies, so the frame would be measured without any");
    return;
  }

  int mostDrawCalls = 0;
  for ([[maybe_unused]] auto round : state) {
    frame();
    mostDrawCalls = std::max(mostDrawCalls, engine::director().drawCalls());
  }
  state.counters["fish"] = pond.FishCount();
  state.counters["bullets"] = pond.BulletCount();
  state.counters["draw calls"] = mostDrawCalls;
}
BENCHMARK(FishFrame)->Name("Frame/Fish")->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
