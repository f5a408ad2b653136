#pragma once

#include <string>

/// The host's web view and browser. UI thread only.
class CWebView {
 public:
  /// Removes the native web view, if one is shown.
  static void Close();
  /// Opens the address outside the game.
  static void OpenUrl(const std::string& address);
};
