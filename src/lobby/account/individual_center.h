#pragma once

#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// The personal centre: the local player's profile and figures, and two logs that the web API's
/// answers fill (see answers.h). From here the player changes sex, head photo and password.
class CSceneIndividualCenter : public Creatable<CSceneIndividualCenter, engine::Layer> {
 public:
  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  void OnShowPage(int page);

  ScopedSink sink_;
};
