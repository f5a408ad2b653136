/*
 * Gathers quads into batches that one draw call can take, and compares two such lists to find
 * where the screen looks different. After `reset`, `addQuads` and `addCommand` append in drawing
 * order under the innermost clip that `pushClip` and `popClip` leave open, and `unitFor` decides
 * whether a quad joins the last batch. Batches refer to clips and quads by index, so they stay
 * valid as the vectors grow. `addDifference`, `forEachCover` and `mayTouch` project the stored
 * corners through `toScreen` and work on rectangles in design units.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/opacity.h"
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

// Masks compare by the frame's address, its place and its threshold, so a change inside the same
// frame goes unnoticed here.
bool sameClip(const DrawList::Clip& a, const DrawList::Clip& b) {
  if (a.bounds != b.bounds || a.mask.has_value() != b.mask.has_value()) return false;
  return !a.mask || (a.mask->frame == b.mask->frame && a.mask->transform == b.mask->transform &&
                     a.mask->alphaThreshold == b.mask->alphaThreshold);
}

// A command makes batches differ even from themselves, since two `std::function`s cannot be
// compared. Texture slots from `textureCount` on are left out.
bool sameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
  return !a.command && !b.command && a.clip == b.clip && a.firstQuad == b.firstQuad &&
         a.quadCount == b.quadCount && a.textureCount == b.textureCount &&
         std::equal(a.textures.begin(), a.textures.begin() + a.textureCount, b.textures.begin());
}

/// Where a point of the world lies on the screen, in design units; none behind the eye.
std::optional<Vec2> onScreen(Vec3 p, const Mat4& toScreen, Size design) {
  // The matrix is stored by columns, so m[3], m[7], m[11] and m[15] form the row that yields w.
  const float* m = toScreen.m;
  const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // Written as a negation so that a NaN is refused too. A w near zero or below would blow up or
  // mirror the division that follows.
  if (!(w > 1e-6f)) return std::nullopt;
  const Vec2 device{(m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w,
                    (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w};
  // Device coordinates run from -1 to 1: with a design width of 800, a device x of 0.5 becomes 1.5
  // / 2 * 800 = 600.
  return Vec2{(device.x + 1) / 2 * design.width, (device.y + 1) / 2 * design.height};
}

/// The upright rectangle that four corners cover on the screen, in design units; none when one lies
/// behind the eye.
std::optional<Rect> screenBounds(const DrawList::BatchVertex* corners, const Mat4& toScreen,
                                 Size design) {
  // Inside out at first, so that the first corner sets both ends.
  Vec2 lowest{INFINITY, INFINITY};
  Vec2 highest{-INFINITY, -INFINITY};
  for (size_t corner = 0; corner < kCorners; ++corner) {
    const std::optional<Vec2> point = onScreen(corners[corner].vertex.position, toScreen, design);
    if (!point) return std::nullopt;
    lowest = {std::min(lowest.x, point->x), std::min(lowest.y, point->y)};
    highest = {std::max(highest.x, point->x), std::max(highest.y, point->y)};
  }
  return Rect(lowest, Size(highest.x - lowest.x, highest.y - lowest.y));
}

/// Where on the screen, along one side, a quad that runs from `from` to `to` and shows its texels
/// from `first` to `last` samples only those from `opaqueFrom` up to `opaqueTo`, of `size`.
std::optional<std::pair<float, float>> opaqueSpan(float from, float to, float first, float last,
                                                  int opaqueFrom, int opaqueTo, int size) {
  // A linear sample reads the two texels nearest to it; past an edge, the edge's own.
  const float lowest = opaqueFrom == 0 ? -INFINITY : opaqueFrom + 0.5f;
  // Half a texel inwards, to the centres of the outermost opaque texels: for texels 2 up to 10 of
  // 16, samples from 2.5 to 9.5 read nothing but opaque ones. At the texture's own edge there is
  // no neighbour to blend in, hence no limit.
  const float highest = opaqueTo == size ? INFINITY : opaqueTo - 0.5f;
  // One texel coordinate stretched along the whole side: it is either opaque throughout or not at
  // all, and the division in `at` would be by almost zero.
  if (std::abs(last - first) < 1e-4f) {
    if (first < lowest || first > highest) return std::nullopt;
    return std::pair(std::min(from, to), std::max(from, to));
  }
  // The place on the screen where a texel coordinate falls: from 100 to 200 showing texels 0 to
  // 50, texel 10 lies at 120.
  const auto at = [&](float texel) {
    return from + (texel - first) / (last - first) * (to - from);
  };
  float a = std::isinf(lowest) ? (last > first ? -INFINITY : INFINITY) : at(lowest);
  float b = std::isinf(highest) ? (last > first ? INFINITY : -INFINITY) : at(highest);
  if (a > b) std::swap(a, b);
  // The opaque texels may reach beyond what the quad shows, so the span is cut to the quad's own
  // side.
  a = std::max(a, std::min(from, to));
  b = std::min(b, std::max(from, to));
  if (a >= b) return std::nullopt;
  return std::pair(a, b);
}

/// The part of an upright quad, given by the `place` on the screen and the `uv` of its lower left,
/// lower right and upper left corners, that shows only opaque texels, drawn at its size or larger.
std::optional<Rect> coveredPart(const Opacity& opacity, PixelSize size, std::array<Vec2, 3> place,
                                std::array<Vec2, 3> uv, float pixelScale) {
  // Smaller, it would be drawn from mipmaps, which blend texels around it.
  constexpr float kMostTexelsPerPixel = 1 / 0.95f;
  const Vec2 texelsFrom{uv[0].x * size.width, uv[0].y * size.height};
  const Vec2 texelsTo{uv[1].x * size.width, uv[2].y * size.height};
  const float pixelsWide = std::abs(place[1].x - place[0].x) * pixelScale;
  const float pixelsHigh = std::abs(place[2].y - place[0].y) * pixelScale;
  // At 100 pixels wide, up to about 105 texels pass and 106 are refused. The small allowance keeps
  // rounding from refusing a picture drawn at its exact size.
  if (std::abs(texelsTo.x - texelsFrom.x) > pixelsWide * kMostTexelsPerPixel ||
      std::abs(texelsTo.y - texelsFrom.y) > pixelsHigh * kMostTexelsPerPixel) {
    return std::nullopt;
  }
  const auto lower = [](float a, float b) { return static_cast<int>(std::floor(std::min(a, b))); };
  const auto upper = [](float a, float b) { return static_cast<int>(std::ceil(std::max(a, b))); };
  // Rounded outwards and then one texel more, so that the neighbours read by linear samples at the
  // rim are looked at too: texels 3.2 to 7.5 ask for 2 up to 9.
  const std::optional<TexelBox> opaque = opacity.opaquePart(
      {lower(texelsFrom.x, texelsTo.x) - 1, lower(texelsFrom.y, texelsTo.y) - 1,
       upper(texelsFrom.x, texelsTo.x) + 1, upper(texelsFrom.y, texelsTo.y) + 1});
  if (!opaque) return std::nullopt;
  const auto across = opaqueSpan(place[0].x, place[1].x, texelsFrom.x, texelsTo.x, opaque->x0,
                                 opaque->x1, size.width);
  const auto up = opaqueSpan(place[0].y, place[2].y, texelsFrom.y, texelsTo.y, opaque->y0,
                             opaque->y1, size.height);
  if (!across || !up) return std::nullopt;
  return Rect(Vec2(across->first, up->first),
              Size(across->second - across->first, up->second - up->first));
}

float areaOf(const Rect& rect) { return rect.size.width * rect.size.height; }

/// Each part is drawn again on its own, with all the frame's quads: a few pay where moving things
/// lie apart, more would cost more in draw calls than they save.
constexpr size_t kMostChangedAreas = 4;

}  // namespace

// An empty rectangle still counts by its position, and stretches the result to reach it.
Rect unite(const Rect& a, const Rect& b) {
  const Vec2 from{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
  const Vec2 to{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
  return {from, Size(to.x - from.x, to.y - from.y)};
}

// A joined area has grown and may now overlap others, so the search starts over with it. Each join
// takes one area out of the list, which ends the loop. Areas that merely touch count as
// overlapping.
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
      // The screen area that the join adds to the kept one: a 10 by 10 square at x = 0 joined with
      // another at x = 20 becomes 30 by 10, a growth of 200.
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

// Quads are compared by their index, which means the same quad in both lists only while the
// batches match; hence the checks up front. They also rule out commands. When it returns false,
// `changes` may already hold some entries, which are then incomplete.
bool DrawList::addDifference(const DrawList& before, const Mat4& toScreen, Size design,
                             std::vector<Change>& changes) const {
  if (quadCount_ != before.quadCount_ || batches_.size() != before.batches_.size() ||
      clips_.size() != before.clips_.size() ||
      !std::equal(batches_.begin(), batches_.end(), before.batches_.begin(), sameBatch)) {
    return false;
  }
  // A clipping that moved, grew or took another mask changes what its quads show, each within its
  // old and its new place, as a quad that moved does.
  const std::span<const BatchVertex> now = vertices();
  const std::span<const BatchVertex> then = before.vertices();
  for (const Batch& batch : batches_) {
    const Clip& clip = clips_[batch.clip];
    const Clip& clipBefore = before.clips_[batch.clip];
    // Equal batches carry equal clip indices and both lists have as many clips, so one index
    // serves both.
    const bool clipChanged = !sameClip(clip, clipBefore);
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      const size_t first = quad * kCorners;
      if (!clipChanged &&
          std::equal(&now[first], &now[first] + kCorners, &then[first], sameVertex)) {
        continue;
      }
      // The old place has to lose the quad and the new one to gain it, so a single quad can add
      // two changes.
      for (const auto& [corners, within] :
           {std::pair(&now[first], &clip.bounds), std::pair(&then[first], &clipBefore.bounds)}) {
        const std::optional<Rect> bounds = screenBounds(corners, toScreen, design);
        // With a corner behind the eye the extent on the screen is unknown, and so is the whole
        // answer.
        if (!bounds) return false;
        const Rect shown = bounds->intersection(*within);
        // Clipped away entirely, it showed nothing there.
        if (shown.size.width <= 0 || shown.size.height <= 0) continue;
        changes.push_back({quad, shown});
      }
    }
  }
  return true;
}

// Tests run from cheap to costly: first whole batches, then colour and uprightness of a quad, then
// `wanted`, and last the search for opaque texels. Whatever is in doubt is passed over, since a
// part wrongly reported as hiding would leave out things that show.
void DrawList::forEachCover(int firstQuad, const Mat4& toScreen, Size design, float pixelScale,
                            const std::function<bool(const Rect&)>& wanted,
                            const std::function<void(int quad, const Rect&)>& hide) const {
  constexpr float kSame = 1e-3f;
  const std::span<const BatchVertex> all = vertices();
  for (const Batch& batch : batches_) {
    if (batch.command || batch.firstQuad + batch.quadCount <= firstQuad) continue;
    const Clip& clip = clips_[batch.clip];
    // A mask may let what lies beneath show through anywhere, so nothing under it counts as
    // hidden.
    if (clip.mask) continue;
    std::array<const Opacity*, kTextureUnits> opacities{};
    bool anyOpaque = false;
    for (int unit = 0; unit < batch.textureCount; ++unit) {
      // Null for a quad without a texture or a texture without opacity data; quads on such a unit
      // are skipped below.
      opacities[unit] = batch.textures[unit] ? batch.textures[unit]->opacity() : nullptr;
      anyOpaque = anyOpaque || opacities[unit];
    }
    if (!anyOpaque) continue;
    for (int quad = std::max(batch.firstQuad, firstQuad); quad < batch.firstQuad + batch.quadCount;
         ++quad) {
      // `addQuads` gives all four corners the same unit, so the first one speaks for the quad.
      const BatchVertex* corners = &all[quad * kCorners];
      const Opacity* opacity = opacities[corners[0].textureUnit];
      // A vertex alpha below 255 blends even opaque texels with what is beneath.
      if (!opacity || std::any_of(corners, corners + kCorners, [](const BatchVertex& corner) {
            return corner.vertex.color.a != 255;
          })) {
        continue;
      }
      // Upright on the screen, and its picture upright in it.
      std::array<Vec2, kCorners> at;
      bool seen = true;
      for (size_t corner = 0; corner < kCorners && seen; ++corner) {
        const std::optional<Vec2> point =
            onScreen(corners[corner].vertex.position, toScreen, design);
        seen = point.has_value();
        if (seen) at[corner] = *point;
      }
      if (!seen) continue;
      const auto same = [](float a, float b) { return std::abs(a - b) < kSame; };
      const Vec2 uv[] = {corners[0].vertex.uv, corners[1].vertex.uv, corners[2].vertex.uv,
                         corners[3].vertex.uv};
      // Corners come as lower left, lower right, upper left, upper right. Sides must be parallel
      // to the axes both on the screen and in the texture, for only then do `coveredPart`'s two
      // separate spans make up a rectangle.
      if (!same(at[0].x, at[2].x) || !same(at[1].x, at[3].x) || !same(at[0].y, at[1].y) ||
          !same(at[2].y, at[3].y) || !same(uv[0].x, uv[2].x) || !same(uv[1].x, uv[3].x) ||
          !same(uv[0].y, uv[1].y) || !same(uv[2].y, uv[3].y)) {
        continue;
      }
      // Minimum and absolute difference, because a mirrored quad has its first corner on the far
      // side.
      const Rect bounds = Rect(Vec2(std::min(at[0].x, at[1].x), std::min(at[0].y, at[2].y)),
                               Size(std::abs(at[1].x - at[0].x), std::abs(at[2].y - at[0].y)))
                              .intersection(clip.bounds);
      if (bounds.size.width <= 0 || bounds.size.height <= 0 || !wanted(bounds)) continue;
      const Texture& texture = *batch.textures[corners[0].textureUnit];
      const std::optional<Rect> covered =
          coveredPart(*opacity, {texture.width(), texture.height()}, {at[0], at[1], at[2]},
                      {uv[0], uv[1], uv[2]}, pixelScale);
      if (!covered) continue;
      // `coveredPart` knows nothing of the clip, so its result is cut once more.
      const Rect part = covered->intersection(bounds);
      if (part.size.width > 0 && part.size.height > 0) hide(quad, part);
    }
  }
}

// A quad whose bounds cannot be told may touch anything, so the answer is then true.
bool DrawList::mayTouch(int quad, const Rect& area, const Mat4& toScreen, Size design) const {
  const std::optional<Rect> bounds = screenBounds(&vertices()[quad * kCorners], toScreen, design);
  return !bounds || bounds->intersects(area);
}

std::optional<Rect> DrawList::screenBoundsOf(const BatchVertex* corners, const Mat4& toScreen,
                                             Size design) {
  return screenBounds(corners, toScreen, design);
}

// A missing texture adds 0 rather than nothing, which keeps the positions of two lists with equal
// batches in step.
void DrawList::collectRevisions(std::vector<unsigned long>& revisions) const {
  for (const Batch& batch : batches_) {
    for (int unit = 0; unit < batch.textureCount; ++unit) {
      revisions.push_back(batch.textures[unit] ? batch.textures[unit]->revision() : 0);
    }
  }
}

// Vertices stay in place, and `quadCount_` alone tells how many of them count. Clip 0 is the whole
// view and stays open beneath all others, so `openClips_.back()` is valid from here on; nothing
// may be added before the first reset.
void DrawList::reset(const Rect& view) {
  quadCount_ = 0;
  drawCalls_ = 0;
  batches_.clear();
  clips_.assign(1, {view, std::nullopt});
  openClips_.assign(1, 0);
}

// Quads wholly outside the innermost clip are dropped together, judged by `bounds`, which must
// therefore hold them all.
void DrawList::addQuads(std::span<const Quad> quads, const Rect& bounds, bool greyscale) {
  if (!bounds.intersects(clips_[openClips_.back()].bounds)) return;
  // Grows to twice the need and never shrinks: 128 quads need 512 vertices and get 1024.
  const size_t needed = (quadCount_ + quads.size()) * kCorners;
  if (vertices_.size() < needed) vertices_.resize(needed * 2);

  // Taken after the resize, which may move the vertices.
  BatchVertex* next = vertices_.data() + quadCount_ * kCorners;
  for (const Quad& quad : quads) {
    // Must come before the counts below: `unitFor` may open a new batch, which starts at the
    // present `quadCount_` and becomes `batches_.back()`.
    const auto unit = static_cast<uint8_t>(unitFor(quad.texture));
    for (const Vertex& corner : quad.corners) *next++ = {corner, unit, greyscale};
    ++batches_.back().quadCount;
    ++quadCount_;
  }
}

/// The texture's unit in the last batch, which is a new one when the quad cannot join the old.
int DrawList::unitFor(Texture* texture) {
  // Only the last batch is considered, since joining an earlier one would change the drawing
  // order.
  const int clip = openClips_.back();
  if (!batches_.empty()) {
    Batch& batch = batches_.back();
    if (batch.clip == clip && !batch.command && batch.quadCount < kMostQuadsPerBatch) {
      Texture** textures = batch.textures.data();
      for (int unit = 0; unit < batch.textureCount; ++unit) {
        if (textures[unit] == texture) return unit;
      }
      // Without a mask a batch takes 8 textures, under one 7; a further texture starts a new
      // batch.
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

// An empty function is refused because a set `command` is what tells a command from quads. Quads
// added afterwards open a new batch, so they are drawn after it. `drawCalls` is the caller's own
// count.
void DrawList::addCommand(std::function<void()> command, int drawCalls) {
  if (!command) return;
  batches_.push_back({.clip = openClips_.back(), .command = std::move(command)});
  drawCalls_ += drawCalls;
}

// The outer clip is copied, as `push_back` may move the vector. A new mask replaces the outer one,
// while bounds only get narrower. Each push adds an entry of its own, so quads under two equal
// clips do not share a batch.
void DrawList::pushClip(const Rect& bounds, const std::optional<Mask>& mask) {
  const Clip outer = clips_[openClips_.back()];
  openClips_.push_back(static_cast<int>(clips_.size()));
  clips_.push_back({bounds.intersection(outer.bounds), mask ? mask : outer.mask});
}

// The clip itself stays in `clips_`, where batches still refer to it. Each pop must match a push,
// or the view's own clip would go.
void DrawList::popClip() { openClips_.pop_back(); }

std::span<const DrawList::BatchVertex> DrawList::vertices() const {
  return {vertices_.data(), quadCount_ * kCorners};
}

}  // namespace engine
