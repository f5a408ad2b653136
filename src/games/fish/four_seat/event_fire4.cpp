/*
 * Turns the events of the table into typed calls and builds the animated nodes that the handlers
 * show. OnEvent reads the payload before it calls a handler, so data that is too short goes no
 * further, and events without a case go to the base class. For WinGold it reads only the shooter
 * and passes on the stream, with the catches still unread.
 */
#include "games/fish/four_seat/event_fire4.h"

#include <utility>

#include "core/wire.h"
#include "engine/layout/animations.h"
#include "engine/layout/loaders.h"
#include "ui/by_name.h"

using engine::Node;

CEventFire4::CEventFire4(Node* table)
    : CEventFish("Text_Coin"),
      fishLayer_(Find(table, "Panel_TargetO")),
      bulletLayer_(Find(table, "Panel_Bullet")),
      effectsLayer_(Find(table, "Panel_Other")) {}

void CEventFire4::OnEvent(MainEvent id, IMemoryStream& data) {
  switch (id) {
    case MainEvent::Fire:
      if (const auto shot = Read<Shot>(data)) OnFire(*shot);
      return;
    case MainEvent::BulletContact:
      if (const auto contact = Read<ShotContact>(data)) OnBlow(*contact);
      return;
    case MainEvent::BulletAtEdge:
      if (const auto bulletId = Read<int32_t>(data)) OnRemoveBullet(*bulletId);
      return;
    case MainEvent::WinGold:
      if (const auto shooterId = Read<int32_t>(data)) OnCaptureGold(*shooterId, data);
      return;
    case MainEvent::Freeze:
      if (const auto freeze = Read<uint8_t>(data)) OnFreeze(*freeze != 0);
      return;
    default:
      return CEventFish::OnEvent(id, data);
  }
}

Node* CEventFire4::Looping(std::string_view layout, std::string_view timeline) {
  Node* node = engine::loadNodeFile(layout);
  if (node) engine::playTimeline(*node, layout, timeline, true);
  return node;
}

Node* CEventFire4::Passing(std::string_view layout, std::string_view timeline,
                           std::function<void()> then) {
  Node* node = engine::loadNodeFile(layout);
  if (!node) return nullptr;
  // `then` moves into the callback because the timeline ends after this function has returned. It
  // may be empty, and it runs once the node is off its parent.
  engine::playTimeline(*node, layout, timeline, false, [node, then = std::move(then)] {
    node->removeFromParent();
    if (then) then();
  });
  return node;
}
