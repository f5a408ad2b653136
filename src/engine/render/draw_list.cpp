#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr size_t kCorners = 4;

bool operator==(const Mat4& a, const Mat4& b) { return std::equal(a.m, a.m + 16, b.m); }

bool sameVertex(const DrawList::BatchVertex& a, const DrawList::BatchVertex& b) {
  return a.vertex.position == b.vertex.position && a.vertex.uv == b.vertex.uv &&
         a.vertex.color == b.vertex.color && a.textureUnit == b.textureUnit &&
         a.greyscale == b.greyscale;
}

bool sameClip(const DrawList::Clip& a, const DrawList::Clip& b) {
  if (a.bounds != b.bounds || a.mask.has_value() != b.mask.has_value()) return false;
  return !a.mask || (a.mask->frame == b.mask->frame && a.mask->transform == b.mask->transform &&
                     a.mask->alphaThreshold == b.mask->alphaThreshold);
}

bool sameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
  return !a.command && !b.command && a.clip == b.clip && a.firstQuad == b.firstQuad &&
         a.quadCount == b.quadCount && a.textureCount == b.textureCount &&
         std::equal(a.textures.begin(), a.textures.begin() + a.textureCount, b.textures.begin());
}

/// The upright rectangle that four corners cover on the screen, in design units; none when one lies
/// behind the eye.
std::optional<Rect> screenBounds(const DrawList::BatchVertex* corners, const Mat4& toScreen,
                                 Size design) {
  const float* m = toScreen.m;
  Vec2 lowest{INFINITY, INFINITY};
  Vec2 highest{-INFINITY, -INFINITY};
  for (size_t corner = 0; corner < kCorners; ++corner) {
    const Vec3 p = corners[corner].vertex.position;
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (!(w > 1e-6f)) return std::nullopt;
    const Vec2 onScreen{(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w,
                        (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w};
    lowest = {std::min(lowest.x, onScreen.x), std::min(lowest.y, onScreen.y)};
    highest = {std::max(highest.x, onScreen.x), std::max(highest.y, onScreen.y)};
  }
  const auto toDesign = [design](Vec2 device) {
    return Vec2{(device.x + 1) / 2 * design.width, (device.y + 1) / 2 * design.height};
  };
  const Vec2 from = toDesign(lowest);
  const Vec2 to = toDesign(highest);
  return Rect(from, Size(to.x - from.x, to.y - from.y));
}

float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }

/// Each part is drawn again on its own, with all the frame's quads: a few pay where moving things
/// lie apart, more would cost more in draw calls than they save.
constexpr size_t kMostChangedAreas = 4;

}  // namespace

