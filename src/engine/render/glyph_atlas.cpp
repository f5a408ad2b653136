#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// A page starts this high and doubles as its rows fill it, so that a screen's few lines of text
/// take little room. Its glyphs keep their places, and their coordinates are halved exactly.
constexpr int kFirstPageHeight = 256;
constexpr size_t kMostPages = 12;
constexpr float kThickestOutline = 16;
/// Clear pixels on each side of a glyph, for its edge to be filtered against.
constexpr int kMargin = 1;

/// The glyph drawn with a round pen of that radius.
GlyphImage thickened(const GlyphImage& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int width = glyph.pixels.width();
  const int height = glyph.pixels.height();
  Image thick(width + 2 * reach, height + 2 * reach, {kWhite, 0});
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float strength = std::min(1.0f, radius + 1 - Vec2(dx, dy).length());
      for (int y = 0; strength > 0 && y < height; ++y) {
        const Color4B* from = &glyph.pixels.at(0, y);
        Color4B* to = &thick.at(reach + dx, reach + dy + y);
        for (int x = 0; x < width; ++x) {
          const auto alpha = static_cast<uint8_t>(from[x].a * strength);
          if (alpha > to[x].a) to[x].a = alpha;
        }
      }
    }
  }
  return {std::move(thick), glyph.left - reach, glyph.top + reach};
}

/// The height of a page's texture that holds rows up to `bottom`: it doubles from the first height,
/// so that a glyph's coordinates are only ever halved or doubled, exactly.
int heightFor(int bottom) {
  int height = kFirstPageHeight;
  while (height < bottom) height *= 2;
  return height;
}

RefPtr<Texture> newPage(int height) {
  RefPtr<Texture> page = create<Texture>(Image(kPageSize, height));
  page->setCoverageOnly();
  return page;
}

/// What is replaced lasts to the end of the frame, for what was laid out with it.
void letGo(const RefPtr<Texture>& page) {
  if (!page) return;
  page->retain();
  page->autorelease();
}

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
  static auto* atlas = new GlyphAtlas;
  return *atlas;
}

int GlyphAtlas::generation() {
  if (std::any_of(pages_.begin(), pages_.end(),
                  [](const RefPtr<Texture>& page) { return page && page->hasLostPixels(); })) {
    startAfresh();
  }
  return generation_;
}

void GlyphAtlas::startAfresh() {
  for (const RefPtr<Texture>& page : pages_) letGo(page);
  pages_.clear();
  glyphs_.clear();
  x_ = rowTop_ = rowBottom_ = 0;
  ++generation_;
}

void GlyphAtlas::beginScene() {
  ++scene_;
  sceneSeconds_ = 0;
}

void GlyphAtlas::endFrame(float seconds) {
  if (sceneSeconds_ < 0) return;
  sceneSeconds_ += seconds;
  if (sceneSeconds_ < kSecondsToSettle) return;
  sceneSeconds_ = -1;
  letGoOfUnused();
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, char32_t character, int size, float outline) {
  outline = std::min(std::round(outline * 4) / 4, kThickestOutline);
  const Key key{&font, character, size, outline};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
    Slot& slot = known->second;
    if (slot.page < 0) return {};
    if (!slot.present) paste(key, slot, nullptr);
    return placed(slot);
  }

  const GlyphImage raster = font.rasterise(character, size);
  Slot slot;
  if (!raster.pixels.empty()) {
    const GlyphImage image = outline > 0 ? thickened(raster, outline) : raster;
    slot.width = image.pixels.width() + 2 * kMargin;
    slot.height = image.pixels.height() + 2 * kMargin;
    if (slot.width <= kPageSize && slot.height <= kPageSize) {
      place(slot);
      slot.area =
          Rect(image.left - kMargin, image.top + kMargin - slot.height, slot.width, slot.height);
      paste(key, slot, &image.pixels);
    }
  }
  Slot& kept = glyphs_.emplace(key, slot).first->second;
  return kept.page < 0 ? Glyph{} : placed(kept);
}

GlyphAtlas::Glyph GlyphAtlas::placed(Slot& slot) {
  slot.scene = scene_;
  Texture* page = pages_[slot.page];
  const float height = static_cast<float>(page->height());
  return {.texture = page,
          .area = slot.area,
          .lowerLeft = Vec2(slot.x / float(kPageSize), (slot.y + slot.height) / height),
          .upperRight = Vec2((slot.x + slot.width) / float(kPageSize), slot.y / height)};
}

void GlyphAtlas::place(Slot& slot) {
  if (x_ + slot.width > kPageSize) {
    x_ = 0;
    rowTop_ = rowBottom_;
  }
  if (pages_.empty() || rowTop_ + slot.height > kPageSize) {
    if (pages_.size() == kMostPages) startAfresh();
    pages_.emplace_back();
    x_ = rowTop_ = rowBottom_ = 0;
  }
  slot.page = static_cast<int>(pages_.size()) - 1;
  slot.x = x_;
  slot.y = rowTop_;
  x_ += slot.width;
  rowBottom_ = std::max(rowBottom_, rowTop_ + slot.height);
}

void GlyphAtlas::paste(const Key& key, Slot& slot, const Image* pixels) {
  RefPtr<Texture>& page = pages_[slot.page];
  const int bottom = slot.y + slot.height;
  if (!page) {
    page = newPage(heightFor(bottom));
  } else if (page->height() < bottom) {
    resize(slot.page, heightFor(bottom), [](const Slot& other) { return other.present; });
  }
  if (pixels) {
    page->paste(*pixels, slot.x + kMargin, slot.y + kMargin);
  } else {
    const auto& [font, character, size, outline] = key;
    const GlyphImage image = font->rasterise(character, size);
    page->paste(outline > 0 ? thickened(image, outline).pixels : image.pixels, slot.x + kMargin,
                slot.y + kMargin);
  }
  slot.present = true;
}

void GlyphAtlas::resize(int index, int height, const std::function<bool(const Slot&)>& keeps) {
  RefPtr<Texture>& page = pages_[index];
  letGo(page);
  page = height > 0 ? newPage(height) : nullptr;
  // GL alone has the old page's pixels, so the glyphs kept are drawn again, in their places.
  for (auto& [key, slot] : glyphs_) {
    if (slot.page != index || !slot.present) continue;
    slot.present = false;
    if (page && keeps(slot)) paste(key, slot, nullptr);
  }
  // What was laid out with the old page lays itself out again.
  ++generation_;
}

void GlyphAtlas::letGoOfUnused() {
  for (size_t index = 0; index < pages_.size(); ++index) {
    if (!pages_[index]) continue;
    int bottom = 0;
    for (const auto& [key, slot] : glyphs_) {
      if (slot.page == static_cast<int>(index) && slot.scene == scene_) {
        bottom = std::max(bottom, slot.y + slot.height);
      }
    }
    const int height = bottom > 0 ? heightFor(bottom) : 0;
    if (height >= pages_[index]->height()) continue;
    resize(static_cast<int>(index), height,
           [this](const Slot& slot) { return slot.scene == scene_; });
  }
}

}  // namespace engine
