/*
 * Runs fish, bullets and nets as bodies in a real physics world and counts the events that their
 * contacts post. The fixture is itself the physics manager, so tests call its methods directly,
 * while a sink on the scene feeds the counter. Nobody answers the events, so a bullet that hits
 * stays on record, merely inactive. Tests place bodies, step the pond, then look at counts and
 * positions.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/physics/physics_scene.h"
#include "games/fish/fire_config.h"
#include "tests/support/fish/pond.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr int kTurtle = 8;
constexpr Vec2 kMiddle{568, 320};

class EventCounter : public CGameEvent {
 public:
  void OnEvent(MainEvent id, IMemoryStream& /*data*/) override { ++counts[id]; }

  std::map<MainEvent, int> counts;
};

/// Bodies on bare nodes in a real physics world, with no table to act on their events.
class FishPhysics : public testing::Test, public CPhysicsManage {
 protected:
  FishPhysics() {
    pond_.Show(scene_);
    counter_ = &sink_.Open<EventCounter>(*scene_);
  }
  // The bodies are cleared here, while the pond and the sink still exist; members are destroyed
  // after this body has run.
  ~FishPhysics() override { Clear(); }

  Node* GetBulletPanel() override { return scene_; }

  Node& NodeAt(Vec2 position) {
    Node* node = engine::create<Node>();
    node->setPosition(position);
    scene_->addChild(node);
    return *node;
  }

  void Fish(int32_t id, Vec2 at) {
    AddPery(id, kTurtle, CFireConfig::GetPreyBox(kTurtle), NodeAt(at));
  }

  Node& Bullet(int32_t id, Vec2 from, Vec2 to) {
    Node& node = NodeAt(from);
    AddBullet(Pond::PlayerAt(0), id, node, from, to, {20, 20});
    return node;
  }

  // Looking up an event that has not happened adds an entry of zero to the map, so a test that
  // expects the map to be empty must check that before it calls this.
  int Count(MainEvent id) { return counter_->counts[id]; }

  Pond pond_;
  engine::PhysicsScene* scene_ = engine::create<engine::PhysicsScene>();
  ScopedSink sink_;
  EventCounter* counter_;
};

TEST_F(FishPhysics, ABulletBurstsOnceHoweverManyFishItTouches) {
  Fish(1, kMiddle);
  Fish(2, kMiddle);
  Bullet(7, {568, 100}, kMiddle);
  pond_.Step(3);
  // After three steps the bullet is still on its way, so the contact counted later comes from its
  // flight.
  EXPECT_TRUE(GetBullet(7)->GetActive());
  pond_.Wait(1);
  EXPECT_EQ(Count(MainEvent::BulletContact), 1);
  EXPECT_FALSE(GetBullet(7)->GetActive());

  // A bullet with a negative id is spent on touching fish like the others but posts no contact, so
  // the count stays at 1.
  Bullet(-1, kMiddle, {});
  pond_.Step(2);
  EXPECT_FALSE(GetBullet(-1)->GetActive());
  EXPECT_EQ(Count(MainEvent::BulletContact), 1);
}

TEST_F(FishPhysics, ANetReportsEveryFishButHoldsOnlyItsLimit) {
  CFireConfig::CreateInstance()->SetCaptureCounts(3);
  // Five fish lie within 25 units of the net's centre and the sixth far outside. All five contacts
  // are reported, but the net's own list stops at the capture count of 3.
  for (int id = 1; id <= 5; ++id) Fish(id, kMiddle + Vec2(id * 5, 0));
  Fish(6, {100, 100});
  AddBlow(Pond::PlayerAt(0), 7, NodeAt(kMiddle), {80, 80});
  pond_.Step();
  EXPECT_EQ(Count(MainEvent::NetContact), 5);
  EXPECT_THAT(GetBlow(7)->GetPreyData(),
              testing::AllOf(testing::SizeIs(3), testing::Each(testing::Le(5))));

  RemoveBlow(Pond::PlayerAt(0), 7);
  pond_.Step(2);
  EXPECT_EQ(GetBlow(7), nullptr);
  EXPECT_EQ(Count(MainEvent::NetContact), 5);
}

TEST_F(FishPhysics, OnlyBulletsTouchWallsAndTheyPassThroughNetsAndEachOther) {
  SetBulletDisapperEdge();
  Fish(1, {10, 320});
  Fish(2, {10, 320});
  AddBlow(Pond::PlayerAt(0), 3, NodeAt({568, 630}), {80, 80});
  AddBlow(Pond::PlayerAt(0), 4, NodeAt(kMiddle), {80, 80});
  const Node& rising = Bullet(5, {568, 200}, kMiddle);
  Bullet(6, {568, 440}, kMiddle);
  // 24 steps are 0.4 s at 60 a second. By then fish have overlapped each other and a wall, a net
  // has lain at the top wall, and the bullets have met inside the other net, all without an event.
  pond_.Step(24);
  EXPECT_NEAR(rising.position().y, 200 + CFireConfig::GetBulletSpeed(0) * 0.4f, 15);
  EXPECT_THAT(counter_->counts, testing::IsEmpty());

  pond_.Wait(0.5f);
  EXPECT_GT(Count(MainEvent::BulletAtEdge), 0);
  EXPECT_FALSE(GetBullet(5)->GetActive());
  EXPECT_FALSE(GetBullet(6)->GetActive());
}

TEST_F(FishPhysics, BouncingWallsMirrorABulletEvenAtTheBottomFirst) {
  SetBulletEdge();
  Node& bullet = Bullet(1, {300, 100}, {200, 0});
  // Bare nodes are not turned by the table, so the heading is set by hand. Rotation runs clockwise
  // from straight up, which makes 225 down and to the left.
  bullet.setRotation(225);
  pond_.Wait(0.5f);
  const Vec2 afterBottom = bullet.position();
  EXPECT_GT(afterBottom.y, 80);
  // The remainder brings the angle between -180 and 180, so 315 and -45 count as the same.
  // Bouncing off the bottom gives up and left, -45; the left wall then gives up and right, 45.
  EXPECT_NEAR(std::remainder(bullet.rotation(), 360), -45, 0.1);

  pond_.Wait(0.6f);
  EXPECT_GT(bullet.position().x, 100);
  EXPECT_GT(bullet.position().y, afterBottom.y + 200);
  EXPECT_NEAR(std::remainder(bullet.rotation(), 360), 45, 0.1);
}

}  // namespace
