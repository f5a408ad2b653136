/*
 * Turns touches on the desk into an aim point and a firing state, and lets `CAutoFire` act on them
 * once per drawn frame. The same code looks up seat panels through the table's own `PlaceOf` and
 * sends weapon changes as a bet skill.
 */
#include "games/fish/table/scene_fish.h"

#include "elements/lookups.h"
#include "engine/render/renderer.h"
#include "ui/screen_kit.h"

using engine::Node;
using engine::TouchEventType;
using engine::Widget;

void CSceneFish::onEnter() {
  CSceneGame::onEnter();
  CAudioManage::playMusic(kMusic, true);
  uicommon::PlayAction(Find(this, "Panel_Fire"), "FireWaitPlayer");
}

// The sink closes before `Clear`, so no event reaches the scene while its bodies go.
void CSceneFish::onExit() {
  UnregisterGameEvent();
  Clear();
  CAudioManage::stopAllEffect();
  CSceneGame::onExit();
}

void CSceneFish::draw(engine::Renderer& renderer, const engine::Mat4& transform, bool moved) {
  constexpr float kAfterEverything = 9999;
  CSceneGame::draw(renderer, transform, moved);
  renderer.addFrameCallback([this] { onDraw(); }, kAfterEverything);
}

Node* CSceneFish::GetBulletPanel() { return Find(this, "Panel_Bullet"); }

Widget* CSceneFish::GetUserPanel(int place) {
  return FindOptional<Widget>(this, Numbered("Panel_Player_", place));
}

// A negative seat has to stop here: for a far-side player `_FIRE4::ConvertPos` would turn -1 into
// place 2, which is somebody's panel.
Widget* CSceneFish::FindUserPanel(int seat) {
  return seat < 0 ? nullptr : GetUserPanel(PlaceOf(seat));
}

void CSceneFish::BindWeaponButtons(Node* root) {
  for (const char* name : {"Button_Next_Weapon", "Button_Prev_Weapon"}) {
    OnTap(root, name, Click::Silent, [this](Widget& button) { SelectWeapon(button); });
    SetShown(root, name, true);
  }
}

// The button's tag goes out as the skill's argument, so the layout decides what each button asks
// for.
void CSceneFish::SelectWeapon(Widget& button) {
  UseSelfSkill(Skill::Bet, int32_t{0}, int32_t{button.tag()});
}

// The tag is read after the node has left its parent, which relies on the bullet's body still
// holding its reference to the node.
void CSceneFish::OnClearBullet(Node& bullet) {
  bullet.removeFromParent();
  RemoveBullet(bullet.tag());
}

void CSceneFish::OnClearAni(Node& node) {
  CAudioManage::playEffect("sound/fire/gold.mp3");
  node.removeFromParent();
}

void CSceneFish::BindDesk(Node* layout) {
  if (auto* desk = Find<Widget>(layout, "Image_Desk")) {
    desk->setTouchHandler([this](Widget* sender, TouchEventType phase) { Fire(*sender, phase); });
  }
}

// A lifted finger stops the fire but still leaves its last point as the aim; a cancelled touch
// resets the aim to the zero point.
void CSceneFish::Fire(const Widget& desk, TouchEventType phase) {
  SetFire(phase == TouchEventType::Began || phase == TouchEventType::Moved);
  switch (phase) {
    case TouchEventType::Began:
      return SetFirePoint(desk.touchBeganPosition());
    case TouchEventType::Moved:
      return SetFirePoint(desk.touchMovePosition());
    case TouchEventType::Ended:
      return SetFirePoint(desk.touchEndPosition());
    case TouchEventType::Cancelled:
      return SetFirePoint({});
  }
}
