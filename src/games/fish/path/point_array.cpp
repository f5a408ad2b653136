/*
 * Keeps a running time beside each point, so that asking for a time is one lookup; both vectors
 * must stay equally long, because count() limits the index into either.
 */
#include "games/fish/path/point_array.h"

#include <algorithm>
#include <utility>

MyPointArray* MyPointArray::create(int capacity) {
  auto* array = engine::create<MyPointArray>();
  array->points_.reserve(std::max(capacity, 0));
  return array;
}

void MyPointArray::addControlPoint(const PointTime& point) {
  // Neighbours each give half their linger, but the first point its whole. With lingers of 1 and a
  // travel of 2 to the second point, the times are 1 and 1 + 1 + 2 = 4.
  const float before = points_.empty()
                           ? point.linger
                           : runningTimes_.back() + (points_.back().linger + point.linger) / 2;
  runningTimes_.push_back(before + point.travel);
  points_.push_back(point);
}

PointTime MyPointArray::getControlPointAtIndex(int index) const {
  return points_.empty() ? PointTime{} : points_[std::clamp(index, 0, count() - 1)];
}

float MyPointArray::getTotalTime(int index) const {
  return points_.empty() ? 0 : runningTimes_[std::clamp(index, 0, count() - 1)];
}

void MyPointArray::setControlPoints(std::vector<PointTime> points) {
  points_ = std::move(points);
  runningTimes_.clear();
  // The points are taken out again because addControlPoint appends to both vectors, and tells the
  // first point by points_ being empty.
  for (const PointTime& point : std::exchange(points_, {})) addControlPoint(point);
}
