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

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
  static auto* atlas = new GlyphAtlas;
  return *atlas;
}

int GlyphAtlas::generation() {
  if (std::any_of(pages_.begin(), pages_.end(),
                  [](Texture* page) { return page->hasLostPixels(); })) {
    startAfresh();
  }
  return generation_;
}

void GlyphAtlas::startAfresh() {
  for (Texture* page : pages_) {
    page->retain();
    page->autorelease();
  }
  pages_.clear();
  glyphs_.clear();
  x_ = rowTop_ = rowBottom_ = 0;
  ++generation_;
}

GlyphAtlas::Glyph GlyphAtlas::glyph(Font& font, char32_t character, int size, float outline) {
  outline = std::min(std::round(outline * 4) / 4, kThickestOutline);
  const std::tuple<Font*, char32_t, int, float> key{&font, character, size, outline};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const GlyphImage image = font.rasterise(character, size);
  Glyph glyph;
  if (!image.pixels.empty()) glyph = store(outline > 0 ? thickened(image, outline) : image);
  glyphs_.emplace(key, glyph);
  return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphImage& image) {
  const int width = image.pixels.width() + 2 * kMargin;
  const int height = image.pixels.height() + 2 * kMargin;
  if (width > kPageSize || height > kPageSize) return {};
  if (x_ + width > kPageSize) {
    x_ = 0;
    rowTop_ = rowBottom_;
  }
  if (pages_.empty() || rowTop_ + height > kPageSize) addPage();
  if (rowTop_ + height > pages_.back()->height()) growLastPage(rowTop_ + height);

  Texture* page = pages_.back();
  page->paste(image.pixels, x_ + kMargin, rowTop_ + kMargin);
  const float pageHeight = static_cast<float>(page->height());
  const Glyph glyph{.texture = page,
                    .area = Rect(image.left - kMargin, image.top + kMargin - height, width, height),
                    .lowerLeft = Vec2(x_ / float(kPageSize), (rowTop_ + height) / pageHeight),
                    .upperRight = Vec2((x_ + width) / float(kPageSize), rowTop_ / pageHeight)};
  x_ += width;
  rowBottom_ = std::max(rowBottom_, rowTop_ + height);
  return glyph;
}

RefPtr<Texture> GlyphAtlas::newPage(int height) {
  RefPtr<Texture> page = create<Texture>(Image(kPageSize, height));
  page->setCoverageOnly();
  return page;
}

void GlyphAtlas::addPage() {
  if (pages_.size() == kMostPages) startAfresh();
  pages_.push_back(newPage(kFirstPageHeight));
  x_ = rowTop_ = rowBottom_ = 0;
}

void GlyphAtlas::growLastPage(int rows) {
  const RefPtr<Texture> old = pages_.back();
  int height = old->height();
  while (height < rows) height *= 2;
  pages_.back() = newPage(height);
  // GL alone has the old page's pixels, so its glyphs are drawn again, in their places.
  const float shrink = static_cast<float>(old->height()) / height;
  for (auto& [key, glyph] : glyphs_) {
    if (glyph.texture != old) continue;
    const auto& [font, character, size, outline] = key;
    const GlyphImage image = font->rasterise(character, size);
    const int x = static_cast<int>(std::lround(glyph.lowerLeft.x * kPageSize));
    const int y = static_cast<int>(std::lround(glyph.upperRight.y * old->height()));
    pages_.back()->paste(outline > 0 ? thickened(image, outline).pixels : image.pixels, x + kMargin,
                         y + kMargin);
    glyph.texture = pages_.back();
    glyph.lowerLeft.y *= shrink;
    glyph.upperRight.y *= shrink;
  }
  // What was laid out with the old page lays itself out again; the old page lasts the frame.
  old->retain();
  old->autorelease();
  ++generation_;
}

}  // namespace engine
