#pragma once

#include <vector>

#include "engine/render/quad.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;

/// Base of the nodes that are drawn as quads. It keeps them placed in the world and tinted from
/// frame to frame, so a node that has not changed costs one copy.
class QuadNode : public Node {
 public:
  /// Adds its light to what lies behind instead of covering it.
  void setAdditive(bool additive);
  /// Draws without colour, as for something disabled.
  void setGreyscale(bool greyscale) { greyscale_ = greyscale; }

  void setContentSize(Size size) override;
  void draw(Renderer& renderer, const Mat4& transform, bool moved) override;

 protected:
  /// Appends the quads in the node's own space. The subclass keeps their textures alive.
  virtual void buildQuads(std::vector<Quad>& quads) = 0;
  /// Has `buildQuads` called again before the next drawing.
  void quadsChanged() { quadsStale_ = true; }

 private:
  void place(const Mat4& transform, Color4B tint, const Camera& camera);

  std::vector<Quad> local_;
  std::vector<Quad> placed_;
  Rect placedBounds_;
  Color4B placedTint_;
  bool quadsStale_ = true;
  bool placementStale_ = true;
  bool additive_ = false;
  bool greyscale_ = false;
};

}  // namespace engine
