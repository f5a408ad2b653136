#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/opacity.h"
#include "engine/scene/ref.h"

namespace engine {

class Decoding;

/// A picture for drawing. It needs no GL context until it is first rasterised; in GL its colours
/// are premultiplied by alpha, and its top row is at v = 0. Files come from `Pictures::texture`.
class Texture : public Ref {
 public:
  /// Pixels that it keeps, so that they survive the GL context and `releaseUndrawnSince`; the
  /// `path` only names where they came from (a file that may change after it was read).
  explicit Texture(Image pixels, std::string path = {});
  /// A picture file of that size, read when it is first drawn, and again after a release. A file
  /// that cannot be read then is reported, drawn clear, and tried again at a later draw.
  Texture(PixelSize size, std::string path);

  /// One white pixel, for plain colour.
  static Texture& white();
  /// One clear pixel, drawn in the place of a picture whose file is still being read.
  static Texture& clear();

  int width() const { return width_; }
  int height() const { return height_; }
  /// Repeats in both directions instead of ending at its edge.
  void setRepeating(bool repeating);
  /// Writes `patch` with its top left corner at (x, y). Only for a texture without a path. Such a
  /// texture keeps no copy of its pixels once GL has them: a patch goes to GL at the next bind, and
  /// in another GL context the texture starts clear (see `hasLostPixels`).
  void paste(const Image& patch, int x, int y);
  /// Whether it has been pasted into and starts clear in the current GL context.
  bool hasLostPixels() const;
  /// Its pixels are white and differ in alpha alone, as glyphs do: GL keeps one byte of each where
  /// it can (`gl::hasSwizzle`), two elsewhere, instead of four. Before the first bind.
  void setCoverageOnly() { coverage_ = true; }

  /// Whether it can be bound without reading its file on this thread. If not, its file is being
  /// read on the decoder's thread (`decodeLater`), which wakes the UI thread when it is done; until
  /// then a bind draws it clear, and its arrival changes its `revision`.
  bool prepare();
  /// Waits for the read that `prepare` began, if any, so that the next bind draws the pixels.
  void awaitFile();
  /// Binds it to the active texture unit, uploading what has changed. Needs the GL context. False
  /// when it binds `clear` in its place, for its file is still being read.
  bool bind();
  /// The most smaller copies that a picture file has; in smaller ones the frames of a sheet would
  /// run into each other.
  static constexpr int kMostMipmaps = 2;
  /// Gives a picture file all its smaller copies, from its next bind on, for good: it is drawn at
  /// sizes unknown beforehand. Without them it takes a quarter less memory.
  void needMipmaps() {
    wantedMipmaps_ = kMostMipmaps;
    mipmapsForGood_ = true;
  }
  /// For a frame that draws it smaller than its pixels, where its smaller copies, if it has them,
  /// blend in: they stay for this scene, and it gets the first `copies` of them (each half the size
  /// of the one before) from its next bind on. Each is made when first needed, from the pixels, so
  /// that those it had stay the same; one takes a quarter of the memory of the pixels, the next a
  /// sixteenth. They go again in a scene that draws it no smaller (`dropMipmapsUnneededInScene`).
  void drawnSmaller(int copies) {
    wantedMipmaps_ = std::max(wantedMipmaps_, std::min(copies, kMostMipmaps));
    smallerInScene_ = scenesBegun();
  }
  /// Counts the scenes; the director calls it as one begins.
  static void beginScene();
  static unsigned long scenesBegun();
  /// Lets go of the smaller copies of every picture that no frame of this scene has drawn smaller,
  /// keeping its pixels: a picture that one scene draws smaller takes no more memory in the next
  /// for it. Needs the GL context.
  static void dropMipmapsUnneededInScene();

  /// Where its pixels are opaque, as a bind draws them now: none when that is not known, as for a
  /// picture whose file is not read yet, or pixels that were pasted.
  const Opacity* opacity() const;

  /// Tells this texture and its look apart from every other, and from its own before a change of
  /// pixels or of wrapping.
  unsigned long revision() const { return revision_; }

  /// The file it was read from; empty for pixels made in memory.
  const std::string& path() const { return path_; }
  /// What it holds in memory and, once uploaded, in GL, mipmaps included.
  size_t pixelBytes() const;
  size_t uploadedBytes() const;
  /// Calls `visit` for every texture alive, so that memory can be told by owner.
  static void forEach(const std::function<void(const Texture&)>& visit);

  /// While deferred, a picture drawn smaller than it is gets its smaller copies at a bind after
  /// that, and is drawn from its own pixels meanwhile: a window's first frame comes sooner so,
  /// since a software GL compiles the making of those copies at their first use.
  static void deferMipmaps(bool defer);
  /// Whether a picture was drawn without the smaller copies that it needs while they were deferred.
  static bool owesMipmaps();

  /// Counts the frames drawn; the renderer calls it as it starts one.
  static void countFrame();
  static unsigned long framesCounted();
  /// The last of those frames that drew it; 0 for none.
  unsigned long drawnInFrame() const { return drawnInFrame_; }
  /// Counts it drawn in this frame, where it stays on the screen without being drawn again.
  void keptInFrame() { drawnInFrame_ = framesCounted(); }
  /// Lets go of the pixels, in memory and in GL, of a texture read from a file; the next draw
  /// reads the file again. Pixels that could not be read again are kept.
  void releasePixels();

 protected:
  ~Texture() override;

 private:
  void upload();
  /// Takes the decoder's pixels, waiting for them if need be.
  void takeDecoded();
  /// Copies its pixels in GL, as they are, to a texture with room for `mipmaps` smaller copies
  /// alone, and makes them from the pixels as an upload does: room made for levels cannot change.
  void keepMipmaps(int mipmaps);
  /// Sets how it is sampled, with `mipmaps` smaller copies; it is bound.
  static void sampleWith(int mipmaps);
  /// Read from its file at the first draw, and again when it has been released.
  bool isRereadable() const { return rereadable_; }

  Image pixels_;
  /// Of a picture file, from the decoder; of pixels in memory, made when first asked for.
  mutable std::optional<Opacity> opacity_;
  /// Its file, being read off the UI thread.
  std::shared_ptr<Decoding> decoding_;
  /// The decoder premultiplied `pixels_`.
  bool premultiplied_ = false;
  /// The decoder found no picture in the file, which the next upload reports.
  bool readFailed_ = false;
  std::string path_;
  int width_;
  int height_;
  unsigned name_ = 0;
  int context_ = 0;
  bool rereadable_ = false;
  bool coverage_ = false;
  bool mipmapsForGood_ = false;
  /// The last scene that drew it smaller than its pixels.
  unsigned long smallerInScene_ = 0;
  /// The smaller copies that it has in GL, and that it needs.
  int mipmaps_ = 0;
  int wantedMipmaps_ = 0;
  /// The frame of the last failed read, after which it is tried again.
  unsigned long failedInFrame_ = 0;
  unsigned long drawnInFrame_ = 0;
  unsigned long revision_;
  /// What was pasted since the copy in memory went, for the next bind.
  struct Patch {
    Image pixels;
    int x;
    int y;
  };
  std::vector<Patch> patches_;
  bool pasted_ = false;
  bool repeating_ = false;
  bool wrapStale_ = true;
  int staleTop_ = 0;
  int staleBottom_ = 0;
};

}  // namespace engine
