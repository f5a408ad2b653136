/// Making screens and putting them on show. UI thread only.
#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/scene.h"
#include "ui/z_order.h"

/// Null before the first scene has entered.
engine::Scene* RunningScene();

/// Adds `node` to the running scene. False, and nothing happens, without either of them.
bool ShowOnScene(engine::Node* node, ZOrder order);

/// Has `scene` take the running scene's place in the next frame. Null is ignored.
void ReplaceScene(engine::Scene* scene);

/// Loads a node file (".csb") or a widget layout (".json") and adds it to `parent`. Returns the
/// layout's root; null, with a miss reported, when it cannot be loaded.
engine::Node* AddLayout(engine::Node* parent, std::string_view file);

/// The body of every `CreateScene`: a new scene whose only child is a new `Screen`, made from the
/// arguments by `engine::create`. The scene stays empty when the screen cannot be made.
template <class Screen, class Scene = engine::Scene, class... Arguments>
Scene* CreateSceneOf(Arguments&&... arguments) {
  auto* scene = engine::create<Scene>();
  if (scene) scene->addChild(engine::create<Screen>(std::forward<Arguments>(arguments)...));
  return scene;
}

/// The tag of the table screen in the scenes that tag it.
inline constexpr int kTableTag = 0;

/// `CreateSceneOf`, with the screen, when it could be made, tagged `kTableTag`.
template <class Screen>
engine::Scene* CreateTaggedSceneOf() {
  engine::Scene* scene = CreateSceneOf<Screen>();
  if (scene) {
    for (engine::Node* screen : scene->children()) screen->setTag(kTableTag);
  }
  return scene;
}

/// Opens a new `Panel` over the running scene.
template <class Panel>
void OpenPanel() {
  if (RunningScene()) ShowOnScene(engine::create<Panel>(), ZOrder::Panel);
}

/// The one instance of an overlay that moves from scene to scene. It is made on first use and lives
/// as long as the process, so its `init` must not fail.
template <class Overlay>
Overlay& TheOnly() {
  static Overlay* const overlay = [] {
    auto* made = engine::create<Overlay>();
    made->retain();
    return made;
  }();
  return *overlay;
}

/// Gives a node class the static `create`, which constructs it, runs `init` and hands it to the
/// release pool; null when `init` fails.
///
///     class CSceneBank : public Creatable<CSceneBank, CSceneScript> {
template <class Derived, class Base>
class Creatable : public Base {
 public:
  using Base::Base;

  template <class... Arguments>
  static Derived* create(Arguments&&... arguments) {
    return engine::create<Derived>(std::forward<Arguments>(arguments)...);
  }
};
