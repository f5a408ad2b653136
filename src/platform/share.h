#pragma once

/// The bridge to the sharing layer. UI thread only.
class CShare {
 public:
  /// Saves a picture of the running scene and, if that succeeds, posts `MainEvent::SharePhoto`.
  static void CapturePhotos();
};
