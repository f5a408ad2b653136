/*
 * Builds a skinned, textured figure and its collision mesh from a description. Each part and the
 * shadow are inflated into reliefs, whose paints are packed into one texture; then the shadow and
 * the parts are appended to shared vertex arrays, each part above the one before. Packing must
 * come first, because it moves the points' pixels and fixes the texture size that turns them into
 * uvs. Places and bones keep the drawing's axes until Upright and the scale are applied on
 * storing. Solid parts also leave their places in `solid_`, from which the collision mesh is cut.
 */
#include "tools/models/assembly.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "tools/models/relief.h"
#include "tools/models/rig.h"

namespace tools::models {
namespace {

/// What the engine's shaders hold.
constexpr size_t kMostJoints = 32;
/// Between the paints in the texture, so that the smallest mipmap keeps them apart.
constexpr int kGap = 6;
/// Between one part's top and the next one's outline.
constexpr float kClearance = 1;
/// The shadow lies below every fin's stroke: this share of the canvas's height.
constexpr float kShadowDepth = 0.2f;
constexpr int kCollisionSlices = 6;

/// Sets the paints in rows, and moves each relief's pixels to where its paint has come to lie.
Bitmap PackPaints(std::vector<Relief>& reliefs, int rowLength) {
  // Corners are collected first, because the texture can be made only when its final size is
  // known.
  std::vector<glm::ivec2> corners;
  glm::ivec2 next(kGap);
  glm::ivec2 size(0);
  for (const Relief& relief : reliefs) {
    // A row breaks only if it already holds a paint, so one wider than `rowLength` still gets a
    // place. With rows of 100 and paints 60 and 50 wide and 20 high, the first lies at 6,6; the
    // second would end at 122, so it starts a row at 6,32.
    if (next.x > kGap && next.x + relief.paint.Width() > rowLength) next = {kGap, size.y};
    corners.push_back(next);
    next.x += relief.paint.Width() + kGap;
    size = glm::max(size, {next.x, next.y + relief.paint.Height() + kGap});
  }
  Bitmap texture(size.x, size.y);
  for (size_t i = 0; i < reliefs.size(); ++i) {
    texture.Paste(reliefs[i].paint, corners[i].x, corners[i].y);
    for (Relief::Point& point : reliefs[i].points) point.pixel += corners[i];
  }
  return texture;
}

// Works on a copy and leaves the pixels alone, so both halves of a pair show the same paint.
Relief Mirrored(Relief relief) {
  for (Relief::Point& point : relief.points) {
    point.position.y = -point.position.y;
    point.normal.y = -point.normal.y;
  }
  for (glm::vec2& place : relief.filled) place.y = -place.y;
  // Mirroring turns the triangles' winding round; reversing the whole list turns it back, as 0,1,2
  // becomes 2,1,0.
  std::reverse(relief.corners.begin(), relief.corners.end());
  return relief;
}

glm::vec3 Upright(glm::vec3 drawn) { return {drawn.x, -drawn.y, drawn.z}; }

/// Cuts the places into slices across the body, each a rectangle as wide as what lies in it.
Figure CollisionMesh(const std::vector<glm::vec2>& places, float scale) {
  // Needs at least one place, as both iterators are dereferenced below; Assemble checks for that.
  const auto [tail, head] = std::minmax_element(places.begin(), places.end(),
                                                [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
  Figure mesh;
  for (int slice = 0; slice < kCollisionSlices; ++slice) {
    const float left = glm::mix(tail->x, head->x, float(slice) / kCollisionSlices);
    const float right = glm::mix(tail->x, head->x, float(slice + 1) / kCollisionSlices);
    float top = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::lowest();
    for (const glm::vec2 place : places) {
      // Both borders count, so a place exactly between two slices widens both.
      if (place.x < left || place.x > right) continue;
      top = std::min(top, place.y);
      bottom = std::max(bottom, place.y);
    }
    // Skips a slice with no places, whose limits are still at their extremes, and one whose places
    // share a single y, which would have no area.
    if (top >= bottom) continue;
    // The indices go in before the positions, so the size is still the number of this slice's
    // first corner. The corners follow as left top, left bottom, right top, right bottom.
    for (const int corner : {0, 1, 2, 2, 1, 3})
      mesh.indices.push_back(mesh.positions.size() + corner);
    for (const float x : {left, right}) {
      for (const float y : {top, bottom}) mesh.positions.push_back(Upright({x, y, 0}) * scale);
    }
  }
  return mesh;
}

// Serves for one Assemble, which moves the result out. It refers to the description, which must
// outlive it.
class Assembler {
 public:
  explicit Assembler(const Description& description)
      : description_(description), rig_(description) {}

  Assembly Assemble() {
    std::vector<Relief> reliefs;
    for (const Part& part : description_.parts) reliefs.push_back(Inflate(part));
    reliefs.push_back(Inflate(description_.shadow));
    // The first part's canvas sets the row length and the shadow's depth for the whole figure.
    const Canvas& canvas = description_.parts.front().canvas;
    assembly_.texture = PackPaints(reliefs, canvas.columns * canvas.cellPixels);

    // The shadow was pushed last and is moved out here; the loop below stops at the number of
    // parts and so never reaches it.
    AddShadow(std::move(reliefs.back()), canvas.rows * canvas.cellUnits * kShadowDepth);
    float floor = 0;
    for (size_t i = 0; i < description_.parts.size(); ++i) {
      const Part& part = description_.parts[i];
      AddPart(reliefs[i], part.bones, floor, part.solid);
      // The twin lies on the same floor but gets a limb of its own from the mirrored bones.
      if (part.pair) AddPart(Mirrored(reliefs[i]), part.bones.Mirrored(), floor, part.solid);
      // Parts stack in the order of the description: heights of 5 and 3 give floors of 0, 6 and
      // 10.
      floor += part.height + kClearance;
    }

    Figure& figure = assembly_.figure;
    figure.joints = rig_.Joints();
    figure.texture = std::filesystem::path(description_.name + ".png").filename();
    // CollisionMesh cannot take an empty list. The check below catches that case as well as slices
    // that were all skipped.
    if (!solid_.empty()) assembly_.collisionMesh = CollisionMesh(solid_, description_.scale);
    Require(!assembly_.collisionMesh.indices.empty(), "nothing solid");
    Require(figure.joints.size() <= kMostJoints, "too many bones");
    // Keeps every vertex index within 16 bits.
    Require(figure.positions.size() <= std::numeric_limits<uint16_t>::max(), "too fine a grid");
    return std::move(assembly_);
  }

 private:
  void Require(bool condition, const std::string& fault) const {
    if (!condition) throw SourceError(description_.place, description_.name + " has " + fault);
  }

  /// The shaders know a shadow by its normals, which point straight down.
  void AddShadow(Relief shadow, float depth) {
    // Upright changes only y, so this normal reaches the figure unaltered.
    for (Relief::Point& point : shadow.points) point.normal = {0, 0, -1};
    AddPart(shadow, {}, -depth, /*solid=*/false);
  }

  void AddPart(const Relief& relief, const Chain& bones, float floor, bool solid) {
    Figure& figure = assembly_.figure;
    // A part without bones moves with the spine, as the shadow does.
    const Rig::Limb limb = bones.points.empty() ? rig_.Spine() : rig_.AddLimb(bones);
    const glm::vec2 textureSize(assembly_.texture.Width(), assembly_.texture.Height());
    // Shifts the relief's own indices past the vertices already stored, so it must run before the
    // positions are added: after 100 vertices, corner 3 becomes 103.
    for (const int corner : relief.corners)
      figure.indices.push_back(figure.positions.size() + corner);
    for (const Relief::Point& point : relief.points) {
      // Blends by the place as drawn, before floor, flip and scale are applied.
      const Rig::Blend blend = Rig::BlendAt(limb, point.position);
      figure.positions.push_back(Upright(point.position + glm::vec3(0, 0, floor)) *
                                 description_.scale);
      figure.normals.push_back(Upright(point.normal));
      figure.uvs.push_back(point.pixel / textureSize);
      figure.jointsOfVertices.emplace_back(blend.from, blend.to, 0, 0);
      // The two weights add up to 1, so a share of 0.25 gives 0.75 and 0.25; the other two joint
      // slots stay without weight.
      figure.weights.emplace_back(1 - blend.share, blend.share, 0, 0);
    }
    // Stored unflipped and unscaled, since CollisionMesh does both itself.
    if (solid) solid_.insert(solid_.end(), relief.filled.begin(), relief.filled.end());
  }

  const Description& description_;
  Rig rig_;
  Assembly assembly_;
  std::vector<glm::vec2> solid_;
};

}  // namespace

Assembly Assemble(const Description& description) { return Assembler(description).Assemble(); }

}  // namespace tools::models
