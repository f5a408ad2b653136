#include <benchmark/benchmark.h>

#include <array>

#include "hall/dealers/landlord/referee.h"
#include "tests/support/card_notation.h"

namespace {

/// Twenty cards with all four wild twos, which leaves every point free for lines.
constexpr std::array kHands = {
    "2s 2h 2c 2d 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As jk JK 8h 9h",
    "2s 2h 2c 2d 6s 6h 7s 7h 8s 8h 9s 9h Ts 3s 4s 5s Js Qs Ks As",
    "2s 2h 2c 2d 7s 7h 7c 8s 8h 8c 9s 9h Ts 3s 4s 5s 6s Qs Ks As",
    "2s 2h 2c 2d 5s 5h 6s 6h 7s 7h 8s 8h 9s 9h Ts Th Js Jh Qs Qh",
};

/// The lowest runs and planes, which the most plays beat.
constexpr std::array kLastPlays = {
    "3d 4d 5d 6d 7d 8d",
    "3d 3c 4d 4c 5d 5c 6d 6c 7d 7c 8d 8c",
    "3d 3c 3h 4d 4c 4h Jd Qd",
    "3d 3c 3h 4d 4c 4h 5d 5c 5h Jd Qd Kd",
    "3d 3c 3h 4d 4c 4h 5d 5c 5h 6d 6c 6h Td Jd Qd Kd",
    "3d 3c 3h 4d 4c 4h 5d 5c 5h Jd Jc Qd Qc Kd Kc",
};

/// All hints of one hard hand against one play. Aim: 16 ms for the slowest.
void LandLordHints(benchmark::State& state) {
  CCardLogic logic(hall::LandLordTypes());
  logic.SetLaizi(2);
  const landlord::Cards hand = cards::Parse(kHands.at(state.range(0)));
  const landlord::Cards last = cards::Parse(kLastPlays.at(state.range(1)));
  size_t hints = 0;
  for ([[maybe_unused]] auto iteration : state) {
    hints = logic.GetCardCombines(CCardLogic::CombineMode::Search, hand, last).size();
  }
  state.counters["hints"] = static_cast<double>(hints);
}
BENCHMARK(LandLordHints)
    ->ArgNames({"hand", "against"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, kHands.size() - 1, 1),
                   benchmark::CreateDenseRange(0, kLastPlays.size() - 1, 1)})
    ->MinTime(0.05)
    ->Unit(benchmark::kMillisecond);

}  // namespace
