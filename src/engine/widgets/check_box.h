#pragma once

#include "engine/widgets/titled_widget.h"

namespace engine {

/// A box that a tap selects or unselects. It has its new state before its touch handler runs.
class CheckBox : public TitledWidget {
 public:
  CheckBox();

  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  /// The picture that lies over the box while it is selected.
  void setMarkPicture(std::string_view name);
  void setTitleColors(Color4B normal, Color4B selected);

 protected:
  Size naturalSize() const override;
  void arrange() override;
  void showState() override;
  void onTouch(TouchEventType type, Vec2 location) override;

 private:
  Sprite* mark_;
  Color4B titleColor_;
  Color4B selectedTitleColor_;
  bool selected_ = false;
};

}  // namespace engine
