#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/rasteriser.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"

namespace engine {

void Renderer::begin(const Camera& camera, float pixelScale) {
  camera_ = &camera;
  pixelScale_ = pixelScale;
  callbacks_.clear();
  std::erase_if(layers_, [](const auto& layer) { return layer.second.batches().empty(); });
  for (auto& [zOrder, layer] : layers_) layer.reset({{}, camera.designSize()});
  setGlobalZOrder(0);
}

void Renderer::addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale) {
  layer_->addQuads(quads, bounds, greyscale);
}

void Renderer::addCommand(std::function<void()> command, int drawCalls) {
  layer_->addCommand(std::move(command), drawCalls);
}

void Renderer::addFrameCallback(std::function<void()> callback, float globalZOrder) {
  callbacks_.push_back({globalZOrder, std::move(callback)});
}

void Renderer::pushClip(const Rect& bounds, const std::optional<Mask>& mask) {
  layer_->pushClip(bounds, mask);
}

void Renderer::popClip() { layer_->popClip(); }

float Renderer::setGlobalZOrder(float zOrder) {
  const auto [entry, isNew] = layers_.try_emplace(zOrder);
  layer_ = &entry->second;
  if (isNew) layer_->reset({{}, camera_->designSize()});
  return std::exchange(zOrder_, zOrder);
}

void Renderer::rasterise(const Rect& viewport, const std::optional<Rect>& area) {
  // Copied into the lists of the frame before, whose memory is kept.
  size_t kept = 0;
  rasterisedRevisions_.clear();
  for (const auto& [zOrder, layer] : layers_) {
    if (layer.batches().empty()) continue;
    if (kept == rasterised_.size()) rasterised_.emplace_back();
    rasterised_[kept].first = zOrder;
    rasterised_[kept++].second = layer;
    layer.collectRevisions(rasterisedRevisions_);
  }
  rasterised_.resize(kept);
  hasRasterised_ = true;

  Texture::countFrame();
  Rasteriser* rasteriser = Rasteriser::current();
  if (!rasteriser) return;
  rasteriser->begin(*camera_, viewport, area);
  for (const auto& [zOrder, layer] : layers_) rasteriser->draw(layer);
}

std::optional<Rect> Renderer::changedArea() const {
  const Rect everything({}, camera_->designSize());
  if (!hasRasterised_) return everything;
  std::optional<Rect> area;
  auto shown = rasterised_.begin();
  std::vector<unsigned long> revisions;
  for (const auto& [zOrder, layer] : layers_) {
    if (layer.batches().empty()) continue;
    if (shown == rasterised_.end() || shown->first != zOrder ||
        !layer.addDifference(shown->second, camera_->viewProjection(), everything.size, area)) {
      return everything;
    }
    layer.collectRevisions(revisions);
    ++shown;
  }
  if (shown != rasterised_.end() || revisions != rasterisedRevisions_) return everything;
  return area;
}

bool Renderer::hasCommands() const {
  return std::any_of(layers_.begin(), layers_.end(), [](const auto& layer) {
    const std::vector<DrawList::Batch>& batches = layer.second.batches();
    return std::any_of(batches.begin(), batches.end(),
                       [](const DrawList::Batch& batch) { return bool(batch.command); });
  });
}

void Renderer::runFrameCallbacks() {
  std::vector<FrameCallback> callbacks = std::exchange(callbacks_, {});
  std::stable_sort(callbacks.begin(), callbacks.end(),
                   [](const auto& a, const auto& b) { return a.zOrder < b.zOrder; });
  for (const FrameCallback& callback : callbacks) callback.run();
}

int Renderer::drawCalls() const {
  int total = 0;
  for (const auto& [zOrder, layer] : layers_) total += layer.drawCalls();
  return total;
}

}  // namespace engine
