#include <benchmark/benchmark.h>

#include "games/cards/majiang/rules/mahjong_algorithm.h"
#include "tests/support/tile_notation.h"

namespace {

/// Hands of one suit with the most candidate melds or readings; the last tile is the one tried.
/// None is seven pairs, which would end the check early.
constexpr std::array kHardHands = {"11123456789995m", "22223333444456m", "11122233344456m",
                                   "22233344455567m", "23333444455556m", "11122233344459m",
                                   "22334455566678m"};

/// Aim: 50 microseconds for the slowest.
void MaJiangWin(benchmark::State& state) {
  const char* hand = kHardHands[state.range(0)];
  majiang::Tiles tiles = majiang::Parse(hand);
  const majiang::Tile last = tiles.back();
  tiles.pop_back();
  const majiang::Counts counts = CMahjongAlgorithm::SwitchToCardIndex(tiles);
  CChiHuRight right;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(CMahjongAlgorithm::AnalyseChiHuCard(counts, {}, last, right));
  }
  state.SetLabel(hand);
}
BENCHMARK(MaJiangWin)->DenseRange(0, kHardHands.size() - 1);

}  // namespace
