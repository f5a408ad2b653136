// Fish: their coming, their paths, their going, and the freeze.

#include <utility>

#include "elements/lookups.h"
#include "engine/actions/actions.h"
#include "games/fish/fire_config.h"
#include "games/fish/four_seat/event_fire4.h"
#include "games/fish/four_seat/path_record.h"
#include "games/fish/path/cardinal_spline_to.h"
#include "games/fish/render/effect_fish.h"
#include "games/fish/render/effect_sprite_3d.h"
#include "games/fish/table/scene_fish.h"
#include "games/fish/table/seating.h"

namespace act = engine::act;

namespace {

// For a cardinal spline, zero tension is the Catmull-Rom curve.
constexpr float kTension = 0;

std::optional<fish::PathRecord> PathOf(const CItemsElement& item) {
  return fish::ReadPathRecord(item.GetItems(), fish::SitsOnFarSide());
}

EffectSprite3D* SwimmingFish(int32_t kind) {
  EffectSprite3D* sprite = EffectSprite3D::create(CFireConfig::GetPreyName(kind));
  if (!sprite) return nullptr;
  // DoLaser finds the fish of one kind by this value.
  sprite->setUserValue(kind);
  sprite->setEffect3D(EffectFish::create());
  if (sprite->model().hasAnimation()) {
    fish::Frames swim;
    CFireConfig::GetPreyMove1(kind, swim.start, swim.end);
    sprite->runAction(act::forever(act::playFrames(swim.start, swim.end)));
  }
  return sprite;
}

int NextDrawingOrder() {
  constexpr int kOrders = 1000;
  static int counter = 0;
  // Returns the old count and stores the next, so orders run from 0 to 999 and then start again at
  // 0.
  return std::exchange(counter, (counter + 1) % kOrders);
}

}  // namespace

void CEventFire4::OnUpdateElement(CItemsElement& item) {
  // An update for a fish already drawn replaces it, so one id never has two sprites. When the new
  // path cannot be read, the old sprite is gone all the same.
  RemoveFish(item.GetID());
  const std::optional<fish::PathRecord> path = PathOf(item);
  if (!path || !fishLayer_) return;
  const int32_t kind = item.GetItemState();
  EffectSprite3D* sprite = SwimmingFish(kind);
  if (!sprite) return;

  screen().AddPery(item.GetID(), kind, CFireConfig::GetPreyBox(kind), *sprite);
  sprite->setPosition3D(path->points->getControlPointAtIndex(0).position);
  // The tag carries the element's id, by which OnFreeze gets from a node back to its item.
  fishLayer_->addChild(sprite, NextDrawingOrder(), item.GetID());
  // Stepped at once, so that the fish is never seen at a start that it has long left.
  sprite->runAction(MyCardinalSplineTo::createWithTime(path->elapsed, path->points, kTension))
      ->step(0);
  // The new sprite is moving, so the item must say so too, or the next freeze would take it for
  // frozen and skip it.
  item.SetFreeze(false);
}

void CEventFire4::OnUpdateBuffer(CItemsElement& item, const _UPDATE_BUFFER& change) {
  if (change.property != Property::HandItems) return;
  const CBodyData* body = screen().GetPery(item.GetID());
  if (!body) return;
  engine::Node& node = *body->GetObj();
  // The old path has to end before another starts, or both would move the node. Without a readable
  // new path the fish stays where it is.
  node.stopAllActions();
  if (const std::optional<fish::PathRecord> path = PathOf(item)) {
    node.runAction(MyCardinalSplineTo::createWithTime(path->elapsed, path->points, kTension));
  }
}

void CEventFire4::OnClearElement(CItemsElement& item) { RemoveFish(item.GetID()); }

void CEventFire4::RemoveFish(int32_t id) {
  const CBodyData* body = screen().GetPery(id);
  // An unknown id is normal here: a new fish has no body yet, and a caught one may be cleared
  // again later.
  if (!body) return;
  body->GetObj()->removeFromParent();
  screen().RemovePery(id);
}

void CEventFire4::OnFreeze(bool freeze) {
  if (!fishLayer_) return;
  for (engine::Node* node : fishLayer_->children()) {
    const auto item = Query<CItemsElement>(CElementManage::GetElement(node->tag()));
    // Skipping items already in the wanted state keeps a repeated message from pausing or resuming
    // a node twice.
    if (!item || item->GetFreeze() == freeze) continue;
    item->SetFreeze(freeze);
    if (freeze) {
      node->pause();
    } else {
      node->resume();
    }
  }
}
