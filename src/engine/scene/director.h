#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/io/heap.h"
#include "engine/scene/camera.h"
#include "engine/scene/event_dispatcher.h"
#include "engine/scene/scene.h"

namespace engine {

class Image;
class KeptFrame;
class Texture;

/// Whether a frame ends in pixels. One that does not needs no window and does all else the same.
enum class Raster { Skip, Draw };

/// Runs the frames and the stack of scenes. One per process; UI thread only.
class Director {
 public:
  /// A sound that has not been played for this long, and more by up to as long again, is let go.
  static constexpr float kSecondsEffectsKept = 10;

  static Director& instance();

  // Scenes. A change takes effect in the next frame, between its updates and its drawing. The old
  // scene is the running one during its `onExit`, and the new one during its `onEnter`.

  /// Null until the first scene has entered.
  Scene* runningScene() const { return running_; }
  /// Puts `scene` in the place of the topmost one, or starts with it. Null is ignored.
  void replaceScene(Scene* scene);
  /// Keeps the topmost scene, with its actions and timers waiting, until `scene` is popped.
  void pushScene(Scene* scene);
  /// Popping the only scene ends the director.
  void popScene();
  /// Visited after the scene in every frame, whichever scene runs.
  void setNotificationNode(Node* node);

  // The view.

  /// 1136 x 640 until set.
  Size designSize() const { return camera_.designSize(); }
  void setDesignSize(Size size);
  /// The window's size in pixels; the design size without a window.
  Size frameSize() const;
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  /// Pixels per design unit, and the pixels of the frame (y up) that show the design area.
  float viewScale() const;
  Rect viewport() const;
  const Camera& camera() const { return camera_; }

  // Frames.

  /// One frame in which `seconds` pass: timers, actions, the scene's simulation, calls queued for
  /// the UI thread, any change of scene, drawing, frame callbacks and the release pool.
  /// Does nothing while the animation is stopped and after the end. With `Raster::Draw` the frame
  /// ends in pixels only when they would differ from the last frame's, or a redraw was asked for,
  /// and not while the pictures of a new scene's first frame are still being read; true when it
  /// did.
  bool runFrame(float seconds, Raster raster = Raster::Skip);
  /// Has the next drawn frame end in pixels whatever it shows, as when the window lost its picture.
  void requestRedraw() { redrawRequested_ = true; }
  /// Whether the window's frame buffer keeps its pixels from one frame to the next, with a way to
  /// show a part of them. Frames are then drawn straight into it where they change, and
  /// `changedPixels` is what the window shows again; otherwise a kept frame is drawn over and
  /// copied to the window whole.
  void setWindowKeepsFrame(bool keeps) {
    windowKeepsFrame_ = keeps;
    windowHoldsFrame_ = false;
    redrawRequested_ = true;
  }
  /// The parts of the window's frame buffer that the last frame rasterised there changed, in its
  /// pixels from the lower left corner.
  const std::vector<Rect>& changedPixels() const { return changedPixels_; }
  /// Whether it holds a depth buffer: only while the frames that it rasterises draw models.
  bool holdsDepthBuffer() const;
  /// How long the frames may rest, unless an event comes, before one can show something new or has
  /// a timer to run: 0 while anything moves, infinity when nothing waits for time.
  float secondsUntilNextFrame() const;
  /// Whether no frame is rasterised until the pictures of a new scene's first frame, or of a
  /// command, are read.
  bool isAwaitingPictures() const { return !awaited_.empty(); }
  /// The running scene as it is now, as large as the viewport. Empty without a window.
  Image screenshot();
  /// How many draw calls the last frame took, or would have taken had it been rasterised.
  int drawCalls() const;
  /// The frames run so far; resources are stamped with it as they are asked for.
  unsigned long frameNumber() const { return frames_; }
  /// Puts what a library keeps under the rule by which pictures and sounds go (`letGoOfUnused`):
  /// `letGo` is called with the frame in which the new scene was handed over, and lets go of what
  /// nothing holds and nobody has asked for since. Added once however often it is given.
  void keepByTheRule(void (*letGo)(unsigned long askedSince));

  /// The least time between two frames of the window; 1/60 s until set.
  float animationInterval() const { return animationInterval_; }
  void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }
  /// Makes the frame loop finish after this frame.
  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }
  /// Lets every scene exit and die, drops all timers and is ready to start again. Not from inside
  /// a frame or a handler.
  void reset();

  Scheduler& scheduler() { return scheduler_; }
  EventDispatcher& events() { return events_; }

 private:
  Director();
  ~Director();

  void changeScene();
  /// True when the frame was rasterised.
  bool drawFrame(Raster raster);
  /// Rasterises as much of the frame as has changed since the last; false when nothing has.
  bool rasterise();
  /// What is kept: once a new scene has drawn its first frame, the pictures that it did not draw,
  /// the sounds that are not playing and what else nothing holds are let go, unless they were asked
  /// for since the scene was handed over: what it loaded for later. Within a scene, every
  /// `kSecondsEffectsKept` of frames, the sounds that are not playing go unless they were asked for
  /// since the time before.
  void letGoOfUnused(float seconds);

  Camera camera_;
  Size frameSize_;
  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> running_;
  RefPtr<Node> notificationNode_;
  Scheduler scheduler_;
  EventDispatcher events_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<KeptFrame> kept_;
  Rect drawnViewport_;
  std::vector<Rect> changedPixels_;
  heap::FreePageWatch freePages_;
  float animationInterval_ = 1.0f / 60;
  bool animating_ = true;
  bool ended_ = false;
  bool redrawRequested_ = false;
  bool windowKeepsFrame_ = false;
  bool windowHoldsFrame_ = false;
  unsigned long frames_ = 0;
  /// The seconds of frames since the sounds were last looked at, and that frame.
  float sinceEffectsSwept_ = 0;
  unsigned long effectsSweptInFrame_ = 0;
  /// The frame in which the scene that runs, or is about to, was handed over.
  unsigned long handedInFrame_ = 0;
  /// The first frame drawn of the scene that came last, once it is due (see
  /// `Texture::framesCounted`); 0 when none is.
  unsigned long firstFrameOfScene_ = 0;
  /// The pictures of the new scene's first frame, and those of commands, that are being read:
  /// until they are there, no frame is rasterised.
  std::vector<RefPtr<Texture>> awaited_;
  /// Those of the frame being drawn; kept for its memory.
  std::vector<RefPtr<Texture>> missing_;
  bool awaitsFirstFrame_ = false;
  std::vector<void (*)(unsigned long)> keptByTheRule_;
};

inline Director& director() { return Director::instance(); }

}  // namespace engine
