#pragma once

namespace maths {

/// The direction from the first point to the second in degrees, in (-180, 180]: 0 along +x and
/// 90 along +y. Two equal points give 0.
float getAngle(float x1, float y1, float x2, float y2);

/// A random integer from `low` to `high` - 1; `low` when that range is empty.
int getRandNum(int low, int high);
/// A random integer from 0 to `count` - 1.
int getRandNum(int count);

}  // namespace maths
