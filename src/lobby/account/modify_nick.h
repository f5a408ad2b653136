#pragma once

#include <cstdint>

#include "app/scene_script.h"
#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// Changes the nickname and the icon together; the icon decides the sex. It stays open afterwards.
class CSceneModifyNick : public Creatable<CSceneModifyNick, CSceneScript> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  void OnSelectIcon(int32_t icon);
  void OnOK();

  int32_t icon_ = 0;
  ScopedSink sink_;
};
