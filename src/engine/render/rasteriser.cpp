/*
 * Draws the quads of draw lists with GL ES 2.0. `begin` must come first: it sets the camera,
 * viewport and area by which later steps turn design units into pixels. `draw` uploads the
 * vertices once, then takes the batches in order, and either runs a batch's command or draws its
 * quads with a program chosen by texture count and mask. With an area, the list is first thinned
 * to the quads that may touch it. Where the context binds one texture at a time, a batch's quads
 * are regrouped by texture.
 */
#include "engine/render/rasteriser.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/io/clock.h"
#include "engine/render/gl_context.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"

namespace engine {
namespace {

using BatchVertex = DrawList::BatchVertex;

constexpr int kCorners = 4;
constexpr int kIndicesPerQuad = 6;
// The last unit is kept for the mask, so a masked batch has one fewer for its pictures.
constexpr int kMaskUnit = DrawList::kTextureUnits - 1;

// These values serve as attribute locations in GL and as places in `kAttributeNames`, so both must
// keep the same order.
enum Attribute : GLuint { kPosition, kUv, kColor, kStyle, kAttributeCount };
constexpr const char* kAttributeNames[] = {"a_position", "a_uv", "a_color", "a_style", nullptr};

constexpr char kVertexShader[] = R"(
attribute vec3 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
attribute vec2 a_style;  // texture unit, greyscale
uniform mat4 u_viewProjection;
uniform mat3 u_toMask;
varying vec4 v_uvAndStyle;
varying vec4 v_color;
varying vec2 v_inMask;

void main() {
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
  v_uvAndStyle = vec4(a_uv, a_style);
  v_color = a_color;
  v_inMask = (u_toMask * vec3(a_position.xy, 1.0)).xy;
}
)";

// Colours are premultiplied, so the mask scales all four channels. Alpha up to the threshold gives
// nothing and the rest is stretched: with a threshold of 0.5, an alpha of 0.75 gives 0.25 / 0.5 =
// 0.5. `kMipmapBias` has a twin in renderer.cpp, which reckons from it the smaller copies that a
// picture needs, so change both together.
constexpr char kFragmentShader[] = R"(
uniform sampler2D u_textures[TEXTURES];
uniform sampler2D u_mask;
uniform vec4 u_maskArea;
uniform float u_maskThreshold;
varying vec4 v_uvAndStyle;
varying vec4 v_color;
varying vec2 v_inMask;

// A picture that is only a little smaller than its texture is sharper without its mipmaps.
const float kMipmapBias = -0.6;
#define TEXEL(unit) texture2D(u_textures[unit], v_uvAndStyle.xy, kMipmapBias)

void main() {
  vec4 color = (CHOSEN_TEXEL) * v_color;
  color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_uvAndStyle.w);
#if MASKED
  float alpha = texture2D(u_mask, mix(u_maskArea.xy, u_maskArea.zw, v_inMask), kMipmapBias).a;
  vec2 inside = step(abs(v_inMask - 0.5), vec2(0.5));
  color *= inside.x * inside.y * max(alpha - u_maskThreshold, 0.0) / (1.0 - u_maskThreshold);
#endif
  gl_FragColor = color;
}
)";

/// GL ES 2.0 cannot index samplers by a variable, so the choice among them is spelled out.
std::string fragmentShader(int textures, bool masked) {
  std::string source = "#define TEXTURES " + std::to_string(textures);
  source += masked ? "\n#define MASKED 1" : "\n#define MASKED 0";
  source += "\n#define CHOSEN_TEXEL";
  // Three textures give: above 1.5 take 2, else above 0.5 take 1, else 0. The tests lie halfway
  // between units because the unit arrives as an interpolated float.
  for (int unit = textures - 1; unit > 0; --unit) {
    source += " v_uvAndStyle.z > " + std::to_string(unit - 1) + ".5 ?";
    source += " TEXEL(" + std::to_string(unit) + ") :";
  }
  return source + " TEXEL(0)\n" + gl::kFragmentPrecision + kFragmentShader;
}

