/// The rules of MaJiang: which claims a hand allows, and whether it wins. There is no wild tile.
/// Free of state, so any thread may call it. A code that is no tile of a hand counts for nothing.
#pragma once

#include "games/cards/majiang/rules/chi_hu_right.h"
#include "games/cards/majiang/rules/tiles.h"

namespace majiang {

/// What the checks answer, as bits. The three chi kinds say where the claimed tile lies in its run.
enum Action : uint8_t {
  kNoAction = 0,
  kChiLowest = 1,
  kChiMiddle = 2,
  kChiHighest = 4,
  kPeng = 8,
  kGang = 16,
  kWin = 64,
};

inline constexpr std::array kChiKinds = {kChiLowest, kChiMiddle, kChiHighest};

/// The tiles of a meld of this kind around `centre`, ascending.
Tiles TilesOf(Action kind, Tile centre);

}  // namespace majiang

/// An exposed meld. A chi is `kChiMiddle`; a peng and a gang are both `kPeng`.
struct tagWeaveItem {
  majiang::Action kind = majiang::kNoAction;
  majiang::Tile centre = majiang::kNoTile;
  bool isPublic = true;
  uint16_t provider = 0;
  majiang::Tiles tiles;
};

/// The tiles, at most four, with which a gang can be made.
struct tagGangCardResult {
  majiang::Tiles tiles;
};

/// One way of reading a winning hand: its pair, and its melds with the exposed ones first.
struct tagAnalyseItem {
  struct Meld {
    majiang::Action kind;
    majiang::Tile centre;

    majiang::Tiles tiles() const { return majiang::TilesOf(kind, centre); }
  };

  majiang::Tile eye = majiang::kNoTile;
  std::vector<Meld> melds;
};

class CMahjongAlgorithm {
 public:
  using Action = majiang::Action;
  using Counts = majiang::Counts;
  using Tile = majiang::Tile;
  using Melds = std::span<const tagWeaveItem>;

  /// 34 or more for a code that is not counted.
  static uint8_t SwitchToCardIndex(Tile code);
  static Counts SwitchToCardIndex(majiang::Bytes codes);
  static Tile SwitchToCardData(int index);
  static majiang::Tiles SwitchToCardData(const Counts& counts);
  static bool IsHuaCard(Tile code) { return code > majiang::kLastHonour; }
  /// The first four melds of a meld list.
  static std::vector<tagWeaveItem> SwitchToWeave(majiang::Bytes list);

  /// The chi kinds that `tile` makes with the hand.
  static int CheckChi(const Counts& counts, Tile tile);
  static Action CheckPeng(const Counts& counts, Tile tile);
  /// On a discard: `tile` if the hand holds the other three, then the pengs whose fourth tile it
  /// holds. With `onlyThisTile`, nothing but such a peng of `tile`.
  static Action AnalyseGangCard(const Counts& counts, Melds melds, tagGangCardResult& result,
                                bool onlyThisTile, Tile tile);
  /// On the own turn: the concealed fours, then the pengs whose fourth tile the hand holds.
  static Action AnalyseGangCard(const Counts& counts, Melds melds, tagGangCardResult& result);

  /// Adds every reading of the counted tiles as melds and a pair; false when there is none.
  static bool AnalyseCard(const Counts& counts, Melds melds, std::vector<tagAnalyseItem>& readings);
  /// Whether the counted tiles and `tile` win. `right` gets the special shape, if they have one.
  static Action AnalyseChiHuCard(const Counts& counts, Melds melds, Tile tile, CChiHuRight& right);
};
