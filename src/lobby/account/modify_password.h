#pragma once

#include "ui/running_scene.h"

/// Changes the password of the running login. It stays open after sending.
class CSceneModifyPassword : public Creatable<CSceneModifyPassword, engine::Layer> {
 public:
  static void Show(engine::Node& parent);

  bool init() override;
  void onEnter() override;

 private:
  void OnOK();
};