/// False when the texture is drawn clear, its file being read.
bool bindTo(int unit, Texture& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  return texture.bind();
}

/// Points the attributes at the vertex buffer, from one of its quads on.
void enableAttributes(int firstQuad) {
  const auto enable = [firstQuad](Attribute attribute, int size, GLenum type, size_t offset) {
    // The indices are 16 bits wide and count from 0 for each batch, so a batch further on is
    // reached by moving the attributes' start: quad 10 begins at vertex 40.
    const size_t start = sizeof(BatchVertex) * kCorners * firstQuad + offset;
    glEnableVertexAttribArray(attribute);
    // Only colour is normalised, its bytes arriving as 0 to 1; the style bytes must keep their
    // whole values, as the shader compares the unit with 0.5, 1.5 and so on.
    glVertexAttribPointer(attribute, size, type, attribute == kColor, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(start));
  };
  enable(kPosition, 3, GL_FLOAT, offsetof(BatchVertex, vertex.position));
  enable(kUv, 2, GL_FLOAT, offsetof(BatchVertex, vertex.uv));
  enable(kColor, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, vertex.color));
  // Reads two bytes from `textureUnit` on, so the greyscale byte must directly follow it.
  enable(kStyle, 2, GL_UNSIGNED_BYTE, offsetof(BatchVertex, textureUnit));
}

// `first` counts from the quad that `enableAttributes` was given, not from the start of the vertex
// buffer.
void drawQuads(int first, int count) {
  glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(sizeof(GLushort) * kIndicesPerQuad * first));
}

void blendPremultiplied() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// A change of context replaces the whole object. That deletes nothing in GL, since the old names
// went with their context and might now belong to objects of the new one.
Rasteriser* Rasteriser::current() {
  static std::unique_ptr<Rasteriser> rasteriser;
  if (gl::context() == 0) return nullptr;
  if (!rasteriser || rasteriser->context_ != gl::context()) rasteriser.reset(new Rasteriser);
  return rasteriser.get();
}

Rasteriser::Rasteriser() : context_(gl::context()) {
  constexpr int kTriangles[kIndicesPerQuad] = {0, 1, 2, 2, 1, 3};
  std::vector<GLushort> indices(DrawList::kMostQuadsPerBatch * kIndicesPerQuad);
  for (size_t i = 0; i < indices.size(); ++i) {
    // Quad 1 gets 4, 5, 6, 6, 5, 7. The indices depend on no list, so this one buffer serves each
    // batch; they fit 16 bits only while `kMostQuadsPerBatch` is at most 16384.
    indices[i] = i / kIndicesPerQuad * kCorners + kTriangles[i % kIndicesPerQuad];
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(),
               GL_STATIC_DRAW);
}

Rasteriser::Program& Rasteriser::program(int textures, bool masked) {
  const auto [entry, isNew] = programs_.try_emplace({textures, masked});
  if (!isNew) return entry->second;
  const GLuint name =
      gl::buildProgram(kVertexShader, fragmentShader(textures, masked), kAttributeNames);
  constexpr GLint kUnits[DrawList::kTextureUnits] = {0, 1, 2, 3, 4, 5, 6, 7};
  glUseProgram(name);
  glUniform1iv(glGetUniformLocation(name, "u_textures"), textures, kUnits);
  glUniform1i(glGetUniformLocation(name, "u_mask"), kMaskUnit);
  return entry->second = {.name = name,
                          .viewProjection = glGetUniformLocation(name, "u_viewProjection"),
                          .toMask = glGetUniformLocation(name, "u_toMask"),
                          .maskArea = glGetUniformLocation(name, "u_maskArea"),
                          .maskThreshold = glGetUniformLocation(name, "u_maskThreshold")};
}

