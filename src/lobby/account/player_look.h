#pragma once

#include <cstdint>

#include "app/scoped_sink.h"
#include "ui/running_scene.h"

/// One player's details, which the web API's answer fills (see answers.h).
class CScenePlayerLook : public Creatable<CScenePlayerLook, engine::Layer> {
 public:
  /// Does nothing while no scene runs.
  static void Show(int playerId);

  /// Before the dialog enters the scene.
  void SetID(int32_t id) { id_ = id; }
  int32_t GetID() const { return id_; }
  /// Asks the player for friendship. The dialog stays open.
  void OnAddFriend() const;

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  int32_t id_ = -1;
  ScopedSink sink_;
};
