#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/rasteriser.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

/// A picture drawn at less than this part of its size needs its mipmaps. The shader's bias keeps
/// them out down to two thirds; the margin is for the sampler's estimate of a turned quad.
constexpr float kSmallestUnmipmappedScale = 0.95f;

/// How many texels of `quad`'s picture fall on one pixel along its wider side, at most.
float texelsPerPixel(const Quad& quad, float pixelScale) {
  const Texture& texture = *quad.texture;
  const auto along = [&](int from, int to) {
    const Vec2 world(quad.corners[to].position.x - quad.corners[from].position.x,
                     quad.corners[to].position.y - quad.corners[from].position.y);
    const Vec2 texels((quad.corners[to].uv.x - quad.corners[from].uv.x) * texture.width(),
                      (quad.corners[to].uv.y - quad.corners[from].uv.y) * texture.height());
    const float pixels = world.length() * pixelScale;
    return pixels > 0 ? texels.length() / pixels : 0.0f;
  };
  return std::max(along(0, 1), along(0, 2));
}

}  // namespace

void Renderer::begin(const Camera& camera, float pixelScale) {
  camera_ = &camera;
  pixelScale_ = pixelScale;
  callbacks_.clear();
  std::erase_if(layers_, [](const auto& layer) { return layer.second.batches().empty(); });
  for (auto& [zOrder, layer] : layers_) layer.reset({{}, camera.designSize()});
  setGlobalZOrder(0);
}

void Renderer::addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale) {
  for (const Quad& quad : quads) {
    if (quad.texture && texelsPerPixel(quad, pixelScale_) > 1 / kSmallestUnmipmappedScale) {
      quad.texture->needMipmaps();
    }
  }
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

void Renderer::rasterise(const Rect& viewport) {
  Texture::countFrame();
  Rasteriser* rasteriser = Rasteriser::current();
  if (!rasteriser) return;
  rasteriser->begin(*camera_, viewport);
  for (const auto& [zOrder, layer] : layers_) rasteriser->draw(layer);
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
