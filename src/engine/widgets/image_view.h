#pragma once

#include "engine/widgets/picture_widget.h"

namespace engine {

/// A picture. `create<ImageView>(name)` is empty, not null, when there is no such picture.
class ImageView : public PictureWidget {
 public:
  using PictureWidget::init;
  bool init(std::string_view picture) {
    setPicture(picture);
    return init();
  }
};

}  // namespace engine
