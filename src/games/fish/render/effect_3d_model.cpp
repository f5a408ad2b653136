/*
 * Draws a sprite's mesh with the program state that the sprite already has. setTarget has to come
 * first, as it takes over that state and describes the mesh to it; until then draw does nothing.
 */
#include "games/fish/render/effect_3d_model.h"

#include <GLES2/gl2.h>

#include "engine/three_d/depth_state.h"
#include "engine/three_d/program.h"
#include "games/fish/render/effect_sprite_3d.h"

void Effect3DModel::setTarget(EffectSprite3D* sprite) {
  if (sprite == target_) return;
  // Set before PointAttributesAt and TakeColour, which both write into this state.
  programState_ = &sprite->programState();
  target_ = sprite;
  PointAttributesAt(sprite->model().mesh());
  TakeColour();
}

void Effect3DModel::draw(const engine::Mat4& transform) {
  if (!target_) return;
  TakeColour();
  engine::Mesh& mesh = target_->model().mesh();
  const engine::DepthState saved = engine::DepthState::current();
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer());
  programState_->bindVertexAttributes();
  // If the state cannot be applied, nothing is drawn, but the buffers, attributes and depth
  // settings are still put back below.
  if (programState_->apply(transform)) {
    programState_->program().setUniform("u_matrixPalette", target_->matrixPalette());
    engine::enableDepth();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer());
    // With an index buffer bound, the null pointer means offset 0 in that buffer.
    glDrawElements(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_SHORT, nullptr);
  }
  engine::Mesh::resetAttributes();
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  saved.restore();
}

void Effect3DModel::TakeColour() {
  // Channels of 0 to 255 become 0 to 1 for the shader: 51 gives 0.2.
  constexpr float kFullChannel = 255;
  const engine::Color3B tint = target_->displayedColor();
  programState_->setUniform("u_color",
                            {tint.r / kFullChannel, tint.g / kFullChannel, tint.b / kFullChannel,
                             target_->displayedOpacity() / kFullChannel});
}
