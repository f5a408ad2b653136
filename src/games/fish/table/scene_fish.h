#pragma once

#include "engine/widgets/widget.h"
#include "games/fish/table/auto_fire.h"
#include "games/fish/table/physics_manage.h"
#include "ui/table/scene_game.h"

/// What the two fish tables share: seat panels, aiming and firing, the change of weapon and the
/// music. A table opens its sink before it calls this `onEnter`. UI thread only.
class CSceneFish : public CSceneGame, public CPhysicsManage, public CAutoFire {
 public:
  void onEnter() override;
  void onExit() override;
  void draw(engine::Renderer& renderer, const engine::Mat4& transform, bool moved) override;

  engine::Node* GetBulletPanel() override;
  /// Null for a place or a seat that the table does not have.
  engine::Widget* GetUserPanel(int place);
  engine::Widget* FindUserPanel(int seat) override;
  virtual int PlaceOf(int seat) const = 0;

  /// Shows the two weapon buttons under `root`, and has them call `SelectWeapon`.
  void BindWeaponButtons(engine::Node* root);
  virtual void SelectWeapon(engine::Widget& button);

  /// Both take a bullet's node, whose tag is its id. The second removes body and node.
  void OnActiveBullet(engine::Node& bullet) { ActiveBullet(bullet.tag()); }
  void OnClearBullet(engine::Node& bullet);
  /// The end of a coin or of a gold label.
  static void OnClearAni(engine::Node& node);

 protected:
  static constexpr char kMusic[] = "sound/fire/bg.mp3";

  /// Has touches on "Image_Desk" aim and fire.
  void BindDesk(engine::Node* layout);
  void UnregisterGameEvent() { sink_.Close(); }

  ScopedSink sink_;

 private:
  void onDraw() { CAutoFire::Fire(); }
  void Fire(const engine::Widget& desk, engine::TouchEventType phase);
};
