/*
 * Draws a model as a node of the scene. The draw call only queues a command, and only for a model
 * in view; the command later sets the tint, applies the program state, sends the joint matrices
 * and draws with depth testing on. All of it relies on `init` having succeeded, since the model is
 * used without a null check.
 */
#include "engine/three_d/sprite_3d.h"

#include "engine/actions/actions.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/three_d/depth_state.h"
#include "engine/three_d/program.h"
#include "engine/three_d/skin.h"

namespace engine {
namespace {

// The upper three rows of an identity matrix: a rigid mesh reads joint 0 with full weight, and so
// stays as it is.
constexpr float kRigidPalette[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
constexpr float kFullChannel = 255;

}  // namespace

Sprite3D::~Sprite3D() = default;

bool Sprite3D::init(std::string_view modelFile) {
  model_ = Model::load(modelFile);
  return model_ != nullptr;
}

Box3D Sprite3D::boundingBox3D() const {
  return model_->mesh().bounds().transformed(localTransform());
}

// Made on first need, so a sprite given its own state before then never makes the standard one.
// Only the standard state gets the mesh's texture here.
ProgramState& Sprite3D::programState() {
  if (!programState_) {
    programState_ = create<ProgramState>(Program::standard());
    programState_->setTexture("u_texture", model_->mesh().texture());
  }
  return *programState_;
}

// Null brings back the standard state the next time one is needed.
void Sprite3D::setProgramState(ProgramState* state) { programState_ = state; }

// For a skinned model the span points into `palette_`, which the next call refills.
std::span<const float> Sprite3D::matrixPalette() {
  if (!model_->skin()) return kRigidPalette;
  model_->skin()->pose(poseTime_, palette_);
  return palette_;
}

bool Sprite3D::isInView(const Mat4& transform) const {
  const Camera* camera = Camera::current();
  // Without a camera there is nothing to test against, so the sprite counts as visible.
  if (!camera) return true;
  const Box3D box = model_->mesh().bounds().transformed(transform);
  return camera->sees(box.lowest, box.highest);
}

void Sprite3D::draw(Renderer& renderer, const Mat4& transform, bool) {
  Texture* const skin[] = {&model_->mesh().texture()};
  if (isInView(transform)) {
    renderer.addCommand([this, &transform] { drawModel(transform); }, 1, skin);
  }
}

bool Sprite3D::bindModel(const Mat4& transform) {
  ProgramState& state = programState();
  // Has to come before the palette, which goes to the program that this makes current. On failure
  // no mesh has been bound, so the caller has nothing to undo.
  if (!state.apply(transform)) return false;
  state.program().setUniform("u_matrixPalette", matrixPalette());
  model_->mesh().bind();
  return true;
}

void Sprite3D::drawModel(const Mat4& transform) {
  const Color3B tint = displayedColor();
  // Stored in the state before `bindModel`, whose `apply` sends it. Channels of 0 to 255 become 0
  // to 1.
  programState().setUniform("u_color", {tint.r / kFullChannel, tint.g / kFullChannel,
                                        tint.b / kFullChannel, displayedOpacity() / kFullChannel});
  if (!bindModel(transform)) return;
  // Taken after the last early return, so that each change to the depth settings is followed by
  // the restore.
  const DepthState saved = DepthState::current();
  enableDepth();
  model_->mesh().drawIndices();
  Mesh::unbind();
  saved.restore();
}

// Frames are turned into seconds, as poses are timed: frames 30 to 60 at 30 a second run from 1 to
// 2 seconds and take 1 second. On a node that is not a Sprite3D the action does nothing.
TimedAction* act::playFrames(int firstFrame, int lastFrame, float framesPerSecond) {
  const float start = firstFrame / framesPerSecond;
  const float end = lastFrame / framesPerSecond;
  return tween(end - start, [start, end](Node& node, float fraction) {
    if (auto* sprite = dynamic_cast<Sprite3D*>(&node))
      sprite->setPoseTime(mix(start, end, fraction));
  });
}

}  // namespace engine
