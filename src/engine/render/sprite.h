#pragma once

#include <string_view>

#include "engine/render/quad_node.h"

namespace engine {

/// A picture, anchored at its centre and stretched over its content size; with slices, a nine-slice
/// picture whose corners keep their size.
///
/// `create<Sprite>(name)` takes a frame's or a file's name and `create<Sprite>(frame)` a frame;
/// both give null without the picture. `create<Sprite>()` is empty.
class Sprite : public QuadNode {
 public:
  Sprite();

  using QuadNode::init;
  bool init(std::string_view picture);
  bool init(SpriteFrame* frame);

  SpriteFrame* frame() const { return frame_; }
  /// Also takes the frame's size as the content size. Null shows nothing.
  void setFrame(SpriteFrame* frame);
  /// The same by name; false, changing nothing, when there is no such picture.
  bool setPicture(std::string_view picture);

  /// The borders, in design units of the picture, that are not stretched across. They shrink
  /// together where the content is too small for them.
  void setSlices(const Insets& slices);
  void setFlipped(bool horizontally, bool vertically);
  /// Draws only this part of the content, in fractions from its lower left: a bar's filled share.
  void setCrop(const Rect& part);

 protected:
  void buildQuads(std::vector<Quad>& quads) override;

 private:
  RefPtr<SpriteFrame> frame_;
  Insets slices_;
  Rect crop_{0, 0, 1, 1};
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