void Rasteriser::deleteUnusedPrograms() {
  const double now = Clock::seconds();
  std::erase_if(programs_, [now](const auto& entry) {
    const Program& program = entry.second;
    if (now - program.lastUsed < gl::kProgramKeptUnusedSeconds) return false;
    glDeleteProgram(program.name);
    return true;
  });
}

std::optional<Rect> Rasteriser::begin(const Camera& camera, const Rect& viewport,
                                      const std::optional<Rect>& area) {
  deleteUnusedPrograms();
  gl::deleteUnusedPrograms();
  camera_ = &camera;
  viewport_ = viewport;
  area_.reset();
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  // A clear obeys the scissor, so one left from an earlier draw would keep part of the frame from
  // being cleared.
  glDisable(GL_SCISSOR_TEST);
  if (area) {
    // Out to whole pixels and one more, for the edges that the rasteriser rounds.
    const Size design = camera.designSize();
    // Pixels to a design unit. At a scale of 2, an area from 10.3 to 20.2 spans pixels 20.6 to
    // 40.4, grows to 19 and 42, and comes back as 9.5 to 21.
    const Vec2 scale{viewport.size.width / design.width, viewport.size.height / design.height};
    const Vec2 from{(std::floor(area->left() * scale.x) - 1) / scale.x,
                    (std::floor(area->bottom() * scale.y) - 1) / scale.y};
    const Vec2 to{(std::ceil(area->right() * scale.x) + 1) / scale.x,
                  (std::ceil(area->top() * scale.y) + 1) / scale.y};
    area_ = Rect(from, Size(to.x - from.x, to.y - from.y)).intersection({{}, design});
    setScissor(*area_);
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The depth buffer is cleared only while depth writes are on; they go off again below, so that
  // quads leave it alone.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glDepthMask(GL_FALSE);
  if (!area_) return std::nullopt;
  return pixelsOf(*area_);
}

void Rasteriser::draw(const DrawList& list) {
  // In an area, only the quads that may draw there are sent, which costs a software renderer
  // far less than the whole list under a scissor.
  std::span<const BatchVertex> vertices = list.vertices();
  if (area_) {
    gatherTouched(list);
    vertices = touched_;
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  for (size_t i = 0; i < list.batches().size(); ++i) {
    const DrawList::Batch& batch = list.batches()[i];
    const auto [first, count] =
        area_ ? touchedOfBatch_[i] : std::pair(batch.firstQuad, batch.quadCount);
    // A command runs whatever the count, since what it draws is not known here.
    if (!batch.command && count == 0) continue;
    setScissor(list.clipOf(batch).bounds);
    blendPremultiplied();
    if (batch.command) {
      batch.command();
    } else {
      drawBatch(list, batch, vertices, first, count);
    }
  }
}

// Fills `touched_` with the kept quads packed together and `touchedOfBatch_` with one pair for
// each batch, even an empty one, since `draw` looks pairs up by batch index. If two of three quads
// are kept in the first batch, the second starts at 2.
void Rasteriser::gatherTouched(const DrawList& list) {
  touched_.clear();
  touchedOfBatch_.clear();
  const std::span<const BatchVertex> all = list.vertices();
  for (const DrawList::Batch& batch : list.batches()) {
    // What is not drawn again is still shown.
    for (int unit = 0; unit < batch.textureCount; ++unit) {
      if (batch.textures[unit]) batch.textures[unit]->keptInFrame();
    }
    if (const std::optional<Mask>& mask = list.clipOf(batch).mask) {
      mask->frame->texture()->keptInFrame();
    }
    const int first = static_cast<int>(touched_.size() / kCorners);
    const Rect shown = list.clipOf(batch).bounds.intersection(*area_);
    if (shown.size.width > 0 && shown.size.height > 0) {
      for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
        if (!list.mayTouch(quad, shown, camera_->viewProjection(), camera_->designSize())) {
          continue;
        }
        touched_.insert(touched_.end(), &all[quad * kCorners], &all[quad * kCorners] + kCorners);
      }
    }
    touchedOfBatch_.emplace_back(first, static_cast<int>(touched_.size() / kCorners) - first);
  }
}

void Rasteriser::setScissor(const Rect& clip) const {
  // Clips are cut to the area, or a batch would draw over pixels that `begin` did not clear.
  const Rect pixels = pixelsOf(area_ ? clip.intersection(*area_) : clip);
  glEnable(GL_SCISSOR_TEST);
  glScissor(pixels.left(), pixels.bottom(), pixels.size.width, pixels.size.height);
}

Rect Rasteriser::pixelsOf(const Rect& bounds) const {
  const Size design = camera_->designSize();
  const auto column = [&](float x) { return std::lround(x * viewport_.size.width / design.width); };
  const auto row = [&](float y) { return std::lround(y * viewport_.size.height / design.height); };
  // Each edge is rounded by itself instead of the width, so neighbours share an edge without gap
  // or overlap: at a scale of 1.5, 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3.
  const Vec2 from(viewport_.left() + column(bounds.left()),
                  viewport_.bottom() + row(bounds.bottom()));
  return {from, Size(column(bounds.right()) - column(bounds.left()),
                     row(bounds.top()) - row(bounds.bottom()))};
}

void Rasteriser::drawBatch(const DrawList& list, const DrawList::Batch& batch,
                           std::span<const BatchVertex> vertices, int firstQuad, int quadCount) {
  const bool oneAtATime = gl::bindsOneTextureAtATime();
  useProgram(oneAtATime ? 1 : batch.textureCount, list.clipOf(batch).mask);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  enableAttributes(firstQuad);

  if (oneAtATime) {
    drawOneTextureAtATime(batch, vertices, firstQuad, quadCount);
  } else {
    // Going down leaves unit 0 active at the end, whatever unit the mask was bound to before.
    for (int unit = batch.textureCount - 1; unit >= 0; --unit) bindTo(unit, *batch.textures[unit]);
    drawQuads(0, quadCount);
  }
  // A command that draws next would otherwise find these arrays enabled and pointing into this
  // buffer.
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
    glDisableVertexAttribArray(attribute);
  }
}

