/*
 * Checks how a fish follows a timed spline: how long the path takes, where the fish is at a given
 * moment, how it turns, and how a path is read from its byte record. Swim starts an action on one
 * bare node, and tests drive it by hand, with update for a fraction of the whole path or step for
 * seconds. A control point holds a position, the travel time to reach it and a time to linger
 * there. Expected places are worked out from those numbers.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "games/fish/four_seat/path_record.h"
#include "games/fish/path/cardinal_spline_to.h"

namespace {

using engine::Vec2;

class FishPath : public testing::Test {
 protected:
  // No screen runs frames here, so objects waiting in the release pool are freed by hand after
  // each test.
  ~FishPath() override { engine::drainReleasePool(); }

  static MyPointArray* Points(const std::vector<PointTime>& points) {
    MyPointArray* array = MyPointArray::create(0);
    array->setControlPoints(points);
    return array;
  }

  MyCardinalSplineTo& Swim(const std::vector<PointTime>& points) {
    MyCardinalSplineTo* action = MyCardinalSplineTo::create(Points(points), 0);
    fish_->runAction(action);
    return *action;
  }

  engine::Node* fish_ = engine::create<engine::Node>();
};

TEST_F(FishPath, HalfOfEachLingerLiesOnEitherSideOfItsPoint) {
  const MyPointArray* points = Points({{{}, 1, 0}, {{}, 2, 1}, {{}, 2, 0}});
  EXPECT_EQ(points->getTotalTime(-1), 1);
  // Up to point 1 the time is its travel and half its linger after the first point: 1 + 2 + 0.5 =
  // 3.5. The whole path counts lingers in full: 1 + 2 + 1 + 2 = 6.
  EXPECT_EQ(points->getTotalTime(1), 3.5f);
  EXPECT_EQ(points->getTotalTime(), 6);
  EXPECT_EQ(Points({{{}, 1, 2}})->getTotalTime(), 3);
  EXPECT_EQ(Points({})->getTotalTime(), 0);
}

TEST_F(FishPath, RoundsACornerThroughHandComputedPoints) {
  // Halfway along a curve the four points weigh -1/16, 9/16, 9/16 and -1/16.
  MyCardinalSplineTo& path = Swim({{{0, 0, 0}, 0}, {{160, 0, 0}, 1}, {{160, 320, 0}, 3}});
  // A missing neighbour at either end is replaced by the end point itself. At 0.5 s, x is 9/16 of
  // 160 less 1/16 of 160, which is 80, and y is -1/16 of 320, which is -20. The path lasts 0 + 1 +
  // 3 = 4 s, hence the division below.
  const std::pair<float, Vec2> kCases[] = {
      {0.5f, {80, -20}}, {1, {160, 0}}, {2.5f, {170, 160}}, {4, {160, 320}}};
  for (const auto& [seconds, expected] : kCases) {
    path.update(seconds / 4);
    EXPECT_LT(fish_->position().distanceTo(expected), 0.01f) << seconds;
  }
}

TEST_F(FishPath, SlowsDownAroundAPointThatLingers) {
  // Between the inner of evenly spaced points the spline is a straight line at an even pace.
  // The path passes x = 100 at 2 s and x = 200 at 5 s.
  MyCardinalSplineTo& path =
      Swim({{{0, 0, 0}, 0, 0}, {{100, 0, 0}, 1, 2}, {{200, 0, 0}, 1, 2}, {{300, 0, 0}, 2, 0}});
  // From 3.5 s the fish covers 40 units in 0.4 s, then takes 1.1 s for the last 10 before the
  // point at x = 200. The total is 0 + 1 + 2 + 1 + 2 + 2 = 8 s.
  const std::pair<float, float> kCases[] = {
      {2.6f, 110}, {3.5f, 150}, {3.9f, 190}, {4.45f, 195}, {5, 200}};
  for (const auto& [seconds, x] : kCases) {
    path.update(seconds / 8);
    EXPECT_NEAR(fish_->position().x, x, 0.01f) << seconds;
  }
}

TEST_F(FishPath, APointWithoutTravelTimeIsReachedAtOnce) {
  // The path lasts 4 s, so 0.1 is 0.4 s in. The middle point's own time is 1 s, half its linger,
  // yet the fish already stands on it because there is no travel to spread out.
  Swim({{{0, 0, 0}, 0, 0}, {{100, 50, 0}, 0, 2}, {{300, 0, 0}, 2, 0}}).update(0.1f);
  EXPECT_EQ(fish_->position(), Vec2(100, 50));
}

TEST_F(FishPath, TurnsThreeDegreesAnUpdateAndTheShorterWay) {
  MyCardinalSplineTo& path = Swim({{{0, 0, 0}, 0}, {{0, -1000, 0}, 10}});
  // So small a step, at most 0.05 units of way, neither moves nor turns the fish; the count of
  // turns below starts from 0.
  path.update(0.00005f);
  EXPECT_EQ(fish_->position(), Vec2());
  for (int update = 1; update <= 31; ++update) {
    path.update(update / 100.0f);
    EXPECT_NEAR(fish_->rotation(), std::min(3 * update, 90), 0.01f);
  }
  // From -170 to the heading of 90 is 260 degrees up or 100 down, so the rotation falls by 3 to
  // -173.
  fish_->setRotation(-170);
  path.update(0.5f);
  EXPECT_EQ(fish_->rotation(), -173);
}

TEST_F(FishPath, StartsLateAndKeepsWhatElseMovesTheFish) {
  auto* path = MyCardinalSplineTo::createWithTime(5, Points({{{}, 0}, {{400, 0, 0}, 10}}), 0);
  // Starting 5 s into a path of 10 puts the fish halfway, at x 200, and the first step adds no
  // time of its own.
  fish_->runAction(path)->step(0.016f);
  EXPECT_EQ(fish_->position(), Vec2(200, 0));
  // The action applies its own change of place on top of what it finds, so a y set from outside
  // survives the next step.
  fish_->setPositionY(30);
  path->step(5);
  EXPECT_EQ(fish_->position(), Vec2(400, 30));
  EXPECT_TRUE(path->isDone());
}

TEST_F(FishPath, IsReadFromItsRecordAsEachSideSeesIt) {
  const uint8_t kRecord[] = {9,   9, 9,  9, 0, 0, 0x20, 0x40, 9,    9,    9, 9, 9,    9,    9,  9,
                             100, 0, 40, 0, 0, 0, 0,    0,    0xce, 0xff, 0, 1, 0x40, 0x9c, 50, 0};
  const fish::PathRecord near = fish::ReadPathRecord(kRecord, false).value();
  EXPECT_EQ(near.elapsed, 2.5f);
  ASSERT_EQ(near.points->count(), 2);
  const PointTime last = near.points->getControlPointAtIndex(1);
  EXPECT_EQ(last.position.xy(), Vec2(-50, 256));
  EXPECT_EQ(last.travel, 400);
  EXPECT_EQ(last.linger, 0.5f);

  const fish::PathRecord far = fish::ReadPathRecord(kRecord, true).value();
  // The far side sees the table turned half round, so x becomes 1136 - x and y becomes 640 - y.
  EXPECT_EQ(far.points->getControlPointAtIndex(0).position.xy(), Vec2(1036, 600));
  // These lengths end before the first point is complete, and a record without a whole point gives
  // no value.
  for (const size_t length : {0, 15, 16, 23}) {
    EXPECT_FALSE(fish::ReadPathRecord(std::span(kRecord, length), false)) << length;
  }
}

}  // namespace
