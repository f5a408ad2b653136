#include "core/maths.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace maths {

float getAngle(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const auto length = static_cast<float>(std::hypot(double{dx}, double{dy}));
  if (length == 0) return 0;
  const double cosine = std::clamp(dx / length, -1.0F, 1.0F);
  const auto degrees = static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
  return dy < 0 ? -degrees : degrees;
}

int getRandNum(int low, int high) {
  if (high <= low) return low;
  return static_cast<int>(low + lrand48() % (long{high} - low));
}

int getRandNum(int count) { return getRandNum(0, count); }

}  // namespace maths
