#include <benchmark/benchmark.h>

#include "engine/actions/actions.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr int kTextures = 6;
constexpr int kSpritesPerPile = 10;

/// A frame's own work, without rasterising: `range(0)` sprites of several textures, in piles, of
/// which `range(1)` run an action.
void EngineFrame(benchmark::State& state) {
  SpriteFrame* frames[kTextures];
  for (SpriteFrame*& frame : frames) {
    frame = create<SpriteFrame>(create<Texture>(Image(56, 56)), Rect{0, 0, 56, 56}, Size{56, 56});
  }
  Scene* scene = create<Scene>();
  for (int i = 0; i < state.range(0); ++i) {
    if (i % kSpritesPerPile == 0) scene->addChild(create<Node>());
    Sprite* sprite = create<Sprite>(frames[i % kTextures]);
    sprite->setPosition(i * 37 % 1136, i * 53 % 640);
    scene->children().back()->addChild(sprite);
    if (i < state.range(1)) {
      sprite->runAction(act::forever(act::ease(Ease::SineOut, act::jumpBy(1, {}, 30, 1))));
    }
  }
  director().replaceScene(scene);
  director().runFrame(0);

  for ([[maybe_unused]] auto round : state) director().runFrame(1.0f / 60);
  state.counters["draw calls"] = director().drawCalls();
  director().reset();
}
BENCHMARK(EngineFrame)
    ->Args({5000, 0})
    ->Args({5000, 500})
    ->Args({5000, 5000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
