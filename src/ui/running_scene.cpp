/*
 * Joins the screens to the engine's director and layout loaders. The running scene is asked for on
 * each call and not kept, so a change of scene counts from the next call on.
 */
#include "ui/running_scene.h"

#include "engine/layout/loaders.h"
#include "engine/scene/director.h"
#include "engine/widgets/widget.h"

engine::Scene* RunningScene() { return engine::director().runningScene(); }

bool ShowOnScene(engine::Node* node, ZOrder order) {
  engine::Scene* scene = RunningScene();
  if (!scene || !node) return false;
  scene->addChild(node, static_cast<int>(order));
  return true;
}

void ReplaceScene(engine::Scene* scene) { engine::director().replaceScene(scene); }

// Only the exact ending ".csb" picks the node loader; "Hall.CSB" would go to the widget loader.
// With a null parent the layout is returned unattached.
engine::Node* AddLayout(engine::Node* parent, std::string_view file) {
  engine::Node* layout =
      file.ends_with(".csb") ? engine::loadNodeFile(file) : engine::loadWidgetLayout(file);
  if (parent) parent->addChild(layout);
  return layout;
}
