/// Between the engine's vectors and Bullet's. For this folder's sources alone.
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/scene/geometry.h"

namespace engine {

inline btVector3 toBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

inline Vec3 fromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

}  // namespace engine
