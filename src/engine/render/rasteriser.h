#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;

/// Turns draw lists into GL calls. There is one for each GL context, and its GL objects go with
/// that context. UI thread only.
class Rasteriser {
 public:
  /// Null while there is no context.
  static Rasteriser* current();

  /// Clears the bound frame buffer, and aims what follows at `viewport`. With an `area` in design
  /// units, only the whole pixels that it touches are cleared and drawn.
  /// Returns the pixels of the frame buffer that it cleared: those of the area, or none for all.
  std::optional<Rect> begin(const Camera& camera, const Rect& viewport,
                            const std::optional<Rect>& area);
  void draw(const DrawList& list);
  /// How often a texture was bound for drawing one at a time, since the context began.
  unsigned long textureChanges() const { return textureChanges_; }
  /// The shader programs that it holds: those that a frame of the last few seconds drew with.
  size_t programsHeld() const { return programs_.size(); }

 private:
  struct Program {
    unsigned name = 0;
    int viewProjection = -1;
    int toMask = -1;
    int maskArea = -1;
    int maskThreshold = -1;
    double lastUsed = 0;
  };

  Rasteriser();

  Program& program(int textures, bool masked);
  /// Deletes the programs that no frame has drawn with for a while.
  void deleteUnusedPrograms();
  void setScissor(const Rect& bounds) const;
  /// The pixels of the frame buffer that `bounds`, in design units, covers at least in part.
  Rect pixelsOf(const Rect& bounds) const;
  /// Draws `count` quads of `vertices` from `first` on, which the bound vertex buffer holds from
  /// its start, for `batch` of `list`.
  void drawBatch(const DrawList& list, const DrawList::Batch& batch,
                 std::span<const DrawList::BatchVertex> vertices, int first, int count);
  /// The quads of `list` that may draw in the area, in their order, with where each batch's begin
  /// among them and how many it has.
  void gatherTouched(const DrawList& list);
  /// Draws each run of quads of one texture on its own, binding it to the first unit.
  void drawOneTextureAtATime(const DrawList::Batch& batch,
                             std::span<const DrawList::BatchVertex> vertices, int firstQuad,
                             int quadCount);
  void useProgram(int textures, const std::optional<Mask>& mask);

  int context_;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::map<std::pair<int, bool>, Program> programs_;
  const Camera* camera_ = nullptr;
  Rect viewport_;
  std::optional<Rect> area_;
  /// Of the list drawn in an area, the quads that may draw there.
  std::vector<DrawList::BatchVertex> touched_;
  std::vector<std::pair<int, int>> touchedOfBatch_;
  unsigned long textureChanges_ = 0;
};

}  // namespace engine
