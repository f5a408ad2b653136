/*
 * Blends colours channel by channel, alpha included.
 */
#include "engine/scene/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

uint8_t mix(uint8_t from, uint8_t to, float fraction) {
  // The difference is an int and may be negative: 200 to 100 at 0.25 gives 175.
  return static_cast<uint8_t>(std::clamp(std::lround(from + (to - from) * fraction), 0L, 255L));
}

Color4B mix(Color4B from, Color4B to, float fraction) {
  return {mix(from.r, to.r, fraction), mix(from.g, to.g, fraction), mix(from.b, to.b, fraction),
          mix(from.a, to.a, fraction)};
}

}  // namespace engine
