/*
 * Turns the touch's place along the track into a whole percent and lets `setPercent` do the rest:
 * it clamps, and its call to `arrange` moves the knob along with the fill.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"

namespace engine {

Slider::Slider() : knob_(create<Sprite>()) {
  addDecoration(knob_, 1);
  setTouchEnabled(true);
}

void Slider::setKnobPicture(std::string_view name) {
  show(*knob_, name);
  arrange();
}

bool Slider::hitTest(Vec2 point) const {
  const Size track = contentSize();
  const Size knob = knob_->contentSize();
  const Vec2 fromCentre = toLocal(point) - track.centre();
  // Half a knob may stick out at either end: a track of 200 with a knob of 40 is hit up to 120
  // from the centre.
  return std::abs(fromCentre.x) <= (track.width + knob.width) / 2 &&
         std::abs(fromCentre.y) <= std::max(track.height, knob.height) / 2;
}

void Slider::arrange() {
  Bar::arrange();
  knob_->setPosition(contentSize().width * filledPercent() / 100, contentSize().height / 2);
}

void Slider::onTouch(TouchEventType type, Vec2 location) {
  if (type == TouchEventType::Cancelled) return;
  const int before = percent();
  // At 50 on a track of 200 this gives 25. Touches beyond the ends are clamped to 0 or 100.
  setPercent(std::round(toLocal(location).x / contentSize().width * 100));
  // Moves within the same percent do not reach the handler.
  if (percent() == before) return;
  if (const ChangeHandler handler = changeHandler_) handler(this);
}

}  // namespace engine
