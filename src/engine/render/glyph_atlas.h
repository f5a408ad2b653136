#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

class Font;
struct GlyphImage;

/// The glyphs of all fonts and sizes on a few shared textures, so that text batches. When those are
/// full it starts afresh in a new generation; the old textures last to the end of the frame.
/// One per process; UI thread only.
class GlyphAtlas {
 public:
  static constexpr int kLargestSize = 256;

  struct Glyph {
    /// Null for a blank.
    Texture* texture = nullptr;
    /// In pixels from the pen on the baseline.
    Rect area;
    Vec2 lowerLeft;
    Vec2 upperRight;
  };

  static GlyphAtlas& instance();

  /// At `size` pixels to the em, thickened all round by `outline` pixels.
  Glyph glyph(Font& font, char32_t character, int size, float outline);
  /// Starts afresh first when a GL context has taken the pages' pixels with it.
  int generation();

 private:
  Glyph store(const GlyphImage& image);
  RefPtr<Texture> newPage(int height);
  void addPage();
  /// Makes the last page at least `rows` high.
  void growLastPage(int rows);
  /// The old pages last to the end of the frame.
  void startAfresh();

  std::map<std::tuple<Font*, char32_t, int, float>, Glyph> glyphs_;
  std::vector<RefPtr<Texture>> pages_;
  /// Glyphs fill the last page in rows: where the next one goes, and where its row ends so far.
  int x_ = 0;
  int rowTop_ = 0;
  int rowBottom_ = 0;
  int generation_ = 1;
};

}  // namespace engine
