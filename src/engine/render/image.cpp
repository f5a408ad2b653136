#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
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

}  // namespace

Image::Image(int width, int height, Color4B fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Image Image::load(const std::string& path) {
  const Surface decoded = decode(path);
  if (!decoded) return {};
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
