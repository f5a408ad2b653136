/*
 * Does the arithmetic for rectangles and for 4x4 matrices stored column by column, with the
 * translation in elements 12 to 14. The transforms of points ignore the bottom row and do not
 * divide by w, so they suit affine matrices, not a perspective projection.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

bool Rect::contains(Vec2 point) const {
  return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
  // Edges count, so rectangles that merely touch intersect.
  return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
         other.bottom() <= top();
}

Rect Rect::intersection(const Rect& other) const {
  const float x = std::max(left(), other.left());
  const float y = std::max(bottom(), other.bottom());
  // Without an overlap the size stops at 0 instead of going negative: spans 0 to 2 and 5 to 7 give
  // x 5, width 0.
  return {x, y, std::max(0.0f, std::min(right(), other.right()) - x),
          std::max(0.0f, std::min(top(), other.top()) - y)};
}

Mat4 Mat4::operator*(const Mat4& other) const {
  Mat4 product;
  for (int column = 0; column < 16; column += 4) {
    const float* factors = other.m + column;
    for (int row = 0; row < 4; ++row) {
      // Each column of `other` is sent through this matrix, so the product applies `other` first.
      product.m[column + row] = m[row] * factors[0] + m[4 + row] * factors[1] +
                                m[8 + row] * factors[2] + m[12 + row] * factors[3];
    }
  }
  return product;
}

Vec3 Mat4::transform(Vec3 point) const {
  return {m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12],
          m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13],
          m[2] * point.x + m[6] * point.y + m[10] * point.z + m[14]};
}

Vec2 Mat4::transform(Vec2 point) const {
  return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]};
}

Rect Mat4::transform(const Rect& rect) const {
  // The size of the upright box around the transformed rectangle: a quarter turn makes 4 x 2 into
  // 2 x 4.
  const Size size{std::abs(m[0] * rect.size.width) + std::abs(m[4] * rect.size.height),
                  std::abs(m[1] * rect.size.width) + std::abs(m[5] * rect.size.height)};
  return {transform(rect.centre()) - size.centre(), size};
}

Vec2 Mat4::untransform(Vec2 point) const {
  constexpr float kFarAway = 1e9f;
  const float determinant = m[0] * m[5] - m[1] * m[4];
  // A matrix that flattens the plane, as a scale of 0 does, has no inverse; the distant point
  // falls outside any rectangle of ordinary size.
  if (determinant == 0) return {kFarAway, kFarAway};
  const Vec2 offset = point - Vec2{m[12], m[13]};
  return Vec2{m[5] * offset.x - m[4] * offset.y, m[0] * offset.y - m[1] * offset.x} / determinant;
}

}  // namespace engine
