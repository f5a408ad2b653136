#pragma once

#include "games/fish/render/effect_3d.h"

/// Draws a preview among 2D widgets: with the model's own program, in the sprite's colour and
/// opacity, and leaving the depth settings as it found them.
class Effect3DModel : public Effect3D {
 public:
  static constexpr const char* _vertShaderFile = "Shaders3D/Model.vert";
  static constexpr const char* _fragShaderFile = "Shaders3D/Model.frag";

  static Effect3DModel* create() { return engine::create<Effect3DModel>(); }

  Effect3DModel() : Effect3D(_vertShaderFile, _fragShaderFile) {}

  void draw(const engine::Mat4& transform) override;
  void setTarget(EffectSprite3D* sprite) override;

 private:
  /// So that fades and tints of the sprite take effect.
  void TakeColour();
};
