#pragma once

#include <cstdint>

#include "ui/running_scene.h"

/// The local player's final rank among the table's, with a way out and a way into the next match.
/// UI thread only.
class CSceneEndMatch : public Creatable<CSceneEndMatch, engine::Layer> {
 public:
  static void Show(int32_t rank);

  bool init() override;

 private:
  void ShowResult(int32_t rank);
};
