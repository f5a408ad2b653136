#pragma once

#include "engine/render/quad_node.h"

namespace engine {

/// A sector of a picture, from twelve o'clock clockwise. Anchored at its centre; starts at 0 %.
/// `create<RadialProgress>(frame)` gives null for a null frame.
class RadialProgress : public QuadNode {
 public:
  using QuadNode::init;
  bool init(SpriteFrame* frame);

  float percent() const { return percent_; }
  /// Kept between 0 and 100.
  void setPercent(float percent);
  /// The sector runs anticlockwise, so that a falling percentage clears it clockwise.
  void setReversed(bool reversed);

 protected:
  void buildQuads(std::vector<Quad>& quads) override;

 private:
  RefPtr<SpriteFrame> frame_;
  float percent_ = 0;
  bool reversed_ = false;
};

}  // namespace engine
