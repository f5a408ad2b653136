/*
 * Runs small physics scenes through the director and checks which bodies touch, what their
 * handlers are told and where their nodes end up. The fixture starts from a new PhysicsScene, and
 * addBody() hangs a body on a node with a handler that notes a name in the stage's log.
 * touchesInAFrame() runs one frame and takes that log, so a test can go through many cases in one
 * scene. Removing a node takes its body out of the world, which clears the scene between cases.
 */
#include "engine/physics/physics_scene.h"
#include "engine/physics/rigid_body.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60;

/// A bar of 100 by 10 from the origin to the right.
PhysicsShape* bar() {
  // Two triangles that share the edge from (100, -5) to (0, 5), flat at z = 0.
  constexpr Vec3 kCorners[] = {{0, -5, 0},   {100, -5, 0}, {0, 5, 0},
                               {100, -5, 0}, {100, 5, 0},  {0, 5, 0}};
  return PhysicsShape::mesh(kCorners);
}

BodyDefinition sensor(float side = 20) {
  // The depth of 500 reaches well to both sides of the flat bar. As a sensor the box reports
  // contacts without pushing.
  return {.shape = PhysicsShape::box({side, side, 500}), .mass = 1, .sensor = true};
}

class PhysicsTest : public Stage {
 protected:
  PhysicsTest() {
    director().replaceScene(create<PhysicsScene>());
    frame();
  }

  static int bodyCount() { return static_cast<PhysicsScene&>(scene()).bodyCount(); }

  /// The body notes its name at each contact.
  RigidBody& addBody(const std::string& name, Vec2 place, const BodyDefinition& definition,
                     Node& parent = scene()) {
    auto* body = create<RigidBody>(definition);
    body->setContactHandler(note(name));
    Node* node = add(parent);
    node->setComponent("body", body);
    node->setPosition(place);
    return *body;
  }

  bool touchesInAFrame() {
    frame(kFrame);
    // Taking the log also empties it, so the next call sees its own frame alone.
    return !takeLog().empty();
  }
};

TEST_F(PhysicsTest, BodiesTouchOnlyWhenEachGroupIsInTheOtherMask) {
  struct Filter {
    uint16_t group;
    uint16_t mask;
  };
  const struct {
    Filter first;
    Filter second;
    bool touch;
  } cases[] = {{{4, 3}, {2, 12}, true}, {{4, 3}, {8, 2}, false}, {{4, 3}, {4, 3}, false},
               {{4, 3}, {2, 8}, false}, {{2, 8}, {4, 3}, false}, {{0x8000, 1}, {1, 0x8000}, true}};
  // Both directions have to match. For {4, 3} and {2, 12}, 4 & 12 and 2 & 3 are both set, so they
  // touch. For {4, 3} and {2, 8}, 2 & 3 is set but 4 & 8 is 0, so they do not. The last case uses
  // the highest of the 16 bits.
  for (const auto& each : cases) {
    for (const Filter filter : {each.first, each.second}) {
      BodyDefinition definition = sensor();
      definition.group = filter.group;
      definition.mask = filter.mask;
      addBody("touch", {100, 100}, definition);
    }
    EXPECT_EQ(touchesInAFrame(), each.touch) << "case " << &each - cases;
    scene().removeAllChildren();
  }
  EXPECT_EQ(bodyCount(), 0);
}

TEST_F(PhysicsTest, BothHandlersGetTheSameRecordOnceInAFrameOfAnyLength) {
  RigidBody& a = addBody("", {100, 100}, sensor());
  RigidBody& b = addBody("", {110, 100}, sensor());
  std::vector<std::pair<const RigidBody*, const RigidBody*>> calls;
  for (RigidBody* body : {&a, &b}) {
    body->setContactHandler([&, body](const Contact& contact) {
      calls.emplace_back(body, &contact.first);
      EXPECT_EQ(&contact.other(*body), body == &a ? &b : &a);
      // The boxes cover x from 90 to 110 and from 100 to 120, so a point of contact lies within 5
      // of 105. The 0.1 is for rounding.
      EXPECT_NEAR(contact.points[0].x, 105, 5.1f);
    });
  }
  // Six times kFrame, and still one call for each handler.
  frame(0.1f);
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0].first, calls[0].second) << "the first body is told first";
  EXPECT_EQ(calls[1].second, calls[0].second);
  EXPECT_THAT(a.owner()->position(), IsAt(100, 100)) << "sensors push nothing";
}

TEST_F(PhysicsTest, ABodyWithAMassCarriesItsNodeInTheWorldsUnits) {
  Node* parent = add(scene());
  parent->setPosition(50, 0);
  parent->setScale(2);
  RigidBody& body = addBody("", {10, 10}, sensor(), *parent);
  Node& node = *body.owner();
  node.setContentSize({30, 30});
  node.setAnchor(kAnchorCentre);
  node.setRotation(30);
  body.setLinearVelocity({120, -60, 0});
  play(1);
  // In one second the body moves (120, -60) in the world. The parent's scale of 2 halves that for
  // the node: (10, 10) plus (60, -30).
  EXPECT_THAT(node.position(), IsAt(70, -20));
  EXPECT_EQ(node.rotation(), 30);
}

