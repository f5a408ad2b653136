#pragma once

#include <string>
#include <string_view>

#include "engine/render/quad_node.h"

namespace engine {

/// Figures from a picture that holds consecutive characters in equal cells, row by row from the top
/// left. A character outside the picture leaves its cell blank. Anchored at its centre; its content
/// size follows the text.
class AtlasLabel : public QuadNode {
 public:
  AtlasLabel();

  /// `picture` is a frame's or a file's name, `cell` is in design units and `first` is the
  /// character in the first cell. False when there is no such picture.
  bool setAtlas(std::string_view picture, Size cell, char first);
  const std::string& text() const { return text_; }
  void setText(std::string_view text);

 protected:
  void buildQuads(std::vector<Quad>& quads) override;

 private:
  void fit();

  RefPtr<SpriteFrame> frame_;
  Size cell_;
  char first_ = '0';
  std::string text_;
};

}  // namespace engine
