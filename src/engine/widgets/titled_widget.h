#pragma once

#include "engine/widgets/picture_widget.h"

namespace engine {

class Label;

/// Base of the button and the check box: a picture that takes touches, with a title in its middle.
/// A title that is too wide for it shrinks.
class TitledWidget : public PictureWidget {
 public:
  TitledWidget();

  const std::string& title() const;
  void setTitle(std::string_view title);
  void setTitleOffset(Vec2 offset);
  /// For the font and the colours of the title.
  Label& titleLabel() { return *title_; }

  /// A title that stands beside the picture can be touched too.
  bool hitTest(Vec2 point) const override;

 protected:
  Size naturalSize() const override;
  void arrange() override;
  /// Darkens a sprite of the widget while it is pressed and greys it while it is disabled.
  void shade(Sprite& sprite) const;
  void showState() override;

 private:
  Label* title_;
  Vec2 titleOffset_;
};

}  // namespace engine
