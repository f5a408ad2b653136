#pragma once

#include "app/scoped_sink.h"
#include "engine/scene/scene.h"

/// Covers the table while its match waits for players. There is one. UI thread only.
class CSceneSignupMatch : public engine::Layer {
 public:
  /// Moves it to the running scene, unless it is there.
  static void Show();
  static void Hide();

  bool init() override;
  void onEnter() override;
  void onExit() override;

  /// Shows the terms and how many have signed up; nothing without the match or its catalogue entry.
  void UpdateDate();

 private:
  /// Calls for players in the world chat, at most once a minute.
  void OnLaba();
  void OfferShout(bool offered);

  ScopedSink sink_;
};
