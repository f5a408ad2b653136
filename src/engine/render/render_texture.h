#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace engine {

class Node;

/// Draws a node's tree off the screen, into RGBA pixels with a depth buffer, as the camera sees the
/// design area. Needs a window; not while a frame is being drawn. Frame callbacks do not run.
class RenderTexture {
 public:
  explicit RenderTexture(Size pixels) : size_(pixels) {}

  /// Draws on opaque black. False when there is nothing to draw with.
  bool render(Node& node);
  /// Empty until something has been rendered.
  const Image& image() const { return image_; }
  /// See `Image::save`.
  bool saveToFile(const std::string& path) const { return image_.save(path); }

 private:
  Size size_;
  Image image_;
};

}  // namespace engine