TEST_F(PhysicsTest, AMeshFollowsItsNodeThroughItsOffset) {
  Mat4 placed;
  // The bar starts 50 to the right of its node. The scale of 3 has no effect, since rigidInverse()
  // keeps only turn and shift.
  placed.m[12] = 50;
  placed.m[0] = placed.m[5] = 3;
  Node& node =
      *addBody("bar", {0, 0}, {.shape = bar(), .nodeOffset = rigidInverse(placed)}).owner();
  addBody("box", {300, 160}, sensor());

  const struct {
    Vec2 place;
    float degrees;
    bool touch;
  } cases[] = {{{160, 160}, 0, true},  {{130, 160}, 0, false},   {{300, 160}, 0, false},
               {{300, 300}, 90, true}, {{300, 300}, -90, false}, {{230, 210}, 45, true},
               {{200, 200}, 45, false}};
  // The bar reaches from 50 to 150 beyond its node. At 160 it covers x up to 310 and meets the
  // box, whose left side is at 290; at 130 it ends at 280. Degrees count clockwise, so from (300,
  // 300) a turn of 90 points it down at the box and -90 away from it.
  for (const auto& each : cases) {
    node.setPosition(each.place);
    node.setRotation(each.degrees);
    EXPECT_EQ(touchesInAFrame(), each.touch) << "case " << &each - cases;
  }
}

TEST_F(PhysicsTest, AFastBodyMeetsAThinWallInALongFrame) {
  // A frame of a second is more than the world simulates at once: it falls behind instead.
  const std::pair<float, float> cases[] = {{0.2f, 280}, {1, 316}};
  for (const auto& [seconds, reached] : cases) {
    addBody("wall", {200, 0}, {.shape = PhysicsShape::box({1, 600, 99}), .kinematic = true});
    RigidBody& bullet = addBody("bullet", {100, 0}, sensor());
    bullet.setLinearVelocity({900, 0, 0});
    // In 0.2 s the bullet flies 180, from 100 to 280. The frame of a second takes it 216, which is
    // 0.24 s at its speed. Both ends lie beyond the wall at 200, so the contact has to be found on
    // the way.
    frame(seconds);
    EXPECT_THAT(takeLog(), testing::AnyOf("wall bullet", "bullet wall")) << seconds;
    EXPECT_THAT(bullet.owner()->position(), IsAt(reached, 0)) << seconds;
    scene().removeAllChildren();
  }
}

TEST_F(PhysicsTest, ASolidBodyBounces) {
  addBody("", {200, 0}, {.shape = PhysicsShape::box({50, 600, 600}), .restitution = 1});
  RigidBody& ball = addBody(
      "", {100, 0}, {.shape = PhysicsShape::box({20, 20, 20}), .mass = 1, .restitution = 1});
  ball.setLinearVelocity({100, 0, 0});
  play(1);
  // The gap of 65 between the two sides is crossed in 0.65 s, so the ball is on its way back by
  // the end of the second. The limit of -50 allows for some loss.
  EXPECT_LT(ball.linearVelocity().x, -50);
}

TEST_F(PhysicsTest, ABodyThatAHandlerRemovesTakesNoFurtherPart) {
  // An empty handler replaces the one from addBody(), so only the box reacts.
  addBody("left", {0, 0}, {.shape = bar()}).setContactHandler({});
  addBody("right", {0, 4}, {.shape = bar()}).setContactHandler({});
  RigidBody& box = addBody("", {50, 0}, sensor());
  int contacts = 0;
  box.setContactHandler([&](const Contact&) {
    ++contacts;
    // The box lies on both bars. It gives up its body at the first contact, so the second must not
    // be reported to it.
    box.owner()->setComponent("body", nullptr);
  });
  play(0.1f);
  EXPECT_EQ(contacts, 1);
  EXPECT_EQ(bodyCount(), 2);
}

TEST_F(PhysicsTest, ABodyOutlivesItsWorldAndRestsOnAPlainScene) {
  const RefPtr<RigidBody> kept = &addBody("kept", {0, 0}, sensor());
  director().replaceScene(create<Scene>());
  frame();
  // The reference keeps the body alive, but its node went with the old scene.
  EXPECT_EQ(kept->owner(), nullptr);

  RigidBody& body = addBody("a", {5, 5}, sensor());
  addBody("b", {5, 5}, sensor());
  body.setLinearVelocity({100, 0, 0});
  // A plain scene simulates nothing: bodies in the same place report no contact, and the velocity
  // moves nobody.
  EXPECT_FALSE(touchesInAFrame());
  EXPECT_THAT(body.owner()->position(), IsAt(5, 5));
}

}  // namespace
}  // namespace engine
