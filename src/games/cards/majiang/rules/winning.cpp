// The winning hands: four melds and a pair, and the special shapes.

#include <algorithm>
#include <numeric>

#include "games/cards/majiang/rules/mahjong_algorithm.h"

using namespace majiang;
using Melds = CMahjongAlgorithm::Melds;

namespace {

// Indices, not codes: the 1 and 9 of each suit and the seven honours.
constexpr std::array kOrphans = {0, 8, 9, 17, 18, 26, 27, 28, 29, 30, 31, 32, 33};
// These are codes, since IsLuYiSe compares them with the tiles of melds as well as of the hand.
constexpr std::array<Tile, 6> kGreenTiles = {0x12, 0x13, 0x14, 0x16, 0x18, 0x36};

// One of each orphan and a second of one of them make 14 tiles, so a full hand has no room for
// others.
bool IsShiSanYao(const Counts& hand) {
  return std::ranges::all_of(kOrphans, [&](int index) { return hand[index] > 0; }) &&
         std::ranges::any_of(kOrphans, [&](int index) { return hand[index] == 2; });
}

// A count of 0 passes, and four alike pass as two pairs.
bool IsQiXiaoDui(const Counts& hand) {
  return std::ranges::all_of(hand, [](int count) { return count % 2 == 0; });
}

// The completing tile must belong to the four. A hand that held the four before and completes
// another pair is a plain kQiXiaoDui.
bool IsLongQiDui(const Counts& hand, int completed) {
  return hand[completed] == 4 && IsQiXiaoDui(hand);
}

bool IsLuYiSe(const Counts& hand, Melds melds) {
  const auto allGreen = [](const Tiles& tiles) {
    return std::ranges::all_of(tiles,
                               [](Tile tile) { return std::ranges::count(kGreenTiles, tile) > 0; });
  };
  return allGreen(CMahjongAlgorithm::SwitchToCardData(hand)) &&
         std::ranges::all_of(melds, [&](const tagWeaveItem& meld) { return allGreen(meld.tiles); });
}

/// Tries the combinations of a hand's triplets and runs in order, giving one up as soon as it lacks
/// a tile.
class Decomposition {
 public:
  Decomposition(const Counts& counts, Melds melds, std::vector<tagAnalyseItem>& readings)
      : left_(counts), readings_(readings) {
    for (const tagWeaveItem& meld : melds) reading_.melds.push_back({meld.kind, meld.centre});
    for (int index = 0; index < kTileKinds; ++index) {
      if (counts[index] >= 3) candidates_.push_back({kPeng, {index, index, index}});
      if (!StartsRun(index)) continue;
      // A run is listed as often as its scarcest tile allows, so that one reading can use it
      // repeatedly: counts of 2, 2 and 3 give two copies.
      const size_t runs = std::min({counts[index], counts[index + 1], counts[index + 2]});
      candidates_.insert(candidates_.end(), runs, {kChiLowest, {index, index + 1, index + 2}});
    }
  }

  /// Takes `wanted` more melds from the candidates from `first` on.
  void Take(int wanted, size_t first = 0) {
    if (wanted == 0) return KeepIfPairIsLeft();
    // Going on from next + 1 below uses each candidate at most once and does not try the same
    // choice in another order.
    for (size_t next = first; next < candidates_.size(); ++next) {
      const Candidate& meld = candidates_[next];
      const Counts before = left_;
      // The test takes the tiles as it goes and stops at the first that is lacking, whose unsigned
      // count has by then wrapped from 0 to 255. Restoring the whole of left_ below undoes that,
      // as well as a try that went through.
      if (std::ranges::all_of(meld.indices, [this](int index) { return left_[index]-- > 0; })) {
        reading_.melds.push_back({meld.kind, CMahjongAlgorithm::SwitchToCardData(meld.indices[0])});
        Take(wanted - 1, next + 1);
        reading_.melds.pop_back();
      }
      left_ = before;
    }
  }

 private:
  struct Candidate {
    Action kind;
    std::array<int, 3> indices;
  };

  // Each meld took three tiles, so two are left, as in 14 - 4 * 3. Two single tiles give no count
  // of 2, and the reading is dropped.
  void KeepIfPairIsLeft() {
    const auto index = static_cast<int>(std::ranges::find(left_, 2) - left_.begin());
    if (index == kTileKinds) return;
    reading_.eye = CMahjongAlgorithm::SwitchToCardData(index);
    readings_.push_back(reading_);
  }

  Counts left_;
  std::vector<Candidate> candidates_;
  tagAnalyseItem reading_;
  std::vector<tagAnalyseItem>& readings_;
};

}  // namespace

bool CMahjongAlgorithm::AnalyseCard(const Counts& counts, Melds melds,
                                    std::vector<tagAnalyseItem>& readings) {
  const int total = std::accumulate(counts.begin(), counts.end(), 0);
  // Only melds of three and one pair can add up: 14 tiles need 4 melds, 11 need 3, and 2 are just
  // the pair.
  if (total > kFullHand || total % 3 != 2) return false;
  const size_t known = readings.size();
  Decomposition(counts, melds, readings).Take(total / 3);
  // The caller's vector may already hold readings, so its growth decides, not its size.
  return readings.size() > known;
}

Action CMahjongAlgorithm::AnalyseChiHuCard(const Counts& counts, Melds melds, Tile tile,
                                           CChiHuRight& right) {
  // Cleared before any return, so that no shape from an earlier call survives a hand that does not
  // win.
  right.SetEmpty();
  const int index = SwitchToCardIndex(tile);
  if (index >= kTileKinds) return kNoAction;
  Counts hand = counts;
  ++hand[index];

  if (melds.empty()) {
    // These shapes need a wholly concealed hand. Each kLongQiDui hand would pass IsQiXiaoDui too,
    // so it has to be tested before that.
    if (IsShiSanYao(hand)) {
      right |= CChiHuRight::kShiSanYao;
    } else if (IsLongQiDui(hand, index)) {
      right |= CChiHuRight::kLongQiDui;
    } else if (IsQiXiaoDui(hand)) {
      right |= CChiHuRight::kQiXiaoDui;
    }
    if (!right.IsEmpty()) return kWin;
  }

  std::vector<tagAnalyseItem> readings;
  if (!AnalyseCard(hand, melds, readings)) return kNoAction;
  // The shapes above have returned by now, so a hand of green pairs that won there is not marked
  // as kLuYiSe.
  if (IsLuYiSe(hand, melds)) right |= CChiHuRight::kLuYiSe;
  return kWin;
}
