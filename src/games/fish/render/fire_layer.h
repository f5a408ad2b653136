#pragma once

#include "engine/scene/node.h"
#include "engine/three_d/depth_state.h"

/// The node that holds the fish, which must all be `EffectSprite3D`. It draws them in the order of
/// their model paths, whatever their z orders, and with depth testing, which it then puts back.
class FireLayer : public engine::Node {
 public:
  static FireLayer* create() { return engine::create<FireLayer>(); }

  void sortAllChildren() override;
  /// The render commands before and after the fish.
  void begin();
  void clear();

 protected:
  void visitContent(engine::Renderer& renderer, bool moved) override;

 private:
  engine::DepthState savedDepth_;
};
