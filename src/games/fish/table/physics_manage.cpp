/*
 * Turns touches between bullets, fish, nets and walls into main events and changes of their
 * records. Enter puts a body into the table of its type, together with the record that its rigid
 * body points to, and Take undoes that; bullets, fish and nets come and go through these two.
 * Shots and walls carry contact handlers, fish carry none. A touched bullet or net is not removed
 * on the spot: its contact only posts an event. The bullet panel must exist before the walls are
 * set, or none are made.
 */
#include "games/fish/table/physics_manage.h"

#include <cmath>

#include "core/main_event_post.h"
#include "elements/lookups.h"
#include "engine/physics/rigid_body.h"
#include "engine/three_d/sprite_3d.h"
#include "games/fish/fire_config.h"
#include "games/fish/table/seating.h"

using engine::BodyDefinition;
using engine::Contact;
using engine::Node;
using engine::PhysicsShape;
using engine::RigidBody;
using engine::Vec2;

namespace {

// Single bits, so that masks can be combined: a bullet's mask is 1 | 2 = 3 and a fish's 4 | 8 =
// 12. Neither bullets nor nets name each other.
constexpr uint16_t kWallGroup = 1;
constexpr uint16_t kFishGroup = 2;
constexpr uint16_t kBulletGroup = 4;
constexpr uint16_t kNetGroup = 8;

/// Bullets and nets reach through the whole depth of the water.
constexpr float kShotDepth = 555.5f;
constexpr float kWallDepth = 99;
constexpr float kVanishingWallInset = 10;
constexpr float kMotionThreshold = 0.5f;
constexpr float kSweptSphereRadius = 0.4f;

CBodyData* RecordOf(const RigidBody& body) { return static_cast<CBodyData*>(body.userData()); }

BodyDefinition ShotOfSize(engine::Size size, uint16_t group, uint16_t mask) {
  return {.shape = PhysicsShape::box({size.width, size.height, kShotDepth}),
          .mass = 1,
          .group = group,
          .mask = mask,
          .sensor = true};
}

/// A bullet that is aimed at its own start flies the way it points.
Vec2 DirectionOf(const Node& bullet, Vec2 way) {
  if (way.length() > 0) return way / way.length();
  // Sine comes first because rotation is measured from the vertical axis: 0 degrees gives (0, 1),
  // 90 degrees gives (1, 0). This path also avoids dividing by a length of 0.
  const float heading = engine::toRadians(bullet.rotation());
  return {std::sin(heading), std::cos(heading)};
}

bool Burst(CBodyData& bullet) {
  if (bullet.GetType() != BodyType::Bullet) return false;
  // An inactive bullet fails the check in OnShotContact, so one that touches two fish bursts only
  // on the first.
  bullet.SetActive(false);
  // A bullet with a negative id bursts without telling anyone, yet still counts as handled.
  if (bullet.GetID() >= 0) {
    PostMainEvent(MainEvent::BulletContact, bullet.GetPlayerID(), bullet.GetID());
  }
  return true;
}

bool Entangle(CBodyData& net, const CBodyData& prey) {
  if (net.GetType() != BodyType::Net || net.GetID() < 0) return false;
  // The net stays active and goes on collecting until the limit. With a limit of 2, a third fish
  // still posts the event but is not added to the catch.
  if (net.GetPreyCount() < CFireConfig::GetCaptureCount()) net.AddPrey(prey.GetID());
  PostMainEvent(MainEvent::NetContact, net.GetPlayerID(), net.GetID());
  return true;
}

void OnShotContact(const Contact& contact) {
  CBodyData* first = RecordOf(contact.first);
  CBodyData* second = RecordOf(contact.second);
  // Walls have no record, so a bullet's contact with one ends here and is left to the wall's own
  // handler.
  if (!first || !second || !first->GetActive() || !second->GetActive()) return;
  if (Burst(*first) || Burst(*second)) return;
  // The contact may list net and fish in either order; Entangle refuses when its first argument is
  // no net, and the swapped call then tries the other.
  if (!Entangle(*first, *second)) Entangle(*second, *first);
}

}  // namespace

