/*
 * Draws a text as one quad for each character, cut from a grid of equal cells. A new atlas or text
 * passes through `fit`, which sets the size and has the quads built again.
 */
#include "engine/render/atlas_label.h"

#include "engine/render/pictures.h"

namespace engine {

AtlasLabel::AtlasLabel() { setAnchor(kAnchorCentre); }

bool AtlasLabel::setAtlas(std::string_view picture, Size cell, char first) {
  frame_ = pictures().picture(picture);
  cell_ = cell;
  first_ = first;
  fit();
  return frame_ != nullptr;
}

void AtlasLabel::setText(std::string_view text) {
  text_ = text;
  fit();
}

void AtlasLabel::fit() {
  setContentSize({cell_.width * text_.size(), cell_.height});
  quadsChanged();
}

void AtlasLabel::buildQuads(std::vector<Quad>& quads) {
  if (!frame_ || cell_.width < 1 || cell_.height < 1) return;
  const Size picture = frame_->size();
  const int columns = static_cast<int>(picture.width / cell_.width);
  const int rows = static_cast<int>(picture.height / cell_.height);
  const Size share{cell_.width / picture.width, cell_.height / picture.height};
  for (size_t i = 0; i < text_.size(); ++i) {
    const int index = text_[i] - first_;
    // Also catches a picture too small for a single column, before the division by `columns`.
    if (index < 0 || index >= columns * rows) continue;
    const int row = index / columns;
    // Rows count from the top but shares from the bottom: of 4 rows, row 0 starts at 0.75.
    const Vec2 corner{index % columns * share.width, 1 - (row + 1) * share.height};
    quads.push_back(Quad::of(*frame_, {{i * cell_.width, 0}, cell_}, {corner, share}));
  }
}

}  // namespace engine
