#pragma once

#include "engine/widgets/loading_bar.h"

namespace engine {

/// A bar with a knob that follows the touch in whole percent. Rotate it for an upright one.
class Slider : public Bar {
 public:
  using ChangeHandler = std::function<void(Slider* sender)>;

  Slider();

  int percent() const { return static_cast<int>(filledPercent()); }
  void setKnobPicture(std::string_view name);
  /// Called when the player, not `setPercent`, has changed the percent.
  void setChangeHandler(ChangeHandler handler) { changeHandler_ = std::move(handler); }

  /// The knob's reach counts as part of the slider.
  bool hitTest(Vec2 point) const override;

 protected:
  void arrange() override;
  void onTouch(TouchEventType type, Vec2 location) override;
  DragClaim claimDrag(Vec2 /*travel*/) const override { return DragClaim::Keep; }

 private:
  Sprite* knob_;
  ChangeHandler changeHandler_;
};

}  // namespace engine
