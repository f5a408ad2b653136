#pragma once

#include <functional>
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
/// A glyph keeps the place that it was first given for as long as the pages last, so that it is
/// sampled alike wherever it is drawn again; a scene that has settled keeps the pixels of its own
/// glyphs alone. One per process; UI thread only.
class GlyphAtlas {
 public:
  static constexpr int kLargestSize = 256;
  /// How long a scene is shown before the glyphs that it has not asked for let their room go.
  static constexpr float kSecondsToSettle = 5;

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
  /// A new scene: the glyphs that it asks for are its own.
  void beginScene();
  /// After each frame: once the scene has been shown `kSecondsToSettle`, each page keeps only the
  /// glyphs asked for since it began, in a texture as high as they need, or none at all. Text laid
  /// out before asks again, and a glyph let go is drawn again in its place.
  void endFrame(float seconds);

 private:
  using Key = std::tuple<Font*, char32_t, int, float>;
  /// Where a glyph lies on its page, margins included, and whether the page's texture has it.
  struct Slot {
    /// In pixels from the pen on the baseline; empty for a blank.
    Rect area;
    int page = -1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool present = false;
    unsigned scene = 0;
  };

  /// The glyph in its place, asked for in this scene.
  Glyph placed(Slot& slot);
  /// A place on the last page, after all placed before it.
  void place(Slot& slot);
  /// Pastes the glyph in its place, the page's texture made high enough first: those pixels, or
  /// else the glyph rasterised again.
  void paste(const Key& key, Slot& slot, const Image* pixels);
  /// Makes the page's texture `height` high, or takes it away for 0, with the glyphs that it holds
  /// and `keeps` in their places.
  void resize(int page, int height, const std::function<bool(const Slot&)>& keeps);
  /// The old pages last to the end of the frame.
  void startAfresh();
  void letGoOfUnused();

  std::map<Key, Slot> glyphs_;
  /// Each page's texture, null while it holds no glyph's pixels.
  std::vector<RefPtr<Texture>> pages_;
  /// Glyphs fill the last page in rows: where the next one goes, and where its row ends so far.
  int x_ = 0;
  int rowTop_ = 0;
  int rowBottom_ = 0;
  int generation_ = 1;
  unsigned scene_ = 1;
  /// How long the scene has been shown, until it settles; negative once it has.
  float sceneSeconds_ = 0;
};

}  // namespace engine
