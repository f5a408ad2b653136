#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/three_d/sprite_3d.h"

class Effect3D;

/// A 3D sprite that remembers its model's path and hands its drawing to effects. UI thread only.
class EffectSprite3D : public engine::Sprite3D {
 public:
  /// Null when the model cannot be loaded.
  static EffectSprite3D* create(std::string_view modelPath);

  using Sprite3D::init;
  bool init(std::string_view modelPath) { return initWithFile(modelPath); }
  bool initWithFile(std::string_view modelPath);

  const std::string& getPath() const { return path_; }
  /// Draws in place of the ordinary sprite; null brings that back.
  void setEffect3D(Effect3D* effect);
  /// An extra pass: before the main one when its order is below 0, otherwise after it.
  void addEffect(Effect3D* effect, int order);

  void draw(engine::Renderer& renderer, const engine::Mat4& transform, bool moved) override;

 protected:
  ~EffectSprite3D() override;

 private:
  struct Pass {
    int order;
    engine::RefPtr<Effect3D> effect;
  };

  std::vector<Pass> passes_;
  engine::RefPtr<Effect3D> mainEffect_;
  std::string path_;
};
