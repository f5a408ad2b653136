#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/node.h"
#include "engine/three_d/model.h"

namespace engine {

class ProgramState;

/// A node that shows a model, with the model's origin at its position. It is drawn in its turn
/// among the 2D nodes, by one command.
class Sprite3D : public Node {
 public:
  using Node::init;
  /// False when the model cannot be loaded.
  bool init(std::string_view modelFile);

  Model& model() const { return *model_; }
  /// The model's box at rest, in the parent's space.
  Box3D boundingBox3D() const;

  /// At first a state of the sprite's own on `Program::standard`.
  ProgramState& programState();
  void setProgramState(ProgramState* state);

  /// Takes the pose that the model's animation has at that time. It is worked out only when drawn.
  void setPoseTime(float seconds) { poseTime_ = seconds; }
  float poseTime() const { return poseTime_; }
  /// The pose for "u_matrixPalette": three rows of four floats for each joint.
  std::span<const float> matrixPalette();

  void draw(Renderer& renderer, const Mat4& transform, bool moved) override;
  /// Inside a command: draws the model with the sprite's state, pose, colour and opacity, and puts
  /// the depth settings back.
  void drawModel(const Mat4& transform);
  /// Inside a command: binds the mesh, the state and the pose. False when nothing may be drawn.
  [[nodiscard]] bool bindModel(const Mat4& transform);

 protected:
  ~Sprite3D() override;

  /// Whether the camera, if one is visiting, may see the model under that transform.
  bool isInView(const Mat4& transform) const;

 private:
  RefPtr<Model> model_;
  RefPtr<ProgramState> programState_;
  float poseTime_ = 0;
  std::vector<float> palette_;
};

namespace act {

/// Plays a range of frames of a `Sprite3D`'s animation once; both ends count.
TimedAction* playFrames(int firstFrame, int lastFrame, float framesPerSecond = 30);

}  // namespace act
}  // namespace engine
