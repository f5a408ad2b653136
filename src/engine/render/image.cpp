#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 90;

/// Pictures also come from the network, so no other of SDL_image's decoders is let near them.
Surface decode(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return {nullptr, SDL_FreeSurface};
  SDL_Surface* surface = nullptr;
  if (IMG_isPNG(file)) {
    surface = IMG_LoadPNG_RW(file);
  } else if (IMG_isJPG(file)) {
    surface = IMG_LoadJPG_RW(file);
  }
  SDL_RWclose(file);
  return {surface, SDL_FreeSurface};
}

/// No PNG or JPEG that the client draws comes near it; a header that claims more is no picture.
constexpr uint32_t kLargestSide = 1 << 16;

/// A big-endian number of two or four bytes.
uint32_t bigEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

std::optional<PixelSize> sized(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> measurePng(std::istream& file) {
  // The signature, then the header chunk's length and type, then its width and height.
  constexpr std::array<unsigned char, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  std::array<unsigned char, 24> head{};
  if (!file.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
  if (!std::equal(kStart.begin(), kStart.end(), head.begin())) return {};
  return sized(bigEndian(&head[16], 4), bigEndian(&head[20], 4));
}

/// Walks the segments up to the first frame header.
std::optional<PixelSize> measureJpeg(std::istream& file) {
  std::array<unsigned char, 4> marker{};
  if (!file.read(reinterpret_cast<char*>(marker.data()), 2) || marker[0] != 0xff ||
      marker[1] != 0xd8) {
    return {};
  }
  while (file.read(reinterpret_cast<char*>(marker.data()), marker.size()) && marker[0] == 0xff) {
    const int kind = marker[1];
    const auto length = static_cast<int>(bigEndian(&marker[2], 2));
    const bool isFrame =
        kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
    if (isFrame) {
      std::array<unsigned char, 5> frame{};
      if (!file.read(reinterpret_cast<char*>(frame.data()), frame.size())) return {};
      return sized(bigEndian(&frame[3], 2), bigEndian(&frame[1], 2));
    }
    if (length < 2 || !file.seekg(length - 2, std::ios::cur)) return {};
  }
  return {};
}

}  // namespace

Image::Image(int width, int height, Color4B fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image Image::load(const std::string& path) {
  const Surface decoded = decode(path);
  if (!decoded) return {};
  const uint32_t format = decoded->format->format;
  // A colour key is applied only by a conversion of the whole surface.
  const bool keyed = SDL_HasColorKey(decoded.get()) == SDL_TRUE;
  if (!keyed && (format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24)) {
    // Straight into place: a sheet is large, and a copy in between would be as large again.
    Image image(decoded->w, decoded->h);
    if (SDL_ConvertPixels(decoded->w, decoded->h, format, decoded->pixels, decoded->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.data(),
                          decoded->w * sizeof(Color4B)) == 0) {
      return image;
    }
  }
  const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                rgba->w * sizeof(Color4B));
  }
  return image;
}

std::optional<PixelSize> Image::measure(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::optional<PixelSize> size = measurePng(file);
  if (!size) {
    file.clear();
    file.seekg(0);
    size = measureJpeg(file);
  }
  return size;
}

bool Image::save(const std::string& path) const {
  if (empty()) return false;
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(data()), width_, height_, 32,
                                         width_ * sizeof(Color4B), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) return false;
  if (path.ends_with(".jpg")) return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
  return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
