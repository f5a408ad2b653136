/*
 * Builds a card table's screen from its `TableStyle` and flies cards from the deck to the seats.
 * `init` loads the pictures and the layout, empties each place and then hands the layout to the
 * game through `Furnish`. Server seats become places through `ConvertPos`, and the panels are then
 * found by name and place number. A flight ends by showing one more card in the row and then
 * telling the sink.
 */
#include "games/card_table/scene_card_table.h"

#include "engine/actions/actions.h"
#include "engine/layout/loaders.h"
#include "engine/render/pictures.h"
#include "games/card_table/event_card_table.h"
#include "games/card_table/seat_view.h"
#include "games/rules/card.h"
#include "ui/screen_kit.h"
#include "ui/z_order.h"

namespace {

namespace act = engine::act;

}  // namespace

bool card_table::IsDrawable(unsigned card) {
  return card < cards::kDeckSize || card == cards::kFaceDown;
}

engine::Widget* card_table::CreateCard(unsigned card) {
  return IsDrawable(card) ? uicommon::CreateCard(card) : nullptr;
}

engine::Vec2 card_table::CentreOf(const engine::Node& node) {
  return node.toWorld(node.contentSize().centre());
}

bool CSceneCardTable::init() {
  engine::pictures().loadSheet("publish/image/game/icon.plist");
  engine::pictures().loadSheet("publish/image/cards.plist");
  if (!CSceneGame::init()) return false;
  engine::Node* root = engine::loadSceneFile(style_.layout);
  // Without a layout `Furnish` never runs either, so widgets that a game adds there do not exist
  // and lookups of them must cope with null.
  if (!root) return true;

  // Added before the loop, because `GetUserPanel` searches from this screen downwards.
  addChild(root);
  RegisterButtons(root);
  for (int place = 1; place <= style_.seats.seats; ++place) {
    const card_table::SeatView seat(GetUserPanel(place));
    seat.Vacate();
    RegisterHead(seat.Head());
  }
  Furnish(*root);
  return true;
}

void CSceneCardTable::onEnter() {
  CSceneGame::onEnter();
  ChatInit(style_.phrases);
  setBackGround(style_.panel);
}

void CSceneCardTable::onExit() {
  sink_.Close();
  CAudioManage::stopAllEffect();
  CSceneGame::onExit();
}

// The 0 for an unknown seat lies outside the places, which start at 1, so `AtPlace` turns it into
// null and no caller needs a check of its own.
int CSceneCardTable::ConvertPos(int seat) const {
  return style_.seats.HasSeat(seat) ? style_.seats.PlaceOf(seat) : 0;
}

engine::Widget* CSceneCardTable::AtPlace(std::string_view prefix, int place) {
  if (place < 1 || place > style_.seats.seats) return nullptr;
  return Find<engine::Widget>(this, Numbered(prefix, place));
}

void CSceneCardTable::CardMoveToUser(int seat, float seconds) {
  const int place = ConvertPos(seat);
  const engine::Node* hand = GetUserItemsPanel(place);
  const engine::Node* deck = Find(this, "Panel_Card");
  engine::Widget* card = uicommon::CreateCard(cards::kFaceDown);
  if (!hand || !deck || !card) return;

  CAudioManage::playEffect("sound/send_card.wav");
  card->setAnchor(engine::kAnchorCentre);
  // Makes the card as high as the deck's panel: a panel of 60 and a card of 120 give a scale of
  // 0.5.
  card->setScale(deck->contentSize().height / card->contentSize().height);
  // The deck, the hand and the card have different parents, so each centre goes through world
  // coordinates into those of this screen, the card's parent.
  card->setPosition(toLocal(card_table::CentreOf(*deck)));
  addChild(card, Order(TableLayer::FlyingCard));
  // The order matters: the row counts the card before the sink hears of it, and the flying card
  // removes itself last.
  card->runAction(act::sequence({act::moveTo(seconds, toLocal(card_table::CentreOf(*hand))),
                                 act::call([this, place, seat] {
                                   ShowOneCard(place);
                                   // The sink of the moment: one opened since the deal
                                   // began, on coming back, hears the landing too.
                                   if (auto* sink = sink_.Get<CEventCardTable>()) {
                                     sink->OnCardLanded(seat);
                                   }
                                 }),
                                 act::removeSelf()}));
}
