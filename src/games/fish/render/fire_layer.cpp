#include "games/fish/render/fire_layer.h"

#include <GLES2/gl2.h>

#include "engine/render/renderer.h"
#include "games/fish/render/effect_fish.h"
#include "games/fish/render/effect_sprite_3d.h"

void FireLayer::sortAllChildren() {
  sortChildrenBy([](const Node* a, const Node* b) {
    return static_cast<const EffectSprite3D*>(a)->getPath() <
           static_cast<const EffectSprite3D*>(b)->getPath();
  });
}

void FireLayer::visitContent(engine::Renderer& renderer, bool moved) {
  if (children().empty()) return;
  sortAllChildren();
  renderer.addCommand([this] { begin(); }, /*drawCalls=*/0);
  for (Node* fish : children()) fish->visit(renderer, drawTransform(), moved);
  renderer.addCommand([this] { clear(); }, /*drawCalls=*/0);
}

void FireLayer::begin() {
  savedDepth_ = engine::DepthState::current();
  engine::enableDepth();
  EffectFish::beginBatch();
}

void FireLayer::clear() {
  savedDepth_.restore();
  // The engine makes no vertex-array objects, so the buffers themselves are let go; and no
  // attribute may stay enabled after a command.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  engine::Mesh::resetAttributes();
}