bool CPhysicsManage::AddBullet(int32_t playerId, int32_t bulletId, Node& node, Vec2 start,
                               Vec2 target, engine::Size size) {
  // The bullet's speed depends on the weapon the player holds, so without the player nothing is
  // entered.
  const auto player = Query<CPlayerElement>(CElementManage::GetElement(playerId));
  if (!player) return false;

  BodyDefinition definition = ShotOfSize(size, kBulletGroup, kWallGroup | kFishGroup);
  definition.motionThreshold = kMotionThreshold;
  definition.sweptSphereRadius = kSweptSphereRadius;
  RigidBody* body = Enter(BodyType::Bullet, bulletId, playerId, node, definition);
  if (!body) return false;

  const Vec2 velocity =
      DirectionOf(node, target - start) * CFireConfig::GetBulletSpeed(player->GetItemState());
  body->setLinearVelocity({velocity.x, velocity.y, 0});
  body->setContactHandler(OnShotContact);
  return true;
}

void CPhysicsManage::RemoveBullet(int32_t id) {
  Take(bullets_, id);
  // Otherwise a later bullet with the same id could have its first bounce ignored.
  lastWalls_.erase(id);
}

void CPhysicsManage::ActiveBullet(int32_t id) {
  const ScopedLock lock(lock_);
  if (const auto found = bullets_.find(id); found != bullets_.end()) found->second.rigid->wake();
}

void CPhysicsManage::AddPery(int32_t fishId, int32_t kind, std::string_view boxModel, Node& node) {
  const _TRIANGLES_DATA& mesh = MeshOf(boxModel);
  Enter(BodyType::Fish, fishId, kind, node,
        {.shape = mesh.triangles,
         .group = kFishGroup,
         .mask = kBulletGroup | kNetGroup,
         .nodeOffset = engine::rigidInverse(mesh.transform)});
}

void CPhysicsManage::AddBlow(int32_t playerId, int32_t netId, Node& node, engine::Size size) {
  const BodyDefinition definition = ShotOfSize(size, kNetGroup, kFishGroup);
  if (RigidBody* body = Enter(BodyType::Net, netId, playerId, node, definition)) {
    body->setContactHandler(OnShotContact);
  }
}

void CPhysicsManage::RemoveBlow(int32_t playerId, int32_t netId) {
  // Take hands back the record, so the catch can still be read after the net has left its table.
  // Only the local player's nets are reported, even with an empty catch.
  const Ref<CBodyData> net = Take(nets_, netId);
  const Ref<CMyPlayerElement> self = Self();
  if (net && self && self->GetID() == playerId) {
    UseSelfSkill(Skill::Capture, netId, net->GetPreyData());
  }
}

void CPhysicsManage::Clear() {
  const ScopedLock lock(lock_);
  // Take removes the entry it is given, so each round starts again from begin() instead of
  // advancing an iterator.
  for (BodyTable* table : {&bullets_, &fish_, &nets_}) {
    while (!table->empty()) Take(*table, table->begin()->first);
  }
  lastWalls_.clear();
}

void CPhysicsManage::SetBulletEdge() { AddWalls(0, &CPhysicsManage::Bounce); }

void CPhysicsManage::SetBulletDisapperEdge() {
  AddWalls(kVanishingWallInset, &CPhysicsManage::Vanish);
}

CPhysicsManage::BodyTable& CPhysicsManage::TableOf(BodyType type) {
  if (type == BodyType::Bullet) return bullets_;
  return type == BodyType::Fish ? fish_ : nets_;
}

RigidBody* CPhysicsManage::Enter(BodyType type, int32_t id, int32_t playerId, Node& node,
                                 const BodyDefinition& definition) {
  const Ref<CBodyData> record = CBodyData::CreateInstance();
  if (!record) return nullptr;
  record->SetID(id);
  record->SetPlayerID(playerId);
  record->SetType(type);
  record->SetActive(true);
  record->SetObj(&node);

  const ScopedLock lock(lock_);
  // An older body with this id must go before the new one is attached: on the same node, Take
  // would otherwise strip the component just set under that name.
  Take(TableOf(type), id);
  // Without a shape, as when a box model fails to load, the entry is kept with a null body, so it
  // touches nothing.
  RigidBody* rigid = definition.shape ? engine::create<RigidBody>(definition) : nullptr;
  if (rigid) {
    rigid->setUserData(record.get());
    node.setComponent(std::to_string(id), rigid);
  }
  TableOf(type)[id] = {&node, rigid, record};
  return rigid;
}

