/*
 * Manages sprites that are stretched over the widget as decorations: the main picture, made on
 * first use, and overlays that derived widgets ask for. `setPicture` loads first and then records
 * name and size, from which `naturalSize` answers. The sprites share one set of slices, applied in
 * `stretch`.
 */
#include "engine/widgets/picture_widget.h"

#include "engine/render/pictures.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kPictureZ = -2;
constexpr int kOverlayZ = -1;

}  // namespace

bool PictureWidget::setPicture(std::string_view name) {
  // Leaving here on a miss keeps the old name and size in step with the picture still shown.
  if (!show(picture(), name)) return false;
  pictureName_ = name;
  pictureSize_ = picture_->frame() ? picture_->frame()->size() : Size();
  fitContent();
  // A derived widget may choose its visible sprite by whether there is a frame, so the choice is
  // made again.
  showState();
  return true;
}

void PictureWidget::setSlices(const Insets& slices) {
  slices_ = slices;
  arrange();
}

void PictureWidget::setPictureColor(Color3B color) { picture().setColor(color); }

void PictureWidget::setAdditive(bool additive) { picture().setAdditive(additive); }

Size PictureWidget::naturalSize() const { return pictureSize_; }

void PictureWidget::arrange() {
  if (picture_) stretch(*picture_);
}

Sprite& PictureWidget::picture() {
  if (!picture_) {
    picture_ = create<Sprite>();
    addDecoration(picture_, kPictureZ);
  }
  return *picture_;
}

Sprite* PictureWidget::addOverlay() {
  auto* overlay = create<Sprite>();
  addDecoration(overlay, kOverlayZ);
  return overlay;
}

void PictureWidget::stretch(Sprite& sprite) const {
  sprite.setContentSize(contentSize());
  sprite.setPosition(contentSize().centre());
  sprite.setSlices(slices_);
}

// The empty name takes the frame away and counts as success, so `setPicture` goes on to record a
// size of zero.
bool PictureWidget::show(Sprite& sprite, std::string_view name) {
  if (!name.empty()) return sprite.setPicture(name);
  sprite.setFrame(nullptr);
  return true;
}

}  // namespace engine
