/*
 * Keeps a hand's cards twice, as child widgets and as a list of pointers in dealing order, and
 * lays them out anew whenever the size, the cards or the count change. Cards come in through Add,
 * where a factory chooses the look while the byte stays in the tag. That lets CoverCard and
 * ShowCard swap a look later, and GetItems read the hand back even while a card shows its back.
 * The subclass decides the positions through PlaceOf.
 */
#include "games/banker/hundred_table/hand_control.h"

#include "engine/actions/actions.h"
#include "games/rules/card.h"
#include "ui/uicommon.h"

namespace act = engine::act;

namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

bool CHandControl::init() {
  setAnchor({0, 0});
  setAdaptsToContent(false);
  return Widget::init();
}

void CHandControl::onEnter() {
  Widget::onEnter();
  setContentSize(parent()->contentSize());
}

void CHandControl::setContentSize(engine::Size size) {
  Widget::setContentSize(size);
  Refresh();
}

engine::Widget* CHandControl::CreateCard(unsigned card) const {
  const bool drawable = card < cards::kDeckSize || card == cards::kFaceDown;
  return drawable ? uicommon::CreateCard(card) : engine::create<Widget>();
}

void CHandControl::Add(uint8_t card, const Factory& factory) {
  Widget* widget = factory(card);
  if (!widget) return;
  widget->setAnchor(engine::kAnchorCentre);
  widget->setAdaptsToContent(false);
  widget->setTag(card);
  addChild(widget);
  cards_.push_back(widget);
  Refresh();
}

void CHandControl::SetItems(std::span<const uint8_t> hand, const Factory& factory) {
  // The pointers go before the children, since a removed widget may be destroyed.
  cards_.clear();
  removeAllChildren();
  for (const uint8_t card : hand) Add(card, factory);
}

std::vector<uint8_t> CHandControl::GetItems(size_t most) const {
  std::vector<uint8_t> hand;
  for (const Widget* card : cards_) {
    if (hand.size() < most) hand.push_back(static_cast<uint8_t>(card->tag()));
  }
  return hand;
}

void CHandControl::UpdateItem(size_t index, const Factory& factory) {
  if (index >= cards_.size()) return;
  Widget& card = *cards_[index];
  Widget* look = factory(card.tag());
  if (!look) return;
  // The children alone are exchanged, so the widget keeps its tag, place, scale and a slide that
  // runs on it.
  card.removeAllChildren();
  while (!look->children().empty()) card.addChild(look->children().front());
}

void CHandControl::SetCount(int count) {
  count_ = count;
  Refresh();
}

void CHandControl::CoverCard() { UpdateItem(faceDownIndex_, uicommon::CreateCardBack); }

void CHandControl::ShowCard() {
  UpdateItem(faceDownIndex_, [this](unsigned card) { return CreateCard(card); });
}

// Without a card after the face-down one, nothing slides or turns. Both positions are read before
// the slide starts, so the slider returns to where it lay, after one second in all.
void CHandControl::OpenCard() {
  if (faceDownIndex_ + 1 >= cards_.size()) return;
  Widget& slider = *cards_[faceDownIndex_ + 1];
  slider.runAction(act::sequence({act::moveTo(kSlideSeconds, cards_[faceDownIndex_]->position()),
                                  act::call([this] { ShowCard(); }),
                                  act::moveTo(kSlideSeconds, slider.position())}));
}

void CHandControl::Refresh() {
  int number = 0;
  for (Widget* card : cards_) {
    const float scale = ConvertSize(card->contentSize());
    card->setScale(scale);
    card->setPosition(PlaceOf(++number, scale));
    // Cards overlap from left to right, which keeps every card's corner in sight.
    card->setZOrder(static_cast<int>(card->position().x));
    // With three cards and a count of 2, the third is laid out but hidden.
    card->setVisible(number <= count_);
  }
}

// In a hand 120 high, a card 240 high gets the scale 0.5. A widget without height gets 1, which
// avoids dividing by zero.
float CHandControl::ConvertSize(engine::Size size) const {
  return size.height > 0 ? contentSize().height / size.height : 1;
}
