// Codes and indices, and the checks for chi, peng and gang.

#include "games/cards/majiang/rules/mahjong_algorithm.h"

using namespace majiang;

namespace {

constexpr int kSuitStep = 16;
constexpr size_t kMostGangs = 4;

// Flowers, face-down codes and kNoTile have an index beyond the array and count as 0.
int CountOf(const Counts& counts, Tile tile) {
  const int index = CMahjongAlgorithm::SwitchToCardIndex(tile);
  return index < kTileKinds ? counts[index] : 0;
}

// A gang is stored as kPeng too, but with its four tiles exposed the hand holds none, so it does
// not match.
bool HoldsFourthOf(const Counts& counts, const tagWeaveItem& meld) {
  return meld.kind == kPeng && CountOf(counts, meld.centre) == 1;
}

Action Conclude(tagGangCardResult& result) {
  if (result.tiles.size() > kMostGangs) result.tiles.resize(kMostGangs);
  return result.tiles.empty() ? kNoAction : kGang;
}

Tiles RunFrom(int lowest) {
  return {static_cast<Tile>(lowest), static_cast<Tile>(lowest + 1), static_cast<Tile>(lowest + 2)};
}

}  // namespace

// For a chi, `centre` is the claimed tile, wherever it lies in the run: 0x15 gives 0x15 to 0x17 as
// kChiLowest, 0x14 to 0x16 as kChiMiddle and 0x13 to 0x15 as kChiHighest.
Tiles majiang::TilesOf(Action kind, Tile centre) {
  switch (kind) {
    case kChiLowest:
      return RunFrom(centre);
    case kChiMiddle:
      return RunFrom(centre - 1);
    case kChiHighest:
      return RunFrom(centre - 2);
    case kPeng:
      return {centre, centre, centre};
    case kGang:
      return {centre, centre, centre, centre};
    default:
      return {};
  }
}

// Closes the gaps between the suits: 0x12 gives 2 + 1 * 9 - 1 = 10, and the last honour, 0x37,
// gives 7 + 27 - 1 = 33. For kNoTile the -1 wraps to 255, so a caller must compare with kTileKinds
// before using the result as an index.
uint8_t CMahjongAlgorithm::SwitchToCardIndex(Tile code) {
  return static_cast<uint8_t>(code % kSuitStep + code / kSuitStep * kSuitLength - 1);
}

Counts CMahjongAlgorithm::SwitchToCardIndex(Bytes codes) {
  Counts counts{};
  for (const Tile code : codes) {
    if (const int index = SwitchToCardIndex(code); index < kTileKinds) ++counts[index];
  }
  return counts;
}

// The inverse for indices 0 to 33: 10 gives 1 * 16 + 1 + 1 = 0x12.
Tile CMahjongAlgorithm::SwitchToCardData(int index) {
  return static_cast<Tile>(index / kSuitLength * kSuitStep + index % kSuitLength + 1);
}

Tiles CMahjongAlgorithm::SwitchToCardData(const Counts& counts) {
  Tiles codes;
  for (int index = 0; index < kTileKinds; ++index) {
    codes.insert(codes.end(), counts[index], SwitchToCardData(index));
  }
  return codes;
}

std::vector<tagWeaveItem> CMahjongAlgorithm::SwitchToWeave(Bytes list) {
  std::vector<tagWeaveItem> melds;
  // Stray bytes are stepped over singly here, while the exposed row reads its list with a step of
  // 2.
  for (const MeldRecord& record : ReadMelds(list, 1)) {
    if (melds.size() == kMostMelds) break;
    const bool run = record.type == Claim::Chi;
    melds.push_back({.kind = run ? kChiMiddle : kPeng,
                     .centre = record.tiles[run ? 1 : 0],
                     .provider = record.provider,
                     .tiles = record.tiles});
  }
  return melds;
}

int CMahjongAlgorithm::CheckChi(const Counts& counts, Tile tile) {
  const int claimed = SwitchToCardIndex(tile);
  // This also turns away flowers and codes that are no tile, whose indices are higher still.
  if (claimed >= kFirstHonourIndex) return kNoAction;
  const auto has = [&](int index) { return index == claimed || counts[index] > 0; };
  int kinds = kNoAction;
  for (int offset = 0; offset < std::ssize(kChiKinds); ++offset) {
    const int first = claimed - offset;
    // The first two tests keep first + 2 inside the suit and the array before the counts are read.
    // For 0x15, index 13, with 0x14 and 0x16 in hand, only offset 1 finds its run, 12 to 14, so
    // the answer is kChiMiddle.
    if (first >= 0 && StartsRun(first) && has(first) && has(first + 1) && has(first + 2)) {
      kinds |= kChiKinds[offset];
    }
  }
  return kinds;
}

Action CMahjongAlgorithm::CheckPeng(const Counts& counts, Tile tile) {
  return !IsHuaCard(tile) && CountOf(counts, tile) >= 2 ? kPeng : kNoAction;
}

Action CMahjongAlgorithm::AnalyseGangCard(const Counts& counts, Melds melds,
                                          tagGangCardResult& result, bool onlyThisTile, Tile tile) {
  result = {};
  // Goes in first, because Holding::OnDiscard looks at the front alone to see whether the discard
  // itself makes the gang.
  if (!onlyThisTile && CountOf(counts, tile) >= 3) result.tiles.push_back(tile);
  for (const tagWeaveItem& meld : melds) {
    if (HoldsFourthOf(counts, meld) && (!onlyThisTile || meld.centre == tile)) {
      result.tiles.push_back(meld.centre);
    }
  }
  return Conclude(result);
}

Action CMahjongAlgorithm::AnalyseGangCard(const Counts& counts, Melds melds,
                                          tagGangCardResult& result) {
  result = {};
  for (int index = 0; index < kTileKinds; ++index) {
    // The counts must already include the drawn tile, as the whole four is looked for in the hand.
    if (counts[index] == 4) result.tiles.push_back(SwitchToCardData(index));
  }
  for (const tagWeaveItem& meld : melds) {
    if (HoldsFourthOf(counts, meld)) result.tiles.push_back(meld.centre);
  }
  return Conclude(result);
}
