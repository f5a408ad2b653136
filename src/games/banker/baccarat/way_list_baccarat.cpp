/*
 * Redraws the three roads from the list that History() returns whenever Refresh runs. Each road
 * looks its widget up by name in the running scene, empties it and builds a mark for every entry
 * again, so nothing is kept between calls and a widget that is not there is skipped. The strip
 * appends its marks to a list view, while the two grids share DrawGrid and differ in panel, road
 * and MarkLook.
 */
#include "games/banker/baccarat/way_list_baccarat.h"

#include "engine/widgets/image_view.h"
#include "engine/widgets/list_view.h"
#include "games/banker/baccarat/rules/roads.h"
#include "ui/screen_kit.h"

using _BACCARAT::_GAME_RESULT;
using _BACCARAT::RoadMark;
using engine::ImageView;

namespace {

struct MarkLook {
  /// Follows the winner in the circle's picture name.
  std::string_view suffix;
  /// From the circle's centre to a dot, along each axis.
  float dotOffset;
  float dotScale;
  /// From one cell of a grid to the next, and from the grid's corner to its first centre.
  float pitch;
  float margin;
};

// On each axis, cell 2 is centred at 2 * 24 + 11 = 59 in the small look and at 2 * 44 + 21 = 109
// in the big one.
constexpr MarkLook kSmall{"", 7, 1, 24, 11};
constexpr MarkLook kBig{"_big", 13, 2, 44, 21};

struct Dot {
  _GAME_RESULT::Flag flag;
  std::string_view picture;
  engine::Vec2 corner;
};

constexpr Dot kDots[] = {{_GAME_RESULT::kBankerNatural, "point_banker.png", {-1, -1}},
                         {_GAME_RESULT::kPlayerNatural, "point_busy.png", {1, 1}},
                         {_GAME_RESULT::kBankerPair, "point_banker.png", {-1, 1}},
                         {_GAME_RESULT::kPlayerPair, "point_busy.png", {1, -1}}};

/// By `_BACCARAT::Winner`.
constexpr std::string_view kCircles[] = {"banker", "busy", "draw", "draw"};

ImageView* CreateMark(_GAME_RESULT round, const MarkLook& look) {
  const std::string_view circle = kCircles[static_cast<int>(round.winner())];
  auto* mark = engine::create<ImageView>(Format("circle_%s%s.png", circle, look.suffix));
  for (const Dot& dot : kDots) {
    // A tie keeps its plain circle even when its pair or natural flags are set.
    if (round.IsTie() || !round.Has(dot.flag)) continue;
    auto* image = engine::create<ImageView>(dot.picture);
    image->setScale(look.dotScale);
    image->setPosition(mark->contentSize().centre() + dot.corner * look.dotOffset);
    mark->addChild(image);
  }
  return mark;
}

void DrawGrid(std::string_view panelName, const _BACCARAT::Road& road, const MarkLook& look) {
  engine::Node* panel = Find(RunningScene(), panelName);
  if (!panel) return;
  panel->removeAllChildren();
  for (const RoadMark& mark : road) {
    // The row is flipped so that row 0 gets the largest y; the last row, kRoadRows - 1, gets y 0.
    const engine::Vec2 cell(mark.column, _BACCARAT::kRoadRows - 1 - mark.row);
    ImageView* image = CreateMark(mark.round, look);
    image->setPosition(cell * look.pitch + engine::Vec2(look.margin, look.margin));
    panel->addChild(image);
  }
}

}  // namespace

void CWayListBaccarat::Refresh() {
  RefreshWay();
  RefreshBigWay();
  RefreshMiddleWay();
}

void CWayListBaccarat::RefreshWay() {
  auto* strip = Find<engine::ListView>(RunningScene(), "ListView_Way");
  if (!strip) return;
  strip->removeAllItems();
  for (const RoadMark& mark : _BACCARAT::StripRoad(History())) {
    strip->addItem(CreateMark(mark.round, kSmall));
  }
}

void CWayListBaccarat::RefreshBigWay() {
  DrawGrid("Panel_Big_Way", _BACCARAT::GridRoad(History()), kBig);
}

void CWayListBaccarat::RefreshMiddleWay() {
  DrawGrid("Panel_Middle_Way", _BACCARAT::StreakRoad(History()), kSmall);
}
