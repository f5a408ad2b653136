// The drawing of the wild card: six other points flick past before it shows.

#include "core/main_event_post.h"
#include "core/maths.h"
#include "engine/actions/actions.h"
#include "games/cards/landlord/card_faces.h"
#include "games/cards/landlord/scene_landlord.h"
#include "ui/by_name.h"
#include "ui/z_order.h"

namespace {

namespace act = engine::act;

// Names the timer for both schedule and unschedule, which must agree for RemoveLaiZiCard to stop
// the drawing.
constexpr char kStepTimer[] = "wild card";
constexpr int kDecoys = 6;
constexpr float kStepSeconds = 0.3f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 3;
constexpr float kRestSeconds = 0.5f;
constexpr float kDrawnScale = 0.7f;
constexpr float kLaidScale = 0.39f;
constexpr float kRightOfCentre = 20;
constexpr float kGapToBottomCards = 10;
constexpr int kWildCardOrder = 110;

}  // namespace

// Makes all decoys hidden in advance and lets the timer show them one by one. Removing the former
// card first means that a second drawing replaces one still under way.
void CSceneLandLord::LaiZiCardAni(int point) {
  RemoveLaiZiCard();
  wildPoint_ = point;
  int shown = point;
  for (int i = 0; i < kDecoys; ++i) {
    // The loop body runs at least once, as shown starts out equal to previous. It repeats until
    // the point differs from both the decoy before and the wild card itself: for point 5 after a
    // 9, another 9 or a 5 is drawn again.
    for (const int previous = shown; shown == previous || shown == point;) {
      shown = maths::getRandNum(cards::kPoints) + 1;
    }
    // A point without a face adds nothing, so decoys_ can hold fewer than kDecoys.
    if (engine::Widget* decoy = AddWildFace(shown, Order(TableLayer::WildCardDecoys) + shown)) {
      decoy->setVisible(false);
      decoys_.emplace_back(decoy);
    }
  }
  schedule(
      kStepTimer, kStepSeconds, [this](float) { PlayLaiziAni(); }, kDecoys - 1);
}

// One step of the timer. The current decoy slides right by its own width while its children fade,
// the next one comes into view, and the step that uses up the last decoy reveals the wild card.
// num is the index of the next decoy to leave.
void CSceneLandLord::PlayLaiziAni() {
  if (num >= decoys_.size()) return;
  engine::Widget& leaving = *decoys_[num++];
  // Matters for the first decoy, which no earlier step has made visible.
  leaving.setVisible(true);
  leaving.runAction(act::moveBy(kMoveSeconds, {leaving.contentSize().width, 0}));
  for (engine::Node* child : leaving.children()) child->runAction(act::fadeOut(kMoveSeconds));
  if (num < decoys_.size()) {
    decoys_[num]->setVisible(true);
  } else {
    RevealLaiZiCard();
  }
}

void CSceneLandLord::RevealLaiZiCard() {
  num = 0;
  // Posted before the card is made, so listeners hear of the reveal even when the point has no
  // face.
  PostMainEvent(MainEvent::WildCardRevealed);
  wildCard_ = AddWildFace(wildPoint_, kWildCardOrder);
  if (!wildCard_) return;
  // Blinks for 1 s, rests 0.5 s, then moves and shrinks in 0.2 s, 1.7 s in all. It ends at the
  // place and scale that PlaceLaiZiCard sets directly.
  wildCard_->runAction(act::sequence({act::blink(kBlinkSeconds, kBlinks), act::delay(kRestSeconds),
                                      act::spawn({act::moveTo(kMoveSeconds, WildCardsPlace()),
                                                  act::scaleTo(kMoveSeconds, kLaidScale)})}));
}

// Puts the card straight where the drawing would leave it, without decoys and without posting the
// reveal.
void CSceneLandLord::PlaceLaiZiCard(int point) {
  RemoveLaiZiCard();
  wildCard_ = AddWildFace(point, kWildCardOrder);
  if (!wildCard_) return;
  wildCard_->setPosition(WildCardsPlace());
  wildCard_->setScale(kLaidScale);
}

void CSceneLandLord::RemoveLaiZiCard() {
  // The timer stops before the decoys go, so no later step runs on the emptied list.
  unschedule(kStepTimer);
  num = 0;
  for (const auto& decoy : decoys_) decoy->removeFromParent();
  decoys_.clear();
  if (wildCard_) wildCard_->removeFromParent();
  wildCard_ = nullptr;
}

engine::Widget* CSceneLandLord::AddWildFace(int point, int zOrder) {
  engine::Widget* card = landlord::WildFace(point);
  if (!card) return nullptr;
  const engine::Vec2 half = card->contentSize().centre();
  card->setScale(kDrawnScale);
  // The offset uses the unscaled content size: a card of 100 by 140 lands at 20 - 50 = -30 across
  // and +70 up from the centre of the scene.
  card->setPosition(contentSize().centre() + engine::Vec2{kRightOfCentre - half.x, half.y});
  addChild(card, zOrder);
  return card;
}

engine::Vec2 CSceneLandLord::WildCardsPlace() {
  const engine::Node* bottom = Find(this, "landlord_card");
  // Without the bottom cards' panel the wild card goes to the origin.
  if (!bottom) return {};
  return bottom->position() + engine::Vec2{bottom->contentSize().width + kGapToBottomCards, 0};
}
