#pragma once

#include <memory>
#include <span>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class btCollisionShape;
class btTriangleMesh;

namespace engine {

/// The form of a rigid body. Any number of bodies may share one, and should where it is a mesh.
class PhysicsShape : public Ref {
 public:
  /// Centred on the body.
  static PhysicsShape* box(Vec3 size);
  /// Three corners for each triangle; null without any. Only for bodies that follow their node.
  static PhysicsShape* mesh(std::span<const Vec3> corners);

 private:
  friend class RigidBody;

  PhysicsShape();
  ~PhysicsShape() override;

  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace engine
