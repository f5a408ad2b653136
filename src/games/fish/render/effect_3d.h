#pragma once

#include "engine/scene/event_dispatcher.h"
#include "engine/scene/geometry.h"

namespace engine {
class Mesh;
class ProgramState;
}  // namespace engine

class EffectSprite3D;

/// A shader effect that draws one 3D sprite, which owns it. UI thread only.
class Effect3D : public engine::Ref {
 public:
  /// Runs inside a render command; `transform` leads from the model to the world.
  virtual void draw(const engine::Mat4& transform) = 0;
  virtual void setTarget(EffectSprite3D* sprite) = 0;

 protected:
  /// The program is made again from these files whenever the renderer has been recreated.
  Effect3D(const char* vertexShaderFile, const char* fragmentShaderFile);

  /// Has the state find each attribute of the mesh's vertices under its standard name.
  void PointAttributesAt(const engine::Mesh& mesh);

  engine::RefPtr<engine::ProgramState> programState_;
  EffectSprite3D* target_ = nullptr;

 private:
  engine::Subscription rendererRecreated_;
};
