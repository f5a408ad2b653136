/*
 * Builds the two-seat table from its packaged configuration and layout, and sets up walls and sink
 * ahead of the shared entry steps.
 */
#include "games/fish/two_seat/scene_fire.h"

#include "engine/layout/loaders.h"
#include "games/fish/fire_config.h"
#include "games/fish/table/seating.h"
#include "games/fish/two_seat/event_fire.h"

bool CSceneFire::init() {
  if (!CSceneFish::init()) return false;
  CFireConfig::LoadPackaged("Fire.plist");
  engine::Node* layout = engine::loadSceneFile("publish/SceneFire.json");
  // Without a layout the scene still opens, but has no buttons and no desk to touch.
  if (!layout) return true;
  RegisterButtons(layout);
  BindWeaponButtons(layout);
  BindDesk(layout);
  addChild(layout);
  return true;
}

void CSceneFire::onEnter() {
  SetBulletEdge();
  sink_.Open<CEventFire>(*this);
  CSceneFish::onEnter();
}

int CSceneFire::PlaceOf(int seat) const { return _FIRE::ConvertPos(seat); }
