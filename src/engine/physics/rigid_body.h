#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/physics/physics_shape.h"
#include "engine/scene/component.h"

class btRigidBody;

namespace engine {

class PhysicsScene;
class RigidBody;

/// Two bodies that touch. Valid only during the handler's call.
struct Contact {
  RigidBody& first;
  RigidBody& second;
  /// In the world; never empty.
  std::span<const Vec3> points;

  RigidBody& other(const RigidBody& one) const { return &one == &first ? second : first; }
};

struct BodyDefinition {
  /// Never null.
  PhysicsShape* shape = nullptr;
  /// With a mass the body moves its node, without turning it. With none, or when kinematic, it
  /// follows the node.
  float mass = 0;
  bool kinematic = false;
  /// Two bodies touch only when each one's group shares a bit with the other's mask.
  uint16_t group = 1;
  uint16_t mask = 0xffff;
  /// A sensor's contacts are reported, but push neither body.
  bool sensor = false;
  float friction = 0;
  float rollingFriction = 0;
  float restitution = 0;
  /// Continuous collision detection: a solid body that would move further than the threshold in
  /// one step is swept along its way as a sphere. A threshold of 0 switches it off.
  float motionThreshold = 0;
  float sweptSphereRadius = 0;
  /// From the node's space to the body's; any scale in it is ignored.
  Mat4 nodeOffset;
};

/// A body of the physics world, carried by a node:
///
///     node->setComponent("body", create<RigidBody>(BodyDefinition{.shape = box, .mass = 1}));
///
/// It is in the world while its node runs on a `PhysicsScene`, and does nothing on any other scene.
/// It starts where the node is at its first step, and takes no scale from it. UI thread only.
class RigidBody : public Component {
 public:
  using ContactHandler = std::function<void(const Contact&)>;

  explicit RigidBody(const BodyDefinition& definition);

  /// Design units in a second.
  Vec3 linearVelocity() const;
  void setLinearVelocity(Vec3 velocity);
  /// A body with a mass falls asleep when it has rested for a while.
  void wake();

  /// Called once in a frame for each body that this one touches. It may add and remove any node.
  void setContactHandler(ContactHandler handler) { contactHandler_ = std::move(handler); }
  /// Belongs to the caller; null until set.
  void* userData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }

  void onEnter() override;
  void onExit() override;

 protected:
  ~RigidBody() override;

 private:
  friend class PhysicsScene;

  void beforeSteps();
  void takePlaceOfNode();
  void moveNode();

  RefPtr<PhysicsShape> shape_;
  BodyDefinition definition_;
  std::unique_ptr<btRigidBody> body_;
  ContactHandler contactHandler_;
  void* userData_ = nullptr;
  PhysicsScene* scene_ = nullptr;
  bool started_ = false;
};

/// The inverse of a transform's translation and rotation, without its scale.
Mat4 rigidInverse(const Mat4& transform);

}  // namespace engine
