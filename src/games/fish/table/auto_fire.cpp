/*
 * Spaces the shots by remembering when the last one went out; the initial 0 lets the first go at
 * once.
 */
#include "games/fish/table/auto_fire.h"

#include "elements/lookups.h"
#include "engine/io/clock.h"

void CAutoFire::Fire() {
  constexpr int64_t kReloadMicroseconds = 300'000;
  if (!firing_) return;
  const int64_t now = engine::Clock::wallMicroseconds();
  if (now - lastMicroseconds_ <= kReloadMicroseconds) return;
  lastMicroseconds_ = now;
  UseSelfSkill(Skill::Fire, point_.x, point_.y);
}