Rect unite(const Rect& a, const Rect& b) {
  const Vec2 from{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
  const Vec2 to{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
  return {from, Size(to.x - from.x, to.y - from.y)};
}

void addChangedArea(std::vector<Rect>& areas, Rect area) {
  for (;;) {
    const auto overlapped = std::find_if(areas.begin(), areas.end(), [&](const Rect& other) {
      return other.left() <= area.right() && area.left() <= other.right() &&
             other.bottom() <= area.top() && area.bottom() <= other.top();
    });
    if (overlapped != areas.end()) {
      area = unite(area, *overlapped);
      areas.erase(overlapped);
    } else if (areas.size() >= kMostChangedAreas) {
      const auto growth = [&](const Rect& other) {
        return areaOf(unite(area, other)) - areaOf(other);
      };
      const auto nearest =
          std::min_element(areas.begin(), areas.end(),
                           [&](const Rect& a, const Rect& b) { return growth(a) < growth(b); });
      area = unite(area, *nearest);
      areas.erase(nearest);
    } else {
      areas.push_back(area);
      return;
    }
  }
}

bool DrawList::addDifference(const DrawList& before, const Mat4& toScreen, Size design,
                             std::vector<Rect>& areas) const {
  if (quadCount_ != before.quadCount_ || batches_.size() != before.batches_.size() ||
      clips_.size() != before.clips_.size() ||
      !std::equal(batches_.begin(), batches_.end(), before.batches_.begin(), sameBatch) ||
      !std::equal(clips_.begin(), clips_.end(), before.clips_.begin(), sameClip)) {
    return false;
  }
  const std::span<const BatchVertex> now = vertices();
  const std::span<const BatchVertex> then = before.vertices();
  for (const Batch& batch : batches_) {
    const Rect& clip = clips_[batch.clip].bounds;
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const size_t first = quad * kCorners;
      if (std::equal(&now[first], &now[first] + kCorners, &then[first], sameVertex)) continue;
      for (const BatchVertex* corners : {&now[first], &then[first]}) {
        const std::optional<Rect> bounds = screenBounds(corners, toScreen, design);
        if (!bounds) return false;
        const Rect shown = bounds->intersection(clip);
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        addChangedArea(areas, shown);
      }
    }
  }
  return true;
}

std::optional<Rect> DrawList::screenBoundsOf(int quad, const Mat4& toScreen, Size design) const {
  return screenBounds(&vertices_[quad * kCorners], toScreen, design);
}

void DrawList::collectRevisions(std::vector<unsigned long>& revisions) const {
  for (const Batch& batch : batches_) {
    for (int unit = 0; unit < batch.textureCount; ++unit) {
      revisions.push_back(batch.textures[unit] ? batch.textures[unit]->revision() : 0);
    }
  }
}

void DrawList::reset(const Rect& view) {
  quadCount_ = 0;
  drawCalls_ = 0;
  batches_.clear();
  clips_.assign(1, {view, std::nullopt});
  openClips_.assign(1, 0);
}

void DrawList::addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale) {
  if (!bounds.intersects(clips_[openClips_.back()].bounds)) return;
  const size_t needed = (quadCount_ + quads.size()) * kCorners;
  if (vertices_.size() < needed) vertices_.resize(needed * 2);

  BatchVertex* next = vertices_.data() + quadCount_ * kCorners;
  for (const Quad& quad : quads) {
    const auto unit = static_cast<uint8_t>(unitFor(quad.texture));
    for (const Vertex& corner : quad.corners) *next++ = {corner, unit, greyscale};
    ++batches_.back().quadCount;
    ++quadCount_;
  }
}

/// The texture's unit in the last batch, which is a new one when the quad cannot join the old.
int DrawList::unitFor(Texture* texture) {
  const int clip = openClips_.back();
  if (!batches_.empty()) {
    Batch& batch = batches_.back();
    if (batch.clip == clip && !batch.command && batch.quadCount < kMostQuadsPerBatch) {
      Texture** textures = batch.textures.data();
      for (int unit = 0; unit < batch.textureCount; ++unit) {
        if (textures[unit] == texture) return unit;
      }
      if (batch.textureCount < kTextureUnits - (clips_[clip].mask ? 1 : 0)) {
        textures[batch.textureCount] = texture;
        return batch.textureCount++;
      }
    }
  }
  batches_.push_back(
      {.clip = clip, .firstQuad = quadCount_, .textures = {texture}, .textureCount = 1});
  ++drawCalls_;
  return 0;
}

void DrawList::addCommand(std::function<void()> command, int drawCalls) {
  if (!command) return;
  batches_.push_back({.clip = openClips_.back(), .command = std::move(command)});
  drawCalls_ += drawCalls;
}

void DrawList::pushClip(const Rect& bounds, const std::optional<Mask>& mask) {
  const Clip outer = clips_[openClips_.back()];
  openClips_.push_back(static_cast<int>(clips_.size()));
  clips_.push_back({bounds.intersection(outer.bounds), mask ? mask : outer.mask});
}

void DrawList::popClip() { openClips_.pop_back(); }

std::span<const DrawList::BatchVertex> DrawList::vertices() const {
  return {vertices_.data(), quadCount_ * kCorners};
}

}  // namespace engine
