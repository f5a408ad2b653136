#include "engine/render/picture_decoder.h"

#include <SDL_surface.h>

#include <deque>
#include <thread>
#include <utility>

#include "engine/io/heap.h"
#include "engine/io/ui_thread.h"

namespace engine {

/// One thread, made at the first request and never ended: one heap arena more, whatever the
/// number of pictures.
class PictureDecoder {
 public:
  static PictureDecoder& instance() {
    // Never destroyed: the thread may be reading while the process exits.
    static auto* const decoder = new PictureDecoder;
    return *decoder;
  }

  void add(std::string path, std::shared_ptr<Decoding> decoding) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back(std::move(path), std::move(decoding));
    if (!thread_.joinable()) thread_ = std::thread([this] { work(); });
    wake_.notify_one();
  }

 private:
  void work() {
    for (;;) {
      std::pair<std::string, std::shared_ptr<Decoding>> next;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return !waiting_.empty(); });
        next = std::move(waiting_.front());
        waiting_.pop_front();
      }
      Image pixels = Image::load(next.first);
      if (!pixels.empty()) {
        const int pitch = pixels.width() * static_cast<int>(sizeof(Color4B));
        // Red and blue are treated alike, so the format need only be right about where alpha is.
        SDL_PremultiplyAlpha(pixels.width(), pixels.height(), SDL_PIXELFORMAT_ARGB8888,
                             pixels.data(), pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
      }
      Opacity opacity(pixels);
      next.second->finish(std::move(pixels), std::move(opacity));
      runOnUiThread([] {});
      // The pages that reading freed go back to the system once nothing waits, as they do after
      // a new scene's first frame.
      if (isIdle()) heap::returnFreePages();
    }
  }

  bool isIdle() {
    const std::lock_guard lock(mutex_);
    return waiting_.empty();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<std::string, std::shared_ptr<Decoding>>> waiting_;
  std::thread thread_;
};

bool Decoding::isDone() const {
  const std::lock_guard lock(mutex_);
  return isDone_;
}

Image Decoding::take() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return isDone_; });
  return std::move(pixels_);
}

Opacity Decoding::takeOpacity() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return isDone_; });
  return std::move(opacity_);
}

void Decoding::finish(Image pixels, Opacity opacity) {
  {
    const std::lock_guard lock(mutex_);
    pixels_ = std::move(pixels);
    opacity_ = std::move(opacity);
    isDone_ = true;
  }
  done_.notify_all();
}

std::shared_ptr<Decoding> decodeLater(std::string path) {
  auto decoding = std::make_shared<Decoding>();
  PictureDecoder::instance().add(std::move(path), decoding);
  return decoding;
}

}  // namespace engine
