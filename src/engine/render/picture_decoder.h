#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/image.h"
#include "engine/render/opacity.h"

namespace engine {

/// A picture file that is being read off the UI thread, with its colours premultiplied by alpha,
/// as GL keeps them. Made by `decodeLater`; the asking thread collects it.
class Decoding {
 public:
  /// Whether the pixels, or the failure to read them, are there.
  bool isDone() const;
  /// Waits until they are, and hands them over once: empty when the file was no picture.
  Image take();
  /// Where the pixels are opaque, once they are there.
  Opacity takeOpacity();

 private:
  friend class PictureDecoder;

  void finish(Image pixels, Opacity opacity);

  mutable std::mutex mutex_;
  std::condition_variable done_;
  bool isDone_ = false;
  Image pixels_;
  Opacity opacity_;
};

/// Reads `path` on the decoder's own thread, one file after another in the order asked. When it
/// is done, the UI thread is woken with an empty call (`runOnUiThread`), so that a frame that
/// waits for the picture is drawn then. Any thread.
std::shared_ptr<Decoding> decodeLater(std::string path);

}  // namespace engine
