/*
 * Makes Bullet shapes inside autoreleased objects, so whoever wants to keep one has to hold a
 * reference.
 */
#include "engine/physics/physics_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/bullet_vectors.h"

namespace engine {

PhysicsShape::PhysicsShape() { autorelease(); }

PhysicsShape::~PhysicsShape() = default;

PhysicsShape* PhysicsShape::box(Vec3 size) {
  auto* box = new PhysicsShape;
  // Bullet takes half extents: a box 4 wide is given 2.
  box->shape_ = std::make_unique<btBoxShape>(toBullet(size * 0.5f));
  return box;
}

PhysicsShape* PhysicsShape::mesh(std::span<const Vec3> corners) {
  if (corners.size() < 3) return nullptr;
  auto* mesh = new PhysicsShape;
  mesh->triangles_ = std::make_unique<btTriangleMesh>();
  // One or two corners left over at the end are ignored.
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    mesh->triangles_->addTriangle(toBullet(corners[0]), toBullet(corners[1]), toBullet(corners[2]));
  }
  // Bullet reads the triangles without owning them. They are declared before `shape_`, and so
  // outlive it.
  mesh->shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh->triangles_.get(), true);
  return mesh;
}

}  // namespace engine
