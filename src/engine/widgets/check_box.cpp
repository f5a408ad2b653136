/*
 * Lays a mark over the box's picture and ties its visibility and the title's colour to one flag. A
 * finished touch flips that flag through `setSelected`, and `showState` then brings the look into
 * line.
 */
#include "engine/widgets/check_box.h"

#include "engine/render/label.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"

namespace engine {

CheckBox::CheckBox() : mark_(addOverlay()) { mark_->setVisible(false); }

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  showState();
}

void CheckBox::setMarkPicture(std::string_view name) {
  show(*mark_, name);
  fitContent();
}

void CheckBox::setTitleColors(Color4B normal, Color4B selected) {
  titleColor_ = normal;
  selectedTitleColor_ = selected;
  showState();
}

// Without a picture of its own the box takes its size from the mark, so that a mark alone still
// has an area.
Size CheckBox::naturalSize() const {
  const bool hasOnlyAMark = pictureName().empty() && mark_->frame();
  return hasOnlyAMark ? mark_->frame()->size() : TitledWidget::naturalSize();
}

void CheckBox::arrange() {
  TitledWidget::arrange();
  stretch(*mark_);
}

void CheckBox::showState() {
  TitledWidget::showState();
  mark_->setVisible(selected_);
  shade(picture());
  shade(*mark_);
  titleLabel().setTextColor(selected_ ? selectedTitleColor_ : titleColor_);
}

void CheckBox::onTouch(TouchEventType type, Vec2 /*location*/) {
  if (type == TouchEventType::Ended) setSelected(!selected_);
}

}  // namespace engine
