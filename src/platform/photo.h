#pragma once

#include <string_view>

/// The host's photo picker. UI thread only.
class CPhoto {
 public:
  /// Opens it, and keeps the game connection while the player is away. The chosen photo comes back
  /// as `MainEvent::SaveHead`. The text is not used.
  static void SelectPhoto(std::string_view text);
};
