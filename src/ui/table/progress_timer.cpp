/*
 * Hangs a ring on a node and lets an action empty it and take it away, so no caller has to keep a
 * pointer; the tag finds it again.
 */
#include "ui/table/progress_timer.h"

#include "engine/actions/actions.h"
#include "engine/render/pictures.h"
#include "engine/render/radial_progress.h"

namespace act = engine::act;

void CProgressTimer::Start(engine::Node* node, float seconds) {
  constexpr int kZOrder = 1000;
  constexpr float kFull = 100;

  // Comes before the new ring is added, since Stop() knows a ring only by its tag and two would
  // share it.
  Stop(node);
  if (!node || seconds <= 0) return;
  engine::pictures().loadSheet("publish/image/ui/control1.plist");
  auto* ring =
      engine::create<engine::RadialProgress>(engine::pictures().frame("progress_green.png"));
  if (!ring) return;
  ring->setReversed(true);
  ring->setPercent(kFull);
  ring->setPosition(node->contentSize().centre());
  node->addChild(ring, kZOrder, kTag);
  ring->runAction(act::sequence({act::progress(seconds, kFull, 0), act::removeSelf()}))
      ->setTag(kTag);
}

void CProgressTimer::Stop(engine::Node* node) {
  if (node) node->removeChildByTag(kTag);
}
