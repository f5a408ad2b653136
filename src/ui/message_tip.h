#pragma once

#include <string_view>

#include "app/scene_script.h"

/// The passing tip. There is one, so a new tip replaces the one on show; its layout fades it.
/// UI thread only.
class CUIMessageTip : public CSceneScript {
 public:
  /// Does nothing while no scene runs.
  static void Show(std::string_view text);
  /// Takes the tip down before its time, once what it says no longer holds.
  static void Hide();

  bool init() override;
};
