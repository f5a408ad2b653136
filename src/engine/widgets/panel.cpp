/*
 * Adds a gradient rectangle on the first `setFill` and gives it the panel's size again at each
 * `arrange`.
 */
#include "engine/widgets/panel.h"

#include "engine/render/color_rect.h"

namespace engine {
namespace {

// Lower than the -2 of the picture in `PictureWidget`, so the fill lies behind it.
constexpr int kFillZ = -3;

}  // namespace

Panel::Panel() {
  setAnchor({0, 0});
  setAdaptsToContent(false);
}

void Panel::setFill(Color4B top, Color4B bottom) {
  if (!fill_) {
    fill_ = create<ColorRect>(top, contentSize());
    addDecoration(fill_, kFillZ);
  }
  fill_->setGradient(top, bottom);
}

void Panel::arrange() {
  PictureWidget::arrange();
  if (fill_) fill_->setContentSize(contentSize());
}

}  // namespace engine
