/*
 * Runs a Bullet world in step with the frames of a scene. In each frame the bodies first take over
 * what their nodes dictate; then, for every short step, the world advances, the nodes are moved
 * and the contacts are told. Bodies come and go through `add` and `remove`, which their own
 * `onEnter` and `onExit` call.
 */
#include "engine/physics/physics_scene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_vectors.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

/// A little more than a frame, so that an ordinary one is a single step.
constexpr float kLongestStep = 0.02f;
// Covers 0.24 s in all; of a frame of 1 s the other 0.76 s are dropped.
constexpr int kMostSteps = 12;
/// Pairs beyond these are allocated one by one. Bullet's own figure costs megabytes at each start.
constexpr int kPooledPairs = 256;

btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return pools;
}

/// Bullet also keeps points that are only near.
std::vector<Vec3> touchingPoints(const btPersistentManifold& manifold) {
  std::vector<Vec3> points;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() <= 0) points.push_back(fromBullet(point.getPositionWorldOnA()));
  }
  return points;
}

// The pointer is the one that the body's constructor sets.
RigidBody* ownerOf(const btCollisionObject* object) {
  return static_cast<RigidBody*>(object->getUserPointer());
}

}  // namespace

// The order matters: `dynamics` uses the members above it, so it has to be made last and destroyed
// first.
struct PhysicsScene::World {
  btDefaultCollisionConfiguration configuration{smallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsScene::PhysicsScene() : world_(std::make_unique<World>()) {
  world_->dynamics.setGravity({0, 0, 0});
}

// Each `onExit` comes back to `remove`, which shortens the list, and clears the body's `scene_`,
// so that a body that outlives the scene does not reach for its world.
PhysicsScene::~PhysicsScene() {
  while (!bodies_.empty()) bodies_.back()->onExit();
}

void PhysicsScene::add(RigidBody& body) {
  bodies_.push_back(&body);
  world_->dynamics.addRigidBody(body.body_.get(), body.definition_.group, body.definition_.mask);
}

void PhysicsScene::remove(RigidBody& body) {
  std::erase(bodies_, &body);
  world_->dynamics.removeRigidBody(body.body_.get());
}

void PhysicsScene::simulate(float seconds) {
  if (seconds <= 0) return;
  for (RigidBody* body : bodies_) body->beforeSteps();
  // A frame of 0.05 s gives 3 steps of about 0.017 s.
  const int steps = std::min(static_cast<int>(std::ceil(seconds / kLongestStep)), kMostSteps);
  const float step = std::min(seconds / steps, kLongestStep);
  // The pairs hold references, so a body that a handler removes lives until the frame is over, and
  // no new body can turn up at its address and pass for it.
  std::vector<Pair> reported;
  for (int i = 0; i < steps; ++i) {
    // With 0 substeps Bullet advances by exactly this time, instead of saving it up for fixed
    // steps of its own.
    world_->dynamics.stepSimulation(step, 0);
    for (RigidBody* body : bodies_) body->moveNode();
    reportContacts(reported);
  }
}

void PhysicsScene::reportContacts(std::vector<Pair>& reported) {
  // Gathered first, because a handler may change the world.
  std::vector<std::pair<Pair, std::vector<Vec3>>> contacts;
  for (int i = 0; i < world_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *world_->dispatcher.getManifoldByIndexInternal(i);
    std::vector<Vec3> points = touchingPoints(manifold);
    if (points.empty()) continue;
    const Pair pair{ownerOf(manifold.getBody0()), ownerOf(manifold.getBody1())};
    if (std::find(reported.begin(), reported.end(), pair) != reported.end()) continue;
    reported.push_back(pair);
    contacts.emplace_back(pair, std::move(points));
  }

  for (const auto& [pair, points] : contacts) {
    const Contact contact{*pair.first, *pair.second, points};
    for (const RigidBody* body : {&contact.first, &contact.second}) {
      // Asked before each of the two calls, as an earlier handler may have taken either body out
      // of the world.
      if (!contact.first.scene_ || !contact.second.scene_) break;
      // A copy, since a handler may set another in its own place.
      if (const RigidBody::ContactHandler handler = body->contactHandler_) handler(contact);
    }
  }
}

}  // namespace engine
