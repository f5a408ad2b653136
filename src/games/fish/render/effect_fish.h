#pragma once

#include <string>

#include "games/fish/render/effect_3d.h"

/// The model of the fish that was last drawn with its whole state set up; empty when a batch
/// begins.
extern std::string g_cache3D;

/// Draws a fish of a `FireLayer` under the moving light of the water's surface. All fish share one
/// program, and those of one model one state; of a run of them only the first binds its buffers
/// and its pose, which the others then show too.
class EffectFish : public Effect3D {
 public:
  static constexpr const char* _vertShaderFile = "Shaders3D/UVAnimation.vsh";
  static constexpr const char* _fragShaderFile = "Shaders3D/UVAnimation.fsh";
  static constexpr const char* _keyInGLProgramCache = "EffectFish_Model";

  static EffectFish* create() { return engine::create<EffectFish>(); }
  /// Forgets what the fish of an earlier batch left bound.
  static void beginBatch();

  EffectFish() : Effect3D(_vertShaderFile, _fragShaderFile) {}

  void draw(const engine::Mat4& transform) override;
  void setTarget(EffectSprite3D* sprite) override;
};
