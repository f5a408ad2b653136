/// The settings and the help page. UI thread only.
#pragma once

#include "app/scene_script.h"
#include "ui/running_scene.h"

/// Its four switches mirror the user defaults, and store each change at once.
class CSceneSetup : public Creatable<CSceneSetup, CSceneScript> {
 public:
  bool init() override;

 private:
  void BindLinks();
};

class CSceneAppHelp : public Creatable<CSceneAppHelp, engine::Layer> {
 public:
  bool init() override;
};
