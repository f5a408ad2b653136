#pragma once

#include "engine/widgets/picture_widget.h"

namespace engine {

/// Base of the loading bar and the slider: a track that is filled from the left.
class Bar : public PictureWidget {
 public:
  Bar();

  void setFillPicture(std::string_view name);
  /// Kept between 0 and 100; what is not a number counts as 0.
  void setPercent(float percent);

 protected:
  float filledPercent() const { return percent_; }
  void arrange() override;

 private:
  Sprite* fill_;
  float percent_ = 0;
};

class LoadingBar : public Bar {
 public:
  float percent() const { return filledPercent(); }
};

}  // namespace engine
