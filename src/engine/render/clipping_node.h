#pragma once

#include "engine/scene/node.h"

namespace engine {

class Sprite;

/// Shows its children only where its stencil picture is, with the picture's smooth edge. Without a
/// stencil it clips nothing. Inside another clipping node, only that one's bounds cut it further.
/// For a plain rectangle, `Node::setClipsToBounds` is enough.
class ClippingNode : public Node {
 public:
  Sprite* stencil() const { return stencil_; }
  /// The stencil is placed in this node's space like a child, but is neither a child nor drawn.
  void setStencil(Sprite* stencil);
  /// Nothing shows where the stencil's alpha is at or below this (0 until set). At 1, the stencil's
  /// whole rectangle shows.
  float alphaThreshold() const { return alphaThreshold_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

 protected:
  void visitContent(Renderer& renderer, bool moved) override;

 private:
  RefPtr<Sprite> stencil_;
  float alphaThreshold_ = 0;
};

}  // namespace engine
