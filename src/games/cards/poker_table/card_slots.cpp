/*
 * Shows a hand of up to five cards in a row of fixed slots and turns them over one by one. A
 * card's byte is kept as the tag of its widget, from which GetItems and UpdateItem read it back.
 * Changes of size, cards or count pass through Refresh, which lays out the children again and
 * hides those beyond the count.
 */
#include "games/cards/poker_table/card_slots.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "games/card_table/turn_over.h"
#include "ui/uicommon.h"

namespace {

namespace act = engine::act;

constexpr int kSlots = 5;

}  // namespace

bool CCardSlots::init() {
  setAnchor({0, 0});
  setAdaptsToContent(false);
  return Widget::init();
}

void CCardSlots::setContentSize(engine::Size size) {
  Widget::setContentSize(size);
  Refresh();
}

void CCardSlots::SetItems(std::span<const cards::Card> hand, const Factory& factory) {
  removeAllChildren();
  // The limit also keeps first() within the span when fewer than five cards come.
  for (const cards::Card byte : hand.first(std::min<size_t>(hand.size(), kSlots))) {
    engine::Widget* card = factory(byte);
    // A card the factory cannot make takes no slot, so later cards move up by one index.
    if (!card) continue;
    card->setAnchor(engine::kAnchorCentre);
    card->setTag(byte);
    addChild(card);
  }
  Refresh();
}

// Hidden cards are included, since SetCount changes what is visible and not what is held.
std::vector<cards::Card> CCardSlots::GetItems() const {
  std::vector<cards::Card> hand;
  for (const engine::Node* card : children()) hand.push_back(card->tag());
  return hand;
}

void CCardSlots::SetCount(int count) {
  count_ = count;
  Refresh();
}

void CCardSlots::Refresh() {
  const engine::Size row = contentSize();
  for (int index = 0; index < childCount(); ++index) {
    engine::Node& card = *CardAt(index);
    card.setScale(row.height / card.contentSize().height);
    // Slots keep a fifth of the row even for a short hand. In a row of 500 by 100, cards of 80 by
    // 200 are drawn at half size, with centres at 20, 120, 220 and so on.
    card.setPosition(index * row.width / kSlots + card.contentSize().width / 4, row.height / 2);
    card.setVisible(index < count_);
  }
}

void CCardSlots::UpdateItem(int index, const Factory& factory) {
  engine::Node* card = CardAt(index);
  const engine::Node* look = card ? factory(card->tag()) : nullptr;
  // Checked before anything is removed, so a failed lookup leaves the old look in place.
  if (!look) return;
  // The card's contents are exchanged and not the card, which keeps its tag, its slot and the
  // action running on it.
  card->removeAllChildren();
  for (engine::Node* piece : uicommon::ChildrenOf<engine::Node>(look)) card->addChild(piece);
}

void CCardSlots::OpenCard(int index, float delay) {
  engine::Node* card = CardAt(index);
  if (!card) return;
  // The callback holds the index and not the card; UpdateItem looks it up again and does nothing
  // if it is gone.
  const auto showFace = [this, index] { UpdateItem(index, uicommon::CreateCard); };
  card->runAction(act::sequence({act::delay(delay), card_table::TurnOver(showFace)}));
}

void CCardSlots::SetColor(engine::Color3B color) {
  for (engine::Node* card : children()) card->setColor(color);
}

void CCardSlots::SetColor(int index, engine::Color3B color) {
  if (engine::Node* card = CardAt(index)) card->setColor(color);
}

engine::Node* CCardSlots::CardAt(int index) const {
  return index >= 0 && index < childCount() ? children()[index] : nullptr;
}
