/*
 * Lays the fill over the whole track and crops it to the filled share, so that 25 percent shows
 * its left quarter.
 */
#include "engine/widgets/loading_bar.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace engine {

Bar::Bar() : fill_(addOverlay()) {}

void Bar::setFillPicture(std::string_view name) {
  show(*fill_, name);
  arrange();
}

void Bar::setPercent(float percent) {
  // The comparison is false for NaN, which therefore becomes 0.
  percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
  arrange();
}

void Bar::arrange() {
  PictureWidget::arrange();
  stretch(*fill_);
  fill_->setCrop({0, 0, percent_ / 100, 1});
}

}  // namespace engine
