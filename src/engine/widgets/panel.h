#pragma once

#include "engine/widgets/picture_widget.h"

namespace engine {

class ColorRect;

/// A rectangle that holds other widgets, over an optional colour and picture. It is anchored at
/// (0, 0) and keeps the size that it is given. `setClipsToBounds` makes it clip.
class Panel : public PictureWidget {
 public:
  Panel();

  /// Fills it, shaded from top to bottom.
  void setFill(Color4B top, Color4B bottom);

 protected:
  void arrange() override;

 private:
  ColorRect* fill_ = nullptr;
};

}  // namespace engine
