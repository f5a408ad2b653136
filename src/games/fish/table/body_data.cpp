/*
 * Ties a bullet record's life to its node: a component owns the record, while the node's user data
 * is a bare pointer that Of casts back unchecked.
 */
#include "games/fish/table/body_data.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace {

struct BulletKeeper : engine::Component {
  ::Ref<CBullet> bullet = MakeRef<CBullet>();
};

}  // namespace

CBullet& CBullet::AttachTo(engine::Node& node) {
  auto* keeper = engine::create<BulletKeeper>();
  node.setComponent("CBullet", keeper);
  node.setUserData(keeper->bullet.get());
  return *keeper->bullet;
}

CBullet* CBullet::Of(const engine::Node& node) { return static_cast<CBullet*>(node.userData()); }
