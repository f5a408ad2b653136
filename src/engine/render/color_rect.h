#pragma once

#include "engine/render/quad_node.h"

namespace engine {

/// Its content rectangle in one colour, or shaded from top to bottom. Anchored at (0, 0).
class ColorRect : public QuadNode {
 public:
  explicit ColorRect(Color4B fill = {}, Size size = {});

  void setFill(Color4B fill) { setGradient(fill, fill); }
  void setGradient(Color4B top, Color4B bottom);

 protected:
  void buildQuads(std::vector<Quad>& quads) override;

 private:
  Color4B top_;
  Color4B bottom_;
};

}  // namespace engine
