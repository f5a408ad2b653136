/*
 * Turns a string into lines and the lines into textured quads, in two stages. Setters that can
 * change the line breaks or widths run layOut, which refills lines_ and the content size at once;
 * those that change only looks or alignment just mark the quads stale. The quads are built from
 * lines_ later, at the density that draw last noted, with glyphs from the shared atlas. A change
 * of density or of the atlas's generation also makes them stale.
 */
#include "engine/render/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/line_breaking.h"
#include "engine/render/renderer.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

constexpr float kLineSpacing = 1.2f;

/// The characters to lay out: a tab is a space, and other control codes but the line feed are gone.
std::u32string printable(std::string_view text) {
  std::u32string characters = decodeUtf8(text);
  // Tabs must be replaced before the erasure, which would otherwise drop them as control codes.
  std::replace(characters.begin(), characters.end(), U'\t', U' ');
  std::erase_if(characters,
                [](char32_t character) { return character < U' ' && character != U'\n'; });
  return characters;
}

// Adds up advances in ems, just as addGlyphs moves its pen, so that alignment agrees with what is
// drawn.
float widthOf(std::u32string_view characters, Font& font, float size) {
  float ems = 0;
  for (const char32_t character : characters) ems += font.advance(character);
  return ems * size;
}

/// How much larger than its own size a label is rasterised. The steps are few, so that a label
/// that grows does not fill the atlas.
float magnificationOf(const Mat4& transform) {
  // Compares squares to spare a root: a scale of 1.2 gives 1.44, below 1.5625, and stays at 1,
  // while 1.3 gives 1.69 and is rasterised at 2.
  const float squared = transform.m[4] * transform.m[4] + transform.m[5] * transform.m[5];
  return squared > 1.25f * 1.25f ? 2 : 1;
}

/// The share of the spare room that goes before the text, for either kind of alignment.
template <class Alignment>
float shareBefore(Alignment alignment) {
  // Relies on the order of the enumerators: Left or Top gives 0, Centre 0.5, Right or Bottom 1.
  return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

Label::Label(std::string_view text, float fontSize, std::string_view font)
    : text_(text), font_(&Font::named(font)), fontSize_(fontSize) {
  setAnchor(kAnchorCentre);
  layOut();
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFont(std::string_view file) {
  font_ = &Font::named(file);
  layOut();
}

void Label::setFontSize(float size) {
  if (std::exchange(fontSize_, size) != size) layOut();
}

void Label::setBox(Size box) {
  if (std::exchange(box_, box) != box) layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  quadsChanged();
}

void Label::setTextColor(Color4B color) {
  textColor_ = color;
  quadsChanged();
}

void Label::setOutline(Color4B color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(0.0f, width);
  quadsChanged();
}

void Label::setShadow(Color4B color, Vec2 offset) {
  shadowColor_ = color;
  shadowOffset_ = offset;
  quadsChanged();
}

// Size 20 gives 24. The floor of 1 keeps addGlyphs from dividing by zero for tiny fonts.
float Label::lineHeight() const { return std::max(1.0f, std::round(fontSize_ * kLineSpacing)); }

float Label::measure(std::string_view text) const {
  return widthOf(printable(text), *font_, fontSize_);
}

void Label::layOut() {
  const std::u32string characters = printable(text_);
  const auto advanceOf = [this](char32_t character) {
    return font_->advance(character) * fontSize_;
  };
  lines_.clear();
  float widest = 0;
  for (const std::u32string_view line : breakLines(characters, box_.width, advanceOf)) {
    // The line is copied because the view points into characters, which ends with this call.
    lines_.push_back({std::u32string(line), widthOf(line, *font_, fontSize_)});
    widest = std::max(widest, lines_.back().width);
  }
  textSize_ = {std::ceil(widest), lineCount() * lineHeight()};
  QuadNode::setContentSize({box_.width > 0 ? box_.width : textSize_.width,
                            box_.height > 0 ? box_.height : textSize_.height});
  quadsChanged();
}

void Label::draw(Renderer& renderer, const Mat4& transform, bool moved) {
  const float density = renderer.pixelScale() * magnificationOf(transform);
  // Noted before the quads are built: if building them replaces a page, the generation moves past
  // this number and the next draw builds them again.
  const int generation = GlyphAtlas::instance().generation();
  if (density != density_ || generation != atlasGeneration_) {
    density_ = density;
    atlasGeneration_ = generation;
    quadsChanged();
  }
  QuadNode::draw(renderer, transform, moved);
}

void Label::buildQuads(std::vector<Quad>& quads) {
  // Also turns away NaN; addGlyphs divides by the font size.
  if (!(fontSize_ > 0)) return;
  // Added from back to front. The shadow takes the outline's width, so that it has the shape of
  // the outlined text.
  if (shadowColor_.a > 0) addGlyphs(quads, outlineWidth_, shadowColor_, shadowOffset_);
  if (outlineWidth_ > 0) addGlyphs(quads, outlineWidth_, outlineColor_, {});
  addGlyphs(quads, 0, textColor_, {});
}

void Label::addGlyphs(std::vector<Quad>& quads, float outline, Color4B color, Vec2 offset) const {
  // Caps the raster size: a font of 200 at density 2 would need 400 pixels, so density falls to
  // 1.28 and the glyphs are drawn at 256.
  const float density = std::min(density_, GlyphAtlas::kLargestSize / fontSize_);
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * density)));
  const Size size = contentSize();
  const int shown = std::clamp(static_cast<int>(size.height / lineHeight()), 1, lineCount());
  // With a height of 60 and lines of 24, two lines fit and 12 is spare; centred, the text starts
  // at 54.
  const float top = size.height - (size.height - shown * lineHeight()) * shareBefore(vertical_);

  for (int row = 0; row < shown; ++row) {
    const Line& line = lines_[row];
    Vec2 pen = offset + Vec2{(size.width - line.width) * shareBefore(horizontal_),
                             top - (row + 0.5f) * lineHeight() - font_->baselineDrop() * fontSize_};
    for (const char32_t character : line.characters) {
      const GlyphAtlas::Glyph glyph =
          GlyphAtlas::instance().glyph(*font_, character, pixelSize, outline * density);
      if (glyph.texture) {
        // Snaps each glyph to whole pixels, at density 2 from 10.3 to 10.5, but leaves the pen
        // unrounded so that errors do not add up along the line.
        const Vec2 pixel{std::round(pen.x * density), std::round(pen.y * density)};
        const Rect area{(pixel + glyph.area.origin) / density, glyph.area.size * (1 / density)};
        quads.push_back(Quad::textured(*glyph.texture, area, glyph.lowerLeft, glyph.upperRight));
        quads.back().setColor(color);
      }
      // Blanks have no texture but still move the pen.
      pen.x += font_->advance(character) * fontSize_;
    }
  }
}

}  // namespace engine
