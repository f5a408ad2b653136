#include "engine/scene/director.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/io/ui_thread.h"
#include "engine/render/font.h"
#include "engine/render/gl_context.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/kept_frame.h"
#include "engine/render/pictures.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr Size kDefaultDesignSize{1136, 640};

}  // namespace

Director::Director()
    : camera_(kDefaultDesignSize),
      renderer_(std::make_unique<Renderer>()),
      kept_(std::make_unique<KeptFrame>()) {}

Director::~Director() = default;

Director& Director::instance() {
  static auto* director = new Director;
  return *director;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  handedInFrame_ = frames_;
  if (stack_.empty()) stack_.emplace_back();
  stack_.back() = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  handedInFrame_ = frames_;
  stack_.emplace_back(scene);
}

void Director::popScene() {
  if (stack_.size() > 1) {
    stack_.pop_back();
  } else {
    end();
  }
}

void Director::changeScene() {
  const auto topmost = [this] { return stack_.empty() ? nullptr : stack_.back().get(); };
  if (running_ == topmost()) return;
  if (running_) {
    running_->onExit();
    if (std::find(stack_.begin(), stack_.end(), running_) == stack_.end()) running_->cleanup();
  }
  // The old scene dies first, so that the new one finds the nodes that outlive it without a parent.
  running_ = topmost();
  Texture::beginScene();
  drainReleasePool();
  GlyphAtlas::instance().beginScene();
  if (running_) running_->onEnter();
  firstFrameOfScene_ = Texture::framesCounted() + 1;
  awaitsFirstFrame_ = true;
}

void Director::letGoOfUnused(float seconds) {
  // A table's voices and effects stay decoded while they are heard, not for the whole table.
  sinceEffectsSwept_ += seconds;
  if (sinceEffectsSwept_ >= kSecondsEffectsKept) {
    audio().releaseEffects(std::exchange(effectsSweptInFrame_, frames_));
    sinceEffectsSwept_ = 0;
  }
  if (firstFrameOfScene_ == 0 || Texture::framesCounted() < firstFrameOfScene_) return;
  pictures().letGoOfUnused(handedInFrame_, std::exchange(firstFrameOfScene_, 0));
  // After the pictures let go of, which need no copy of their first level.
  if (gl::context() != 0) Texture::dropMipmapsUnneededInScene();
  audio().releaseEffects(handedInFrame_);
  for (void (*letGo)(unsigned long) : keptByTheRule_) letGo(handedInFrame_);
  freePages_.returnNow();
}

void Director::keepByTheRule(void (*letGo)(unsigned long askedSince)) {
  if (std::find(keptByTheRule_.begin(), keptByTheRule_.end(), letGo) == keptByTheRule_.end()) {
    keptByTheRule_.push_back(letGo);
  }
}

void Director::setNotificationNode(Node* node) {
  if (notificationNode_) {
    notificationNode_->onExit();
    notificationNode_->cleanup();
  }
  notificationNode_ = node;
  if (node) node->onEnter();
}

void Director::setDesignSize(Size size) { camera_ = Camera(size); }

Size Director::frameSize() const { return frameSize_ == Size{} ? designSize() : frameSize_; }

float Director::viewScale() const {
  return std::min(frameSize().width / designSize().width, frameSize().height / designSize().height);
}

Rect Director::viewport() const {
  const Size frame = frameSize();
  const Size exact = designSize() * viewScale();
  // A window that has the design's shape to the nearest pixel gets no bars.
  const auto side = [](float wanted, float room) {
    return room - wanted < 2 ? room : std::round(wanted);
  };
  const Size size{side(exact.width, frame.width), side(exact.height, frame.height)};
  const Vec2 origin = frame.centre() - size.centre();
  return {{std::floor(origin.x), std::floor(origin.y)}, size};
}

bool Director::runFrame(float seconds, Raster raster) {
  if (!animating_ || ended_) return false;
  scheduler_.update(seconds);
  Node::advanceAll(seconds);
  if (running_) running_->simulate(seconds);
  runQueuedUiCalls();
  changeScene();
  const bool rasterised = drawFrame(raster);
  GlyphAtlas::instance().endFrame(seconds);
  Font::closeFaces();
  drainReleasePool();
  letGoOfUnused(seconds);
  freePages_.pass(seconds);
  ++frames_;
  return rasterised;
}

