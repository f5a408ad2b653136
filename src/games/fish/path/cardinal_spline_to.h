#pragma once

#include <optional>

#include "engine/actions/action.h"
#include "games/fish/path/point_array.h"

/// The point at `t`, from 0 to 1, of the cardinal spline between `p1` and `p2`.
engine::Vec3 myCardinalSplineAt(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3,
                                float tension, float t);

/// Drives a node through timed points, and turns it a little at each update towards where it goes.
/// What other actions move the node by is added to the path. A point that takes no time to travel
/// to is reached at once.
class MyCardinalSplineTo : public engine::TimedAction {
 public:
  static MyCardinalSplineTo* create(MyPointArray* points, float tension);
  /// Its first step puts the node where the path is after `seconds`.
  static MyCardinalSplineTo* createWithTime(float seconds, MyPointArray* points, float tension);

  MyCardinalSplineTo(MyPointArray* points, float tension);

  void startWithTarget(engine::Node* target) override;
  void step(float seconds) override;
  void update(float fraction) override;
  void updatePosition(engine::Vec3 position);

 private:
  int SegmentAt(float time) const;
  /// How much of the curve from that point to the next lies behind at this time.
  float ProgressOn(int segment, float time);

  engine::RefPtr<MyPointArray> points_;
  float tension_;
  std::optional<float> headStart_;
  engine::Vec3 previousPosition_;
  engine::Vec3 accumulatedOffset_;
  /// The progress at which the slowing down for the next point began.
  std::optional<float> easingAnchor_;
};
