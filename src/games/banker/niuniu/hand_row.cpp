/*
 * Reads a seat's five cards out for evaluation and turns them face up in place. A turn starts in
 * OpenCard, which waits on the row, gives each card its own turning action, and ends for each card
 * in ShowCard, which redraws that position from the byte held there at that moment.
 */
#include "games/banker/niuniu/hand_row.h"

#include "engine/actions/actions.h"
#include "games/card_table/scene_card_table.h"
#include "games/card_table/turn_over.h"
#include "ui/uicommon.h"

namespace act = engine::act;

// Gives all five cards or nothing, so the evaluation never sees a partial hand. The test is on a
// card's byte and not on its picture: a hand that is known but still drawn face down is returned
// too.
std::optional<NiuHand> CNiuNiuItemControl1::GetItems() const {
  NiuHand hand{};
  for (int index = 0; index < kNiuHandSize; ++index) {
    const engine::Widget* card = ItemAt(index);
    if (!card || !cards::IsFaceUp(CodeOf(*card))) return std::nullopt;
    hand[index] = CodeOf(*card);
  }
  return hand;
}

void CNiuNiuItemControl1::OpenCard(float delay) {
  // The row waits, not its cards: the server's true cards may replace them in the meantime.
  runAction(act::sequence({act::delay(delay), act::call([this] { TurnCards(); })}));
}

void CNiuNiuItemControl1::TurnCards() {
  int index = 0;
  for (engine::Widget* card : Items()) {
    // The action carries the index instead of the card, so ShowCard looks up whichever card lies
    // there when it is called.
    card->runAction(card_table::TurnOver([this, index] { ShowCard(index); }));
    ++index;
  }
}

void CNiuNiuItemControl1::ShowCard(int index) { UpdateItem(index, card_table::CreateCard); }

void CNiuNiuItemControl1::UpdateItem(int index, const Factory& factory) {
  engine::Widget* card = ItemAt(index);
  const engine::Widget* model = card ? factory(CodeOf(*card)) : nullptr;
  // An empty position, or a factory that makes nothing, leaves the old look in place.
  if (!model) return;
  card->removeAllChildren();
  for (engine::Node* part : uicommon::ChildrenOf<engine::Node>(model)) {
    // Taking the part from the model may drop the last reference to it, so this one keeps it alive
    // until the card has it.
    const engine::RefPtr<engine::Node> kept(part);
    part->removeFromParent();
    card->addChild(part);
  }
}
