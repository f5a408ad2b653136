#include "games/fish/render/effect_3d_model.h"

#include "engine/three_d/program.h"
#include "games/fish/render/effect_sprite_3d.h"

void Effect3DModel::setTarget(EffectSprite3D* sprite) {
  target_ = sprite;
  programState_ = &sprite->programState();
}

void Effect3DModel::draw(const engine::Mat4& transform) {
  if (target_) target_->drawModel(transform);
}
