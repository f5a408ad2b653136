#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/quad.h"

namespace engine {

/// The smallest upright rectangle that holds both.
Rect unite(const Rect& a, const Rect& b);
/// Adds `area` to the parts of the screen that changed, which stay few and apart: it joins those
/// that it overlaps, and when there are as many as are kept, the one that it grows least.
void addChangedArea(std::vector<Rect>& areas, Rect area);

/// A picture whose alpha decides how much of what is drawn through it shows.
struct Mask {
  const SpriteFrame* frame = nullptr;
  /// From fractions of the picture to the world.
  Mat4 transform;
  float alphaThreshold = 0;
};

/// One layer of a frame, as batches of quads and the commands between them. It holds no references:
/// what it points to must live until the frame is over.
class DrawList {
 public:
  /// As many as every GL ES 2.0 device has. A mask takes one of them.
  static constexpr int kTextureUnits = 8;
  /// What 16-bit indices reach.
  static constexpr int kMostQuadsPerBatch = 16384;

  struct Clip {
    Rect bounds;
    std::optional<Mask> mask;
  };
  struct BatchVertex {
    Vertex vertex;
    uint8_t textureUnit;
    uint8_t greyscale;
  };
  /// Quads for one draw call, or a command.
  struct Batch {
    int clip = 0;
    int firstQuad = 0;
    int quadCount = 0;
    std::array<Texture*, kTextureUnits> textures{};
    int textureCount = 0;
    std::function<void()> command;
  };

  /// Empties the list, keeping its memory.
  void reset(const Rect& view);
  void addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale);
  void addCommand(std::function<void()> command, int drawCalls);
  void pushClip(const Rect& bounds, const std::optional<Mask>& mask);
  void popClip();

  const std::vector<Batch>& batches() const { return batches_; }
  const Clip& clipOf(const Batch& batch) const { return clips_[batch.clip]; }
  std::span<const BatchVertex> vertices() const;
  int drawCalls() const { return drawCalls_; }
  /// Where on the screen, in design units, one of its quads draws otherwise than before.
  struct Change {
    int quad;
    Rect area;
  };
  /// Adds to `changes` where on the screen it draws otherwise than `before`: the old and the new
  /// places of each quad that changed, or whose clipping did, within its old and its new clipping.
  /// False when that cannot be told: a change of batches or of the number of quads, or a command,
  /// whose look is not known. Textures count by identity; their pixels are for the caller to
  /// compare.
  bool addDifference(const DrawList& before, const Mat4& toScreen, Size design,
                     std::vector<Change>& changes) const;
  /// For each of its quads from `firstQuad` on that hides whatever is drawn under it in a part of
  /// the screen, an opaque picture drawn upright at its size or larger: `hide(quad, part)`, with
  /// the part in design units. `pixelScale` is pixels per design unit. Quads whose place on the
  /// screen `wanted` refuses are not looked into.
  void forEachCover(int firstQuad, const Mat4& toScreen, Size design, float pixelScale,
                    const std::function<bool(const Rect&)>& wanted,
                    const std::function<void(int quad, const Rect&)>& hide) const;
  /// Whether a quad may draw in `area` of the screen, in design units: false only when it lies
  /// wholly outside.
  bool mayTouch(int quad, const Rect& area, const Mat4& toScreen, Size design) const;
  /// The upright rectangle that a quad's corners cover on the screen, in design units; none when a
  /// corner lies behind the eye.
  static std::optional<Rect> screenBoundsOf(const BatchVertex* corners, const Mat4& toScreen,
                                            Size design);
  /// The revisions of the textures of its batches, in order, for telling a change of pixels.
  void collectRevisions(std::vector<unsigned long>& revisions) const;

 private:
  int unitFor(Texture* texture);

  std::vector<BatchVertex> vertices_;
  int quadCount_ = 0;
  std::vector<Batch> batches_;
  std::vector<Clip> clips_;
  std::vector<int> openClips_;
  int drawCalls_ = 0;
};

}  // namespace engine
