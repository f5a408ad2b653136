#pragma once

#include <string>

#include "engine/render/image.h"
#include "engine/scene/ref.h"

namespace engine {

/// A picture for drawing. It needs no GL context until it is first rasterised; in GL its colours
/// are premultiplied by alpha, and its top row is at v = 0. Files come from `Pictures::texture`.
class Texture : public Ref {
 public:
  /// With a `path` to read them from again, the pixels are not kept once GL has them.
  explicit Texture(Image pixels, std::string path = {});

  /// One white pixel, for plain colour.
  static Texture& white();

  int width() const { return width_; }
  int height() const { return height_; }
  /// Repeats in both directions instead of ending at its edge.
  void setRepeating(bool repeating);
  /// Writes `patch` with its top left corner at (x, y). Only for a texture without a path.
  void paste(const Image& patch, int x, int y);

  /// Binds it to the active texture unit, uploading what has changed. Needs the GL context.
  void bind();

 protected:
  ~Texture() override;

 private:
  void upload();

  Image pixels_;
  std::string path_;
  int width_;
  int height_;
  unsigned name_ = 0;
  int context_ = 0;
  bool repeating_ = false;
  bool wrapStale_ = true;
  int staleTop_ = 0;
  int staleBottom_ = 0;
};

}  // namespace engine
