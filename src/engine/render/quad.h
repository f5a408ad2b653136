#pragma once

#include <cstdint>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace engine {

class SpriteFrame;
class Texture;

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color4B color;
};

/// A textured four-cornered piece of a picture: lower left, lower right, upper left, upper right.
/// A triangle repeats a corner.
struct Quad {
  Texture* texture = nullptr;
  Vertex corners[4];

  /// `area` between two texture coordinates.
  static Quad textured(Texture& texture, const Rect& area, Vec2 lowerLeft, Vec2 upperRight);
  /// `area` showing the part of `frame` that `part` gives in fractions from its lower left.
  static Quad of(const SpriteFrame& frame, const Rect& area, const Rect& part = {0, 0, 1, 1});
  /// `area` in plain white.
  static Quad plain(const Rect& area);

  void setColor(Color4B color);
};

}  // namespace engine
