/*
 * Turns points into timed stops, and answers where a fish is after a given time. `Course::Points`
 * lays out the weaving line, `Route::Through` times it in hundredths of a second, and `At` and
 * `Record` read the same stops, for the hall and for the clients.
 */
#include "hall/dealers/fish/route.h"

#include <algorithm>
#include <cmath>

namespace hall {
namespace {

constexpr float kTicksPerSecond = 100;
/// The distance in which a weaving fish goes through one radian of its wave.
constexpr float kWaveScale = 170;

int Ticks(float seconds) { return static_cast<int>(std::lround(seconds * kTicksPerSecond)); }

template <typename Number>
int16_t Short(Number number) {
  return static_cast<int16_t>(std::lround(number));
}

}  // namespace

bool InSight(SeaPoint point, float margin) {
  // Beyond an edge one of the four distances is negative, so the smallest decides.
  const SeaPoint rest = kSeaCorner - point;
  return std::min({point.real(), point.imag(), rest.real(), rest.imag()}) >= margin;
}

Route Route::Through(const std::vector<SeaPoint>& points, float speed, float linger) {
  Route route;
  route.stops_.push_back({points.front()});
  for (size_t i = 1; i < points.size(); ++i) {
    const int travel = Ticks(std::abs(points[i] - points[i - 1]) / speed);
    // Points that coincide still get one tick, so that no leg is without length in time.
    route.stops_.push_back({points[i], std::max(travel, 1), Ticks(linger)});
  }
  return route;
}

Route Route::Resting(SeaPoint point, float seconds) {
  Route route;
  route.stops_ = {{point}, {point, Ticks(seconds)}};
  return route;
}

float Route::SecondsTo(size_t stop) const {
  const Stop& to = stops_[stop];
  // Each stop's linger is split between the legs on its two sides. A travel of 200 ticks between
  // lingers of 80 takes 280, or 2.8 seconds.
  return (to.travelTicks + (stops_[stop - 1].lingerTicks + to.lingerTicks) / 2.0f) /
         kTicksPerSecond;
}

float Route::duration() const {
  float seconds = 0;
  for (size_t stop = 1; stop < stops_.size(); ++stop) seconds += SecondsTo(stop);
  return seconds;
}

SeaPoint Route::At(float seconds) const {
  for (size_t stop = 1; stop < stops_.size(); ++stop) {
    const float leg = SecondsTo(stop);
    const SeaPoint from = stops_[stop - 1].point;
    if (seconds < leg) return from + (stops_[stop].point - from) * (seconds / leg);
    seconds -= leg;
  }
  // After its last leg a fish stays at the end.
  return stops_.back().point;
}

Bytes Route::Record(float seconds) const {
  Writer record;
  // The header takes 16 bytes and each stop 8, so 13 stops make 120.
  record.Int32(0).Float(seconds).Float(duration()).Int32(0);
  for (const Stop& stop : stops_) {
    record.Int16(Short(stop.point.real())).Int16(Short(stop.point.imag()));
    record.Int16(Short(stop.travelTicks)).Int16(Short(stop.lingerTicks));
  }
  return record;
}

std::vector<SeaPoint> Course::Points(float lead, float aside, float overrun) const {
  const float length = std::abs(to - from);
  const SeaPoint forward = (to - from) / length;
  std::vector<SeaPoint> points;
  for (int i = 0; i < Route::kMostPoints; ++i) {
    const float along = -lead + (lead + length + overrun) * i / (Route::kMostPoints - 1);
    const float across = aside + sway * std::sin(along / kWaveScale + phase);
    // Multiplying by the unit vector turns the offset into the course's direction. `from` and `to`
    // must differ, or there is none.
    points.push_back(from + forward * SeaPoint(along, across));
  }
  return points;
}

}  // namespace hall
