#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/pictures.h"
#include "engine/render/rasteriser.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

/// The bias of the rasteriser's shader toward the larger of a picture's smaller copies: a picture
/// drawn at a scale s is sampled from the copy of level log2(1 / s) + bias, blended with the next
/// where that is not whole, and from its own pixels alone where that is not above 0.
constexpr float kMipmapBias = -0.6f;
/// A margin for the sampler's estimate of the scale, which it rounds.
constexpr float kEstimateMargin = 0.95f;
/// Texels to a pixel past which a picture that has mipmaps may blend them in.
constexpr float kLeastSmaller = 1.001f;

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

/// How many of its picture's smaller copies a draw of `quad`, at `texels` to a pixel, may sample.
/// The sampler may take a turned quad for smaller than it is, by as much as the bias makes up for:
/// such a quad counts as needing the copies of the levels that its scale reaches without the bias.
int mipmapsSampled(const Quad& quad, float texels) {
  const Vertex* corners = quad.corners;
  const bool upright = corners[0].position.x == corners[1].position.x ||
                       corners[0].position.y == corners[1].position.y;
  int mipmaps = 0;
  while (mipmaps < Texture::kMostMipmaps) {
    const float sampledAbove = upright ? kEstimateMargin * std::exp2(mipmaps - kMipmapBias)
                                       : std::exp2(mipmaps) / kEstimateMargin;
    if (texels <= sampledAbove) break;
    ++mipmaps;
  }
  return mipmaps;
}

/// Pixels around an area that drawing it may change: those of its rounding out, and more.
constexpr float kCoverMargin = 2.5f;

/// What is left of `area` outside `cover`: itself, unless the cover takes a whole side of it.
Rect uncovered(const Rect& area, const Rect& cover) {
  if (area.size.width <= 0 || !area.intersects(cover)) return area;
  float left = area.left();
  float right = area.right();
  float bottom = area.bottom();
  float top = area.top();
  const bool across = cover.left() <= left && right <= cover.right();
  const bool upright = cover.bottom() <= bottom && top <= cover.top();
  if (across && upright) return {};
  if (across && cover.bottom() <= bottom) bottom = std::max(bottom, cover.top());
  if (across && top <= cover.top()) top = std::min(top, cover.bottom());
  if (upright && cover.left() <= left) left = std::max(left, cover.right());
  if (upright && right <= cover.right()) right = std::min(right, cover.left());
  if (left >= right || bottom >= top) return {};
  return {{left, bottom}, Size(right - left, top - bottom)};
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
    if (!quad.texture) continue;
    const float texels = texelsPerPixel(quad, pixelScale_);
    if (texels > kLeastSmaller) quad.texture->drawnSmaller(mipmapsSampled(quad, texels));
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
  // A mask is sampled at whatever size it is drawn: it keeps the smaller copies that it has.
  if (mask) mask->frame->texture()->drawnSmaller(0);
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
  struct Found {
    size_t layer;
    DrawList::Change change;
  };
  std::vector<Found> found;
  std::vector<DrawList::Change> changes;
  std::vector<const DrawList*> drawn;
  auto shown = rasterised_.begin();
  std::vector<unsigned long> revisions;
  for (const auto& [zOrder, layer] : layers_) {
    if (layer.batches().empty()) continue;
    changes.clear();
    if (shown == rasterised_.end() || shown->first != zOrder ||
        !layer.addDifference(shown->second, camera_->viewProjection(), camera_->designSize(),
                             changes)) {
      return everything;
    }
    for (const DrawList::Change& change : changes) found.push_back({drawn.size(), change});
    drawn.push_back(&layer);
    layer.collectRevisions(revisions);
    ++shown;
  }
  if (shown != rasterised_.end() || revisions != rasterisedRevisions_) return everything;
  if (found.empty()) return {};

  // What an opaque quad drawn later hides need not be drawn again. A cover counts without the
  // pixels around an area that drawing it takes (see `Rasteriser::begin`).
  const float margin = kCoverMargin / pixelScale_;
  std::vector<Rect> open(found.size());
  for (size_t i = 0; i < found.size(); ++i) open[i] = found[i].change.area;
  const auto below = [](const Found& a, size_t layer, int quad) {
    return a.layer < layer || (a.layer == layer && a.change.quad < quad);
  };
  const Found& lowest = *std::min_element(
      found.begin(), found.end(),
      [&](const Found& a, const Found& b) { return below(a, b.layer, b.change.quad); });
  for (size_t layer = lowest.layer; layer < drawn.size(); ++layer) {
    drawn[layer]->forEachCover(
        layer == lowest.layer ? lowest.change.quad + 1 : 0, camera_->viewProjection(),
        camera_->designSize(), pixelScale_,
        [&](const Rect& bounds) {
          return std::any_of(open.begin(), open.end(), [&](const Rect& area) {
            return area.size.width > 0 && area.intersects(bounds);
          });
        },
        [&](int quad, const Rect& cover) {
          const Rect inside(cover.origin + Vec2(margin, margin),
                            Size(cover.size.width - 2 * margin, cover.size.height - 2 * margin));
          if (inside.size.width <= 0 || inside.size.height <= 0) return;
          for (size_t i = 0; i < found.size(); ++i) {
            if (below(found[i], layer, quad)) open[i] = uncovered(open[i], inside);
          }
        });
  }
  std::vector<Rect> areas;
  for (const Rect& area : open) {
    if (area.size.width > 0 && area.size.height > 0) addChangedArea(areas, area);
  }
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
