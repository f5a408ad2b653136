/*
 * Keeps up to two extra sprites over the normal picture and shows exactly one of them all, chosen
 * afresh in `showState`. A state's sprite is made when its picture is first set.
 */
#include "engine/widgets/button.h"

#include "engine/render/sprite.h"

namespace engine {

void Button::setPressedPicture(std::string_view name) { setStatePicture(pressed_, name); }

void Button::setDisabledPicture(std::string_view name) { setStatePicture(disabled_, name); }

void Button::setStatePicture(Sprite*& sprite, std::string_view name) {
  if (!sprite) sprite = addOverlay();
  show(*sprite, name);
  stretch(*sprite);
  showState();
}

void Button::arrange() {
  TitledWidget::arrange();
  for (Sprite* sprite : {pressed_, disabled_}) {
    if (sprite) stretch(*sprite);
  }
}

void Button::showState() {
  TitledWidget::showState();
  Sprite* shown = !looksEnabled() ? disabled_ : isPressed() ? pressed_ : nullptr;
  // A sprite without a frame, as after an empty name, would leave the button blank, so the normal
  // picture stands in.
  if (!shown || !shown->frame()) shown = &picture();
  for (Sprite* sprite : {&picture(), pressed_, disabled_}) {
    if (sprite) sprite->setVisible(sprite == shown);
  }
  shade(picture());
}

}  // namespace engine
