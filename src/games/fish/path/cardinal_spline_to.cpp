/*
 * Moves a node along a spline through timed points. update turns the fraction of the whole
 * duration into a time, SegmentAt finds the point last passed, and ProgressOn tells how far the
 * curve to the next one is done. updatePosition then moves and turns the node and records where it
 * was put. The next update compares that with where the node is by then, to learn what other
 * actions did.
 */
#include "games/fish/path/cardinal_spline_to.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

using engine::Vec3;

namespace {

constexpr float kSmallestFraction = 0.0001f;
/// The shares of a curve up to which a node speeds up, and from which it slows down.
constexpr float kDeparture = 0.2f;
constexpr float kArrival = 0.8f;
constexpr float kSharpestTurn = 3;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

// The four weights add up to 1, and the curve runs from p1 at t = 0 to p2 at t = 1; the outer
// points only bend it. With tension 0, s is 0.5 and the weights halfway are -1/16, 9/16, 9/16 and
// -1/16. With tension 1 the curve is a straight line.
Vec3 myCardinalSplineAt(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float tension, float t) {
  const float s = (1 - tension) / 2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float b0 = s * (-t3 + 2 * t2 - t);
  const float b1 = s * (t2 - t3) + (2 * t3 - 3 * t2 + 1);
  const float b2 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
  const float b3 = s * (t3 - t2);
  return p0 * b0 + p1 * b1 + p2 * b2 + p3 * b3;
}

MyCardinalSplineTo* MyCardinalSplineTo::create(MyPointArray* points, float tension) {
  return engine::create<MyCardinalSplineTo>(points, tension);
}

MyCardinalSplineTo* MyCardinalSplineTo::createWithTime(float seconds, MyPointArray* points,
                                                       float tension) {
  MyCardinalSplineTo* action = create(points, tension);
  action->headStart_ = seconds;
  return action;
}

MyCardinalSplineTo::MyCardinalSplineTo(MyPointArray* points, float tension)
    : TimedAction(points->getTotalTime()), points_(points), tension_(tension) {}

void MyCardinalSplineTo::startWithTarget(engine::Node* target) {
  TimedAction::startWithTarget(target);
  previousPosition_ = target->position3D();
  accumulatedOffset_ = {};
}

void MyCardinalSplineTo::step(float seconds) {
  TimedAction::step(seconds);
  // That was the step which only starts the clock.
  if (const auto headStart = std::exchange(headStart_, std::nullopt)) TimedAction::step(*headStart);
}

void MyCardinalSplineTo::update(float fraction) {
  if (fraction < kSmallestFraction) return;
  const float time = fraction * duration();
  const bool atEnd = fraction == 1;
  // At the end the segment begins at the last point. The index after it clamps to that same point,
  // so progress 1 lands the node exactly there.
  const int segment = atEnd ? points_->count() - 1 : SegmentAt(time);
  const float progress = atEnd ? 1 : ProgressOn(segment, time);

  const auto point = [&](int step) {
    // Clamping also supplies the missing neighbours: on the first segment, point(-1) is the first
    // point again.
    return points_->getControlPointAtIndex(segment + step).position;
  };
  const Vec3 onPath =
      myCardinalSplineAt(point(-1), point(0), point(1), point(2), tension_, progress);
  const Vec3 pushed = target()->position3D() - previousPosition_;
  // A push stays for the rest of the path: if something moved the node 5 to the right since the
  // last update, every later position is 5 further right. A change in z alone is not counted.
  if (pushed.x != 0 || pushed.y != 0) accumulatedOffset_ = accumulatedOffset_ + pushed;
  updatePosition(onPath + accumulatedOffset_);
}

void MyCardinalSplineTo::updatePosition(Vec3 position) {
  engine::Node& node = *target();
  // Measured before the node is moved, since afterwards there would be no direction left.
  const Vec3 way = position - node.position3D();
  const float wanted = -std::atan2(way.y, way.x) * kDegreesPerRadian;
  // remainder picks the shorter way round: from 170 to -170 it gives 20, not -340. The limit then
  // allows 3 of these degrees, so the node turns to 173.
  const float turn = std::remainder(wanted - node.rotation(), 360.0f);
  const float heading = std::abs(turn) > kSharpestTurn
                            ? node.rotation() + std::copysign(kSharpestTurn, turn)
                            : wanted;

  node.setPosition3D(position);
  node.setRotation3D({0, 0, heading});
  previousPosition_ = position;
}

int MyCardinalSplineTo::SegmentAt(float time) const {
  // Walks back to the last point passed strictly before the time. With points at 0, 2 and 5, time
  // 3 gives segment 1, and time 2 still gives segment 0.
  int segment = std::max(points_->count() - 1, 0);
  while (segment > 0 && points_->getTotalTime(segment) >= time) --segment;
  return segment;
}

float MyCardinalSplineTo::ProgressOn(int segment, float time) {
  const PointTime from = points_->getControlPointAtIndex(segment);
  const PointTime to = points_->getControlPointAtIndex(segment + 1);
  const float sincePoint = time - points_->getTotalTime(segment);
  if (to.travel <= 0) {
    easingAnchor_.reset();
    return sincePoint > 0 ? 1 : 0;
  }

  const float travelled = sincePoint - from.linger / 2;
  float progress = travelled / to.travel;
  if (progress >= kArrival) {
    // Updates seldom hit 0.8 exactly, so the first progress seen beyond it, say 0.83, is kept as
    // the anchor. Slowing down from there avoids a jump, since the added part is 0 at that moment.
    const float anchor = easingAnchor_.value_or(progress);
    easingAnchor_ = anchor;
    const float timeToSpread = to.linger / 2 + (1 - anchor) * to.travel;
    if (timeToSpread <= 0) return 1;
    progress = anchor + (1 - anchor) * (travelled - anchor * to.travel) / timeToSpread;
  } else {
    easingAnchor_.reset();
  }
  if (progress > kDeparture) return progress;
  return kDeparture * sincePoint / (from.linger / 2 + kDeparture * to.travel);
}
