/*
 * Moves pictures from memory or a file into GL and keeps that copy current. `bind` drives it: it
 * binds a clear pixel while a file is being decoded, calls `upload` when the GL context has
 * changed or a failed read is due again, and then brings smaller copies, pasted rows and wrapping
 * up to date. `prepare` starts a decode off this thread and `takeDecoded` collects it. A GL name
 * counts only while `context_` equals `gl::context()`. Frame and scene counters shared by all
 * textures time the retries and decide which smaller copies go.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <vector>

#include "engine/io/misses.h"
#include "engine/render/gl_context.h"
#include "engine/render/picture_decoder.h"

namespace engine {
namespace {

// Never destroyed, so a texture that goes at exit can still erase itself.
std::set<Texture*>& alive() {
  static auto* textures = new std::set<Texture*>;
  return *textures;
}

unsigned long framesDrawn = 0;
unsigned long scenes = 0;
bool mipmapsDeferred = false;
bool mipmapsOwed = false;
/// Textures may be made on any thread.
std::atomic<unsigned long> lastRevision = 0;

/// How GL keeps the texels of a coverage texture: one byte of alpha that a swizzle spreads over all
/// four channels where it can, else luminance and alpha, both that alpha. Either way a draw samples
/// the alpha of white premultiplied.
GLenum coverageFormat() { return gl::hasSwizzle() ? GL_RED : GL_LUMINANCE_ALPHA; }

size_t coverageTexelBytes() { return gl::hasSwizzle() ? 1 : 2; }

/// Sends the rows from `top` up to `bottom` to the bound texture, premultiplied, with the first at
/// (x, y). Coverage goes in `coverageFormat`.
void sendRows(const Image& pixels, int top, int bottom, int x, int y, bool coverage) {
  const int rows = bottom - top;
  if (coverage) {
    const size_t texelBytes = coverageTexelBytes();
    std::vector<uint8_t> texels(static_cast<size_t>(pixels.width()) * rows * texelBytes);
    for (int row = 0; row < rows; ++row) {
      const Color4B* from = &pixels.at(0, top + row);
      uint8_t* to = &texels[static_cast<size_t>(row) * pixels.width() * texelBytes];
      for (int column = 0; column < pixels.width(); ++column) {
        std::fill_n(to + column * texelBytes, texelBytes, from[column].a);
      }
    }
    // A row of them need not fill whole words.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), rows, coverageFormat(),
                    GL_UNSIGNED_BYTE, texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return;
  }
  const int pitch = pixels.width() * static_cast<int>(sizeof(Color4B));
  // `pixels` stays as it was, for a texture that keeps its copy and may send it again.
  const std::unique_ptr<uint8_t[]> premultiplied(new uint8_t[static_cast<size_t>(pitch) * rows]);
  // Red and blue are treated alike, so the format need only be right about where alpha is.
  SDL_PremultiplyAlpha(pixels.width(), rows, SDL_PIXELFORMAT_ARGB8888, &pixels.at(0, top), pitch,
                       SDL_PIXELFORMAT_ARGB8888, premultiplied.get(), pitch);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.get());
}

/// A file that could not be read is tried again once this many frames have been drawn.
constexpr unsigned long kFramesBeforeRetry = 60;

/// Premultiplies `pixels` in their place.
void premultiply(Image& pixels) {
  const int pitch = pixels.width() * static_cast<int>(sizeof(Color4B));
  SDL_PremultiplyAlpha(pixels.width(), pixels.height(), SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                       pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch);
}

}  // namespace

// `pixels_` is declared before the sizes and so is initialised first; they read the member, since
// the parameter has been moved from by then.
Texture::Texture(Image pixels, std::string path)
    : pixels_(std::move(pixels)),
      path_(std::move(path)),
      width_(pixels_.width()),
      height_(pixels_.height()),
      revision_(++lastRevision) {
  alive().insert(this);
}

Texture::Texture(PixelSize size, std::string path)
    : path_(std::move(path)),
      width_(size.width),
      height_(size.height),
      rereadable_(true),
      revision_(++lastRevision) {
  alive().insert(this);
}

Texture::~Texture() {
  alive().erase(this);
  // In another context the same number may name some other texture, so it is not deleted there.
  if (name_ != 0 && context_ == gl::context()) glDeleteTextures(1, &name_);
}

Texture& Texture::white() {
  static auto* texture = new Texture(Image(1, 1, kWhite));
  return *texture;
}

Texture& Texture::clear() {
  static auto* texture = new Texture(Image(1, 1));
  return *texture;
}

void Texture::setRepeating(bool repeating) {
  if (std::exchange(repeating_, repeating) == repeating) return;
  wrapStale_ = true;
  revision_ = ++lastRevision;
}

void Texture::paste(const Image& patch, int x, int y) {
  pasted_ = true;
  revision_ = ++lastRevision;
  // Without a copy in memory the patch waits for the next bind, which sends just its rectangle.
  if (pixels_.empty()) {
    patches_.push_back({patch, x, y});
    return;
  }
  for (int row = 0; row < patch.height(); ++row) {
    std::copy_n(&patch.at(0, row), patch.width(), &pixels_.at(x, y + row));
  }
  // Grows one range of rows that covers the patches since the last bind; a `staleBottom_` of 0
  // means none. Rows 4 to 8 and then 20 to 22 give 4 to 22.
  staleTop_ = staleBottom_ > 0 ? std::min(staleTop_, y) : y;
  staleBottom_ = std::max(staleBottom_, y + patch.height());
}

bool Texture::hasLostPixels() const {
  return pasted_ && pixels_.empty() && context_ != gl::context();
}

size_t Texture::pixelBytes() const {
  size_t bytes = static_cast<size_t>(pixels_.width()) * pixels_.height() * sizeof(Color4B);
  for (const Patch& patch : patches_)
    bytes += patch.pixels.width() * patch.pixels.height() * sizeof(Color4B);
  return bytes;
}

size_t Texture::uploadedBytes() const {
  if (context_ == 0 || context_ != gl::context()) return 0;
  if (name_ == 0) return 0;
  const size_t texelBytes = coverage_ ? coverageTexelBytes() : sizeof(Color4B);
  // A 256 by 256 picture of four-byte texels with two smaller copies counts 262144 + 65536 + 16384
  // = 344064 bytes.
  size_t bytes = 0;
  for (int level = 0, width = width_, height = height_; level <= mipmaps_;
       ++level, width = std::max(1, width / 2), height = std::max(1, height / 2)) {
    bytes += static_cast<size_t>(width) * height * texelBytes;
  }
  return bytes;
}

void Texture::forEach(const std::function<void(const Texture&)>& visit) {
  for (const Texture* texture : alive()) visit(*texture);
}

void Texture::deferMipmaps(bool defer) {
  mipmapsDeferred = defer;
  // Cleared only as deferring starts, so that `owesMipmaps` still answers after it ends.
  if (defer) mipmapsOwed = false;
}

bool Texture::owesMipmaps() { return mipmapsOwed; }

void Texture::countFrame() { ++framesDrawn; }

unsigned long Texture::framesCounted() { return framesDrawn; }

void Texture::releasePixels() {
  if (!rereadable_) return;
  pixels_ = {};
  opacity_.reset();
  decoding_.reset();
  premultiplied_ = false;
  readFailed_ = false;
  if (name_ != 0 && context_ == gl::context()) glDeleteTextures(1, &name_);
  name_ = 0;
  context_ = 0;
}

bool Texture::prepare() {
  // A failed read counts as ready too: there is nothing to wait for, and `bind` leads to the
  // report and the retry.
  if (!rereadable_ || !pixels_.empty() || readFailed_ || failedInFrame_ != 0) return true;
  if (name_ != 0 && context_ == gl::context()) return true;
  if (!decoding_) decoding_ = decodeLater(path_);
  if (!decoding_->isDone()) return false;
  takeDecoded();
  return true;
}

void Texture::awaitFile() {
  if (decoding_) takeDecoded();
}

void Texture::takeDecoded() {
  const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, {});
  pixels_ = decoding->take();
  opacity_ = decoding->takeOpacity();
  premultiplied_ = !pixels_.empty();
  // No pixels from the decoder means a failed read; `upload` then reports it without reading the
  // file a second time.
  readFailed_ = pixels_.empty();
  revision_ = ++lastRevision;
}

const Opacity* Texture::opacity() const {
  if (rereadable_) {
    // Drawn clear until its file is read, and after a failed read.
    const bool drawnClear = (decoding_ && !decoding_->isDone()) || failedInFrame_ != 0 ||
                            (name_ == 0 && pixels_.empty());
    return drawnClear || repeating_ || !opacity_ ? nullptr : &*opacity_;
  }
  // Null stands for unknown, not for clear. The result below can be kept because a paste makes
  // this return null from then on.
  if (pasted_ || coverage_ || repeating_ || pixels_.empty()) return nullptr;
  if (!opacity_) opacity_.emplace(pixels_);
  return &*opacity_;
}

bool Texture::bind() {
  drawnInFrame_ = framesDrawn;
  // Leaves `name_` and whatever is out of date alone for a later bind.
  if (decoding_ && !decoding_->isDone()) {
    clear().bind();
    return false;
  }
  // A read that failed in frame 10 is tried again from frame 70 on.
  const bool failedBefore =
      failedInFrame_ != 0 && framesDrawn >= failedInFrame_ + kFramesBeforeRetry;
  if (context_ != gl::context() || failedBefore) {
    if (name_ != 0 && context_ == gl::context()) glDeleteTextures(1, &name_);
    upload();
  }
  glBindTexture(GL_TEXTURE_2D, name_);
  // After a failed read GL holds a single pixel instead of `width_` by `height_`, so there is no
  // picture to make smaller copies from.
  if (wantedMipmaps_ > mipmaps_ && !path_.empty() && failedInFrame_ == 0 && gl::hasMipmaps()) {
    if (mipmapsDeferred) {
      mipmapsOwed = true;
    } else {
      keepMipmaps(wantedMipmaps_);
    }
  }
  if (staleBottom_ > 0) {
    // The rows go at full width, even for a narrow patch, and the range is emptied as they are
    // sent.
    const int top = staleTop_;
    sendRows(pixels_, top, std::exchange(staleBottom_, 0), 0, top, coverage_);
  }
  // In the order of pasting, so that the later of two overlapping patches wins.
  for (const Patch& patch : std::exchange(patches_, {})) {
    sendRows(patch.pixels, 0, patch.pixels.height(), patch.x, patch.y, coverage_);
  }
  // Comes after `keepMipmaps`, which may have put a new texture in `name_` with GL's default
  // wrapping.
  if (std::exchange(wrapStale_, false)) {
    const GLint wrap = repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return true;
}

void Texture::upload() {
  context_ = gl::context();
  mipmaps_ = 0;
  wrapStale_ = true;
  staleBottom_ = 0;
  failedInFrame_ = 0;
  if (pixels_.empty() && rereadable_) {
    if (decoding_) takeDecoded();
    // A decode that has just failed is not repeated here on this thread; clearing the flag lets a
    // later retry load the file.
    if (!std::exchange(readFailed_, false) && pixels_.empty()) {
      pixels_ = Image::load(path_);
      opacity_.emplace(pixels_);
    }
    // Only its header was read before, so a file that is cut short or gone is first found here.
    if (pixels_.empty()) {
      reportMiss(Miss::File, path_);
      // 0 means no failure, so one before the first counted frame is noted as frame 1.
      failedInFrame_ = std::max(framesDrawn, 1UL);
    }
  }
  if (pixels_.empty() && pasted_) {
    // What was pasted went with the other context.
    pixels_ = Image(width_, height_);
    patches_.clear();
  }
  const bool unread = pixels_.empty();
  if (unread) pixels_ = Image(1, 1);

  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  // The sampling is set before the storage, so that GL makes room for no more levels than drawn.
  const bool mipmapped =
      wantedMipmaps_ > 0 && !path_.empty() && !unread && gl::hasMipmaps() && !mipmapsDeferred;
  sampleWith(mipmapped ? wantedMipmaps_ : 0);
  // Pixels that GL alone keeps are premultiplied in their place, without a copy.
  const bool keepsNoCopy = pasted_ || rereadable_;
  if (mipmapped) {
    glTexStorage2D(GL_TEXTURE_2D, wantedMipmaps_ + 1, GL_RGBA8, pixels_.width(), pixels_.height());
    if (keepsNoCopy) {
      if (!premultiplied_) premultiply(pixels_);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels_.width(), pixels_.height(), GL_RGBA,
                      GL_UNSIGNED_BYTE, pixels_.data());
    } else {
      sendRows(pixels_, 0, pixels_.height(), 0, 0, false);
    }
    // Works from the largest level, so it has to follow the pixels. Averaging premultiplied
    // colours keeps those of transparent texels out of the edges.
    glGenerateMipmap(GL_TEXTURE_2D);
    mipmaps_ = wantedMipmaps_;
  } else if (coverage_) {
    const GLenum format = coverageFormat();
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : format, pixels_.width(),
                 pixels_.height(), 0, format, GL_UNSIGNED_BYTE, nullptr);
    if (format == GL_RED) {
      // An alpha of 128 is stored once and sampled as 128 in all four channels.
      for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                   GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
      }
    }
    sendRows(pixels_, 0, pixels_.height(), 0, 0, true);
  } else if (keepsNoCopy) {
    if (!premultiplied_) premultiply(pixels_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width(), pixels_.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels_.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels_.width(), pixels_.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    // These pixels stay in memory for another context, so they go through a premultiplied copy.
    sendRows(pixels_, 0, pixels_.height(), 0, 0, false);
  }
  if (keepsNoCopy || unread) pixels_ = {};
  // The flag spoke of the pixels just dropped; any that stay are not premultiplied.
  premultiplied_ = false;
}

void Texture::sampleWith(int mipmaps) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mipmap filter on a texture that lacks its levels makes it incomplete in GL, so the filter
  // and the level limit follow the copies that exist.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps > 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (gl::hasMipmaps()) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps);
}

// Attaches the old texture to a frame buffer of its own, copies from there into a new texture with
// the wanted room, and swaps the names. It leaves the texture bound and the caller's frame buffer
// restored, and the file is not read again.
void Texture::keepMipmaps(int mipmaps) {
  GLint drawingTo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawingTo);
  GLuint reading = 0;
  glGenFramebuffers(1, &reading);
  glBindFramebuffer(GL_FRAMEBUFFER, reading);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
  const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  GLuint kept = 0;
  if (readable) {
    glGenTextures(1, &kept);
    glBindTexture(GL_TEXTURE_2D, kept);
    sampleWith(mipmaps);
    glTexStorage2D(GL_TEXTURE_2D, mipmaps + 1, GL_RGBA8, width_, height_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingTo));
  glDeleteFramebuffers(1, &reading);
  // The old texture stays in use; with `mipmaps_` unchanged, a bind that still wants more copies
  // tries again.
  if (!readable) {
    glBindTexture(GL_TEXTURE_2D, name_);
    return;
  }
  glDeleteTextures(1, &name_);
  name_ = kept;
  if (mipmaps > 0) glGenerateMipmap(GL_TEXTURE_2D);
  mipmaps_ = mipmaps;
  wrapStale_ = true;
}

void Texture::beginScene() { ++scenes; }

unsigned long Texture::scenesBegun() { return scenes; }

// Belongs after the scene's frames have called `drawnSmaller`: run straight after `beginScene`, it
// would drop the copies of every current picture not marked for good.
void Texture::dropMipmapsUnneededInScene() {
  for (Texture* texture : alive()) {
    const bool current = texture->name_ != 0 && texture->context_ == gl::context();
    if (current && texture->mipmaps_ > 0 && !texture->mipmapsForGood_ &&
        texture->smallerInScene_ != scenes) {
      // Without this, the next bind would find copies wanted and make them again.
      texture->wantedMipmaps_ = 0;
      texture->keepMipmaps(0);
    }
  }
}

}  // namespace engine
