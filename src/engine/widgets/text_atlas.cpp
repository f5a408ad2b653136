/*
 * Shows an atlas label centred in the widget and takes the natural size from it, fitting again
 * after a new atlas or text.
 */
#include "engine/widgets/text_atlas.h"

#include "engine/render/atlas_label.h"
#include "engine/render/pictures.h"

namespace engine {

TextAtlas::TextAtlas() : label_(create<AtlasLabel>()) { addDecoration(label_); }

void TextAtlas::setAtlas(std::string_view picture, char first, int count) {
  const SpriteFrame* frame = pictures().picture(picture);
  // An unknown picture or a count that cannot divide the strip leaves the current atlas in place.
  if (!frame || count <= 0) return;
  const Size strip = frame->size();
  // A strip of 120 by 20 with 10 characters gives cells of 12 by 20.
  label_->setAtlas(picture, {strip.width / static_cast<float>(count), strip.height}, first);
  fitContent();
}

const std::string& TextAtlas::text() const { return label_->text(); }

void TextAtlas::setText(std::string_view text) {
  label_->setText(text);
  fitContent();
}

Size TextAtlas::naturalSize() const { return label_->contentSize(); }

void TextAtlas::arrange() { label_->setPosition(contentSize().centre()); }

}  // namespace engine