void Rasteriser::drawOneTextureAtATime(const DrawList::Batch& batch,
                                       std::span<const BatchVertex> vertices, int firstQuad,
                                       int quadCount) {
  // A software renderer holds memory for each change of texture until the frame is rasterised, so
  // that a frame of many small pictures held tens of megabytes. A quad is drawn with an earlier one
  // of its texture when it overlaps none that it would pass: each pixel still blends its quads in
  // their order.
  const Size design = camera_->designSize();
  const Vec2 pixel{design.width / viewport_.size.width, design.height / viewport_.size.height};
  const auto cornersOf = [&](int quad) { return &vertices[(firstQuad + quad) * kCorners]; };
  // Where each quad may touch, a pixel more on each side for the rasteriser's rounding; none for
  // one that may touch anything.
  std::vector<std::optional<Rect>> places(quadCount);
  std::vector<int> shown(quadCount);
  for (int quad = 0; quad < quadCount; ++quad) {
    shown[quad] = quad;
    const std::optional<Rect> bounds =
        DrawList::screenBoundsOf(cornersOf(quad), camera_->viewProjection(), design);
    if (bounds) {
      places[quad] = Rect(bounds->origin - pixel, Size(bounds->size.width + 2 * pixel.x,
                                                       bounds->size.height + 2 * pixel.y));
    }
  }
  const auto textureOf = [&](int quad) { return batch.textures[cornersOf(quad)->textureUnit]; };
  const auto overlap = [&](int a, int b) {
    return !places[a] || !places[b] || places[a]->intersects(*places[b]);
  };
  // How many quads are looked at for each texture, and past how many that stay: enough for a
  // table's piles of chips, few enough that a frame of thousands of quads costs little to order.
  constexpr int kLookAhead = 512;
  constexpr size_t kMostPassed = 48;
  std::vector<char> drawn(shown.size(), 0);
  std::vector<int> run;
  std::vector<int> passed;
  // Each turn draws the first quad left and gathers those that can join it. For textures A, B, A,
  // the last joins the first if it does not overlap B, giving two binds; otherwise there are
  // three. `drawn` need not be set for the head, since the search only moves forward.
  for (size_t head = 0;; ++head) {
    while (head < shown.size() && drawn[head]) ++head;
    if (head == shown.size()) break;
    Texture* texture = textureOf(shown[head]);
    run.assign(1, shown[head]);
    passed.clear();
    int looked = 0;
    for (size_t next = head + 1;
         next < shown.size() && looked < kLookAhead && passed.size() < kMostPassed; ++next) {
      if (drawn[next]) continue;
      ++looked;
      const int quad = shown[next];
      // `passed` also holds quads of this same texture that were blocked, so that a later quad
      // overlapping one of them is held back too.
      const bool blocked = std::any_of(passed.begin(), passed.end(),
                                       [&](int other) { return overlap(quad, other); });
      if (!blocked && textureOf(quad) == texture) {
        run.push_back(quad);
        drawn[next] = 1;
      } else {
        passed.push_back(quad);
      }
    }

    ++textureChanges_;
    // Quads that would come out clear cost a software renderer its time all the same.
    if (!bindTo(0, *texture)) continue;
    // A run is in rising order, so neighbours merge into one draw: 0, 1, 2, 5, 6 takes two, of
    // three quads and of two.
    for (size_t first = 0, end = 0; first < run.size(); first = end) {
      end = first + 1;
      while (end < run.size() && run[end] == run[end - 1] + 1) ++end;
      drawQuads(run[first], static_cast<int>(end - first));
    }
  }
}

