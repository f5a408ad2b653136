/*
 * Loads TrueType files through SDL_ttf, measures characters in ems and turns them into trimmed
 * coverage images. `named` finds or loads a font, whose bytes must outlast its faces, since these
 * read from them. `advance` and the baseline come from one large face, while `rasterise` asks
 * `face` for the size it needs. Faces are a cache that `closeFaces` or a full map empties, and
 * `face` opens them again on demand.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/io/files.h"
#include "engine/io/misses.h"

namespace engine {
namespace {

/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1024;
/// Resizing the window asks for ever new sizes.
constexpr size_t kMostOpenFaces = 48;

/// The part of a rendered line that is not blank. `left` and `top` place the line's corner.
GlyphImage trimmed(const SDL_Surface& line, int left, int top) {
  // Rows are `pitch` bytes apart, which can be more than the width takes. The cast to a byte drops
  // the channels above alpha.
  const auto alphaAt = [&line](int x, int y) {
    const auto* row = static_cast<const char*>(line.pixels) + y * line.pitch;
    return static_cast<uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> line.format->Ashift);
  };
  // Starts inside out; if no pixel has any alpha, `last.x` stays -1 and the image is empty.
  SDL_Point first{line.w, line.h};
  SDL_Point last{-1, -1};
  for (int y = 0; y < line.h; ++y) {
    for (int x = 0; x < line.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      first = {std::min(first.x, x), std::min(first.y, y)};
      last = {std::max(last.x, x), y};
    }
  }
  if (last.x < 0) return {};
  Image pixels(last.x - first.x + 1, last.y - first.y + 1);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      pixels.at(x, y) = {kWhite, alphaAt(first.x + x, first.y + y)};
    }
  }
  // Rows count downwards but `top` is measured upwards: with the line's top at 20 and three blank
  // rows, the image's top is 17.
  return {std::move(pixels), left + first.x, top - first.y};
}

}  // namespace

// Never destroyed, so references from `named` hold until the process ends. `std::less<>` allows
// lookups by `string_view` without building a string.
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Font::loaded() {
  static auto* fonts = new std::map<std::string, std::unique_ptr<Font>, std::less<>>;
  return *fonts;
}

size_t Font::loadedBytes() {
  size_t sum = 0;
  for (const auto& [file, font] : loaded()) sum += font->bytes_.read.size();
  return sum;
}

// A file that fails is not remembered, so each call tries it again. The fallback recurses once at
// most: the default file itself falls back to `blank`, a font without bytes.
Font& Font::named(std::string_view file) {
  auto* fonts = &loaded();
  static auto* blank = new Font(Bytes{});
  if (file.empty()) file = kDefaultFile;
  if (const auto known = fonts->find(file); known != fonts->end()) return *known->second;

  if (std::optional<Bytes> bytes = bytesOf(file)) {
    std::unique_ptr<Font> font(new Font(std::move(*bytes)));
    // The constructor has already tried this face, so this asks whether the bytes are a font.
    if (font->face(kMeasuringSize)) return *fonts->emplace(file, std::move(font)).first->second;
    reportMiss(Miss::File, file);
  }
  return file == kDefaultFile ? *blank : named(kDefaultFile);
}

void Font::closeFaces() {
  for (const auto& [file, font] : loaded()) {
    // The map is emptied before its faces are closed, so no closed face stays in it.
    for (const auto& [size, face] : std::exchange(font->faces_, {})) TTF_CloseFont(face);
  }
}

size_t Font::openFaces() {
  size_t open = 0;
  for (const auto& [file, font] : loaded()) open += font->faces_.size();
  return open;
}

std::optional<Font::Bytes> Font::bytesOf(std::string_view file) {
  const std::string path = files::fullPath(file);
  if (path.empty()) return {};
  if (const int descriptor = open(path.c_str(), O_RDONLY); descriptor >= 0) {
    struct stat status {};
    // An empty file cannot be mapped and takes the way of a failed mapping: it is read instead.
    void* mapped = fstat(descriptor, &status) == 0 && status.st_size > 0
                       ? mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0)
                       : MAP_FAILED;
    // A mapping outlives its descriptor.
    close(descriptor);
    // Fonts live as long as the process, and so does the mapping.
    if (mapped != MAP_FAILED) {
      return Bytes{{}, {static_cast<const char*>(mapped), static_cast<size_t>(status.st_size)}};
    }
  }
  std::optional<std::string> read = files::read(file);
  if (!read) return {};
  Bytes bytes{std::move(*read), {}};
  bytes.all = bytes.read;
  return bytes;
}

Font::Font(Bytes bytes) : bytes_(std::move(bytes)) {
  // A short string keeps its characters inside itself, so moving it moves them; the view must be
  // taken anew from the member.
  if (!bytes_.read.empty()) bytes_.all = bytes_.read;
  if (TTF_Font* measure = face(kMeasuringSize)) {
    // The descent is negative: an ascent of 880 and a descent of -144 put the middle 368 pixels
    // above the baseline, or about 0.36 em.
    baselineDrop_ = (TTF_FontAscent(measure) + TTF_FontDescent(measure)) / 2.0f / kMeasuringSize;
  }
}

TTF_Font* Font::face(int size) {
  if (const auto open = faces_.find(size); open != faces_.end()) return open->second;
  if (bytes_.all.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
  // A full cache is emptied whole, the measuring face included, so a pointer from an earlier call
  // may be closed by this one.
  if (faces_.size() >= kMostOpenFaces) {
    for (const auto& [oldSize, old] : std::exchange(faces_, {})) TTF_CloseFont(old);
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes_.all.data(), static_cast<int>(bytes_.all.size()));
  // `SDL_TRUE` hands `source` over to SDL_ttf, which closes it even when opening fails.
  TTF_Font* opened = TTF_OpenFontRW(source, SDL_TRUE, size);
  if (!opened) return nullptr;
  // Hinting shifts outlines to the pixel grid, which would falsify the measures.
  TTF_SetFontHinting(opened, size == kMeasuringSize ? TTF_HINTING_NONE : TTF_HINTING_LIGHT);
  return faces_[size] = opened;
}

// Measured once per character and kept even when the faces close. Without a face or metrics it is
// one em; otherwise 512 pixels give 0.5.
float Font::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (isNew) {
    int pixels = kMeasuringSize;
    if (TTF_Font* measure = face(kMeasuringSize)) {
      TTF_GlyphMetrics32(measure, character, nullptr, nullptr, nullptr, nullptr, &pixels);
    }
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

GlyphImage Font::rasterise(char32_t character, int size) {
  TTF_Font* font = face(size);
  int left = 0;
  int top = 0;
  if (!font || TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
    return {};
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
      TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!line) return {};
  // The line starts at the pen and the ascent, unless the glyph reaches beyond them.
  return trimmed(*line, std::min(left, 0), std::max(top, TTF_FontAscent(font)));
}

}  // namespace engine
