/*
 * Builds quads from an area and two opposite texture coordinates; `of` and `plain` both go through
 * `textured`, which alone fixes the order of the corners. A quad does not own its texture.
 */
#include "engine/render/quad.h"

#include "engine/render/pictures.h"
#include "engine/render/texture.h"

namespace engine {

Quad Quad::textured(Texture& texture, const Rect& area, Vec2 lowerLeft, Vec2 upperRight) {
  return {&texture,
          {{{area.left(), area.bottom(), 0}, lowerLeft},
           {{area.right(), area.bottom(), 0}, {upperRight.x, lowerLeft.y}},
           {{area.left(), area.top(), 0}, {lowerLeft.x, upperRight.y}},
           {{area.right(), area.top(), 0}, upperRight}}};
}

Quad Quad::of(const SpriteFrame& frame, const Rect& area, const Rect& part) {
  return textured(*frame.texture(), area, frame.textureCoordinates(part.origin),
                  frame.textureCoordinates({part.right(), part.top()}));
}

// All corners share one texture coordinate, so the size of the area does not matter to what is
// sampled.
Quad Quad::plain(const Rect& area) { return textured(Texture::white(), area, {}, {}); }

void Quad::setColor(Color4B color) {
  for (Vertex& corner : corners) corner.color = color;
}

}  // namespace engine
