/// How the fish tables are turned so that the local player sits at the bottom. UI thread only.
#pragma once

#include "engine/scene/geometry.h"

namespace fish {

inline constexpr engine::Size kTableSize{1136, 640};

/// The point as the other side of the table sees it.
constexpr engine::Vec2 Turned(engine::Vec2 point) {
  return {kTableSize.width - point.x, kTableSize.height - point.y};
}

/// Whether the local player has seat 2 or 3 of four, and so sees paths turned.
bool SitsOnFarSide();

}  // namespace fish

// The place of a seat, from 1; 0 without a local player.

namespace _FIRE4 {
int ConvertPos(int seat);
}

namespace _FIRE {
int ConvertPos(int seat);
}
