#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/ref.h"

namespace engine {

class Camera;

/// Gathers what the nodes draw in one frame, and then rasterises it. Quads that follow each other
/// share a draw call across several textures; a change of clipping or a command starts a new one.
/// Gathering needs no GL context. UI thread only.
class Renderer {
 public:
  /// Starts a frame that `camera` sees at `pixelScale` pixels per design unit.
  void begin(const Camera& camera, float pixelScale);
  const Camera& camera() const { return *camera_; }
  float pixelScale() const { return pixelScale_; }

  /// Quads in world space with premultiplied colours, all within `bounds` on the screen.
  void addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale = false);
  /// A custom command: runs in its turn among the quads, only when the frame is rasterised, and
  /// counts as `drawCalls`. It finds blending set for premultiplied alpha, the scissor set, no
  /// vertex attribute enabled, and the depth and culling state that the last command left. The
  /// `pictures` that it binds are read off the UI thread as the quads' are (`preparePictures`).
  void addCommand(std::function<void()> command, int drawCalls = 1,
                  std::span<Texture* const> pictures = {});
  /// A command that carries logic and no GL: runs at the end of every frame, rasterised or not,
  /// in order of `globalZOrder`.
  void addFrameCallback(std::function<void()> callback, float globalZOrder = 0);

  /// Until the matching `popClip`, draws only inside a world rectangle, and through a mask.
  void pushClip(const Rect& bounds, const std::optional<Mask>& mask = std::nullopt);
  void popClip();
  /// What follows goes into that layer of the frame. Returns the layer that it went into before.
  float setGlobalZOrder(float zOrder);

  /// Clears the bound frame buffer and draws the frame into `viewport`, in pixels. With `areas` in
  /// design units, only those parts of it are cleared and drawn: the rest keeps its pixels.
  /// Returns the parts of the frame buffer that changed, in its pixels; none when it changed whole.
  std::vector<Rect> rasterise(const Rect& viewport, std::span<const Rect> areas = {});
  /// Where the frame gathered since `begin` differs from the one rasterised last, in design units,
  /// in a few parts that do not overlap: none when it would come out the same, and the whole
  /// design area when it cannot be told.
  std::vector<Rect> changedAreas() const;
  /// Has every picture of the frame gathered since `begin` that is not in memory read off the UI
  /// thread (`Texture::prepare`), and adds those that are not there yet to `missing`, or to
  /// `awaited` for a command's, which cannot be drawn clear.
  void preparePictures(std::vector<RefPtr<Texture>>& missing,
                       std::vector<RefPtr<Texture>>& awaited) const;
  /// Has every picture of the frame gathered since `begin` in memory, waiting for those being read.
  void awaitPictures() const;
  /// Whether it has a command, whose GL is its own.
  bool hasCommands() const;
  void runFrameCallbacks();
  /// Batches and commands. (See `gl::bindsOneTextureAtATime` for what a software renderer gets.)
  int drawCalls() const;

 private:
  struct FrameCallback {
    float zOrder;
    std::function<void()> run;
  };

  const Camera* camera_ = nullptr;
  float pixelScale_ = 1;
  std::map<float, DrawList> layers_;
  /// The pictures of the frame's commands.
  std::vector<Texture*> commandPictures_;
  float zOrder_ = 0;
  DrawList* layer_ = nullptr;
  std::vector<FrameCallback> callbacks_;
  /// The last frame rasterised: its layers that drew anything, with the revisions of their
  /// textures, and where.
  std::vector<std::pair<float, DrawList>> rasterised_;
  std::vector<unsigned long> rasterisedRevisions_;
  bool hasRasterised_ = false;
};

}  // namespace engine
