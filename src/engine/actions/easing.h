#pragma once

namespace engine {

/// How a change speeds up (In), slows down (Out) or does both.
enum class Ease {
  Linear,
  SineIn,
  SineOut,
  SineInOut,
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  ExponentialIn,
  ExponentialOut,
  /// Draws back before it starts, or overshoots before it settles.
  BackIn,
  BackOut,
  ElasticOut,
  BounceOut,
};

/// The share of the change that is made at a fraction of the time: exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float fraction);

}  // namespace engine