void Rasteriser::useProgram(int textures, const std::optional<Mask>& mask) {
  // Rounded up, so that few programs need compiling.
  const int samplers = std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(textures))),
                                mask ? kMaskUnit : DrawList::kTextureUnits);
  // Five textures use the program for 8, or the one for 7 under a mask, which takes the eighth
  // unit.
  Program& chosen = program(samplers, mask.has_value());
  chosen.lastUsed = Clock::seconds();
  glUseProgram(chosen.name);
  glUniformMatrix4fv(chosen.viewProjection, 1, GL_FALSE, camera_->viewProjection().m);
  if (!mask) return;

  // The inverse of the mask's transform, built column by column for GL. The shift is taken out for
  // the two directions, which would otherwise include the origin's offset. If the transform scales
  // by 200 and shifts by 100, a step of 1 becomes 0.005 and the origin -0.5, so position 200 lands
  // at 0.5, the middle of the mask.
  Mat4 unshifted = mask->transform;
  unshifted.m[12] = unshifted.m[13] = 0;
  const Vec2 alongX = unshifted.untransform({1, 0});
  const Vec2 alongY = unshifted.untransform({0, 1});
  const Vec2 origin = mask->transform.untransform({0, 0});
  const float toMask[] = {alongX.x, alongX.y, 0, alongY.x, alongY.y, 0, origin.x, origin.y, 1};
  const Vec2 lowerLeft = mask->frame->textureCoordinates({0, 0});
  const Vec2 upperRight = mask->frame->textureCoordinates({1, 1});
  glUniformMatrix3fv(chosen.toMask, 1, GL_FALSE, toMask);
  glUniform4f(chosen.maskArea, lowerLeft.x, lowerLeft.y, upperRight.x, upperRight.y);
  glUniform1f(chosen.maskThreshold, mask->alphaThreshold);
  bindTo(kMaskUnit, *mask->frame->texture());
}

}  // namespace engine
