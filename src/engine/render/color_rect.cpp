/*
 * Builds one quad over the content rectangle, whose corners above y = 0 take the top colour and
 * the others the bottom one; two fully transparent colours give no quad.
 */
#include "engine/render/color_rect.h"

namespace engine {

ColorRect::ColorRect(Color4B fill, Size size) : top_(fill), bottom_(fill) {
  QuadNode::setContentSize(size);
}

void ColorRect::setGradient(Color4B top, Color4B bottom) {
  top_ = top;
  bottom_ = bottom;
  quadsChanged();
}

void ColorRect::buildQuads(std::vector<Quad>& quads) {
  if (top_.a == 0 && bottom_.a == 0) return;
  Quad& quad = quads.emplace_back(Quad::plain({{}, contentSize()}));
  for (Vertex& corner : quad.corners) corner.color = corner.position.y > 0 ? top_ : bottom_;
}

}  // namespace engine