Ref<CBodyData> CPhysicsManage::Take(BodyTable& table, int32_t id) {
  // Enter and Clear call this while holding the lock, so lock_ has to be recursive.
  const ScopedLock lock(lock_);
  const auto entry = table.extract(id);
  if (!entry) return nullptr;
  const Body& body = entry.mapped();
  // The body holds only a bare pointer to the record. It is cleared first, so a contact that still
  // arrives finds null and is dropped.
  if (body.rigid) body.rigid->setUserData(nullptr);
  body.node->setComponent(std::to_string(id), nullptr);
  body.record->SetObj(nullptr);
  return body.record;
}

CBodyData* CPhysicsManage::RecordIn(const BodyTable& table, int32_t id) {
  const ScopedLock lock(lock_);
  const auto found = table.find(id);
  return found == table.end() ? nullptr : found->second.record.get();
}

const CPhysicsManage::_TRIANGLES_DATA& CPhysicsManage::MeshOf(std::string_view boxModel) {
  // Each model is loaded at most once; a failed load leaves an empty entry and is not tried again.
  const auto [entry, isNew] = meshes_.try_emplace(std::string(boxModel));
  if (const engine::Model* model = isNew ? engine::Model::load(boxModel) : nullptr) {
    entry->second = {PhysicsShape::mesh(model->mesh().triangles()), model->transform()};
  }
  return entry->second;
}

void CPhysicsManage::AddWalls(float inset, void (CPhysicsManage::*onBullet)(Wall, RigidBody&)) {
  Node* layer = GetBulletPanel();
  if (!layer) return;
  const auto add = [&](Wall wall, Vec2 centre, engine::Size size) {
    auto* sprite = engine::create<engine::Sprite3D>("box.c3t");
    if (!sprite) return;
    auto* body = engine::create<RigidBody>(
        BodyDefinition{.shape = PhysicsShape::box({size.width, size.height, kWallDepth}),
                       .kinematic = true,
                       .group = kWallGroup,
                       .mask = kBulletGroup,
                       .sensor = true,
                       .motionThreshold = kMotionThreshold,
                       .sweptSphereRadius = kSweptSphereRadius});
    // The sprite is only an invisible carrier for the body. The handler asks for the other party,
    // since the wall may be either side of the contact.
    body->setContactHandler([this, onBullet, wall, body](const Contact& contact) {
      RigidBody& bullet = contact.other(*body);
      if (RecordOf(bullet)) (this->*onBullet)(wall, bullet);
    });
    sprite->setComponent("wall", body);
    sprite->setPosition(centre);
    sprite->setVisible(false);
    layer->addChild(sprite);
  };

  constexpr engine::Size kSea = fish::kTableSize;
  constexpr Vec2 kMiddle = kSea.centre();
  // With an inset of 10 the bottom wall lies at y = 10 and the right one at x = width - 10, so
  // bullets meet them while still inside the table.
  add(Wall::Bottom, {kMiddle.x, inset}, {kSea.width, 1});
  add(Wall::Left, {inset, kMiddle.y}, {1, kSea.height});
  add(Wall::Top, {kMiddle.x, kSea.height - inset}, {kSea.width, 1});
  add(Wall::Right, {kSea.width - inset, kMiddle.y}, {1, kSea.height});
}

void CPhysicsManage::Bounce(Wall wall, RigidBody& bullet) {
  const CBodyData& record = *RecordOf(bullet);
  const auto last = lastWalls_.find(record.GetID());
  // Contact can be reported again while the bullet still overlaps the wall, and a second flip
  // would send it back outwards. In straight flight the next real bounce is at another wall, so a
  // repeat can be ignored.
  if (last != lastWalls_.end() && last->second == wall) return;
  lastWalls_[record.GetID()] = wall;

  const bool level = wall == Wall::Bottom || wall == Wall::Top;
  engine::Vec3 velocity = bullet.linearVelocity();
  (level ? velocity.y : velocity.x) *= -1;
  bullet.setLinearVelocity(velocity);
  Node& node = *record.GetObj();
  // Keeps the picture in line with the new velocity: a heading of 30 degrees becomes 180 - 30 =
  // 150 at the top wall and 360 - 30 = 330 at a side wall.
  node.setRotation((level ? 180.0f : 360.0f) - node.rotation());
}

void CPhysicsManage::Vanish(Wall /*wall*/, RigidBody& bullet) {
  CBodyData& record = *RecordOf(bullet);
  // From here on OnShotContact ignores the bullet, so it can hit no fish while it waits to be
  // removed.
  record.SetActive(false);
  PostMainEvent(MainEvent::BulletAtEdge, record.GetID());
}