float Director::secondsUntilNextFrame() const {
  const bool sceneWaits = running_ != (stack_.empty() ? nullptr : stack_.back().get());
  if (sceneWaits || redrawRequested_ || hasQueuedUiCalls()) return 0;
  if (running_ && running_->isSimulating()) return 0;
  return std::min(scheduler_.secondsUntilDue(), Node::secondsUntilActive());
}

bool Director::drawFrame(Raster raster) {
  const Camera::Scope camera(camera_);
  renderer_->begin(camera_, viewScale());
  if (running_) running_->visit(*renderer_, {}, false);
  if (notificationNode_) notificationNode_->visit(*renderer_, {}, false);
  // The pictures of a frame that ends in pixels are read off the UI thread. A new scene is shown
  // once those of its first frame are there, the window keeping the last frame until then; one that
  // appears later in a scene is drawn clear until it is there, but for a command's picture, which
  // holds the frame back.
  const bool firstOfScene = std::exchange(awaitsFirstFrame_, false);
  if (raster == Raster::Draw) {
    renderer_->preparePictures(missing_, awaited_);
    if (firstOfScene) awaited_.insert(awaited_.end(), missing_.begin(), missing_.end());
    missing_.clear();
    std::erase_if(awaited_, [](const RefPtr<Texture>& texture) { return texture->prepare(); });
  }
  const bool rasterises = raster == Raster::Draw && awaited_.empty() && rasterise();
  renderer_->runFrameCallbacks();
  return rasterises;
}

bool Director::rasterise() {
  const Rect view = viewport();
  const Rect everything({}, designSize());
  std::vector<Rect> areas = renderer_->changedAreas();
  if (std::exchange(redrawRequested_, false) || std::exchange(drawnViewport_, view) != view) {
    areas = {everything};
  }
  if (areas.empty()) return false;
  // The parts to draw again: none, for all of it, where the buffer does not hold the last frame.
  const auto partsToDraw = [&](bool holdsFrame) {
    if (!holdsFrame || areas == std::vector{everything}) areas.clear();
    return std::span<const Rect>(areas);
  };
  changedPixels_ = {Rect({}, frameSize())};
  // What draws GL of its own draws models, which need depth: the window has none, so such a frame
  // is drawn whole into the kept frame, with a depth buffer for as long as frames have models.
  const bool needsDepth = gl::context() != 0 && renderer_->hasCommands();
  if (windowKeepsFrame_ && !needsDepth) {
    kept_->releasePicture();
    std::vector<Rect> changed =
        renderer_->rasterise(view, partsToDraw(std::exchange(windowHoldsFrame_, true)));
    if (!changed.empty()) changedPixels_ = std::move(changed);
    return true;
  }
  windowHoldsFrame_ = true;
  bool holdsFrame = false;
  // The first frame of all comes sooner without the kept frame's copy, whose shader is yet to be
  // compiled.
  const bool direct = gl::context() == 0 || (!needsDepth && Texture::framesCounted() == 0);
  if (direct || !kept_->bind(view.size, needsDepth, holdsFrame)) {
    kept_->forget();
    renderer_->rasterise(view);
    return true;
  }
  renderer_->rasterise({{}, view.size}, partsToDraw(holdsFrame && !needsDepth));
  kept_->show(view);
  return true;
}

bool Director::holdsDepthBuffer() const { return kept_->hasDepth(); }

Image Director::screenshot() {
  RenderTexture target(viewport().size);
  if (running_) target.render(*running_);
  return target.image();
}

int Director::drawCalls() const { return renderer_->drawCalls(); }

void Director::reset() {
  events_.reset();
  setNotificationNode(nullptr);
  while (running_ || !stack_.empty()) {
    for (const RefPtr<Scene>& waiting : std::exchange(stack_, {})) waiting->cleanup();
    changeScene();
  }
  scheduler_.unscheduleAll();
  awaited_.clear();
  drainReleasePool();
  animating_ = true;
  ended_ = false;
}

}  // namespace engine
