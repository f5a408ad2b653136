/*
 * Clips a node's content to the area of a stencil sprite, and by its picture's alpha where that
 * can shape the mask.
 */
#include "engine/render/clipping_node.h"

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

void ClippingNode::setStencil(Sprite* stencil) { stencil_ = stencil; }

void ClippingNode::visitContent(Renderer& renderer, bool moved) {
  if (!stencil_) {
    Node::visitContent(renderer, moved);
    return;
  }
  // Stretches the unit square to the stencil's size, so that 0 to 1 spans the sprite.
  Mat4 stretch;
  stretch.m[0] = stencil_->contentSize().width;
  stretch.m[5] = stencil_->contentSize().height;
  const Mask mask{stencil_->frame(), drawTransform() * stencil_->localTransform() * stretch,
                  alphaThreshold_};
  // Without a frame, or with a threshold of 1, the rectangle alone clips.
  const bool shaped = mask.frame && alphaThreshold_ < 1;
  renderer.pushClip(mask.transform.transform(Rect{0, 0, 1, 1}),
                    shaped ? std::optional(mask) : std::nullopt);
  Node::visitContent(renderer, moved);
  renderer.popClip();
}

}  // namespace engine
