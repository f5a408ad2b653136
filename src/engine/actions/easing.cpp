/*
 * Turns a fraction of time into a share of the change. `eased` settles both ends itself and picks
 * a curve for what lies between; slowing down and doing both are derived from the speeding-up form
 * by `out` and `inOut`, while the bounce has a form of its own.
 */
#include "engine/actions/easing.h"

#include <cmath>

#include "engine/scene/geometry.h"

namespace engine {
namespace {

// Each curve in its speeding-up form.
using Curve = float (*)(float);

float sine(float t) { return 1 - std::cos(t * kPi / 2); }
float quad(float t) { return t * t; }
float cubic(float t) { return t * t * t; }
// Starts at 2^-10, about 0.001, and not at 0.
float exponential(float t) { return std::exp2(10 * (t - 1)); }

// Below 0 until `t` is about 0.63, where the bracket changes sign.
float back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return exponential(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float out(Curve curve, float t) { return 1 - curve(1 - t); }

// The curve at half size up to the middle, then the same turned about the middle point, so both
// halves meet at 0.5.
float inOut(Curve curve, float t) { return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2; }

/// A fall that takes one unit of time, then three bounces, each half as long as the one before.
float bounceOut(float t) {
  constexpr float kTotalTime = 2.75f;
  // The fall is the second half of an arc of length 2, so the time starts at 1, the top of that
  // arc. The total is 1 + 1 + 0.5 + 0.25.
  float time = t * kTotalTime + 1;
  float halfArc = 1;
  for (int bounce = 0; bounce < 3 && time > 2 * halfArc; ++bounce) {
    time -= 2 * halfArc;
    halfArc /= 2;
  }
  // The product is the height above the ground in the current arc. In the first bounce `halfArc`
  // is 0.5, so it rises to 0.25 and the share falls back to 0.75.
  return 1 - time * (2 * halfArc - time);
}

}  // namespace

float eased(Ease ease, float fraction) {
  if (fraction <= 0) return 0;
  if (fraction >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::SineIn:
      return sine(fraction);
    case Ease::SineOut:
      return out(sine, fraction);
    case Ease::SineInOut:
      return inOut(sine, fraction);
    case Ease::QuadIn:
      return quad(fraction);
    case Ease::QuadOut:
      return out(quad, fraction);
    case Ease::QuadInOut:
      return inOut(quad, fraction);
    case Ease::CubicIn:
      return cubic(fraction);
    case Ease::CubicOut:
      return out(cubic, fraction);
    case Ease::CubicInOut:
      return inOut(cubic, fraction);
    case Ease::ExponentialIn:
      return exponential(fraction);
    case Ease::ExponentialOut:
      return out(exponential, fraction);
    case Ease::BackIn:
      return back(fraction);
    case Ease::BackOut:
      return out(back, fraction);
    case Ease::ElasticOut:
      return out(elastic, fraction);
    case Ease::BounceOut:
      return bounceOut(fraction);
  }
  return fraction;
}

}  // namespace engine
