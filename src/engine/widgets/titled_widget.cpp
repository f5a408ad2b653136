/*
 * Lays a title over a picture, or makes a widget of the title alone. A new title goes through
 * fitContent(), which resizes the widget if it adapts and then has arrange() scale and place the
 * title. shade() and showState() tint the pieces by the widget's state.
 */
#include "engine/widgets/titled_widget.h"

#include <cmath>

#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr float kWidestTitle = 0.88f;
constexpr Color3B kPressedShade{195, 195, 195};
constexpr Color3B kDisabledShade{185, 185, 185};

}  // namespace

TitledWidget::TitledWidget() : title_(create<Label>()) {
  addDecoration(title_);
  setTouchEnabled(true);
}

const std::string& TitledWidget::title() const { return title_->text(); }

void TitledWidget::setTitle(std::string_view title) {
  title_->setText(title);
  fitContent();
}

void TitledWidget::setTitleOffset(Vec2 offset) {
  titleOffset_ = offset;
  arrange();
}

bool TitledWidget::hitTest(Vec2 point) const {
  return containsPoint(point) || title_->containsPoint(point);
}

Size TitledWidget::naturalSize() const {
  if (!pictureName().empty()) return PictureWidget::naturalSize();
  // Leaves a margin, so that arrange() need not shrink the title: one 88 wide asks for a widget
  // 100 wide.
  return title_->contentSize() * (1 / kWidestTitle);
}

void TitledWidget::arrange() {
  PictureWidget::arrange();
  const Size size = contentSize();
  const float room = size.width * kWidestTitle;
  const float width = title_->contentSize().width;
  // A caption that stands beside a small box has all the room that it wants.
  const bool beside = std::abs(titleOffset_.x) > size.width / 2;
  // In a widget 200 wide the room is 176, so a centred title 220 wide is scaled to 0.8.
  title_->setScale(width > room && !beside ? room / width : 1);
  title_->setPosition(size.centre() + titleOffset_);
}

void TitledWidget::shade(Sprite& sprite) const {
  sprite.setGreyscale(!looksEnabled());
  sprite.setColor(!looksEnabled() ? kDisabledShade : isPressed() ? kPressedShade : kWhite);
}

void TitledWidget::showState() {
  title_->setGreyscale(!looksEnabled());
  title_->setColor(looksEnabled() ? kWhite : kDisabledShade);
}

}  // namespace engine
