/*
 * Wraps a label whose box is cleared to measure the text unwrapped and set to the widget's size
 * when the widget does not adapt. Changes that affect the size go through `fitContent`.
 */
#include "engine/widgets/text.h"

namespace engine {

Text::Text(std::string_view text, float fontSize, std::string_view font)
    : label_(create<Label>(text, fontSize, font)) {
  addDecoration(label_);
  fitContent();
}

void Text::setText(std::string_view text) {
  label_->setText(text);
  fitContent();
}

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  fitContent();
}

void Text::setAlignment(HAlign horizontal, VAlign vertical) {
  label_->setAlignment(horizontal, vertical);
}

void Text::setMaxWidth(float width) {
  maxWidth_ = width;
  fitContent();
}

Size Text::measure(std::string_view text) {
  // This must be a copy, as the label's own text is replaced before it is put back.
  const std::string shown = label_->text();
  label_->setBox({contentSize().width, 0});
  label_->setText(text);
  const Size needed = label_->contentSize();
  // The widget's own `setText` is used so that the content is fitted again after the borrowed box.
  setText(shown);
  return needed;
}

Size Text::naturalSize() const {
  label_->setBox({});
  return label_->contentSize() * shrinkage();
}

void Text::arrange() {
  if (!adaptsToContent()) label_->setBox(contentSize());
  label_->setScale(shrinkage());
  label_->setPosition(contentSize().centre());
}

float Text::shrinkage() const {
  const float width = label_->contentSize().width;
  // An adapting text 300 wide with a limit of 200 is scaled by 2/3, in height as well.
  return adaptsToContent() && maxWidth_ > 0 && width > maxWidth_ ? maxWidth_ / width : 1;
}

}  // namespace engine
