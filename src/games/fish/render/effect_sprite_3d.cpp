/*
 * Draws a model as a sequence of effect passes: those with an order below 0, then the main effect
 * or the plain sprite, then the rest. Attaching an effect makes this sprite its target. The
 * effects draw inside render commands, which are queued only while the sprite is visible and in
 * view.
 */
#include "games/fish/render/effect_sprite_3d.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "games/fish/render/effect_3d.h"

EffectSprite3D* EffectSprite3D::create(std::string_view modelPath) {
  return engine::create<EffectSprite3D>(modelPath);
}

EffectSprite3D::~EffectSprite3D() = default;

bool EffectSprite3D::initWithFile(std::string_view modelPath) {
  if (!Sprite3D::init(modelPath)) return false;
  path_ = modelPath;
  return true;
}

void EffectSprite3D::setEffect3D(Effect3D* effect) {
  if (mainEffect_ == effect) return;
  mainEffect_ = effect;
  if (effect) effect->setTarget(this);
}

void EffectSprite3D::addEffect(Effect3D* effect, int order) {
  if (!effect) return;
  effect->setTarget(this);
  // Stopping at the first greater order keeps equal orders as they were added: a new 2 goes into
  // 1, 2, 3 just before the 3.
  const auto isLater = [order](const Pass& pass) { return pass.order > order; };
  passes_.insert(std::find_if(passes_.begin(), passes_.end(), isLater), {order, effect});
}

void EffectSprite3D::draw(engine::Renderer& renderer, const engine::Mat4& transform, bool moved) {
  if (!isVisible() || !isInView(transform)) return;
  engine::Texture* const skin[] = {&model().mesh().texture()};
  const auto drawWith = [&](Effect3D* effect) {
    // Effect and transform are held unowned, so both must live until the command has run.
    renderer.addCommand([effect, &transform] { effect->draw(transform); }, 1, skin);
  };

  auto pass = passes_.begin();
  for (; pass != passes_.end() && pass->order < 0; ++pass) drawWith(pass->effect);
  if (mainEffect_) {
    drawWith(mainEffect_);
  } else {
    Sprite3D::draw(renderer, transform, moved);
  }
  for (; pass != passes_.end(); ++pass) drawWith(pass->effect);
}
