#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "games/cards/texas/rules/hand.h"

namespace {

/// One random hand of seven cards; too many for the branch predictor to learn. Aim: 150 ns.
void TexasEvaluate(benchmark::State& state) {
  std::array<cards::Card, cards::kDeckSize> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  std::mt19937 random(1);
  std::vector<std::array<cards::Card, 7>> deals(1 << 16);
  for (auto& deal : deals) {
    std::ranges::shuffle(deck, random);
    std::copy_n(deck.begin(), deal.size(), deal.begin());
  }

  size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const std::span deal(deals[next++ % deals.size()]);
    benchmark::DoNotOptimize(_TEXAS::find_best_cards(deal.first(2), deal.last(5)));
  }
}
BENCHMARK(TexasEvaluate);

}  // namespace
