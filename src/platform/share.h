#pragma once

/// The bridge to the sharing layer. UI thread only.
class CShare {
 public:
  /// Saves a picture of the running scene and, if that succeeds, posts `MainEvent::SharePhoto`.
  static void CapturePhotos();

  /// Open the share menu with the product's link, or with the saved picture. Its end lifts the mark
  /// that keeps the game connection, except after a success in a WeChat chat.
  static void ShareUrl();
  static void SharePhotos();
};
