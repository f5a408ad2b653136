#pragma once

#include "engine/widgets/titled_widget.h"

namespace engine {

/// A button. Without a picture for a state it shades its normal one.
class Button : public TitledWidget {
 public:
  void setPressedPicture(std::string_view name);
  void setDisabledPicture(std::string_view name);

 protected:
  void arrange() override;
  void showState() override;

 private:
  void setStatePicture(Sprite*& sprite, std::string_view name);

  Sprite* pressed_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
