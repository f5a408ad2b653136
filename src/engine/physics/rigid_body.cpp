/*
 * Ties a Bullet body to the place of a node. The scene calls `beforeSteps` once a frame and
 * `moveNode` after every step. A body that follows its node takes the node's place each frame; any
 * other takes it once and from then on moves the node. `nodeOffset` leads from body to node in
 * `moveNode`, and its inverse leads back.
 */
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/bullet_vectors.h"
#include "engine/physics/physics_scene.h"

namespace engine {
namespace {

/// The translation and the rotation.
btTransform rigidPart(const Mat4& transform) {
  // The matrix is stored by columns, so column 3, the translation, starts at `m[12]`.
  const auto column = [&transform](int index) {
    const float* start = transform.m + index * 4;
    return btVector3(start[0], start[1], start[2]);
  };
  const btMatrix3x3 axes(column(0).safeNormalize(), column(1).safeNormalize(),
                         column(2).safeNormalize());
  // The columns went in as rows, hence the transpose. Normalizing them has taken out the scale.
  return btTransform(axes.transpose(), column(3));
}

Mat4 matrixOf(const btTransform& transform) {
  Mat4 matrix;
  transform.getOpenGLMatrix(matrix.m);
  return matrix;
}

bool followsNode(const BodyDefinition& definition) {
  return definition.kinematic || definition.mass <= 0;
}

}  // namespace

Mat4 rigidInverse(const Mat4& transform) { return matrixOf(rigidPart(transform).inverse()); }

RigidBody::RigidBody(const BodyDefinition& definition)
    : shape_(definition.shape), definition_(definition) {
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape_->shape_.get());
  // Otherwise the mass stays 0, which to Bullet is a body that nothing can push.
  if (!followsNode(definition)) {
    info.m_mass = definition.mass;
    info.m_collisionShape->calculateLocalInertia(info.m_mass, info.m_localInertia);
  }
  info.m_friction = definition.friction;
  info.m_rollingFriction = definition.rollingFriction;
  info.m_restitution = definition.restitution;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);

  if (definition.kinematic) {
    body_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Its node may move it at any time, so it must not fall asleep.
    body_->setActivationState(DISABLE_DEACTIVATION);
  }
  if (definition.sensor) {
    // Added to the flags, so that a kinematic sensor stays kinematic.
    body_->setCollisionFlags(body_->getCollisionFlags() |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
  } else {
    body_->setCcdMotionThreshold(definition.motionThreshold);
    body_->setCcdSweptSphereRadius(definition.sweptSphereRadius);
  }
}

// The world holds a plain pointer to `body_`, so the body has to leave before that is destroyed.
RigidBody::~RigidBody() { RigidBody::onExit(); }

Vec3 RigidBody::linearVelocity() const { return fromBullet(body_->getLinearVelocity()); }

void RigidBody::setLinearVelocity(Vec3 velocity) {
  body_->setLinearVelocity(toBullet(velocity));
  wake();
}

void RigidBody::wake() { body_->activate(); }

void RigidBody::onEnter() {
  // Entering twice in a row must not add the body twice.
  onExit();
  scene_ = dynamic_cast<PhysicsScene*>(owner()->scene());
  if (!scene_) return;
  started_ = false;
  takePlaceOfNode();
  scene_->add(*this);
}

void RigidBody::onExit() {
  if (scene_) std::exchange(scene_, nullptr)->remove(*this);
}

void RigidBody::beforeSteps() {
  // The flag is set for followers too, as `exchange` runs first. A body with a mass gets its place
  // again here, in case its node was moved after `onEnter`.
  if (!std::exchange(started_, true) || followsNode(definition_)) takePlaceOfNode();
}

void RigidBody::takePlaceOfNode() {
  body_->setWorldTransform(rigidPart(owner()->worldTransform()) *
                           rigidPart(definition_.nodeOffset).inverse());
}

void RigidBody::moveNode() {
  // A body that a contact handler added in mid-frame has not started, and waits for the next
  // frame.
  if (!started_ || followsNode(definition_)) return;
  const btTransform place = body_->getWorldTransform() * rigidPart(definition_.nodeOffset);
  const Vec3 target = fromBullet(place.getOrigin());
  // By the difference, because the node's position is that of its anchor and not of its origin.
  Node& node = *owner();
  const Mat4 parent = node.parent() ? node.parent()->worldTransform() : Mat4{};
  const Vec3 origin = parent.transform(node.localTransform().transform(Vec3{}));
  // Both points are brought into the parent's space: under a parent scaled by 2, a way of 3 in the
  // world is a shift of 1.5.
  const Vec2 shift = parent.untransform(target.xy()) - parent.untransform(origin.xy());
  node.setPosition3D(node.position3D() + Vec3{shift.x, shift.y, target.z - origin.z});
}

}  // namespace engine
