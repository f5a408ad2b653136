#include "games/fish/render/effect_fish.h"

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/gl_context.h"
#include "engine/render/pictures.h"
#include "engine/render/texture.h"
#include "engine/three_d/program.h"
#include "games/fish/render/effect_sprite_3d.h"

std::string g_cache3D;

namespace {

constexpr char kCausticsFile[] = "model/caustics.png";

/// How many fish of this batch have been drawn. Each gets a slice of the depth range over the last
/// one's, so that fish which cross pass over each other instead of through.
int drawnInBatch = 0;

/// A software GL keeps the fish's triangles, some 15 000 in a busy sea, until it has rasterised
/// them all, which held 5 to 6 MB at once. It is given them in parts of a few thousand, each
/// rasterised while the next is sent and waited for before the one after, which keeps about a
/// megabyte of them.
constexpr int kMostTrianglesAPart = 3000;

struct SentParts {
  int triangles = 0;
  /// Passed when the part before the one being sent is rasterised.
  GLsync before = nullptr;
  int context = 0;
};
SentParts sent;

void forgetPartBefore() {
  if (sent.before && sent.context == engine::gl::context()) glDeleteSync(sent.before);
  sent.before = nullptr;
}

/// Has the part sent so far rasterised, and waits for the one before it.
void endPart() {
  sent.triangles = 0;
  if (sent.context != engine::gl::context()) {
    sent.before = nullptr;
    sent.context = engine::gl::context();
  }
  if (!engine::gl::isGles3()) {
    glFinish();
    return;
  }
  const GLsync thisPart = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  if (sent.before) glClientWaitSync(sent.before, 0, GL_TIMEOUT_IGNORED);
  forgetPartBefore();
  sent.before = thisPart;
}

engine::ProgramState& StateOfModel(const std::string& path) {
  static auto* states = new std::unordered_map<std::string, engine::RefPtr<engine::ProgramState>>;
  engine::RefPtr<engine::ProgramState>& state = (*states)[path];
  if (!state) {
    state = engine::create<engine::ProgramState>(
        engine::Program::cached(EffectFish::_keyInGLProgramCache, EffectFish::_vertShaderFile,
                                EffectFish::_fragShaderFile));
  }
  return *state;
}

}  // namespace

void EffectFish::beginBatch() {
  g_cache3D.clear();
  drawnInBatch = 0;
  sent.triangles = 0;
  forgetPartBefore();
}

void EffectFish::setTarget(EffectSprite3D* sprite) {
  if (sprite == target_) return;
  target_ = sprite;
  programState_ = &StateOfModel(sprite->getPath());
  sprite->setProgramState(programState_);

  programState_->setTexture("u_texture1", sprite->model().mesh().texture());
  if (engine::Texture* caustics = engine::pictures().texture(kCausticsFile)) {
    caustics->setRepeating(true);
    programState_->setTexture("u_lightTexture", *caustics);
  }
  programState_->setUniform("v_LightColor", {1, 1, 1, 1});
  PointAttributesAt(sprite->model().mesh());
}

void EffectFish::draw(const engine::Mat4& transform) {
  if (!target_) return;
  engine::Mesh& mesh = target_->model().mesh();
  engine::Program& program = programState_->program();
  if (target_->getPath() == g_cache3D) {
    program.setBuiltInUniforms(transform);
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer());
    programState_->bindVertexAttributes();
    if (!programState_->apply(transform)) return;
    program.setUniform("u_matrixPalette", target_->matrixPalette());
    g_cache3D = target_->getPath();
  }
  program.setUniform("u_depthSlice", drawnInBatch++);
  glDrawElements(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_SHORT, nullptr);
  sent.triangles += mesh.indexCount() / 3;
  if (engine::gl::keepsSentTriangles() && sent.triangles >= kMostTrianglesAPart) endPart();
}
