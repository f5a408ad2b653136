#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class RigidBody;

/// A scene with a physics world, without gravity, which it steps in every frame after the actions.
/// Then, for each pair that touches, it calls the first body's contact handler and the second's
/// with the same record. A long frame is cut into short steps, so that no body jumps over another;
/// a pair is still reported only once in it. Of a very long frame only as many steps are taken as
/// fit, and the world falls behind. UI thread only.
class PhysicsScene : public Scene {
 public:
  PhysicsScene();

  void simulate(float seconds) override;
  bool isSimulating() const override { return !bodies_.empty(); }
  int bodyCount() const { return static_cast<int>(bodies_.size()); }

 protected:
  ~PhysicsScene() override;

 private:
  friend class RigidBody;
  struct World;
  using Pair = std::pair<RefPtr<RigidBody>, RefPtr<RigidBody>>;

  void add(RigidBody& body);
  void remove(RigidBody& body);
  void reportContacts(std::vector<Pair>& reported);

  std::unique_ptr<World> world_;
  std::vector<RigidBody*> bodies_;
};

}  // namespace engine
