#pragma once

#include "app/scene_script.h"
#include "app/scoped_sink.h"

/// Starts the music of the login and the lobby, unless some music is playing.
void PlayLobbyMusic();

/// The base of every page between the login and a table. It keeps the user panel up to date, and
/// on entry forgets every element but the local player.
class CSceneLobbyControl : public CSceneScript {
 public:
  void onEnter() override;
  void onExit() override;

 protected:
  /// Binds the lobby bar under `root`, which may be null.
  static void Init(engine::Node* root);
  /// Adds the lobby bar to a page whose own layout has none.
  void AddLobbyBar();

 private:
  ScopedSink controlSink_;
};
