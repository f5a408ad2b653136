#include "engine/render/renderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/pictures.h"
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
  commandPictures_.clear();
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

void Renderer::addCommand(std::function<void()> command, int drawCalls,
                          std::span<Texture* const> pictures) {
  layer_->addCommand(std::move(command), drawCalls);
  commandPictures_.insert(commandPictures_.end(), pictures.begin(), pictures.end());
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

std::vector<Rect> Renderer::rasterise(const Rect& viewport, std::span<const Rect> areas) {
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
  if (!rasteriser) return {};
  std::vector<Rect> changed;
  if (areas.empty()) {
    rasteriser->begin(*camera_, viewport, std::nullopt);
    for (const auto& [zOrder, layer] : layers_) rasteriser->draw(layer);
  }
  for (const Rect& area : areas) {
    if (const std::optional<Rect> pixels = rasteriser->begin(*camera_, viewport, area)) {
      changed.push_back(*pixels);
    }
    for (const auto& [zOrder, layer] : layers_) rasteriser->draw(layer);
  }
  return changed;
}

std::vector<Rect> Renderer::changedAreas() const {
  const std::vector<Rect> everything{Rect({}, camera_->designSize())};
  if (!hasRasterised_) return everything;
  std::vector<Rect> areas;
  auto shown = rasterised_.begin();
  std::vector<unsigned long> revisions;
  for (const auto& [zOrder, layer] : layers_) {
    if (layer.batches().empty()) continue;
    if (shown == rasterised_.end() || shown->first != zOrder ||
        !layer.addDifference(shown->second, camera_->viewProjection(), camera_->designSize(),
                             areas)) {
      return everything;
    }
    layer.collectRevisions(revisions);
    ++shown;
  }
  if (shown != rasterised_.end() || revisions != rasterisedRevisions_) return everything;
  return areas;
}

void Renderer::preparePictures(std::vector<RefPtr<Texture>>& missing,
                               std::vector<RefPtr<Texture>>& awaited) const {
  const auto prepare = [&](Texture* texture) {
    if (!texture->prepare()) missing.emplace_back(texture);
  };
  for (Texture* texture : commandPictures_) {
    if (!texture->prepare()) awaited.emplace_back(texture);
  }
  for (const auto& [zOrder, layer] : layers_) {
    for (const DrawList::Batch& batch : layer.batches()) {
      std::for_each_n(batch.textures.begin(), batch.textureCount, prepare);
      if (const std::optional<Mask>& mask = layer.clipOf(batch).mask) {
        prepare(mask->frame->texture());
      }
    }
  }
}

void Renderer::awaitPictures() const {
  std::vector<RefPtr<Texture>> missing;
  preparePictures(missing, missing);
  for (const RefPtr<Texture>& texture : missing) texture->awaitFile();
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
