/*
 * Draws in two cached stages: `buildQuads` fills `local_` in the node's own space, and `place`
 * turns that into `placed_`, moved and tinted. Each stage has its own stale flag, and `draw`
 * reruns only what is needed; a rebuild always forces a new placement, while a new tint or
 * position leaves `local_` as it is.
 */
#include "engine/render/quad_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/renderer.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

/// A picture that is only shifted is shifted by whole pixels, so that filtering does not blur it.
Mat4 onPixelGrid(Mat4 transform, float pixelScale) {
  float* m = transform.m;
  if (m[0] == 1 && m[5] == 1 && m[1] == 0 && m[4] == 0) {
    // At a pixel scale of 2, a shift of 10.3 is 20.6 pixels, which becomes 21 and so 10.5.
    m[12] = std::floor(m[12] * pixelScale + 0.5f) / pixelScale;
    m[13] = std::floor(m[13] * pixelScale + 0.5f) / pixelScale;
  }
  return transform;
}

Color4B premultiplied(Color4B color, Color4B tint, bool additive) {
  const uint8_t alpha = modulate(color.a, tint.a);
  // Alpha scales the colour even when additive, so a fading node adds less light.
  const Color3B rgb = modulate(modulate(color.rgb(), tint.rgb()), {alpha, alpha, alpha});
  // With premultiplied blending, a colour that covers nothing is added.
  return {rgb, additive ? uint8_t{0} : alpha};
}

}  // namespace

void QuadNode::setAdditive(bool additive) {
  additive_ = additive;
  placementStale_ = true;
}

void QuadNode::setContentSize(Size size) {
  // Compared before the base class stores the new size, or the change would go unseen.
  if (size != contentSize()) quadsChanged();
  Node::setContentSize(size);
}

void QuadNode::draw(Renderer& renderer, const Mat4& transform, bool moved) {
  // Noted before the early returns, so a node that moves while invisible is placed anew when it
  // shows again.
  placementStale_ |= moved;
  const Color4B tint{displayedColor(), displayedOpacity()};
  if (tint.a == 0) return;
  if (std::exchange(quadsStale_, false)) {
    local_.clear();
    buildQuads(local_);
    placementStale_ = true;
  }
  if (local_.empty()) return;
  if (std::exchange(placementStale_, false) || tint != placedTint_) {
    place(onPixelGrid(transform, renderer.pixelScale()), tint, renderer.camera());
  }
  renderer.addQuads(placed_, placedBounds_, greyscale_);
}

void QuadNode::place(const Mat4& transform, Color4B tint, const Camera& camera) {
  // The bounds start inside out and need at least one quad to become real, which `draw` ensures.
  constexpr float kFar = std::numeric_limits<float>::max();
  Vec2 lowest{kFar, kFar};
  Vec2 highest{-kFar, -kFar};
  Color4B source;
  Color4B tinted = premultiplied(source, tint, additive_);
  // Starts from the untouched quads, so that neither tint nor transform builds up over the frames.
  placed_ = local_;
  for (Quad& quad : placed_) {
    for (Vertex& corner : quad.corners) {
      // The last result is reused for as long as the corners keep the same colour.
      if (corner.color != source) {
        source = corner.color;
        tinted = premultiplied(source, tint, additive_);
      }
      corner.color = tinted;
      corner.position = transform.transform(corner.position);
      const Vec2 seen =
          corner.position.z == 0 ? corner.position.xy() : camera.project(corner.position);
      lowest = {std::min(lowest.x, seen.x), std::min(lowest.y, seen.y)};
      highest = {std::max(highest.x, seen.x), std::max(highest.y, seen.y)};
    }
  }
  placedBounds_ = {lowest, {highest.x - lowest.x, highest.y - lowest.y}};
  placedTint_ = tint;
}

}  // namespace engine
