#pragma once

#include <string>

struct WebRectangle;

/// The host's web view and browser. UI thread only.
class CWebView {
 public:
  /// Shows the address in the native web view.
  static void Open(const std::string& address, const WebRectangle& rectangle);
  /// Removes the native web view, if one is shown.
  static void Close();
  /// Opens the address outside the game.
  static void OpenUrl(const std::string& address);
};
