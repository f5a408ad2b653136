/*
 * Checks timed actions against the places, looks and calls they should give at chosen moments.
 * `start` adds a sprite, runs the action and spends one frame on starting its clock; `frame` then
 * advances in one step and `play` in shorter ones. Calls inside an action write to a log that
 * `takeLog` reads and empties, which shows their order and number.
 */
#include "engine/actions/actions.h"

#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

using namespace act;

class ActionTest : public Stage {
 protected:
  /// Starts `action` and its clock on a new sprite at (10, 10).
  static Sprite* start(Action* action) {
    Sprite* node = add<Sprite>(scene());
    node->setPosition(10, 10);
    node->runAction(action);
    // The first frame counts as time zero whatever its length, so these 99 seconds move nothing
    // on.
    frame(99);
    return node;
  }
};

TEST_F(ActionTest, MovesPassThroughTheirPlaces) {
  // A quarter into two jumps of 15 is the top of the first: (10 + 10, 10 + 15). In the sequence,
  // 0.2 s bring x to 20 and the remaining 0.05 of 0.8 s raise y by 10; the null step is skipped.
  const struct {
    const char* name;
    RefPtr<Action> action;
    Vec2 afterQuarter;
    Vec2 atEnd;
  } kCases[] = {
      {"move to", moveTo(1, {110, 50}), {35, 20}, {110, 50}},
      {"eased", ease(Ease::ExponentialOut, moveTo(1, {110, 10})), {92.32f, 10}, {110, 10}},
      {"jump", jumpBy(1, {40, 0}, 15, 2), {20, 25}, {50, 10}},
      {"spline", splineTo(1, {{800, 380}, {600, 300}, {400, 380}}, 0), {712.5f, 335}, {400, 380}},
      {"sequence",
       sequence({moveBy(0.2f, {10, 0}), nullptr, moveBy(0.8f, {0, 160})}),
       {20, 20},
       {20, 170}},
      {"moves add up", spawn({moveBy(0.5f, {20, 0}), moveBy(1, {0, 40})}), {20, 20}, {30, 50}},
      {"repeat", repeat(moveBy(0.1f, {10, 0}), 10), {35, 10}, {110, 10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The same action serves again, and long frames give what short ones do.
    for (const auto pass : {play, frame}) {
      Node* node = start(c.action);
      pass(0.25f);
      EXPECT_THAT(node->position(), IsAt(c.afterQuarter.x, c.afterQuarter.y));
      pass(0.75f);
      EXPECT_THAT(node->position(), IsAt(c.atEnd.x, c.atEnd.y));
      EXPECT_EQ(node->runningActionCount(), 0);
    }
  }
}

TEST_F(ActionTest, LooksChangeFromWhereTheyStand) {
  Node* node = start(
      sequence({spawn({fadeOut(1), tintTo(1, {55, 255, 155}), scaleTo(1, 3), rotateTo(1, 300)}),
                fadeIn(1)}));
  frame(0.5f);
  EXPECT_EQ(node->opacity(), 128);
  EXPECT_EQ(node->color(), Color3B(155, 255, 205));
  EXPECT_EQ(node->scaleY(), 2);
  // From 0 to 300 the short way is -60 degrees, half of it -30.
  EXPECT_EQ(node->rotation(), -30);
  frame(0.75f);
  EXPECT_EQ(node->opacity(), 64);
}

TEST_F(ActionTest, EveryEaseRunsFromNothingToAllWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Ease::BounceOut); ++kind) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float share = eased(static_cast<Ease>(kind), step / 1000.0f);
      // `exchange` stores the new share and gives back the previous one, so neighbours a
      // thousandth apart may differ by at most 0.02; the first is compared with 0.
      ASSERT_NEAR(share, std::exchange(last, share), 0.02f) << kind << " at " << step;
    }
    EXPECT_EQ(last, 1);
  }
}

TEST_F(ActionTest, CallsComeOnceEachAndInOrder) {
  start(sequence({call(note("first")), spawn({call(note("along")), delay(1)}),
                  repeat(sequence({delay(1), call(note("round"))}), 3), call(note("last"))}));
  EXPECT_EQ(takeLog(), "first along");
  play(2);
  EXPECT_EQ(takeLog(), "round");
  frame(50);
  EXPECT_EQ(takeLog(), "round round last");
}

TEST_F(ActionTest, ForeverLosesNoTimeBetweenRounds) {
  Node* node = start(forever(moveBy(0.4f, {40, 0})));
  // Rounds of 0.4 s end inside frames of 0.3 s; the time left over must go to the next round to
  // reach 10 + 300.
  for (int i = 0; i < 10; ++i) frame(0.3f);
  EXPECT_THAT(node->position(), IsAt(310, 10));
}

TEST_F(ActionTest, AStepMayRemoveItsNodeOrReplaceItsActions) {
  // The call right after the removal belongs to the same moment and still runs; the one behind a
  // delay does not.
  start(sequence({delay(1), removeSelf(), call(note("at once")), delay(1), call(note("never"))}));
  frame(5);
  EXPECT_EQ(takeLog(), "at once");
  EXPECT_EQ(Node::liveCount(), 1);

  Node* node = nullptr;
  node = start(forever(sequence({delay(1), call([&] {
                                   // Stops the very sequence that is calling, so its move by 100
                                   // never comes and the new one gives x = 15.
                                   node->stopAllActions();
                                   node->runAction(moveBy(1, {5, 0}));
                                 }),
                                 moveBy(1, {0, 100})})));
  play(5);
  EXPECT_THAT(node->position(), IsAt(15, 10));
}

TEST_F(ActionTest, ABlinkLeavesTheNodeVisibleEvenWhenCutShort) {
  Node* node = start(sequence({blink(1, 2), delay(1)}));
  std::string seen;
  for (int i = 0; i < 6; ++i) {
    seen += node->isVisible() ? '#' : '.';
    frame(0.26f);
  }
  EXPECT_EQ(seen, ".#.###");

  node = start(sequence({blink(1, 2)}));
  node->stopAllActions();
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ACardTurnsEdgeOnAndComesBackExactly) {
  Node* card = start(sequence({orbit(0.5f, 0, 90), orbit(0.5f, 270, 90)}));
  card->setContentSize({100, 140});
  play(0.5f);
  EXPECT_NEAR(card->boundingBox().size.width, 0, 0.1f);
  play(0.25f);
  EXPECT_NEAR(card->boundingBox().size.width, 70.7f, 0.1f);
  play(0.25f);
  EXPECT_EQ(card->boundingBox(), Rect(-40, -60, 100, 140));
}

TEST_F(ActionTest, AnAnimationShowsItsFramesInTurnAndKeepsTheLast) {
  const auto frameOf = [](float width) {
    return create<SpriteFrame>(&Texture::white(), Rect{}, Size{width, 1});
  };
  Sprite* die = start(repeat(animate({frameOf(1), nullptr, frameOf(2), frameOf(3)}, 0.1f), 2));
  std::vector<float> shown;
  for (int i = 0; i < 8; ++i) {
    shown.push_back(die->contentSize().width);
    // A little over the 0.1 s of a picture, so samples fall clear of the change. The null frame
    // takes no time, and after two rounds the third picture stays.
    frame(0.101f);
  }
  EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3, 1, 2, 3, 3, 3));
}

}  // namespace
}  // namespace engine
