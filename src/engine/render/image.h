#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/color.h"

namespace engine {

/// How many pixels wide and high a picture is.
struct PixelSize {
  int width = 0;
  int height = 0;
};

/// Pixels in memory, row by row from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color4B fill = {0, 0, 0, 0});

  /// Reads a PNG or JPEG file, whatever its name says; empty when it is neither.
  static Image load(const std::string& path);
  /// The size of a PNG or JPEG file, from its header alone; empty when it is neither.
  static std::optional<PixelSize> measure(const std::string& path);
  /// Writes JPEG when the path ends in ".jpg", otherwise PNG. False when that fails.
  bool save(const std::string& path) const;

  bool empty() const { return pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  Color4B& at(int x, int y) { return pixels_[y * width_ + x]; }
  const Color4B& at(int x, int y) const { return pixels_[y * width_ + x]; }
  Color4B* data() { return pixels_.data(); }
  const Color4B* data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color4B> pixels_;
};

}  // namespace engine
