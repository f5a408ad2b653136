#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/widget.h"

namespace engine {

class Sprite;

/// Base of the widgets that have a picture stretched over their content.
///
/// A picture's name is that of a frame of a loaded sheet, or else of a file; the empty name is no
/// picture. One that cannot be found is reported as a miss and changes nothing.
class PictureWidget : public Widget {
 public:
  const std::string& pictureName() const { return pictureName_; }
  bool setPicture(std::string_view name);
  /// The borders of its pictures that are not stretched.
  void setSlices(const Insets& slices);
  /// Tints the picture alone, whereas `setColor` also reaches the children.
  void setPictureColor(Color3B color);
  void setAdditive(bool additive);

 protected:
  Size naturalSize() const override;
  void arrange() override;

  /// The sprite of the picture, made on first use.
  Sprite& picture();
  const Insets& slices() const { return slices_; }
  /// Makes an empty sprite that lies over the picture and under the children.
  Sprite* addOverlay();
  /// Lays one of the widget's sprites over its whole content.
  void stretch(Sprite& sprite) const;
  static bool show(Sprite& sprite, std::string_view name);

 private:
  Sprite* picture_ = nullptr;
  std::string pictureName_;
  Size pictureSize_;
  Insets slices_;
};

}  // namespace engine
