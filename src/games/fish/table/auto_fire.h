#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

/// Asks the server for a shot at the fire point, at most once in 0.3 seconds of the wall clock,
/// while its switch is on. UI thread only.
class CAutoFire {
 public:
  void SetFirePoint(engine::Vec2 point) { point_ = point; }
  void SetFire(bool on) { firing_ = on; }
  /// To be called in every frame.
  void Fire();

 private:
  engine::Vec2 point_;
  bool firing_ = false;
  int64_t lastMicroseconds_ = 0;
};
