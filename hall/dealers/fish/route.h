/// Where fish swim, as seats 0 and 1 see the sea. Lengths are design units and times are seconds.
#pragma once

#include <complex>
#include <vector>

#include "hall/codec.h"

namespace hall {

/// A place or a step in the sea: x is the real part and y the imaginary.
using SeaPoint = std::complex<float>;

/// The corner opposite the origin.
inline constexpr SeaPoint kSeaCorner{1136, 640};

/// Whether the point lies on the screen, and at least `margin` from its edges.
bool InSight(SeaPoint point, float margin = 0);

/// One fish's path through timed points.
class Route {
 public:
  /// A byte list holds no more beside the record's header.
  static constexpr int kMostPoints = 13;

  /// Through up to `kMostPoints` points at an even speed, and slowing for `linger` at each later
  /// one.
  static Route Through(const std::vector<SeaPoint>& points, float speed, float linger = 0);
  static Route Resting(SeaPoint point, float seconds);

  float duration() const;
  /// Close to where clients show the fish: they round the corners, and the hall does not.
  SeaPoint At(float seconds) const;
  /// The path record of a fish that has swum for that long.
  Bytes Record(float seconds) const;

 private:
  struct Stop {
    SeaPoint point;
    int travelTicks = 0;
    int lingerTicks = 0;
  };

  /// From the stop before to this one.
  float SecondsTo(size_t stop) const;

  std::vector<Stop> stops_;
};

/// A line from one edge of the screen to another, about which fish weave.
struct Course {
  SeaPoint from;
  SeaPoint to;
  float sway = 0;
  float phase = 0;

  /// The points for a fish that starts `lead` before the edge, keeps `aside` to the left of the
  /// line, and ends `overrun` beyond the other edge.
  std::vector<SeaPoint> Points(float lead, float aside, float overrun) const;
};

}  // namespace hall
