/*
 * Builds the Texas table on top of the pot poker scene: Furnish fills the board row and a hand row
 * for each of the seven places, and the sink opened in onEnter drives them. LayHandBesideSeat and
 * LayHandOverHead move a row by fitting it over another node.
 */
#include "games/cards/texas/scene_texas.h"

#include "games/card_table/seat_view.h"
#include "games/cards/texas/event_texas.h"
#include "ui/screen_kit.h"
#include "ui/table/item_control.h"

namespace {

constexpr card_table::TableStyle kTexas{.layout = "publish/SceneTexas.json",
                                        .panel = "Panel_Texas",
                                        .phrases = "language/zh/Texas.plist",
                                        .seats = {.seats = 7, .ownPlace = 4},
                                        .cardsDealt = 2,
                                        .flightSeconds = 0.2f,
                                        .handSlots = 2};

void LayOver(CItemControl* row, const engine::Node* cover) {
  // Where the row or the node to cover is absent, the hand stays where it lies.
  if (!row || !cover) return;
  const engine::Size size = cover->contentSize();
  // The cover's corner goes through world coordinates into those of the row's parent, since the
  // two nodes need not share a parent.
  row->Init({row->parent()->toLocal(cover->toWorld({0, 0})), size}, size.width / 2);
}

}  // namespace

CSceneTexas::CSceneTexas() : Creatable(kTexas) {}

void CSceneTexas::Furnish(engine::Node& root) {
  CScenePotPoker::Furnish(root);
  publicItems_ =
      Fill<CTexasItemControl>(Find(&root, "Image_Desk/Panel_PublicCard"), "public_item_control");
  for (int place = 1; place <= kTexas.seats.seats; ++place) {
    Fill<CItemControl>(GetUserItemsPanel(place), "item_control");
    // The row has to be filled first, as this call looks it up by name.
    LayHandBesideSeat(place);
  }
}

void CSceneTexas::onEnter() {
  sink_.Open<CEventTexas>(*this);
  CScenePotPoker::onEnter();
}

CItemControl* CSceneTexas::GetUserItems(int place) {
  return Find<CItemControl>(GetUserItemsPanel(place), "item_control");
}

void CSceneTexas::LayHandBesideSeat(int place) {
  LayOver(GetUserItems(place), GetUserItemsPanel(place));
}

void CSceneTexas::LayHandOverHead(int place) {
  LayOver(GetUserItems(place), card_table::SeatView(GetUserPanel(place)).Head());
}

void CSceneTexas::ShowOneCard(int place) {
  if (CItemControl* row = GetUserItems(place)) row->ShowOneCard();
}
