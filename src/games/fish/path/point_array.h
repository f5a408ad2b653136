#pragma once

#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

/// A control point of a path. Times are seconds.
struct PointTime {
  engine::Vec3 position;
  /// To come here from the point before.
  float travel = 0;
  /// Spent slowing down around the point: half before arriving, half after leaving.
  float linger = 0;
};

/// The points of a path, and the times at which it passes them. An index is clamped to the points
/// there are; an empty array answers with the origin and 0.
class MyPointArray : public engine::Ref {
 public:
  static MyPointArray* create(int capacity);

  void addControlPoint(const PointTime& point);
  PointTime getControlPointAtIndex(int index) const;
  int count() const { return static_cast<int>(points_.size()); }

  /// When the path passes that point, and its last one.
  float getTotalTime(int index) const;
  float getTotalTime() const { return getTotalTime(count() - 1); }

  const std::vector<PointTime>& getControlPoints() const { return points_; }
  void setControlPoints(std::vector<PointTime> points);

 private:
  std::vector<PointTime> points_;
  std::vector<float> runningTimes_;
};
