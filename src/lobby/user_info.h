#pragma once

#include <cstdint>

/// Fills the user panel of the running scene (layouts/lobby/user_panel.xml) from the local player.
/// Does nothing without either. UI thread only.
class CUserInfo {
 public:
  /// Name, portrait and gold.
  static void SetInfo();
  static void SetName();
  static void SetIcon();
  /// Shows the gold, or the score during a match, and floats the change from `previous` unless
  /// that is 0 or less. Changes in quick succession add up in one tip.
  static void SetGold(int64_t previous);
};
