/// Script panels made of nothing but a layout file, so that a layout can open another as a scene,
/// a dialog or a list row. A layout that does not load leaves the panel empty.
#pragma once

#include <string_view>

#include "app/scene_script.h"
#include "ui/running_scene.h"

/// A script panel as large as its layout, anchored at its lower left corner.
class CLayoutPanel : public CSceneScript {
 public:
  using CSceneScript::init;
  bool init(std::string_view file);
};

class CSceneGeneral : public Creatable<CSceneGeneral, CLayoutPanel> {
 public:
  static engine::Scene* CreateScene(std::string_view file) {
    return CreateSceneOf<CSceneGeneral>(file);
  }
};

class CSceneGeneralDialog : public Creatable<CSceneGeneralDialog, CLayoutPanel> {
 public:
  static void ShowDialog(std::string_view file) { ShowOnScene(create(file), ZOrder::ScriptDialog); }
};

class CSceneGeneralNode : public Creatable<CSceneGeneralNode, CLayoutPanel> {
 public:
  static CSceneGeneralNode* CreateNode(std::string_view file) { return create(file); }
};
